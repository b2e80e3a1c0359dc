#include "views/SaltView.h"

#include "lang/LanguageText.h"
#include "text/NumberFormat.h"
#include "views/ViewSource.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace SaltView
{

double saltFromSodium(double sodiumMg)
{
    return sodiumMg * 2.5 / 1000.0;
}

Display build(const ViewSource& p)
{
    const MealTotals& t = p.totals();
    const int d = p.registration().currentDay;
    const bool period = p.currentViewMode() == ViewMode::Days;
    const double sodium = period ? double(t.periodAverage[Nutrient::Sodium])
                                 : double(t.daySum[std::size_t(d)][Nutrient::Sodium]);
    Display s;
    s.grams = saltFromSodium(sodium);
    s.missing = period ? t.periodMissing[Nutrient::Sodium] : t.dayMissing[std::size_t(d)][Nutrient::Sodium];
    s.barPosition = int(std::clamp<long long>(NumberFormat::rounded(s.grams), 0, BarMaximum));
    QString amount = languageText(p.language(),
                                  period ? u"Dagsmedelvärdet salt är: "_s : u"Saltmängden denna dag är: "_s) +
                     NumberFormat::fixed(s.grams, 1) + u" gram."_s;
    if (s.missing >= 1)
        amount += u"    "_s + QString::number(s.missing) +
                  languageText(p.language(), u" livsmedel saknar uppgift om saltinnehåll."_s);
    s.memo << languageText(p.language(),
                           u"Kvinnor bör minska intaget av salt till 6 gram per dag, män till 7 gram."_s)
           << amount;
    return s;
}

} // namespace SaltView
