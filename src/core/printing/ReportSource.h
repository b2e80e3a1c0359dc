#pragma once

#include <QString>
#include <array>
#include <vector>

class NutrientList;
struct LanguageState;
struct MealTotals;
struct Norm;
class Registration;

// What a report is made from: one client's registration and its totals of
// the last recalculation, the norm they are compared with, the nutrients
// chosen for printing, and the settings and language of the program. The
// program hands these over; printing reaches nothing else.
struct ReportSource {
    const Registration& registration;
    const MealTotals& totals;
    const NutrientList& nutrients;
    const Norm& norm;
    const LanguageState& language;
    // Selected nutrient indices (number - 15) in ascending order.
    std::vector<int> selected;
    QString longBreakfastName;
    // The organisation, first line of "velkora.ini".
    QString ownerText;
    // The ideal protein, fat and carbohydrate percentages.
    std::array<float, 3> ideal = {15.0f, 30.0f, 55.0f};
    // The nutrient of the day curve window.
    int dayCurveNutrient = 0;
    // Where registrations are saved when the open one has no file yet.
    QString registrationFolder;
};
