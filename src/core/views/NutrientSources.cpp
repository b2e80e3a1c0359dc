#include "views/NutrientSources.h"

#include "text/NumberFormat.h"
#include "views/ViewSource.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace NutrientSources
{

int nutrientOfItem(int item)
{
    if (item <= 0 || item > Nutrient::Count - 2)
        return -1;
    // Water (2) and ash (3) are not offered.
    return item <= 2 ? item - 1 : item + 1;
}

QStringList measureItems(const ViewSource& p)
{
    QStringList items{u"Vikt"_s};
    for (int item = 1; item <= Nutrient::Count - 2; ++item)
        items << p.nutrients().byIndex(nutrientOfItem(item)).label;
    return items;
}

std::vector<Entry> rank(const ViewSource& p, int measureItem, Days days)
{
    const Registration& reg = p.registration();
    const MealTotals& t = p.totals();
    const int n = nutrientOfItem(measureItem);
    std::vector<Entry> entries;
    QHash<QString, int> byName;
    const int first = days == Days::Current ? reg.currentDay : 0;
    const int last = days == Days::Current ? reg.currentDay : Registration::Days - 1;
    for (int d = first; d <= last; ++d) {
        for (int m = 0; m < Registration::Meals; ++m) {
            if (t.mealSum[std::size_t(d)][std::size_t(m)][Nutrient::EnergyKj] <= 0.1f)
                continue;
            const int end = reg.usedEnd(d, m);
            for (int r = Registration::FirstRow; r < end; ++r) {
                const MealRow& row = reg.at(d, m, r);
                if (!row.inUse())
                    continue;
                const float g = row.grams;
                float amount = g;
                if (n >= 0) {
                    const float v = row.nutrients[std::size_t(n)];
                    amount = v < 0 ? 0.0f : float(double(v) * 0.01 * double(g));
                }
                const QString name = row.name.toString().left(NameLength);
                auto it = byName.constFind(name);
                int index = 0;
                if (it != byName.constEnd()) {
                    index = *it;
                } else {
                    // When the table is full further new names are left out.
                    if (int(entries.size()) >= MaxEntries)
                        continue;
                    index = int(entries.size());
                    byName.insert(name, index);
                    entries.push_back({name, 0, 0});
                }
                entries[std::size_t(index)].grams += g;
                entries[std::size_t(index)].amount += amount;
            }
        }
    }
    std::erase_if(entries, [](const Entry& e) { return e.grams <= 0.1f; });
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.amount != b.amount)
            return a.amount > b.amount;
        return a.name > b.name;
    });
    return entries;
}

Ranking build(const ViewSource& p, int measureItem, Days days)
{
    const int n = nutrientOfItem(measureItem);
    Ranking ranking;
    ranking.title = n < 0 ? u"Livsmedelsvikt"_s : p.nutrients().byIndex(n).label;
    const std::vector<Entry> entries = rank(p, measureItem, days);
    ranking.bars.reserve(entries.size());
    for (const Entry& e : entries) {
        QString label = e.name.left(LabelNameLength);
        if (n < 0) {
            label += NumberFormat::fixedWidth(double(e.amount), 6, 0) + u" g"_s;
        } else {
            const NutrientInfo& info = p.nutrients().byIndex(n);
            label += u" ("_s + NumberFormat::fixed(double(e.grams), 0) + u"g) "_s +
                     NumberFormat::fixedWidth(double(e.amount), 6, info.decimals) + info.unit;
        }
        ranking.bars.push_back({label, e.amount});
    }
    return ranking;
}

} // namespace NutrientSources
