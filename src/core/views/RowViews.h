#pragma once

#include "views/AnalysisTable.h"

#include <QString>
#include <QStringList>

class ViewSource;

// The views of the selected meal row and of the meal as numbers: the row's
// nutrients beside the meal, the day and the norm ("Näringen i siffror"), the
// same per kg body weight, and the meal per 100 g. Each reads the totals of
// the last recalculation and the rows; none sums anything itself.
namespace RowViews
{

// "Näringen i siffror": a title row, then one line per selected nutrient.
// Columns: short name, the row's amount, the meal, the day, the norm, the
// day's percentage of the norm, and how complete the day's total is.
inline constexpr int RowNutrientColumns = 7;
using RowNutrientTable = AnalysisTable<RowNutrientColumns>;
RowNutrientTable rowNutrients(ViewSource& program);

// How complete a total is: "Magnesium 212 mg (3 av 12 livsmedel saknar
// värde)"; without the parenthesis when every food has a value, empty
// when nothing is registered.
QString completeness(const QString& name, const QString& amount, const QString& unit, int missing, int foods);

// "Näring per kg kroppsvikt": a title row, then per selected nutrient the
// row, the meal, the day and the period's daily average divided by the body
// weight. A weight of 0.1 or less (also text, or nothing) gives the nutrient
// names with empty values, never a division.
inline constexpr int PerKgColumns = 5;
using PerKgTable = AnalysisTable<PerKgColumns>;
PerKgTable perKg(ViewSource& program, const QString& weightText);

// "Måltidens näring per 100 gram".
struct MealPer100g {
    double mealWeight = 0;  // grams of the current meal's rows
    QString mealWeightText; // shown in "EditGram", no decimals
    double divisor = 0;     // the meal weight, or the corrected weight when typed
    // Short name and value per selected nutrient; the values are empty when
    // the divisor is 0.1 or less.
    AnalysisTable<2> lines;
};
MealPer100g mealPer100g(const ViewSource& program, const QString& correctedWeightText);

// The lines of "per100gram.txt".
QStringList mealPer100gFileLines(const ViewSource& program, const QString& heading, const MealPer100g& view,
                                 const QString& correctedWeightText);

} // namespace RowViews
