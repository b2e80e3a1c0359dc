#include "registration/FoodLookup.h"

#include "tables/TableStore.h"

using namespace Qt::StringLiterals;

namespace FoodLookup
{

const QStringList& addOrder()
{
    static const QStringList t = {u"livtab100"_s, u"fabrikant"_s, u"egna"_s, u"dabas"_s};
    return t;
}

const QStringList& recipeOrder()
{
    static const QStringList t = {u"livtab100"_s, u"fabrikant"_s, u"egna"_s, u"dabas"_s, u"livtab2005"_s};
    return t;
}

const QStringList& typedOrder()
{
    static const QStringList t = {u"livtab100"_s};
    return t;
}

std::optional<FoundFood> find(const TableStore& store, const QStringList& tables, const QString& code)
{
    for (const QString& table : tables) {
        if (std::optional<FoodRecord> r = store.findByCode(table, code))
            return FoundFood{table, std::move(*r)};
    }
    return std::nullopt;
}

QString normaliseTypedCode(const QString& text)
{
    QString code = text.toUpper();
    if (!code.isEmpty() && code.at(0) <= u'9')
        code.insert(1, u'_');
    return code;
}

} // namespace FoodLookup
