#pragma once

#include <QString>

// The recipe window's fields that loading a recipe fills,
// and the run-time state of recipe loading.
struct RecipeForm {
    QString title;
    QString group1;
    QString group2;
    QString method; // "Arbetsgång"
    QString portions;
    QString extra1;
    QString extra2;
    // The weight of the finished dish for the amounts as they stand in the
    // meal, in grams as typed; empty when it has not been weighed. Cooking
    // changes the weight (water boils off, rice takes it up), so nutrients
    // per 100 g of the dish need this weight and not the raw sum.
    QString cookedWeight{};
};

struct RecipeState {
    enum class Markers { NotAsked, Yes, No };

    RecipeForm form;
    // Whether a loaded recipe is framed by a start and an end row; asked at
    // most once per run.
    Markers markRecipeRows = Markers::NotAsked;
    // "egna" or "allm": the register the last recipe came from.
    QString sourceRegister;
    bool cookbookOpen = false;
    bool recipeChanged = false;
    // The last answer to the recipe print's portion question, offered again
    // at the next print of this run.
    QString lastPrintPortions;
};
