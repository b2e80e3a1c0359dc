#pragma once

#include "registration/MealRow.h"

#include <QString>
#include <QStringList>
#include <optional>

// The unit-weight list a right click on a meal row shows, and what choosing
// one of its lines means.
namespace UnitWeightList
{

// The row's name; each unit with a weight as "120 g/port", with derived
// spoon and cup lines for dl, msk, spsk, ssk and tsk ("spsk" for the
// tablespoon in Danish); the waste; the extra text; "Vikt avser ätlig del".
QStringList lines(const MealRow& row, bool danish);

struct Choice {
    QString unit;
    double weight = 0;
};

// A line of the form "weight g/unit", read back; nothing for the name line,
// the waste and edible-part lines and the extra text, which choose no unit.
std::optional<Choice> parse(const QString& line);

} // namespace UnitWeightList
