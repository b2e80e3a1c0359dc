#pragma once

#include <QString>
#include <QStringList>

class FoodCatalogue;
class TableStore;

// What the recipe lists show of a recipe besides its title, and how a listed
// recipe is found in the food list's recipe sections to be loaded.
namespace RecipeBrowsing
{

// The catalogue code ("receptegna"N or "receptallm"N) of the first recipe
// entry of the own or the general section whose name equals `title`; empty
// when none does (a title longer than the 80 characters the list shows).
QString codeOfTitle(const FoodCatalogue& catalogue, bool own, const QString& title);

// The ingredient lines of a stored ingredient list, in order: amount + "g    "
// + name from the first of `livtab100`, `dabas`, `egna` and `livtab2005` that
// holds the code. The amount is the grams right-aligned in 7 places when the
// entry has a unit part, otherwise the amount as stored. Text rows and
// manufacturers' articles give no line.
QStringList ingredientLines(const TableStore& store, const QString& kodgram);

} // namespace RecipeBrowsing
