#include "catalogue/FoodLookup.h"

#include "tables/TableStore.h"

using namespace Qt::StringLiterals;

namespace FoodLookup {

const QStringList& tableOrder(Purpose purpose)
{
    static const QStringList addToMeal = {u"livtab100"_s, u"fabrikant"_s, u"egna"_s, u"dabas"_s};
    static const QStringList ingredient = {u"livtab100"_s, u"fabrikant"_s, u"egna"_s, u"dabas"_s,
                                           u"livtab2005"_s};
    return purpose == Purpose::AddToMeal ? addToMeal : ingredient;
}

std::optional<Found> find(const TableStore& store, const QString& code, Purpose purpose)
{
    for (const QString& table : tableOrder(purpose)) {
        if (std::optional<FoodRecord> r = store.findByCode(table, code))
            return Found{table, std::move(*r)};
    }
    return std::nullopt;
}

} // namespace FoodLookup
