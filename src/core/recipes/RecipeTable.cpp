#include "recipes/RecipeTable.h"

#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace
{

// Only the program's own table names ever reach the SQL text.
bool isRecipeTable(const QString& table)
{
    return TableLayout::recipeTableNames().contains(table);
}

QString text(const QSqlRecord& r, const char16_t* field)
{
    const QVariant v = r.value(QString::fromUtf16(field));
    return v.isNull() ? QString() : v.toString();
}

} // namespace

namespace RecipeTable
{

std::optional<RecipeRecord> find(const TableStore& store, const QString& table, const QString& title)
{
    if (!store.isOpen() || !isRecipeTable(table))
        return std::nullopt;
    QSqlQuery q(store.database());
    q.prepare(u"SELECT * FROM %1 WHERE \"Rubrik\" = ?"_s.arg(TableLayout::quoted(table)));
    q.addBindValue(title);
    if (!q.exec() || !q.next())
        return std::nullopt;
    const QSqlRecord r = q.record();
    RecipeRecord rec;
    rec.title = text(r, u"Rubrik");
    rec.group1 = text(r, u"Grupp1");
    rec.group2 = text(r, u"Grupp2");
    rec.kodgram = text(r, u"kodgram");
    rec.description = text(r, u"Beskrivning");
    const QVariant port = r.value(u"GrundPort"_s);
    if (!port.isNull()) {
        bool ok = false;
        const int n = port.toInt(&ok);
        if (ok)
            rec.portions = n;
    }
    rec.reserv1 = text(r, u"Reserv1");
    rec.reserv2 = text(r, u"Reserv2");
    rec.reserv3 = text(r, u"Reserv3");
    rec.price = text(r, u"Pris");
    return rec;
}

bool insert(TableStore& store, const QString& table, const RecipeRecord& rec)
{
    if (!store.isOpen() || !isRecipeTable(table))
        return false;
    QSqlQuery q(store.database());
    q.prepare(
        u"INSERT INTO %1 (\"Rubrik\", \"Grupp1\", \"Grupp2\", \"kodgram\", \"Beskrivning\", \"GrundPort\", "
        "\"Reserv1\", \"Reserv2\", \"Reserv3\", \"Pris\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s.arg(
            TableLayout::quoted(table)));
    q.addBindValue(rec.title);
    q.addBindValue(rec.group1);
    q.addBindValue(rec.group2);
    q.addBindValue(rec.kodgram);
    q.addBindValue(rec.description);
    q.addBindValue(rec.portions ? QVariant(*rec.portions) : QVariant(QMetaType(QMetaType::Int)));
    q.addBindValue(rec.reserv1);
    q.addBindValue(rec.reserv2);
    q.addBindValue(rec.reserv3);
    q.addBindValue(rec.price);
    return q.exec();
}

bool update(TableStore& store, const QString& table, const RecipeRecord& rec, bool keepExtras)
{
    if (!store.isOpen() || !isRecipeTable(table))
        return false;
    QString sql = u"UPDATE %1 SET \"Grupp1\" = ?, \"Grupp2\" = ?, \"kodgram\" = ?, \"Beskrivning\" = ?, "
                  "\"GrundPort\" = ?, \"Reserv3\" = ?"_s.arg(TableLayout::quoted(table));
    if (!keepExtras)
        sql += u", \"Reserv1\" = ?, \"Reserv2\" = ?"_s;
    sql += u" WHERE \"Rubrik\" = ?"_s;
    QSqlQuery q(store.database());
    q.prepare(sql);
    q.addBindValue(rec.group1);
    q.addBindValue(rec.group2);
    q.addBindValue(rec.kodgram);
    q.addBindValue(rec.description);
    q.addBindValue(rec.portions ? QVariant(*rec.portions) : QVariant(QMetaType(QMetaType::Int)));
    q.addBindValue(rec.reserv3);
    if (!keepExtras) {
        q.addBindValue(rec.reserv1);
        q.addBindValue(rec.reserv2);
    }
    q.addBindValue(rec.title);
    return q.exec() && q.numRowsAffected() > 0;
}

bool remove(TableStore& store, const QString& table, const QString& title)
{
    if (!store.isOpen() || !isRecipeTable(table))
        return false;
    QSqlQuery q(store.database());
    q.prepare(u"DELETE FROM %1 WHERE \"Rubrik\" = ?"_s.arg(TableLayout::quoted(table)));
    q.addBindValue(title);
    return q.exec() && q.numRowsAffected() > 0;
}

int count(const TableStore& store, const QString& table)
{
    if (!store.isOpen() || !isRecipeTable(table) || !store.hasTable(table))
        return 0;
    return store.count(table);
}

} // namespace RecipeTable
