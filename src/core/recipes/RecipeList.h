#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

class TableStore;

// One recipe register as the recipe lists show it: title, first and second
// group, read-only, in the order of the column the user clicked. The lists
// read the register afresh after every save or delete.
class RecipeListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The orders of the register's indexes: `Rubrikindex`, `Grupp1index`, `Grupp2index`.
    enum class Order { Title = 0, Group1 = 1, Group2 = 2 };

    struct Row {
        QString title;
        QString group1;
        QString group2;
    };

    RecipeListModel(const TableStore& store, const QString& table, QObject* parent = nullptr);

    QString table() const { return m_table; }
    Order order() const { return m_order; }

    // Reads the register again, keeping the order.
    void reload();
    // Orders by the title, a group or the other group (column 0-2 of the list).
    void setOrder(Order order);

    const std::vector<Row>& rows() const { return m_rows; }
    // The title at a row; empty outside the list.
    QString titleAt(int row) const;
    // The row of a title, -1 when the register has none.
    int rowOfTitle(const QString& title) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void sortRows();

    const TableStore& m_store;
    QString m_table;
    Order m_order = Order::Title;
    std::vector<Row> m_rows;
};
