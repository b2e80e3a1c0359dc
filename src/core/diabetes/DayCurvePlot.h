#pragma once

#include "diabetes/CarbFactors.h"
#include "files/RegistrationFileState.h"

#include <QString>
#include <vector>

class NutrientList;
class Registration;
struct MealTotals;

// "Näringen under dygnet": for the current day, the share of the day's total
// of one nutrient eaten at each quarter hour ("Mat"), the insulin doses the
// hourly carbohydrate factors give for the carbohydrate eaten then
// ("Insulin"), and the blood-glucose readings ("Blodsocker"), all on one
// 0-24 hour axis.
namespace DayCurvePlot
{

// The nutrient list of the window: every nutrient but ash. Item 0 energy kJ,
// 1 energy kcal, 2 water, item k >= 3 the nutrient of index k + 1.
inline constexpr int ItemCount = 71;
int nutrientNumberOfItem(int item);
// The item showing a nutrient number; -1 for ash or a number out of range.
int itemOfNutrientNumber(int number);

inline constexpr float InitialScale = 4.0f;
inline constexpr float ScaleStep = 1.1f;
// The left axis runs from 0 to at least this.
inline constexpr double AxisTop = 100.0;

struct Options {
    int nutrientNumber = 16; // energy in kcal
    float scale = InitialScale;
    bool suggestInsulin = false; // "Förslag insulindos"
    bool showGlucose = false;    // "Visa blodsocker"
};

struct Bar {
    double x = 0; // hours
    double height = 0;
    QString mark;
    int slot = 0;     // the time slot of the food
    double value = 0; // the food's amount in the nutrient's unit, or the dose in units
};

struct Point {
    double x = 0;
    double y = 0; // five times the mmol/l value, to share the percent axis
    QString mark;
    double value = 0; // mmol/l
};

struct Data {
    QString title; // "Dag 1: Fördelning av Kalorier kc"
    std::vector<Bar> food;
    std::vector<Bar> insulin;
    std::vector<Point> glucose;
    // The top of the left axis: 100, or more when a glucose reading or an
    // insulin bar reaches above it (rounded up to the next ten).
    double axisTop = AxisTop;
};

// The curve of day `day` from the last recalculation, whose time-slot sums
// are those of that day. `glucose` are that day's glucose rows.
void compute(const MealTotals& totals, const NutrientList& nutrients, int day, const QString& dayName,
             const Options& options, const CarbFactors::ByQuarter& factors,
             const RegistrationFileState::DayCurve& glucose, Data& out);

// The curve of any day `day`, as the window would show it with that day
// current: the current day's from the last recalculation's time-slot sums,
// another day's from its rows summed by time slot the same way (the
// recalculation keeps the slot sums of the current day only).
void computeForDay(const Registration& registration, const MealTotals& totals, const NutrientList& nutrients,
                   int day, const QString& dayName, const Options& options,
                   const CarbFactors::ByQuarter& factors, const RegistrationFileState::DayCurve& glucose,
                   Data& out);

// True when the curve shows more than the share of food eaten at no
// particular time: a food bar at a time of day, an insulin bar or a glucose
// reading.
bool hasSomethingToDraw(const Data& data);

} // namespace DayCurvePlot
