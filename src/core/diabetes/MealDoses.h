#pragma once

#include "files/RegistrationFileState.h"
#include "registration/Registration.h"

#include <QString>
#include <array>

struct MealTotals;

// The insulin doses of the carbohydrate method for one day: each meal's
// carbohydrate divided by the carbohydrate ratio the user typed for it
// (grams of carbohydrate per unit of insulin), and the same for the whole
// day. A meal without a usable ratio gets no dose.
namespace MealDoses
{

inline constexpr int Rows = Registration::Meals + 1; // nine meals and the whole day
inline constexpr int DayRow = Registration::Meals;   // index of the whole-day row
// A ratio must exceed this to be divided by.
inline constexpr double SmallestRatio = 0.1;

struct Row {
    QString carbText; // grams, no decimals; empty below 0.1 g
    QString doseText; // units, one decimal; empty when there is no dose
    double dose = 0;  // 0 when there is no dose
    QString barLabel; // "Frukost 6.0", "Dagen 12.5"
};

struct Table {
    std::array<Row, Rows> rows;
    // The bar chart is shown only when at least one dose cell is filled.
    bool anyDose = false;
};

// The names in the grid's first column, rows 1-10. While each day is
// recorded as one meal, that meal (row 1) is "Hela dagen" as everywhere else.
QString mealName(int row, const QString& breakfastName, bool wholeDay = false);

// The dose of `carbohydrate` grams with the ratio typed as `ratioText`;
// 0 when the ratio is not a number above 0.1 (never a division by it).
double dose(double carbohydrate, const QString& ratioText);

// The table of day `day` from the last recalculation's totals. `ratios` is
// the ratio column by grid row (row 0 is the title row; rows 1-9 the meals,
// row 10 the whole day).
Table compute(const MealTotals& totals, int day,
              const std::array<QString, RegistrationFileState::CarbRatioRows>& ratios);

} // namespace MealDoses
