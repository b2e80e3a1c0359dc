#pragma once

#include <QStringList>
#include <QTableWidget>

class NutrientList;

// The proposed-norm grid of the own-norm, per-kg and ketogenic windows: row 0
// the 72 nutrients' short names, row 1 the values, editable. Water and ash are
// practically hidden. The 15 cells beyond the nutrients that the side files
// carry are kept as they were given.
class NormGridView : public QTableWidget
{
    Q_OBJECT
public:
    explicit NormGridView(QWidget* parent = nullptr);

    void setNames(const NutrientList& names);
    void setRow(const QStringList& cells);
    QStringList row() const;

signals:
    // The user changed a value cell.
    void rowEdited();

private:
    QStringList m_cells;
    bool m_filling = false;
};
