#include "program/ProgramRecipeWork.h"

#include "program/Program.h"

RecipeWork recipeWork(Program& program)
{
    return RecipeWork{program.registration(),
                      program.totals(),
                      program.recipeState(),
                      program.tables(),
                      program.catalogue(),
                      program.dialogs(),
                      program.language(),
                      [&program] { program.recalculateAll(); },
                      [&program] { emit program.catalogueChanged(); },
                      program.settings().ownerText,
                      program.registrationFolder()};
}
