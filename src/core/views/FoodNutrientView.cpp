#include "views/FoodNutrientView.h"

#include "base/Dialogs.h"
#include "text/NumberFormat.h"
#include "views/ViewSource.h"

using namespace Qt::StringLiterals;

QStringList FoodNutrientView::lines(const ViewSource& p, const QString& name, const NutrientValues& values,
                                    bool all)
{
    QStringList out{name, QString()};
    for (int j = 0; j < Nutrient::Count; ++j) {
        if (!all && !p.selection().isSelected(Nutrient::numberOfIndex(j)))
            continue;
        const NutrientInfo& info = p.nutrients().byIndex(j);
        const float v = values[std::size_t(j)];
        const QString value = v < 0 ? u"-"_s : NumberFormat::fixed(double(v), info.decimals);
        out << info.shortName.leftJustified(10, u' ', true) + value;
    }
    return out;
}

bool FoodNutrientView::show(ViewSource& p, const QString& code)
{
    const FoodEnergy::Shares previous = m_current;
    std::optional<FoodRecord> food;
    for (const QString& table : {u"livtab100"_s, u"fabrikant"_s, u"egna"_s, u"dabas"_s}) {
        if (p.tables().hasTable(table))
            food = p.tables().findByCode(table, code);
        if (food)
            break;
    }
    if (!food) {
        p.dialogs().message(u"Livsmedel med nr "_s + code + u" finns ej."_s);
        return false;
    }
    const QStringList found = lines(p, food->name, food->nutrients, showAll);
    m_current = FoodEnergy::shares(food->nutrients, float(p.alcoholEnergy()));
    if (lockLeft) {
        right = found;
        rightShares = m_current;
    } else {
        right = left;
        rightShares = previous;
        left = found;
        leftShares = m_current;
    }
    return true;
}
