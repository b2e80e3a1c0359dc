#include "norms/NormGridView.h"

#include "catalogue/NutrientList.h"

#include <QHeaderView>

NormGridView::NormGridView(QWidget* parent) : QTableWidget(2, Nutrient::Count, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setColumnWidth(Nutrient::Water, 2);
    setColumnWidth(Nutrient::Ash, 2);
    setMaximumHeight(80);
    connect(this, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (m_filling || row != 1)
            return;
        if (column < m_cells.size())
            m_cells[column] = item(row, column)->text();
        emit rowEdited();
    });
}

void NormGridView::setNames(const NutrientList& names)
{
    m_filling = true;
    for (int c = 0; c < Nutrient::Count; ++c) {
        auto* title = new QTableWidgetItem(names.byIndex(c).shortName);
        title->setFlags(Qt::ItemIsEnabled);
        setItem(0, c, title);
    }
    m_filling = false;
}

void NormGridView::setRow(const QStringList& cells)
{
    m_filling = true;
    m_cells = cells;
    for (int c = 0; c < Nutrient::Count; ++c)
        setItem(1, c, new QTableWidgetItem(cells.value(c)));
    m_filling = false;
}

QStringList NormGridView::row() const
{
    return m_cells;
}
