#pragma once

#include "norms/NormEdition.h"

#include <QSqlTableModel>

// The norm table of the chosen edition as the norm window shows it: a value
// that rests on a secondary source or an estimate is marked (yellow, with a
// tool tip) so a dietitian knows what to check, and an energy the row does
// not give reads "saknas", never as an empty 0.
class NormTableModel : public QSqlTableModel
{
    Q_OBJECT
public:
    NormTableModel(QObject* parent, const QSqlDatabase& db);

    // Shows the table of `edition`, with the cells of it to mark.
    void showEdition(NormEdition edition, QSet<NormEditions::Cell> cellsToCheck, const QString& missingText,
                     const QString& checkTip);
    NormEdition edition() const { return m_edition; }
    // Whether a cell is marked as resting on a secondary source or an estimate.
    bool isMarked(const QModelIndex& index) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    NormEdition m_edition = NormEdition::Nnr2012;
    QSet<NormEditions::Cell> m_cellsToCheck;
    QString m_missingText;
    QString m_checkTip;
};
