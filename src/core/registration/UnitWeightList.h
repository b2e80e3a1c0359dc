#pragma once

#include "registration/MealRow.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The unit-weight list a right click on a meal row shows, and what choosing
// one of its lines means.
namespace UnitWeightList
{

struct Choice {
    QString unit;
    double weight = 0;
};

// One line of the list and, for a unit line, the unit and its exact weight.
struct Entry {
    QString text;
    std::optional<Choice> choice;
};

// The row's name; each unit with a weight as "120 g/port", with derived
// spoon and cup lines for dl, msk, spsk, ssk and tsk ("spsk" for the
// tablespoon in Danish); the waste; the extra text; "Vikt avser ätlig del".
// One line per unit: where the food has a weight of its own for a unit, no
// derived line of that unit is shown.
// Weights are shown whole, padded to 3 characters; a weight under 10 g that
// is not whole shows one decimal ("4.5 g/tsk", "0.4 g/st"), because a whole
// number would make a raisin weigh 0 g.
std::vector<Entry> entries(const MealRow& row, bool danish);
QStringList lines(const MealRow& row, bool danish);

// What choosing `line` in the row's list sets: the exact weight of the unit
// line (a derived spoon weight is the dl weight / 6.6, not the rounded number
// shown); a line the list does not hold is read as "weight g/unit".
std::optional<Choice> choose(const MealRow& row, bool danish, const QString& line);
// What choosing the list's line number `line` (0 is the name line) sets: the
// line's own unit and weight, whatever other line has the same text.
std::optional<Choice> choose(const MealRow& row, bool danish, int line);

// A line of the form "weight g/unit", read back; nothing for the name line,
// the waste and edible-part lines and the extra text, which choose no unit.
std::optional<Choice> parse(const QString& line);

} // namespace UnitWeightList
