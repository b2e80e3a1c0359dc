#include "views/ResultDisplay.h"

#include "lang/LanguageText.h"
#include "lang/MealNames.h"
#include "registration/MealTotals.h"
#include "text/NumberFormat.h"
#include "views/ViewSource.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace ResultDisplay
{
namespace
{

constexpr float NoShare = 0.001f;

// A value divided by a share of at most 0.001 is 0.
float perShare(float value, float share)
{
    return share <= NoShare ? 0.0f : value / share;
}
float perDays(float value, int days)
{
    return days < 1 ? 0.0f : value / float(days);
}

QString dayText(const ViewSource& p)
{
    const int d = p.registration().currentDay;
    return daySelectorTexts(p).value(d);
}

// The label value: the nutrient's short name and a blank, cut to 13 characters, then the value.
QString barLabel(const NutrientInfo& info, const QString& value)
{
    return (info.shortName + u' ').left(13) + value;
}

QString amountText(const NutrientInfo& info, double value)
{
    return NumberFormat::fixedWidth(value, 6, info.decimals) + info.unit;
}

QString percentText(double value)
{
    return NumberFormat::fixed(value, 0) + u'%';
}

} // namespace

bool State::zoomOut()
{
    axisMaximum += 100;
    return zoomInVisible();
}

bool State::zoomIn()
{
    if (axisMaximum > 110)
        axisMaximum -= 100;
    if (axisMaximum < MinimumAxis)
        axisMaximum = MinimumAxis;
    return zoomInVisible();
}

float Bar::total() const
{
    float t = 0;
    for (const Segment& s : segments)
        t += s.length;
    return t;
}

QString chartTitle(const ViewSource& p, const State& state)
{
    const Registration& reg = p.registration();
    const bool missing = state.mode == ChartMode::MissingValues;
    switch (p.currentViewMode()) {
    case ViewMode::Meal: {
        static const std::array<const char16_t*, 9> words = {u"Breakfast ", u"Lunch ",   u"Dinner ",
                                                             u"Extra 1 ",   u"Extra 2 ", u"Extra 3 ",
                                                             u"Extra 4 ",   u"Extra 5 ", u"Extra 6 "};
        // Given in English in every language; a pack may still set them.
        const QString word = languageText(
            p.language(), reg.wholeDay && reg.currentMeal == 0
                              ? u"one day "_s
                              : QString::fromUtf16(words[std::size_t(std::clamp(reg.currentMeal, 0, 8))]));
        return (missing ? u"Antal livsmedel som saknar näringsuppgift "_s
                        : languageText(p.language(), u"% of recommended intake for "_s)) +
               word + dayText(p);
    }
    case ViewMode::Day:
        if (missing)
            return u"Antal livsmedel som saknar näringsuppgift "_s;
        return u"Näring i % av behovet för hela "_s + dayText(p);
    case ViewMode::Days:
        if (missing)
            return u"Antal livsmedel som saknar näringsuppgift "_s;
        if (state.daysViewItem == 0)
            return u"Näring i % av dagsbehovet för perioden"_s;
        {
            const int m = std::clamp(state.daysViewItem - 1, 0, 8);
            const QString name = MealNames::title(p.language(), m, p.settings().longBreakfastName);
            return u"Näring för "_s + name + u" under perioden i % av behovet."_s;
        }
    }
    return {};
}

BarChart buildBars(const ViewSource& p, const State& state)
{
    const Registration& reg = p.registration();
    const MealTotals& t = p.totals();
    const NutrientList& names = p.nutrients();
    const int d = reg.currentDay;
    const int m = reg.currentMeal;
    const int n = t.countedDays;
    const bool valueMode = !state.captionIsPercent; // caption "Värde": labels show percentages

    BarChart chart;
    chart.title = chartTitle(p, state);
    for (int i : p.selection().indices()) {
        const NutrientInfo& info = names.byIndex(i);
        const std::size_t k = std::size_t(i);
        Bar bar;
        bar.nutrientIndex = i;
        if (state.mode == ChartMode::MissingValues) {
            int count = 0;
            if (p.currentViewMode() == ViewMode::Meal)
                count = t.mealMissing[d][m][k];
            else if (p.currentViewMode() == ViewMode::Day)
                count = t.dayMissing[d][k];
            else
                count = t.periodMissing[k];
            bar.segments.push_back({0, 10.0f * float(count)});
            bar.label = (info.shortName + u"   "_s).left(15) + QString::number(count) + u" st"_s;
            if (count > 0)
                chart.missingValuesRed = true;
            chart.bars.push_back(std::move(bar));
            continue;
        }
        // A recommendation the norm does not give has no percentage (not 0 %).
        const auto percentLabel = [&](double percent) {
            return Norm::isMissing(p.currentNorm().active[k]) ? u"-"_s : percentText(percent);
        };
        switch (p.currentViewMode()) {
        case ViewMode::Meal: {
            const float s = t.mealShare[std::size_t(m)];
            const int end = reg.usedEnd(d, m);
            for (int r = Registration::FirstRow; r < end; ++r) {
                if (reg.at(d, m, r).inUse())
                    bar.segments.push_back({r - 1, perShare(t.rowPercent(d, m, r, i), s)});
            }
            bar.label = barLabel(info, valueMode ? percentLabel(perShare(t.mealPercent[d][m][k], s))
                                                 : amountText(info, t.mealSum[d][m][k]));
            if (t.mealMissing[d][m][k] > 0)
                chart.missingValuesRed = true;
            break;
        }
        case ViewMode::Day:
            for (int meal = 0; meal < Registration::Meals; ++meal)
                bar.segments.push_back({meal, t.mealPercent[d][meal][k]});
            bar.label = barLabel(info, valueMode ? percentLabel(t.dayPercent[d][k])
                                                 : amountText(info, t.daySum[d][k]));
            if (t.dayMissing[d][k] > 0)
                chart.missingValuesRed = true;
            break;
        case ViewMode::Days:
            if (state.daysViewItem == 0) {
                for (int day = 0; day < Registration::Days; ++day) {
                    if (reg.dayIncluded[std::size_t(day)])
                        bar.segments.push_back({day, perDays(t.dayPercent[day][k], n)});
                }
                bar.label = barLabel(info, valueMode ? percentLabel(t.periodPercent[k])
                                                     : amountText(info, t.periodAverage[k]));
            } else {
                const int meal = std::clamp(state.daysViewItem - 1, 0, Registration::Meals - 1);
                const float s = t.mealShare[std::size_t(meal)];
                double percent = 0;
                for (int day = 0; day < Registration::Days; ++day) {
                    if (!reg.dayIncluded[std::size_t(day)])
                        continue;
                    const float v = perShare(perDays(t.mealPercent[day][meal][k], n), s);
                    bar.segments.push_back({day, v});
                    percent += v;
                }
                bar.label =
                    barLabel(info, valueMode ? percentLabel(percent)
                                             : amountText(info, perDays(t.periodMealSum[meal][k], n)));
            }
            if (t.periodMissing[k] > 0)
                chart.missingValuesRed = true;
            break;
        }
        chart.bars.push_back(std::move(bar));
    }
    chart.mealShareNoteVisible = p.currentViewMode() == ViewMode::Meal && state.mode == ChartMode::Bars &&
                                 t.mealShare[std::size_t(std::clamp(m, 0, 8))] <= NoShare;
    return chart;
}

Pies buildPies(const ViewSource& p)
{
    const Registration& reg = p.registration();
    const MealTotals& t = p.totals();
    const EnergyShares* e = &t.periodEnergy;
    if (p.currentViewMode() == ViewMode::Meal)
        e = &t.mealEnergy[reg.currentDay][reg.currentMeal];
    else if (p.currentViewMode() == ViewMode::Day)
        e = &t.dayEnergy[reg.currentDay];
    const float protein = (*e)[EnergyShares::Protein];
    const float fat = (*e)[EnergyShares::Fat];
    const float carbohydrate = (*e)[EnergyShares::Carbohydrate];
    const float alcohol = (*e)[EnergyShares::Alcohol];

    Pies pies;
    if (protein + fat + carbohydrate + alcohol > 10.0f) {
        pies.actual.push_back({languageText(p.language(), u"Prot"_s), protein, SliceColour::Green});
        pies.actual.push_back({languageText(p.language(), u"Fett"_s), fat, SliceColour::Red});
        pies.actual.push_back({languageText(p.language(), u"Kolh"_s), carbohydrate, SliceColour::Blue});
        if (alcohol > 1.0f)
            pies.actual.push_back({u"Alko"_s, alcohol, SliceColour::Yellow});
    }
    const auto& ideal = p.instSettings().appliedIdeal();
    pies.ideal.push_back({languageText(p.language(), u"Prot"_s), float(ideal[0]), SliceColour::Green});
    pies.ideal.push_back({languageText(p.language(), u"Fett"_s), float(ideal[1]), SliceColour::Red});
    pies.ideal.push_back({languageText(p.language(), u"Kolh"_s), float(ideal[2]), SliceColour::Blue});
    if (alcohol > 1.0f)
        pies.ideal.push_back({u"Alko max"_s, 5.0f, SliceColour::Yellow});
    return pies;
}

QString mainWindowTitle(const ViewSource& p)
{
    const Registration& reg = p.registration();
    const float share = p.totals().mealShare[std::size_t(std::clamp(reg.currentMeal, 0, 8))];
    const float normKcal = p.currentNorm().active[Nutrient::EnergyKcal];
    const QString meal = p.currentMealName();
    // The meal's share of the day's energy; a norm that gives no energy says so rather than 0 kcal.
    const QString mealEnergy = Norm::isMissing(normKcal)
                                   ? languageText(p.language(), u"energibehov saknas/"_s) + meal
                                   : NumberFormat::fixed(double(normKcal) * share, 0) + u" kcal/"_s + meal;
    // The registration title is the open file's name (and, once opened, its date).
    return p.registrationFile().registrationTitle + u"   "_s + p.currentNorm().caption + u"         "_s +
           mealEnergy;
}

QStringList daySelectorTexts(const ViewSource& p, std::array<bool, 21>* red)
{
    QStringList texts;
    const MealTotals& t = p.totals();
    for (int j = 0; j < Registration::Days; ++j) {
        const bool eaten = t.daySum[j][Nutrient::EnergyKj] > 0.1f;
        texts.append((eaten ? u"DAG"_s : u"dag"_s) + QString::number(j + 1));
        if (red)
            (*red)[std::size_t(j)] = eaten;
    }
    return texts;
}

std::array<bool, 9> boldMealButtons(const ViewSource& p)
{
    std::array<bool, 9> bold{};
    const Registration& reg = p.registration();
    for (int m = 0; m < Registration::Meals; ++m)
        bold[std::size_t(m)] = reg.at(reg.currentDay, m, Registration::FirstRow).inUse();
    return bold;
}

int barsPerPage(int n, int chartHeight)
{
    int pages = int(std::lround(double(chartHeight) / 28.0));
    pages = std::min(pages, n);
    if (pages + 1 == n)
        --pages;
    if (2 * pages + 1 == n)
        --pages;
    if (3 * pages + 1 == n)
        --pages;
    if (4 * pages + 1 == n)
        --pages;
    return std::max(pages, 1);
}

unsigned segmentColour(int series)
{
    static constexpr std::array<unsigned, 9> colours = {
        0x0000FF, // blue
        0xFF0000, // red
        0x008000, // green
        0xFF00FF, // fuchsia
        0x800080, // purple
        0x80FF80, // light green
        0xC0C0C0, // silver
        0x00FFFF, // aqua
        0x400040, // dark purple
    };
    return colours[std::size_t(((series % 9) + 9) % 9)];
}

} // namespace ResultDisplay
