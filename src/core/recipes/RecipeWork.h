#pragma once

#include <QString>
#include <functional>

class Dialogs;
class FoodCatalogue;
class Registration;
class TableStore;
struct LanguageState;
struct MealTotals;
struct RecipeState;

// What the recipe operations (storing, deleting, dividing, storing as a
// food, printing) work with, and nothing more: the registration whose
// current meal holds the recipe's rows, its totals, the recipe under work,
// the tables, the catalogue's recipe sections, the dialogs and the language.
// The program hands these over for each operation.
struct RecipeWork {
    Registration& registration;
    const MealTotals& totals;
    RecipeState& recipes;
    TableStore& tables;
    FoodCatalogue& catalogue;
    Dialogs& dialogs;
    const LanguageState& language;
    // The recalculation after a change to the rows, and the news that the
    // catalogue's sections were reloaded (the food list shows them anew).
    std::function<void()> recalculate;
    std::function<void()> catalogueChanged;
    // The print's heading and the folder its files are offered in.
    QString ownerText;
    QString registrationFolder;
};
