#include "recipes/RecipeList.h"

#include "catalogue/NameOrder.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

RecipeListModel::RecipeListModel(const TableStore& store, const QString& table, QObject* parent)
    : QAbstractTableModel(parent), m_store(store), m_table(table)
{
    reload();
}

void RecipeListModel::reload()
{
    beginResetModel();
    m_rows.clear();
    // Only the recipe tables' own names ever reach the SQL text.
    if (TableLayout::recipeTableNames().contains(m_table) && m_store.isOpen() && m_store.hasTable(m_table)) {
        QSqlQuery q(m_store.database());
        q.setForwardOnly(true);
        if (q.exec(
                u"SELECT \"Rubrik\", \"Grupp1\", \"Grupp2\" FROM %1"_s.arg(TableLayout::quoted(m_table)))) {
            while (q.next())
                m_rows.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
        }
    }
    sortRows();
    endResetModel();
}

void RecipeListModel::setOrder(Order order)
{
    beginResetModel();
    m_order = order;
    sortRows();
    endResetModel();
}

void RecipeListModel::sortRows()
{
    // The indexes' order: Swedish alphabetical without regard to case; equal
    // groups keep the title order.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const Row& a, const Row& b) { return NameOrder::less(a.title, b.title); });
    if (m_order == Order::Title)
        return;
    const bool first = m_order == Order::Group1;
    std::stable_sort(m_rows.begin(), m_rows.end(), [first](const Row& a, const Row& b) {
        return first ? NameOrder::less(a.group1, b.group1) : NameOrder::less(a.group2, b.group2);
    });
}

QString RecipeListModel::titleAt(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_rows[std::size_t(row)].title : QString();
}

int RecipeListModel::rowOfTitle(const QString& title) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].title == title)
            return int(i);
    return -1;
}

int RecipeListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RecipeListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant RecipeListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()) || role != Qt::DisplayRole)
        return {};
    const Row& r = m_rows[std::size_t(index.row())];
    switch (index.column()) {
    case 0:
        return r.title;
    case 1:
        return r.group1;
    case 2:
        return r.group2;
    default:
        return {};
    }
}

QVariant RecipeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const std::array<QString, 3> titles = {u"Rubrik"_s, u"Grupp1"_s, u"Grupp2"_s};
    return section >= 0 && section < 3 ? QVariant(titles[std::size_t(section)]) : QVariant();
}
