#pragma once

#include "catalogue/FoodRecord.h"

#include <QString>
#include <QStringList>
#include <optional>

class TableStore;

// Finding a food by its code: exact key lookups, table by table, in an order
// fixed by what the code is wanted for. The first table that has it wins.
namespace FoodLookup {

enum class Purpose {
    AddToMeal,        // livtab100, fabrikant, egna, dabas
    RecipeIngredient, // as above, then the older edition livtab2005
};

const QStringList& tableOrder(Purpose purpose);

struct Found {
    QString table;
    FoodRecord record;
};

std::optional<Found> find(const TableStore& store, const QString& code, Purpose purpose);

} // namespace FoodLookup
