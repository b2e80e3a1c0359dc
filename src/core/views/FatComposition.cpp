#include "views/FatComposition.h"

#include "lang/LanguageText.h"
#include "text/NumberFormat.h"
#include "views/ViewSource.h"

using namespace Qt::StringLiterals;

namespace FatComposition
{
namespace
{

QString g8(float grams)
{
    return NumberFormat::fixedWidth(double(grams), 8, 1);
}

} // namespace

Figures figures(const ViewSource& p)
{
    const Registration& reg = p.registration();
    const MealTotals& t = p.totals();
    const MealTotals::Values* sums = &t.periodAverage;
    const EnergyShares* e = &t.periodEnergy;
    if (p.currentViewMode() == ViewMode::Meal) {
        sums = &t.mealSum[std::size_t(reg.currentDay)][std::size_t(reg.currentMeal)];
        e = &t.mealEnergy[std::size_t(reg.currentDay)][std::size_t(reg.currentMeal)];
    } else if (p.currentViewMode() == ViewMode::Day) {
        sums = &t.daySum[std::size_t(reg.currentDay)];
        e = &t.dayEnergy[std::size_t(reg.currentDay)];
    }
    auto g = [sums](int j) { return (*sums)[std::size_t(j)]; };
    Figures f;
    f.saturated = g(Nutrient::Saturated);
    f.monounsaturated = g(Nutrient::Monounsaturated);
    f.polyunsaturated = g(Nutrient::Polyunsaturated);
    f.omega3 = g(Nutrient::FaC18_3) + g(Nutrient::FaC20_5) + g(Nutrient::FaC22_5) + g(Nutrient::FaC22_6);
    f.omega6 = g(Nutrient::FaC18_2) + g(Nutrient::FaC20_4);
    f.fatShare = (*e)[EnergyShares::Fat];
    f.saturatedShare = (*e)[EnergyShares::Saturated];
    f.monoShare = (*e)[EnergyShares::Monounsaturated];
    f.polyShare = (*e)[EnergyShares::Polyunsaturated];
    f.omega3Share = (*e)[EnergyShares::Omega3];
    f.omega6Share = (*e)[EnergyShares::Omega6];
    return f;
}

float omegaRatio(float omega3, float omega6)
{
    return omega3 > 0.01f ? omega6 / omega3 : 0.0f;
}

View build(const Figures& f, Display display, const LanguageState* language)
{
    const LanguageState swedish;
    const LanguageState& l = language ? *language : swedish;
    using ResultDisplay::SliceColour;
    View v;
    v.display = display;
    switch (display) {
    case Display::Bars:
        v.bars.push_back({languageText(l, u"Mättat"_s) + g8(f.saturated) + u'g', f.saturatedShare});
        v.bars.push_back({languageText(l, u"Enkelomättat"_s) + g8(f.monounsaturated) + u'g', f.monoShare});
        v.bars.push_back({languageText(l, u"Fleromättat"_s) + g8(f.polyunsaturated) + u'g', f.polyShare});
        break;
    case Display::Pie: {
        // Rounding can make the parts exceed the whole: the rest is then 0,
        // never a negative slice.
        const float rest = f.fatShare - f.saturatedShare - f.monoShare - f.polyShare;
        v.slices.push_back({languageText(l, u"Mättat"_s), f.saturatedShare, SliceColour::Red});
        v.slices.push_back({languageText(l, u"Enkelomättat"_s), f.monoShare, SliceColour::Green});
        v.slices.push_back({languageText(l, u"Fleromättat"_s), f.polyShare, SliceColour::Yellow});
        v.slices.push_back({languageText(l, u"Övrigt fett"_s), rest > 0 ? rest : 0.0f, SliceColour::White});
        break;
    }
    case Display::Omega: {
        v.bars.push_back({u"Omega3"_s + g8(f.omega3) + u'g', f.omega3Share});
        v.bars.push_back({u"Omega6"_s + g8(f.omega6) + u'g', f.omega6Share});
        const float ratio = omegaRatio(f.omega3, f.omega6);
        v.ratio = {NumberFormat::fixedWidth(double(ratio), 8, 1), ratio};
        break;
    }
    }
    return v;
}

} // namespace FatComposition
