#pragma once

#include <QString>

#include "recipes/RecipeWork.h"

#include <functional>

class DietSurvey;

// The one way a food-list item or a stored recipe enters a meal.
namespace MealAdding
{

// What adding works with: the recipe operations' registration, tables,
// catalogue and recipe state, the survey table that takes foods while its
// window is open, and what the program does around an add.
struct Context {
    RecipeWork work;
    DietSurvey& survey;
    // A fresh registration without the save question (the cookbook loads
    // each recipe into an empty one).
    std::function<void()> clearRegistration;
    // The item joins the recent lists of meal `meal`.
    std::function<void(const QString& name, const QString& foodListLine, int meal)> recordFoodAdded;
    // The first add of a run shows the hint about the unit list.
    std::function<void()> firstAddHint;
    // The meal grid takes the focus at this cell.
    std::function<void(int row, int column)> focusGrid;
};

// Puts the food-list item whose hidden line is `foodListLine` (name{code}
// portion@unit) into the current meal. `row` 0 means the first free row;
// with `insert` the rows from `row` down move one place to make room. A recipe
// code loads the recipe. False when nothing was added.
bool AddCatalogueItemToMeal(const Context& context, const QString& foodListLine, int row, bool insert);

// Appends a stored recipe ("receptegna"N or "receptallm"N) to the current meal.
bool LoadRecipe(const Context& context, const QString& code);

// The code between the first "{" and the first "}" of a food-list line;
// empty for a line without one (a section heading).
QString codeOfLine(const QString& foodListLine);

} // namespace MealAdding
