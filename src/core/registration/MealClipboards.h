#pragma once

#include "registration/Registration.h"

#include <memory>

// "Kopiera denna måltid" / "Klistra in måltid" and "Kopiera dag" / "Klistra
// in dag". The clipboards belong to the program, not to a registration: a
// dietitian may copy a standard breakfast from one client's registration
// into the next one's.
class MealClipboards
{
public:
    MealClipboards();
    ~MealClipboards();
    MealClipboards(const MealClipboards&) = delete;
    MealClipboards& operator=(const MealClipboards&) = delete;

    void copyMeal(const Registration& reg);
    bool mealFilled() const { return m_mealFilled; }
    int mealRows() const;
    // Pastes the clipboard rows in use into the free rows of the current
    // meal, from the first free row on; rows in use are never overwritten.
    // Returns how many clipboard rows did not fit.
    int pasteMeal(Registration& reg) const;

    void copyDay(const Registration& reg);
    bool dayFilled() const { return m_dayFilled; }
    void pasteDay(Registration& reg) const;

private:
    std::unique_ptr<Registration::MealBlock> m_meal;
    std::unique_ptr<Registration::DayBlock> m_day;
    bool m_mealFilled = false;
    bool m_dayFilled = false;
};
