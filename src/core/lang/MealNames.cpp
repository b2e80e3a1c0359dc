#include "lang/MealNames.h"

#include "lang/LanguageState.h"

using namespace Qt::StringLiterals;

namespace MealNames
{

namespace
{
QString firstOr(const QString& languageText, const QString& longBreakfastName)
{
    if (languageText == u"Frukost"_s && !longBreakfastName.isEmpty())
        return longBreakfastName;
    return languageText;
}
} // namespace

QString title(const LanguageState& language, int meal, const QString& longBreakfastName)
{
    if (meal < 0 || meal >= int(language.mealTitles.size()) - 1)
        return {};
    const QString& t = language.mealTitles[std::size_t(meal + 1)];
    return meal == 0 ? firstOr(t, longBreakfastName) : t;
}

QString wholeDay(const LanguageState& language)
{
    return language.mealTitles[0];
}

QString name(const LanguageState& language, int meal, const QString& longBreakfastName)
{
    if (meal < 0 || meal >= int(language.mealNames.size()))
        return {};
    const QString& n = language.mealNames[std::size_t(meal)];
    return meal == 0 ? firstOr(n, longBreakfastName) : n;
}

QString firstMealButton(const LanguageState& language, const QString& shortBreakfastName)
{
    return firstOr(language.firstMealButtonText, shortBreakfastName);
}

} // namespace MealNames
