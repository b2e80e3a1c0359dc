#pragma once

#include "RowConversion.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// Household units (piece, slice, dl, tablespoon, teaspoon, portion) of
// national foods, from data/units/units.csv: "food_number;unit;grams;source",
// UTF-8, ";"-separated, no quoting, decimal point.
namespace HouseholdUnits
{

struct Unit {
    QString name; // as the program shows it: st, skiva, dl, msk, tsk, port
    double grams;
    int rank; // the slot order: st, skiva, port, dl, msk, tsk
};

// Units per food number, in the order they fill a food's four unit slots.
using Table = QHash<int, std::vector<Unit>>;

// Fails with the line and the reason on a wrong header, a food number that
// is not a positive whole number, an unknown unit, a unit given twice for a
// food, or a weight that is not a positive decimal number.
std::optional<Table> parse(const QByteArray& utf8, QString& error);
std::optional<Table> readFile(const QString& path, QString& error);

// Puts the units into the national records: the first unit becomes the
// primary unit and portion (a piece before a slice before a portion; foods
// measured only by volume keep their default) and is stored again as unit 1,
// as the standard weights store it; the other units follow in slots 2-4. A
// food number the records do not hold fails.
bool apply(const Table& units, std::vector<RowConversion::Record>& records, QString& error);

} // namespace HouseholdUnits
