#include "norms/NormTableModel.h"

#include "catalogue/Nutrients.h"
#include "tables/TableLayout.h"

#include <QColor>

NormTableModel::NormTableModel(QObject* parent, const QSqlDatabase& db) : QSqlTableModel(parent, db) {}

void NormTableModel::showEdition(NormEdition edition, QSet<NormEditions::Cell> cellsToCheck,
                                 const QString& missingText, const QString& checkTip)
{
    m_edition = edition;
    m_cellsToCheck = std::move(cellsToCheck);
    m_missingText = missingText;
    m_checkTip = checkTip;
    setTable(NormEditions::tableName(edition));
    setSort(0, Qt::AscendingOrder);
    select();
}

bool NormTableModel::isMarked(const QModelIndex& index) const
{
    const int nutrient = index.column() - TableLayout::FirstNutrient;
    if (nutrient < 0 || nutrient >= Nutrient::Count || m_cellsToCheck.isEmpty())
        return false;
    const int nr = QSqlTableModel::data(this->index(index.row(), 0), Qt::EditRole).toInt();
    return m_cellsToCheck.contains(NormEditions::Cell{nr, nutrient});
}

QVariant NormTableModel::data(const QModelIndex& index, int role) const
{
    const int nutrient = index.column() - TableLayout::FirstNutrient;
    const bool energy = nutrient == Nutrient::EnergyKj || nutrient == Nutrient::EnergyKcal;
    if (role == Qt::DisplayRole && energy) {
        if (QSqlTableModel::data(index, Qt::EditRole).isNull())
            return m_missingText;
    }
    if ((role == Qt::BackgroundRole || role == Qt::ToolTipRole) && isMarked(index)) {
        if (role == Qt::BackgroundRole)
            return QColor(255, 240, 150);
        return m_checkTip;
    }
    return QSqlTableModel::data(index, role);
}
