#include "FoodFixture.h"

#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QDir>
#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace FoodFixture
{

bool addFoods(TableStore& store, const QString& table, const QList<Food>& foods)
{
    QSqlDatabase db = store.database();
    db.transaction();
    QSqlQuery q(db);
    if (!q.prepare(
            u"INSERT INTO %1 (\"Kod\", \"Livsmedel\", \"Portionsstorlek\", \"Enhet\", \"Grupp1\", \"www\") "
            "VALUES (?, ?, ?, ?, ?, ?)"_s.arg(TableLayout::quoted(table)))) {
        db.rollback();
        return false;
    }
    for (const Food& f : foods) {
        q.addBindValue(f.code);
        q.addBindValue(f.name);
        q.addBindValue(f.portion);
        q.addBindValue(f.unit);
        q.addBindValue(f.group);
        q.addBindValue(f.www);
        if (!q.exec()) {
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

bool addRecipes(TableStore& store, const QString& table, const QStringList& titles)
{
    QSqlQuery q(store.database());
    if (!q.prepare(
            u"INSERT INTO %1 (\"Rubrik\", \"GrundPort\") VALUES (?, ?)"_s.arg(TableLayout::quoted(table))))
        return false;
    for (const QString& t : titles) {
        q.addBindValue(t);
        q.addBindValue(4);
        if (!q.exec())
            return false;
    }
    return true;
}

bool clear(TableStore& store, const QString& table)
{
    QSqlQuery q(store.database());
    return q.exec(u"DELETE FROM %1"_s.arg(TableLayout::quoted(table)));
}

bool editDatabase(const QString& folder, const std::function<bool(TableStore&)>& fill)
{
    TableStore store;
    if (!store.open(QDir(folder).filePath(QString::fromLatin1(TableStore::DatabaseFileName))))
        return false;
    const bool ok = fill(store);
    store.close();
    return ok;
}

} // namespace FoodFixture
