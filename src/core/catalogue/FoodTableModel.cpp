#include "catalogue/FoodTableModel.h"

#include "catalogue/NumberCell.h"
#include "catalogue/NutrientList.h"
#include "base/Dialogs.h"
#include "tables/TableLayout.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

FoodTableModel::FoodTableModel(TableEditing::TableWindowKind kind, const QSqlDatabase& db, Dialogs& dialogs,
                               QObject* parent)
    : QSqlTableModel(parent, db), m_kind(kind), m_dialogs(dialogs)
{
    setTable(TableEditing::info(kind).table);
    setEditStrategy(QSqlTableModel::OnRowChange);
    setSort(TableLayout::Kod, Qt::AscendingOrder);
}

void FoodTableModel::setTitles(const NutrientList& nutrients)
{
    // The amino acids are nutrients 66-83: their columns carry the labels
    // the nutrient names give them.
    const int firstAmino = TableLayout::FirstNutrient + Nutrient::indexOfNumber(66);
    for (int n = 66; n <= 83; ++n) {
        const int column = firstAmino + (n - 66);
        const QString label = nutrients.byNumber(n).label;
        if (!label.isEmpty())
            setHeaderData(column, Qt::Horizontal, label);
    }
}

void FoodTableModel::sortByCode()
{
    m_byName = false;
    setSort(TableLayout::Kod, Qt::AscendingOrder);
    select();
}

void FoodTableModel::sortByName()
{
    m_byName = true;
    setSort(TableLayout::Livsmedel, Qt::AscendingOrder);
    select();
}

void FoodTableModel::fetchAll()
{
    while (canFetchMore())
        fetchMore();
}

int FoodTableModel::nearestByName(const QString& text)
{
    // The same comparison as the model's ORDER BY, made by the engine.
    QSqlQuery q(database());
    q.prepare(u"SELECT count(*) FROM %1 WHERE \"Livsmedel\" < ? OR \"Livsmedel\" IS NULL"_s.arg(
        TableLayout::quoted(tableName())));
    q.addBindValue(text);
    if (!q.exec() || !q.next())
        return 0;
    const int row = q.value(0).toInt();
    while (row >= rowCount() && canFetchMore())
        fetchMore();
    return std::min(row, rowCount() - 1);
}

bool FoodTableModel::codeFollowsRule(TableEditing::TableWindowKind kind, const QString& code)
{
    static const QRegularExpression own(u"^egna\\d{1,8}$"_s);
    static const QRegularExpression commercial(u"^dab\\d{1,21}$"_s);
    switch (kind) {
    case TableEditing::TableWindowKind::Own:
        return own.match(code).hasMatch();
    case TableEditing::TableWindowKind::Commercial:
        return commercial.match(code).hasMatch();
    default:
        return !code.trimmed().isEmpty();
    }
}

bool FoodTableModel::codeTaken(const QString& code, int exceptRow) const
{
    QSqlQuery q(database());
    q.prepare(u"SELECT 1 FROM %1 WHERE \"Kod\" = ?"_s.arg(TableLayout::quoted(tableName())));
    q.addBindValue(code);
    if (q.exec() && q.next())
        return true;
    // A row edited but not yet written may hold the code too.
    for (int r = 0; r < rowCount(); ++r) {
        if (r != exceptRow && isDirty(index(r, TableLayout::Kod)) &&
            data(index(r, TableLayout::Kod)).toString() == code)
            return true;
    }
    return false;
}

bool FoodTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return QSqlTableModel::setData(index, value, role);
    const int column = index.column();
    const auto& fields = TableLayout::foodFields(TableLayout::kindOfTable(tableName()));
    if (column < 0 || column >= int(fields.size()))
        return false;
    const TableLayout::Field& field = fields[std::size_t(column)];
    const QString where =
        u"Rad %1, fält %2"_s.arg(index.row() + 1).arg(headerData(column, Qt::Horizontal).toString());
    const QString text = value.toString();
    if (column == TableLayout::Kod) {
        const QString code = text.trimmed();
        if (code == data(index).toString())
            return true;
        if (!codeFollowsRule(m_kind, code) || code.size() > field.length) {
            const QString rule = m_kind == TableEditing::TableWindowKind::Own
                                     ? u"koden ska vara egna följt av ett nummer"_s
                                 : m_kind == TableEditing::TableWindowKind::Commercial
                                     ? u"koden ska vara dab följt av artikelns EAN-nummer"_s
                                     : u"koden får inte vara tom"_s;
            m_dialogs.message(NumberCell::located(
                where, u"\"%1\" går inte som kod: %2 (högst %3 tecken)"_s.arg(code, rule).arg(field.length)));
            return false;
        }
        if (codeTaken(code, index.row())) {
            m_dialogs.message(NumberCell::located(where, u"koden %1 finns redan i tabellen"_s.arg(code)));
            return false;
        }
        return QSqlTableModel::setData(index, code, role);
    }
    if (field.type == TableLayout::FieldType::Real) {
        const NumberCell::Result r = NumberCell::read(text);
        if (!r.ok()) {
            m_dialogs.message(NumberCell::located(where, r.error));
            return false;
        }
        return QSqlTableModel::setData(index, r.value, role);
    }
    if (field.type == TableLayout::FieldType::Text && field.length > 0) {
        const QString t = text.left(field.length);
        return QSqlTableModel::setData(index, t.isEmpty() ? QVariant() : QVariant(t), role);
    }
    return QSqlTableModel::setData(index, value, role);
}
