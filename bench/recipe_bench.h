#pragma once

// Storing a meal as a recipe until it is listed, and loading a 30-ingredient recipe.
void benchRecipes();
