#pragma once

#include "RowConversion.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// Household units (piece, slice, cup, portion, dl, tablespoon, teaspoon) of
// national foods, from data/units/units.csv: "food_number;unit;grams;source",
// UTF-8, ";"-separated, no quoting, decimal point. The default amount of
// each food comes from data/units/default_units.csv:
// "food_number;unit;grams;rule", the rule being the letter A-G of the rule
// that chose the unit.
namespace HouseholdUnits
{

struct Unit {
    QString name; // as the program shows it: st, skiva, kopp, port, dl, msk, tsk
    double grams;
    int rank; // the slot order: st, skiva, kopp, port, dl, msk, tsk
};

// Units per food number, in slot order.
using Table = QHash<int, std::vector<Unit>>;

// The default unit per food number (the name as the program shows it).
using Defaults = QHash<int, Unit>;

// Fails with the line and the reason on a wrong header, a food number that
// is not a positive whole number, an unknown unit, a unit given twice for a
// food, or a weight that is not a positive decimal number.
std::optional<Table> parse(const QByteArray& utf8, QString& error);
std::optional<Table> readFile(const QString& path, QString& error);

// Adds the units of a second source to `table`; a unit a food has in both
// fails.
bool merge(Table& table, const Table& more, QString& error);

// The default units; besides the faults of `parse`, a food given twice and a
// rule that is not a letter A-G fail.
std::optional<Defaults> parseDefaults(const QByteArray& utf8, QString& error);
std::optional<Defaults> readDefaultsFile(const QString& path, QString& error);

// Puts the units into the national records. The food's default unit becomes
// its primary unit and portion (`Enhet`, `Portionsstorlek`) and is stored
// again as unit 1, as the standard weights store a primary unit; the other
// units follow in slot order in slots 2-4, a food with more than four losing
// its teaspoon, then its tablespoon, which the unit list derives from a dl.
// A portion that weighs what the food's cup weighs is the cup: the default
// of a cup of coffee is "kopp". Fails on a food number the records do not
// hold, a food with units but no default or a default but no units, and a
// default that is not one of the food's units or differs from its weight.
bool apply(const Table& units, const Defaults& defaults, std::vector<RowConversion::Record>& records,
           QString& error);

} // namespace HouseholdUnits
