#pragma once

#include <QAbstractTableModel>

class DietSurvey;

// The compilation lines as the compilation window's grid shows them: column
// 0 the line number, then "Id", "Dagnr", "Dag Id", "Måltid", "Gram",
// "Livsmedel", "Livskod" and the nutrients; day sums and averages in bold.
class CompilationTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CompilationTableModel(DietSurvey& survey, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    DietSurvey& m_survey;
};
