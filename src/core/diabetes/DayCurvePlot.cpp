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

void compute(const MealTotals& totals, const NutrientList& nutrients, int day, const QString& dayName,
             const Options& options, const CarbFactors::ByQuarter& factors,
             const RegistrationFileState::DayCurve& glucose, Data& out)
{
    out.food.clear();
    out.insulin.clear();
    out.glucose.clear();
    out.axisTop = AxisTop;
    int index = Nutrient::indexOfNumber(options.nutrientNumber);
    if (index < 0 || index >= Nutrient::Count)
        index = Nutrient::EnergyKcal;
    if (day < 0 || day >= Registration::Days)
        day = 0;
    const NutrientInfo& info = nutrients.byIndex(index);
    out.title = dayName + u": Fördelning av "_s + info.label;

    // "Mat": each time slot's share of the day's total.
    const float dayTotal = totals.daySum[std::size_t(day)][std::size_t(index)];
    for (int j = 0; j < MealTotals::SlotCount; ++j) {
        const float a = totals.timeSlotSum[std::size_t(j)][std::size_t(index)];
        if (!(a >= SmallestAmount) || !(dayTotal > SmallestDayTotal))
            continue;
        const double percent = double(a) * 100.0 / double(dayTotal);
        out.food.push_back({j / 4.0, percent,
                            NumberFormat::fixed(double(a), info.decimals) + u' ' + info.unit + u" = "_s +
                                NumberFormat::fixed(percent, 0) + u'%',
                            j});
    }

    // "Insulin": the carbohydrate of each slot divided by that hour's factor,
    // a quarter of an hour before the food (food at midnight: at midnight).
    if (options.suggestInsulin) {
        const int carbDecimals = nutrients.byIndex(Nutrient::Carbohydrate).decimals;
        for (int j = 0; j < MealTotals::SlotCount; ++j) {
            const float b = totals.timeSlotSum[std::size_t(j)][Nutrient::Carbohydrate];
            const float f = factors[std::size_t(j)];
            if (!(b >= SmallestAmount) || !(f >= CarbFactors::SmallestFactor))
                continue;
            const double dose = double(b) / double(f);
            out.insulin.push_back({std::max(0, j - 1) / 4.0, double(options.scale) * dose,
                                   NumberFormat::fixed(dose, carbDecimals) + u" IE"_s, j});
        }
    }

    // "Blodsocker".
    if (options.showGlucose) {
        for (const GlucoseReadings::Point& p : GlucoseReadings::points(glucose))
            out.glucose.push_back(
                {p.time, p.value / 0.2, DoseText::oneDecimalThreeDigits(p.value) + u" mmol"_s});
    }

    double highest = 0;
    for (const Bar& b : out.insulin)
        highest = std::max(highest, b.height);
    for (const Point& p : out.glucose)
        highest = std::max(highest, p.y);
    if (highest > AxisTop)
        out.axisTop = std::ceil(highest / 10.0) * 10.0;
}

} // namespace DayCurvePlot
