#include "recipes/RecipeUnderWork.h"

#include "recipes/RecipeEditing.h"
#include "text/LenientNumber.h"

using namespace Qt::StringLiterals;

void RecipeUnderWork::placeIn(int day, int meal)
{
    m_day = day;
    m_meal = meal;
}

bool RecipeUnderWork::belongsTo(int day, int meal) const
{
    return !isPlaced() || (m_day == day && m_meal == meal);
}

std::optional<double> RecipeUnderWork::cookedWeightIn(int day, int meal) const
{
    if (!belongsTo(day, meal))
        return std::nullopt;
    const std::optional<double> cooked = RecipeEditing::cookedWeightOf(form);
    if (!cooked || *cooked <= 0)
        return std::nullopt;
    return cooked;
}

void RecipeUnderWork::dividedDown(double divisor)
{
    if (divisor <= 0 || divisor == 1)
        return;
    if (const std::optional<double> cooked = RecipeEditing::cookedWeightOf(form); cooked && *cooked > 0)
        form.cookedWeight = RecipeEditing::gramsText(*cooked / divisor);
    form.portions = u"1"_s;
}
