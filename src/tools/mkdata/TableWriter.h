#pragma once

#include "RowConversion.h"
#include "recipes/RecipeTable.h"

#include <QString>
#include <vector>

class TableStore;

// Creates a table of the documented layout in the template database and
// fills it. All records of one table go in through one prepared statement
// with bound values inside one transaction: the table is either complete or,
// on any error, left empty.
namespace TableWriter
{

bool writeFoodTable(TableStore& store, const QString& table,
                    const std::vector<RowConversion::Record>& records, QString& error);

// A recipe table with its records (none by default), all or nothing.
bool writeRecipeTable(TableStore& store, const QString& table, QString& error,
                      const std::vector<RecipeRecord>& records = {});

} // namespace TableWriter
