#include "views/DayColours.h"

#include "lang/LanguageText.h"
#include "registration/MealTotals.h"
#include "views/ResultDisplay.h"
#include "views/ViewSource.h"

using namespace Qt::StringLiterals;

namespace DayColours
{

std::array<Row, 22> rows(const ViewSource& p)
{
    std::array<Row, 22> out;
    out[0] = {languageText(p.language(), u"DAG-FÄRG"_s), 0x000000, false};
    const Registration& reg = p.registration();
    for (int n = 1; n <= Registration::Days; ++n) {
        Row& row = out[std::size_t(n)];
        // The legend uses the bars' own colours, so that it matches the chart.
        row.rgb = ResultDisplay::segmentColour(n - 1);
        if (p.totals().daySum[n - 1][Nutrient::EnergyKj] > 10.0f) {
            const bool included = reg.dayIncluded[std::size_t(n - 1)];
            row.text = reg.dayNames[std::size_t(n - 1)] + (included ? u" *"_s : QString());
            row.bold = included;
        }
    }
    return out;
}

void toggleIncluded(ViewSource& p, int row)
{
    if (row < 1 || row > Registration::Days)
        return;
    if (p.totals().daySum[row - 1][Nutrient::EnergyKj] <= 10.0f)
        return; // an empty row stands for no day
    bool& included = p.registration().dayIncluded[std::size_t(row - 1)];
    included = !included;
    p.recalculateAll();
}

} // namespace DayColours
