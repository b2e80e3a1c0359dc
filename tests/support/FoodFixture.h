#pragma once

#include <QList>
#include <QString>
#include <functional>

class TableStore;

// Small food tables for tests: rows written into a program folder's database
// with bound parameters, so that a test states exactly the foods it relies on.
namespace FoodFixture
{

struct Food {
    QString code;
    QString name;
    QString group{};
    QString www{};
    double portion = 100;
    QString unit = QStringLiteral("port");
};

// Appends rows to a food table (livtab100, fabrikant, egna, dabas).
bool addFoods(TableStore& store, const QString& table, const QList<Food>& foods);
// Appends recipe titles to recept or recept2.
bool addRecipes(TableStore& store, const QString& table, const QStringList& titles);
// Empties a table.
bool clear(TableStore& store, const QString& table);

// Opens the database of a program folder, runs `fill` on it and closes it.
bool editDatabase(const QString& folder, const std::function<bool(TableStore&)>& fill);

} // namespace FoodFixture
