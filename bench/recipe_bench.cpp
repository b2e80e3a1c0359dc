#include "recipe_bench.h"
#include "Bench.h"

#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/Program.h"
#include "program/ProgramRecipeWork.h"
#include "recipes/RecipeEditing.h"
#include "registration/Registration.h"

#include <cstdio>

using namespace Qt::StringLiterals;

void benchRecipes()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    Program program(folder.path(), dialogs);
    if (!program.startUp()) {
        std::fprintf(stderr, "recipes: start-up failed\n");
        return;
    }
    program.completeStartUp();
    // A meal of 30 foods of the national table.
    const auto& national = program.catalogue().section(CatalogueSectionId::National).entries();
    int added = 0;
    for (const CatalogueEntry& e : national) {
        if (added == 30)
            break;
        if (e.code.isEmpty())
            continue;
        if (program.addCatalogueItemToMeal(e.name + u'{' + e.code + u"}1@port"_s))
            ++added;
    }
    program.recipeState().recipe.form = {u"Bänkrecept"_s, {}, {}, u"Blanda."_s, u"1"_s, {}, {}};

    int n = 0;
    int listed = 0;
    const double store = Bench::medianMs(
        [&] {
            // A new title each time: a record is appended, the sections
            // rebuilt, and a name search finds it in the food list.
            const QString title = u"Bänkrecept %1"_s.arg(++n);
            program.recipeState().recipe.form.title = title;
            RecipeEditing::saveRecipe(recipeWork(program), RecipeEditing::Register::Own);
            program.foodSearch().nameSearch(title);
            const FoodList& list = program.foodSearch().list();
            for (int row = 0; row < list.size(); ++row)
                if (list.at(row).text.startsWith(title))
                    ++listed;
        },
        21);
    Bench::report("recipe_store_ms", store, "ms");
    if (listed < n)
        std::fprintf(stderr, "recipes: %d of %d stored recipes were not listed\n", n - listed, n);

    QString code;
    for (const CatalogueEntry& e : program.catalogue().section(CatalogueSectionId::OwnRecipes).entries())
        if (e.name == u"Bänkrecept 1"_s)
            code = e.code;
    program.recipeState().markRecipeRows = RecipeState::Markers::No;
    Registration& reg = program.registration();
    std::vector<double> times;
    for (int i = 0; i < 21; ++i) {
        // Only the load is timed: the meal is emptied before.
        for (int row = Registration::FirstRow; row <= Registration::LastRow; ++row)
            reg.editCurrent(row) = MealRow();
        QElapsedTimer t;
        t.start();
        program.loadRecipe(code);
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double load = Bench::median(times);
    Bench::report("recipe_load_ms", load, "ms");
    std::printf("# recipe of %d ingredients\n", added);
}
