#pragma once

#include "recipes/RecipeUnderWork.h"

#include <QString>

// The run-time state of recipe loading and the recipe under work.
struct RecipeState {
    enum class Markers { NotAsked, Yes, No };

    RecipeUnderWork recipe;
    // Whether a loaded recipe is framed by a start and an end row; asked at
    // most once per run.
    Markers markRecipeRows = Markers::NotAsked;
    bool cookbookOpen = false;
    bool recipeChanged = false;
    // The last answer to the recipe print's portion question, offered again
    // at the next print of this run.
    QString lastPrintPortions;
};
