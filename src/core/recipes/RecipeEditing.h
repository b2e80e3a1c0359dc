#pragma once

#include "catalogue/Nutrients.h"

#include <QString>
#include <optional>

struct RecipeWork;
class Registration;
struct RecipeForm;

// Writing recipes from the current meal, deleting them, dividing a meal down
// to one portion and storing a meal as an own food. The recipe window's fields
// (`RecipeState::form`) carry everything but the ingredient rows.
namespace RecipeEditing
{

enum class Register { Own, General };

// The longest title a recipe can have: the food list shows and finds a recipe
// by its first 80 characters, so a longer title could be stored but never loaded.
inline constexpr int MaxTitleLength = 80;

// The finished weight typed in the recipe window: nothing when the field is
// empty, otherwise the number read (0 for a text that is no number).
std::optional<double> cookedWeightOf(const RecipeForm& form);
// A weight in grams as the recipe fields show it: whole grams, or one decimal
// where the weight has one.
QString gramsText(double grams);

// The raw weight of the current meal and, when a finished weight is typed,
// the change on cooking: "Rå vikt 360 g, färdig 300 g: viktförändring -17 %".
QString weightChangeText(const Registration& registration, const RecipeForm& form);

// The current meal's rows in use as a stored ingredient list, in row order,
// grams and grams per unit rounded to whole numbers, ended by the terminator.
QString encodeIngredients(const Registration& registration);

// Stores the current meal with the recipe window's fields in `recept` (own)
// or `recept2` (general), replacing a recipe of the same title on the user's
// Yes. The recipe sections are rebuilt, so the recipe is listable at once.
bool saveRecipe(const RecipeWork& work, Register target);

// Deletes the recipe titled as in the recipe window from the register the last
// recipe was loaded from (the general one before any load). The title and
// method are emptied in any case once the user has confirmed.
bool deleteRecipe(const RecipeWork& work);

// "Dividera ner ett recept": every used row's grams divided by the number of
// portions the user gives, and the finished weight with them.
bool divideMeal(const RecipeWork& work);

// Nutrients per 100 g of a finished dish from the meal's sums, its raw
// weight and its finished weight. The weight lost in cooking is taken from
// the water (and the weight gained added to it) before dividing, so water
// and the other constituents of 100 g of the dish never add up to more
// than the dish. Water never goes below 0.
NutrientValues perHundredGrams(const NutrientValues& mealSum, double rawGrams, double finishedGrams);

// "Lägg upp recept i artikelregistret": the current meal as a new food in the
// first reserved record of `egna`, nutrients per 100 g of the finished weight
// (offered from the recipe window's finished weight when one is typed).
bool storeMealAsFood(const RecipeWork& work);

// Rebuilds the two recipe sections of the catalogue and tells the food list.
void reloadRecipeSections(const RecipeWork& work);

} // namespace RecipeEditing
