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

QStringList missingIngredients(const TableStore& store, const QString& kodgram)
{
    QStringList missing;
    for (const KodgramEntry& e : Kodgram::parse(kodgram)) {
        if (e.code.contains(u':'))
            continue;
        if (!FoodLookup::find(store, FoodLookup::recipeOrder(), e.code))
            missing.append(e.code);
    }
    return missing;
}

QString missingIngredientsMessage(const QStringList& codes)
{
    if (codes.isEmpty())
        return {};
    // A row that is not loaded is not in the meal either, so storing the
    // recipe again would leave the ingredient out for good.
    return u"Receptet innehåller livsmedel som inte längre finns i tabellerna (nr %1). De lades inte in; "
           "sparas receptet igen kommer de inte med."_s.arg(codes.join(u", "_s));
}

} // namespace RecipeBrowsing
