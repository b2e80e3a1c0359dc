#pragma once

// A small program folder for tests that need known foods and recipes: the
// built template's text files with a database of a few hand-made records.

#include "FixtureDatabase.h"
#include "TestFolder.h"
#include "recipes/RecipeTable.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QSqlQuery>
#include <QVariant>
#include <map>
#include <optional>

struct FixtureFood {
    QString code;
    QString name;
    std::optional<double> portion;
    QString unit;
    std::map<int, double> nutrients; // index -> value; the others stay empty
    QString kgPrice = {};
    std::optional<double> waste = {};
    std::array<std::pair<QString, double>, 4> units = {};
    QString extra = {};
};

inline bool insertFood(TableStore& store, const QString& table, const FixtureFood& f)
{
    const std::vector<TableLayout::Field>& fields = TableLayout::foodFields(TableLayout::kindOfTable(table));
    std::vector<QVariant> values(fields.size());
    values[TableLayout::Kod] = f.code;
    values[TableLayout::Livsmedel] = f.name;
    if (f.portion)
        values[TableLayout::Portionsstorlek] = *f.portion;
    values[TableLayout::Enhet] = f.unit;
    values[TableLayout::Kgpris] = f.kgPrice;
    if (f.waste)
        values[TableLayout::Avfall] = *f.waste;
    for (const auto& [index, value] : f.nutrients)
        values[std::size_t(TableLayout::FirstNutrient + index)] = value;
    for (int u = 0; u < 4; ++u) {
        if (!f.units[std::size_t(u)].first.isEmpty()) {
            values[std::size_t(TableLayout::Enhet1 + 2 * u)] = f.units[std::size_t(u)].first;
            values[std::size_t(TableLayout::Port1 + 2 * u)] = f.units[std::size_t(u)].second;
        }
    }
    values[TableLayout::Extrastring] = f.extra;
    return FixtureDatabase::insertRecord(store, table, values);
}

// The template folder with its database replaced by an empty one holding
// every food and recipe table; `fill` adds the records.
template <typename Fill> inline bool makeFixtureDatabase(const TestFolder& folder, Fill fill)
{
    if (!FixtureDatabase::create(folder.path()))
        return false;
    TableStore store;
    if (!store.open(folder.filePath(QString::fromLatin1(TableStore::DatabaseFileName))))
        return false;
    return fill(store);
}
