#include "FixtureDatabase.h"

#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QDir>
#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace FixtureDatabase
{

bool create(const QString& folder)
{
    TableStore store;
    if (!store.create(QDir(folder).filePath(QString::fromLatin1(TableStore::DatabaseFileName))))
        return false;
    for (const QString& t : TableLayout::foodTableNames()) {
        if (!store.createFoodTable(t))
            return false;
    }
    if (!store.createFoodTable(u"normer"_s))
        return false;
    for (const QString& t : TableLayout::recipeTableNames()) {
        if (!store.createRecipeTable(t))
            return false;
    }
    return true;
}

bool insertRecord(TableStore& store, const QString& table, const std::vector<QVariant>& values)
{
    const std::vector<TableLayout::Field>& fields = TableLayout::foodFields(TableLayout::kindOfTable(table));
    std::map<QString, QVariant> named;
    for (std::size_t i = 0; i < values.size() && i < fields.size(); ++i)
        named[fields[i].name] = values[i];
    return insert(store, table, named);
}

bool insert(TableStore& store, const QString& table, const std::map<QString, QVariant>& fields)
{
    QStringList names;
    QStringList marks;
    for (const auto& [name, value] : fields) {
        names.append(TableLayout::quoted(name));
        marks.append(u"?"_s);
    }
    QSqlQuery q(store.database());
    q.prepare(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(TableLayout::quoted(table), names.join(u", "_s),
                                                       marks.join(u", "_s)));
    for (const auto& [name, value] : fields)
        q.addBindValue(value);
    return q.exec();
}

} // namespace FixtureDatabase
