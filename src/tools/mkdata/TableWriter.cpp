#include "TableWriter.h"

#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace TableWriter
{

bool writeFoodTable(TableStore& store, const QString& table,
                    const std::vector<RowConversion::Record>& records, QString& error)
{
    if (!store.createFoodTable(table)) {
        error = u"table %1 cannot be created: %2"_s.arg(table, store.error());
        return false;
    }
    if (records.empty())
        return true;

    QSqlDatabase db = store.database();
    if (!db.transaction()) {
        error = u"table %1: %2"_s.arg(table, db.lastError().text());
        return false;
    }
    QStringList marks;
    for (int i = 0; i < TableLayout::FoodFieldCount; ++i)
        marks.append(u"?"_s);
    QSqlQuery insert(db);
    bool ok =
        insert.prepare(u"INSERT INTO %1 VALUES (%2)"_s.arg(TableLayout::quoted(table), marks.join(u',')));
    for (std::size_t r = 0; ok && r < records.size(); ++r) {
        const RowConversion::Record& record = records[r];
        if (record.size() != TableLayout::FoodFieldCount) {
            error = u"table %1, record %2: %3 fields instead of %4"_s.arg(table)
                        .arg(r + 1)
                        .arg(record.size())
                        .arg(TableLayout::FoodFieldCount);
            db.rollback();
            return false;
        }
        for (int i = 0; i < TableLayout::FoodFieldCount; ++i)
            insert.bindValue(i, record.at(i));
        ok = insert.exec();
    }
    if (!ok || !db.commit()) {
        error = u"table %1: %2"_s.arg(table, insert.lastError().isValid() ? insert.lastError().text()
                                                                          : db.lastError().text());
        db.rollback();
        return false;
    }
    return true;
}

bool writeRecipeTable(TableStore& store, const QString& table, QString& error,
                      const std::vector<RecipeRecord>& records)
{
    if (!store.createRecipeTable(table)) {
        error = u"table %1 cannot be created: %2"_s.arg(table, store.error());
        return false;
    }
    if (records.empty())
        return true;
    QSqlDatabase db = store.database();
    if (!db.transaction()) {
        error = u"table %1: %2"_s.arg(table, db.lastError().text());
        return false;
    }
    // The program's own insert, so the shipped records have the fields
    // exactly as a recipe stored by the program has them.
    for (const RecipeRecord& record : records) {
        if (!RecipeTable::insert(store, table, record)) {
            error = u"table %1: the recipe \"%2\" cannot be written: %3"_s.arg(table, record.title,
                                                                               db.lastError().text());
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        error = u"table %1: %2"_s.arg(table, db.lastError().text());
        db.rollback();
        return false;
    }
    return true;
}

} // namespace TableWriter
