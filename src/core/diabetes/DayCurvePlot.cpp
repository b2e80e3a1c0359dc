#include "diabetes/DayCurvePlot.h"

#include "catalogue/NutrientList.h"
#include "catalogue/Nutrients.h"
#include "diabetes/DoseText.h"
#include "diabetes/GlucoseReadings.h"
#include "registration/MealTotals.h"
#include "text/NumberFormat.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace DayCurvePlot
{

namespace
{

constexpr float SmallestAmount = 0.0001f;
constexpr float SmallestDayTotal = 0.001f;

} // namespace

int nutrientNumberOfItem(int item)
{
    if (item < 0 || item >= ItemCount)
        return Nutrient::numberOfIndex(Nutrient::EnergyKcal);
    return Nutrient::numberOfIndex(item < 3 ? item : item + 1);
}

int itemOfNutrientNumber(int number)
{
    const int index = Nutrient::indexOfNumber(number);
    if (index < 0 || index >= Nutrient::Count || index == Nutrient::Ash)
        return -1;
    return index < 3 ? index : index - 1;
}

namespace
{

using SlotSums = std::array<float, MealTotals::SlotCount>;

// The series from one day's sums of the chosen nutrient (`amount`) and of
// carbohydrate by time slot, and the day's total of the nutrient.
void fill(const SlotSums& amount, const SlotSums& carbohydrate, float dayTotal, const NutrientList& nutrients,
          int index, const QString& dayName, const Options& options, const CarbFactors::ByQuarter& factors,
          const RegistrationFileState::DayCurve& glucose, Data& out)
{
    out.food.clear();
    out.insulin.clear();
    out.glucose.clear();
    out.axisTop = AxisTop;
    const NutrientInfo& info = nutrients.byIndex(index);
    out.title = dayName + u": Fördelning av "_s + info.label;

    // "Mat": each time slot's share of the day's total.
    for (int j = 0; j < MealTotals::SlotCount; ++j) {
        const float a = amount[std::size_t(j)];
        if (!(a >= SmallestAmount) || !(dayTotal > SmallestDayTotal))
            continue;
        const double percent = double(a) * 100.0 / double(dayTotal);
        out.food.push_back({j / 4.0, percent,
                            NumberFormat::fixed(double(a), info.decimals) + u' ' + info.unit + u" = "_s +
                                NumberFormat::fixed(percent, 0) + u'%',
                            j, double(a)});
    }

    // "Insulin": the carbohydrate of each slot divided by that hour's factor,
    // a quarter of an hour before the food (food at midnight: at midnight).
    if (options.suggestInsulin) {
        const int carbDecimals = nutrients.byIndex(Nutrient::Carbohydrate).decimals;
        for (int j = 0; j < MealTotals::SlotCount; ++j) {
            const float b = carbohydrate[std::size_t(j)];
            const float f = factors[std::size_t(j)];
            if (!(b >= SmallestAmount) || !(f >= CarbFactors::SmallestFactor))
                continue;
            const double dose = double(b) / double(f);
            out.insulin.push_back({std::max(0, j - 1) / 4.0, double(options.scale) * dose,
                                   NumberFormat::fixed(dose, carbDecimals) + u" IE"_s, j, dose});
        }
    }

    // "Blodsocker".
    if (options.showGlucose) {
        for (const GlucoseReadings::Point& p : GlucoseReadings::points(glucose))
            out.glucose.push_back(
                {p.time, p.value / 0.2, DoseText::oneDecimalThreeDigits(p.value) + u" mmol"_s, p.value});
    }

    double highest = 0;
    for (const Bar& b : out.insulin)
        highest = std::max(highest, b.height);
    for (const Point& p : out.glucose)
        highest = std::max(highest, p.y);
    if (highest > AxisTop)
        out.axisTop = std::ceil(highest / 10.0) * 10.0;
}

int nutrientIndex(const Options& options)
{
    const int index = Nutrient::indexOfNumber(options.nutrientNumber);
    return index < 0 || index >= Nutrient::Count ? int(Nutrient::EnergyKcal) : index;
}

} // namespace

void compute(const MealTotals& totals, const NutrientList& nutrients, int day, const QString& dayName,
             const Options& options, const CarbFactors::ByQuarter& factors,
             const RegistrationFileState::DayCurve& glucose, Data& out)
{
    const int index = nutrientIndex(options);
    if (day < 0 || day >= Registration::Days)
        day = 0;
    SlotSums amount;
    SlotSums carbohydrate;
    for (int j = 0; j < MealTotals::SlotCount; ++j) {
        amount[std::size_t(j)] = totals.timeSlotSum[std::size_t(j)][std::size_t(index)];
        carbohydrate[std::size_t(j)] = totals.timeSlotSum[std::size_t(j)][Nutrient::Carbohydrate];
    }
    fill(amount, carbohydrate, totals.daySum[std::size_t(day)][std::size_t(index)], nutrients, index, dayName,
         options, factors, glucose, out);
}

void computeForDay(const Registration& reg, const MealTotals& totals, const NutrientList& nutrients, int day,
                   const QString& dayName, const Options& options, const CarbFactors::ByQuarter& factors,
                   const RegistrationFileState::DayCurve& glucose, Data& out)
{
    if (day < 0 || day >= Registration::Days)
        day = 0;
    if (day == reg.currentDay) {
        compute(totals, nutrients, day, dayName, options, factors, glucose, out);
        return;
    }
    // The same sums as the recalculation's: meal by meal, row by row, each
    // row's grams / 100 times its value, a missing value counted as 0.
    const int index = nutrientIndex(options);
    SlotSums amount{};
    SlotSums carbohydrate{};
    for (int m = 0; m < Registration::Meals; ++m) {
        const Registration::MealBlock& rows = reg.meal(day, m);
        const int used = reg.usedEnd(day, m);
        for (int r = Registration::FirstRow; r < used; ++r) {
            const MealRow& row = rows[std::size_t(r)];
            if (!row.inUse())
                continue;
            const float factor = float(0.01 * double(row.grams));
            const auto t = std::size_t(std::clamp(row.timeSlot, 0, NoTimeSlot));
            const float v = row.nutrients[std::size_t(index)];
            const float c = row.nutrients[Nutrient::Carbohydrate];
            amount[t] += factor * (v < 0 ? 0.0f : v);
            carbohydrate[t] += factor * (c < 0 ? 0.0f : c);
        }
    }
    fill(amount, carbohydrate, totals.daySum[std::size_t(day)][std::size_t(index)], nutrients, index, dayName,
         options, factors, glucose, out);
}

bool hasSomethingToDraw(const Data& data)
{
    if (!data.insulin.empty() || !data.glucose.empty())
        return true;
    return std::any_of(data.food.begin(), data.food.end(), [](const Bar& b) { return b.slot < NoTimeSlot; });
}

} // namespace DayCurvePlot
