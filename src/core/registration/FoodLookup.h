#pragma once

#include "catalogue/FoodRecord.h"

#include <QString>
#include <QStringList>
#include <optional>

class TableStore;

// A food found by its code, and the table that holds it.
struct FoundFood {
    QString table;
    FoodRecord record;
};

namespace FoodLookup
{

// The orders in which the tables are asked for a code: a food added from the
// food list, an ingredient of a recipe, a code typed into the search box.
const QStringList& addOrder();    // livtab100, fabrikant, egna, dabas
const QStringList& recipeOrder(); // the same, then livtab2005
const QStringList& typedOrder();  // livtab100 only

// Exact key lookups, table by table; the first table that has the code wins.
std::optional<FoundFood> find(const TableStore& store, const QStringList& tables, const QString& code);

// A typed code as the national table writes it: upper-cased, and when it
// starts with a digit (or anything that sorts at or before "9") a "_" after
// the first character, so 1234 is looked up as 1_234.
QString normaliseTypedCode(const QString& text);

} // namespace FoodLookup
