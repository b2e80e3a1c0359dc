#pragma once

#include "files/RegistrationFileState.h"
#include "registration/MealRow.h"

#include <QString>
#include <array>

// The hourly carbohydrate factors (grams of carbohydrate per unit of insulin
// at each hour of the day) and the 500 rule that estimates one.
namespace CarbFactors
{

inline constexpr int Hours = 24;
// A factor must reach this to be divided by.
inline constexpr float SmallestFactor = 0.001f;

using Texts = std::array<QString, RegistrationFileState::CarbFactorRows>; // by grid row; row h + 1 is hour h
// One factor per quarter hour of the day (time slots 0-95) and slot 96 for
// rows without a time of day.
using ByQuarter = std::array<float, NoTimeSlot + 1>;

// "Fyll i underliggande rader automatiskt": the text of grid row `row`
// (1-24) copied into every row below it.
void fillDown(Texts& texts, int row);

// CarbFactorByQuarter: the factor of hour h in slots 4h to 4h + 3, read
// leniently (text, a negative or an empty cell give 0: no factor). Slot 96
// stays 0: food eaten at no stated time has no hour whose factor applies,
// so no dose is suggested for it.
ByQuarter byQuarter(const Texts& texts);

// The 500 rule: numerator / daily insulin dose, one decimal, for a daily dose
// above 1. `previous` is kept for a daily dose of 1 or less; a numerator that
// is not above 0 gives the "not computed" text.
QString rule500(const QString& numeratorText, const QString& dailyDoseText, const QString& previous);

// The result field's text before anything is computed.
inline QString notComputed()
{
    return QStringLiteral("   -");
}

} // namespace CarbFactors
