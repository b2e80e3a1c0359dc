#pragma once

#include <QString>

class Program;

// The one way a food-list item or a stored recipe enters a meal.
namespace MealAdding
{

// Puts the food-list item whose hidden line is `foodListLine` (name{code}
// portion@unit) into the current meal. `row` 0 means the first free row;
// with `insert` the rows from `row` down move one place to make room. A recipe
// code loads the recipe. False when nothing was added.
bool AddCatalogueItemToMeal(Program& program, const QString& foodListLine, int row, bool insert);

// Appends a stored recipe ("receptegna"N or "receptallm"N) to the current meal.
bool LoadRecipe(Program& program, const QString& code);

// The code between the first "{" and the first "}" of a food-list line;
// empty for a line without one (a section heading).
QString codeOfLine(const QString& foodListLine);

} // namespace MealAdding
