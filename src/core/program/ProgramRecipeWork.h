#pragma once

#include "recipes/RecipeWork.h"

class Program;

// The program's registration, recipe state, tables and services as the
// recipe operations take them.
RecipeWork recipeWork(Program& program);
