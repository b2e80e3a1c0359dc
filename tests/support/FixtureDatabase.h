#pragma once

#include <QString>
#include <QVariant>
#include <map>
#include <vector>

class TableStore;

// Builds small program-folder databases for tests: every table of the
// documented layouts, empty, and rows added by field name.
namespace FixtureDatabase
{

// Creates `velkora.db` in the folder with all food, norm and recipe tables.
bool create(const QString& folder);

// Inserts one row given in the table's field order (positions 0-95 for the
// food tables); a null value leaves its field empty.
bool insertRecord(TableStore& store, const QString& table, const std::vector<QVariant>& values);

// Inserts one row; fields not named stay NULL.
bool insert(TableStore& store, const QString& table, const std::map<QString, QVariant>& fields);

} // namespace FixtureDatabase
