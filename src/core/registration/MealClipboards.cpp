#include "registration/MealClipboards.h"

#include <algorithm>

MealClipboards::MealClipboards()
    : m_meal(std::make_unique<Registration::MealBlock>()), m_day(std::make_unique<Registration::DayBlock>())
{
}

MealClipboards::~MealClipboards() = default;

void MealClipboards::copyMeal(const Registration& reg)
{
    *m_meal = reg.meal(reg.currentDay, reg.currentMeal);
    m_mealFilled = true;
}

int MealClipboards::mealRows() const
{
    return int(std::count_if(m_meal->begin() + Registration::FirstRow, m_meal->end(),
                             [](const MealRow& r) { return r.inUse(); }));
}

int MealClipboards::pasteMeal(Registration& reg) const
{
    int leftOut = 0;
    int target = reg.firstFreeRow();
    for (int r = Registration::FirstRow; r <= Registration::LastRow; ++r) {
        const MealRow& source = (*m_meal)[std::size_t(r)];
        if (!source.inUse())
            continue;
        if (target == Registration::NoRow) {
            ++leftOut;
            continue;
        }
        reg.editCurrent(target) = source;
        target = reg.nextFreeRow(target + 1);
    }
    return leftOut;
}

void MealClipboards::copyDay(const Registration& reg)
{
    *m_day = reg.dayBlock(reg.currentDay);
    m_dayFilled = true;
}

void MealClipboards::pasteDay(Registration& reg) const
{
    reg.replaceDay(reg.currentDay, *m_day);
}
