#include "views/RowViews.h"

#include "lang/LanguageText.h"
#include "registration/MealGridText.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"
#include "views/ResultDisplay.h"
#include "views/ViewSource.h"

using namespace Qt::StringLiterals;

namespace RowViews
{
namespace
{

// Below this a norm value is no requirement: "-" instead of a division.
constexpr float NoNorm = 0.000001f;
// A body weight or meal weight of at most this is no weight.
constexpr double NoWeight = 0.1;

QString value6(double v, const NutrientInfo& info)
{
    return NumberFormat::fixedWidth(v, 6, info.decimals);
}

// The selected row of the current meal, when it holds a food.
const MealRow* selectedFood(const ViewSource& p)
{
    const Registration& reg = p.registration();
    if (reg.currentRow < Registration::FirstRow || reg.currentRow > Registration::LastRow)
        return nullptr;
    const MealRow& row = reg.current(reg.currentRow);
    if (!row.inUse() || row.isTextRow())
        return nullptr;
    return &row;
}

// The row's amount of nutrient j, "-" when the food has no value for it.
QString rowAmount(const MealRow* row, int j, const NutrientInfo& info, double divisor = 1.0)
{
    if (!row)
        return u"-"_s;
    const float v = row->nutrients[std::size_t(j)];
    if (v < 0)
        return u"-"_s;
    return NumberFormat::fixed(double(v) * double(row->grams) / 100.0 / divisor, info.decimals);
}

QString dayName(const ViewSource& p)
{
    return ResultDisplay::daySelectorTexts(p).value(p.registration().currentDay);
}

int foodsOfDay(const Registration& reg, int day)
{
    int n = 0;
    for (int m = 0; m < Registration::Meals; ++m) {
        const int end = reg.usedEnd(day, m);
        for (int r = Registration::FirstRow; r < end; ++r) {
            const MealRow& row = reg.at(day, m, r);
            n += row.inUse() && !row.isTextRow() ? 1 : 0;
        }
    }
    return n;
}

} // namespace

QString completeness(const QString& name, const QString& amount, const QString& unit, int missing, int foods)
{
    if (foods <= 0)
        return {};
    QString text = name + u' ' + amount.trimmed() + u' ' + unit;
    if (missing > 0)
        text += u" (%1 av %2 livsmedel saknar värde)"_s.arg(missing).arg(foods);
    return text;
}

RowNutrientTable rowNutrients(ViewSource& p)
{
    const Registration& reg = p.registration();
    const MealTotals& t = p.totals();
    const int d = reg.currentDay;
    const int m = reg.currentMeal;
    const MealRow* row = selectedFood(p);

    RowNutrientTable table;
    table.rows.reserve(std::size_t(Nutrient::Count) + 1);
    auto& title = table.add();
    if (row)
        title[1] = row->name.toString() + u"  "_s + MealGridText::grams(row->grams) + u" gram"_s;
    title[2] = p.currentMealName();
    title[3] = dayName(p);
    title[4] = languageText(p.language(), u"RDI"_s);
    title[5] = languageText(p.language(), u"% av RDI"_s);
    title[6] = u"Dagens summa"_s;

    const int foods = foodsOfDay(reg, d);
    for (int j = 0; j < Nutrient::Count; ++j) {
        if (!p.selection().isSelected(Nutrient::numberOfIndex(j)))
            continue;
        const NutrientInfo& info = p.nutrients().byIndex(j);
        const float norm = p.currentNorm().active[std::size_t(j)];
        const float day = t.daySum[std::size_t(d)][std::size_t(j)];
        auto& line = table.add();
        line[0] = info.shortName;
        line[1] = rowAmount(row, j, info);
        line[2] = value6(double(t.mealSum[std::size_t(d)][std::size_t(m)][std::size_t(j)]), info);
        line[3] = value6(double(day), info);
        if (norm < NoNorm) {
            line[4] = u"-"_s;
            line[5] = u"-%"_s;
        } else {
            line[4] = NumberFormat::fixed(double(norm), info.decimals);
            line[5] = NumberFormat::fixed(double(day) * 100.0 / double(norm), 0) + u'%';
        }
        line[6] = completeness(info.shortName, line[3], info.unit,
                               t.dayMissing[std::size_t(d)][std::size_t(j)], foods);
    }
    return table;
}

PerKgTable perKg(ViewSource& p, const QString& weightText)
{
    const Registration& reg = p.registration();
    const MealTotals& t = p.totals();
    const int d = reg.currentDay;
    const int m = reg.currentMeal;
    const MealRow* row = selectedFood(p);
    const double w = ParseLenientNumber(weightText);
    const bool weighed = w > NoWeight;

    PerKgTable table;
    table.rows.reserve(std::size_t(Nutrient::Count) + 1);
    auto& title = table.add();
    if (row)
        title[1] = row->name.toString();
    title[2] = p.currentMealName();
    title[3] = dayName(p);
    title[4] = u"Alla dagar"_s;
    for (int j = 0; j < Nutrient::Count; ++j) {
        if (!p.selection().isSelected(Nutrient::numberOfIndex(j)))
            continue;
        const NutrientInfo& info = p.nutrients().byIndex(j);
        auto& line = table.add();
        line[0] = info.shortName;
        if (!weighed)
            continue;
        line[1] = rowAmount(row, j, info, w);
        line[2] = value6(double(t.mealSum[std::size_t(d)][std::size_t(m)][std::size_t(j)]) / w, info);
        line[3] = value6(double(t.daySum[std::size_t(d)][std::size_t(j)]) / w, info);
        line[4] = value6(double(t.periodAverage[std::size_t(j)]) / w, info);
    }
    return table;
}

MealPer100g mealPer100g(const ViewSource& p, const QString& correctedWeightText)
{
    const Registration& reg = p.registration();
    const MealTotals& t = p.totals();
    MealPer100g view;
    double grams = 0;
    const Registration::MealBlock& rows = reg.meal(reg.currentDay, reg.currentMeal);
    for (int r = Registration::FirstRow; r <= Registration::LastRow; ++r) {
        if (rows[std::size_t(r)].inUse())
            grams += double(rows[std::size_t(r)].grams);
    }
    view.mealWeight = grams;
    view.mealWeightText = NumberFormat::fixed(grams, 0);
    view.divisor = correctedWeightText.isEmpty() ? grams : ParseLenientNumber(correctedWeightText);
    const bool weighed = view.divisor > NoWeight;
    const auto& meal = t.mealSum[std::size_t(reg.currentDay)][std::size_t(reg.currentMeal)];
    view.lines.rows.reserve(std::size_t(Nutrient::Count));
    for (int j = 0; j < Nutrient::Count; ++j) {
        if (!p.selection().isSelected(Nutrient::numberOfIndex(j)))
            continue;
        const NutrientInfo& info = p.nutrients().byIndex(j);
        auto& line = view.lines.add();
        line[0] = info.shortName;
        if (weighed)
            line[1] = value6(double(meal[std::size_t(j)]) * 100.0 / view.divisor, info);
    }
    return view;
}

QStringList mealPer100gFileLines(const ViewSource& p, const QString& heading, const MealPer100g& view,
                                 const QString& correctedWeightText)
{
    const Registration& reg = p.registration();
    QStringList lines;
    lines << heading << QString();
    for (int r = Registration::FirstRow; r <= Registration::LastRow; ++r) {
        const MealRow& row = reg.current(r);
        const QString name = MealGridText::cell(row, MealGridText::Name);
        if (name.isEmpty())
            break;
        lines << MealGridText::cell(row, MealGridText::Grams) + u" g\t"_s + name;
    }
    lines << QString() << u"Totalvikt: "_s + view.mealWeightText + u'g';
    if (!correctedWeightText.isEmpty())
        lines << u"Korrigerad vikt: "_s + correctedWeightText + u'g';
    lines << QString() << u"Näring per 100 gram"_s << QString();
    for (const auto& line : view.lines.rows) {
        if (line[0].isEmpty())
            break;
        lines << line[0] + u'\t' + line[1];
    }
    return lines;
}

} // namespace RowViews
