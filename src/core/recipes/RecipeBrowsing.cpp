#include "recipes/RecipeBrowsing.h"

#include "catalogue/FoodCatalogue.h"
#include "recipes/Kodgram.h"
#include "registration/FoodLookup.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace RecipeBrowsing
{

QString codeOfTitle(const FoodCatalogue& catalogue, bool own, const QString& title)
{
    if (title.isEmpty())
        return {};
    const CatalogueSection& section =
        catalogue.section(own ? CatalogueSectionId::OwnRecipes : CatalogueSectionId::GeneralRecipes);
    for (const CatalogueEntry& e : section.entries())
        if (e.name == title)
            return e.code;
    return {};
}

QStringList ingredientLines(const TableStore& store, const QString& kodgram)
{
    static const QStringList tables = {u"livtab100"_s, u"dabas"_s, u"egna"_s, u"livtab2005"_s};
    QStringList lines;
    for (const KodgramEntry& e : Kodgram::parse(kodgram)) {
        if (e.code.contains(u':'))
            continue;
        const QString amount =
            e.hasUnit() ? NumberFormat::fixedWidth(ParseLenientNumber(e.grams), 7, 0) : e.grams;
        // The older national table holds nearly every code of the current
        // one under the same name: the ingredient is listed once, from the
        // first table that holds it, as loading takes it.
        if (const std::optional<FoundFood> found = FoodLookup::find(store, tables, e.code))
            lines.append(amount + u"g    "_s + found->record.name);
    }
    return lines;
}

} // namespace RecipeBrowsing
