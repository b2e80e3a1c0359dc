#include "diabetes/MealDoses.h"

#include "catalogue/Nutrients.h"
#include "registration/MealTotals.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace MealDoses
{

namespace
{

// The chart's short labels, and "Dagen" for the whole day.
const std::array<const char16_t*, Rows> barNames = {u"Frukost", u"Lunch", u"Middag", u"Mm1", u"Mm2",
                                                    u"Mm3",     u"Mm4",   u"Mm5",    u"Mm6", u"Dagen"};

void fill(Row& row, double carbohydrate, const QString& ratioText, int index)
{
    row.carbText = carbohydrate < 0.1 ? QString() : NumberFormat::fixed(carbohydrate, 0);
    row.dose = dose(carbohydrate, ratioText);
    row.doseText = NumberFormat::fixed(row.dose, 1);
    // A dose too small to show is no dose at all.
    if (row.doseText == u"0.0"_s) {
        row.doseText.clear();
        row.dose = 0;
    }
    row.barLabel = QString::fromUtf16(barNames[std::size_t(index)]) + u' ' + row.doseText;
}

} // namespace

QString mealName(int row, const QString& breakfastName, bool wholeDay)
{
    static const std::array<const char16_t*, Rows> names = {
        u"Frukost",     u"Lunch",       u"Middag",      u"Mellanmål 1", u"Mellanmål 2",
        u"Mellanmål 3", u"Mellanmål 4", u"Mellanmål 5", u"Mellanmål 6", u"Hela dagen"};
    if (row < 1 || row > Rows)
        return QString();
    if (row == 1 && wholeDay)
        return QString::fromUtf16(names[DayRow]);
    if (row == 1 && !breakfastName.isEmpty())
        return breakfastName;
    return QString::fromUtf16(names[std::size_t(row - 1)]);
}

double dose(double carbohydrate, const QString& ratioText)
{
    double ratio = 0;
    if (!ReadLenientNumber(ratioText, ratio) || !(ratio > SmallestRatio))
        return 0;
    return carbohydrate / ratio;
}

Table compute(const MealTotals& totals, int day,
              const std::array<QString, RegistrationFileState::CarbRatioRows>& ratios)
{
    Table t;
    if (day < 0 || day >= Registration::Days)
        day = 0;
    const auto d = std::size_t(day);
    for (int m = 0; m < Registration::Meals; ++m)
        fill(t.rows[std::size_t(m)], double(totals.mealSum[d][std::size_t(m)][Nutrient::Carbohydrate]),
             ratios[std::size_t(m + 1)], m);
    fill(t.rows[DayRow], double(totals.daySum[d][Nutrient::Carbohydrate]), ratios[Rows], DayRow);
    for (const Row& r : t.rows)
        t.anyDose = t.anyDose || !r.doseText.isEmpty();
    return t;
}

} // namespace MealDoses
