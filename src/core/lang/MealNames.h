#pragma once

#include <QString>

struct LanguageState;

// The one place the meals of a day get their names: the language's meal
// names and titles (set by the language packs). While the first meal still
// has its design name "Frukost", the long breakfast name of the settings
// stands for it, so an organisation's own name for the first meal is kept in
// Swedish.
namespace MealNames
{

// The title of meal `meal` (0-8) in the meal views, tables and prints
// ("Frukost", "Lunch", ..., "Mellanmål 6"); empty outside 0-8.
QString title(const LanguageState& language, int meal, const QString& longBreakfastName);

// The title of the whole day ("Hela dagen").
QString wholeDay(const LanguageState& language);

// The name of meal `meal` (0-8) in the statistics file ("Frukost", ...,
// "Mellanmål6"; "Morgenmad", ..., "Mm6" in Danish); empty outside 0-8.
QString name(const LanguageState& language, int meal, const QString& longBreakfastName);

// The caption put back on the first meal button when the day is split into
// meals: the text the language gave the button, or the short breakfast name
// of the settings while it has its design text.
QString firstMealButton(const LanguageState& language, const QString& shortBreakfastName);

} // namespace MealNames
