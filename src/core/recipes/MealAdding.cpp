#include "recipes/MealAdding.h"

#include "base/Dialogs.h"
#include "catalogue/FoodCatalogue.h"
#include "lang/LanguageText.h"
#include "recipes/Kodgram.h"
#include "recipes/RecipeEditing.h"
#include "recipes/RecipeState.h"
#include "recipes/RecipeTable.h"
#include "registration/FoodLookup.h"
#include "registration/MealEditor.h"
#include "registration/MealGridText.h"
#include "registration/Registration.h"
#include "surveys/DietSurvey.h"
#include "tables/TableStore.h"
#include "text/LenientNumber.h"

using namespace Qt::StringLiterals;

namespace MealAdding
{
namespace
{

// Rows written from a recipe carry 0, not the missing mark, for an empty field.
NutrientValues withoutMissing(const NutrientValues& v)
{
    NutrientValues out = v;
    for (float& x : out)
        if (x < 0)
            x = 0;
    return out;
}

// Makes the rows in use of a recipe: the ingredient into `r`. False when no
// table holds the code (the row then stays free).
bool fillIngredient(const TableStore& tables, const KodgramEntry& e, double divisor, MealRow& r)
{
    if (e.code.contains(u':')) {
        r = MealRow();
        r.code.set(e.code);
        r.name.set(e.code);
        r.unit.set(e.unitName);
        r.unitWeight = float(ParseLenientNumber(e.unitWeight));
        r.grams = float(ParseLenientNumber(e.grams));
        return true;
    }
    const std::optional<FoundFood> found = FoodLookup::find(tables, FoodLookup::recipeOrder(), e.code);
    if (!found)
        return false;
    const FoodRecord& f = found->record;
    r = MealRow();
    r.code.set(f.code);
    r.name.set(f.name);
    if (found->table == u"livtab100"_s) {
        r.unit.set(e.unitName.isEmpty() ? f.unit : e.unitName);
        r.unitWeight =
            e.unitWeight.isEmpty() ? float(f.portion.value_or(0)) : float(ParseLenientNumber(e.unitWeight));
        r.setUnits(f);
    } else {
        r.unit.set(f.unit);
        r.unitWeight = float(f.portion.value_or(0));
    }
    r.grams = float(ParseLenientNumber(e.grams) / divisor);
    r.pricePerKg = float(ParseLenientNumber(f.kgPrice));
    r.nutrients = withoutMissing(f.nutrients);
    return true;
}

MealRow markerRow(const QString& text)
{
    MealRow r;
    r.code.set(text);
    r.name.set(text);
    return r;
}

// A recipe code is a position in the recipe sections, valid only until they
// are rebuilt after a save or delete; a list line kept from before (the
// recent items, favourites, saved across runs) may carry a stale one. The
// line's name is the recipe's listed title, so the recipe is found again by
// it. A line whose title is no longer listed finds nothing: its old position
// may now belong to another recipe. Only a line without a name goes by its code.
QString currentRecipeCode(const FoodCatalogue& catalogue, const QString& code, const QString& name)
{
    if (name.isEmpty())
        return code;
    const bool own = code.contains(u"receptegna"_s);
    const CatalogueSection& section =
        catalogue.section(own ? CatalogueSectionId::OwnRecipes : CatalogueSectionId::GeneralRecipes);
    QString byName;
    for (const CatalogueEntry& e : section.entries()) {
        if (e.code == code && e.name == name)
            return code;
        if (byName.isEmpty() && e.name == name)
            byName = e.code;
    }
    return byName;
}

} // namespace

QString codeOfLine(const QString& line)
{
    const qsizetype open = line.indexOf(u'{');
    const qsizetype close = line.indexOf(u'}');
    if (open < 0 || close < open)
        return {};
    return line.mid(open + 1, close - open - 1);
}

bool AddCatalogueItemToMeal(const Context& context, const QString& foodListLine, int row, bool insert)
{
    const RecipeWork& work = context.work;
    Registration& reg = work.registration;
    Dialogs& dialogs = work.dialogs;
    const QString code = codeOfLine(foodListLine);
    if (code.isEmpty())
        return false; // no item selected, or a section heading

    const bool recipe = code.contains(u"recept"_s);
    if (row < Registration::FirstRow || row > Registration::LastRow || recipe) {
        // A recipe is appended after the meal's rows wherever it is dropped.
        row = 0;
        insert = false;
    }
    // While the diet-survey window is open a food goes into the survey table
    // and the meals are not touched (recipes still go into the meal).
    const bool toSurvey = !recipe && context.survey.receivesFoods();
    // A meal never loses a row to an added food: a full meal refuses it, and
    // an insert that would push row 199 out of the meal is refused too.
    if (!toSurvey && (row == 0 ? reg.mealFull() : (insert && reg.current(Registration::LastRow).inUse()))) {
        dialogs.message(MealEditor::mealFullMessage());
        return false;
    }

    if (!toSurvey)
        reg.takeUndoCopy();
    context.firstAddHint();
    const qsizetype brace = foodListLine.indexOf(u'{');
    context.recordFoodAdded(foodListLine.left(brace), foodListLine, reg.currentMeal);

    if (recipe)
        return LoadRecipe(context, currentRecipeCode(work.catalogue, code, foodListLine.left(brace)));

    const std::optional<FoundFood> found = FoodLookup::find(work.tables, FoodLookup::addOrder(), code);
    if (!found) {
        dialogs.message(u"Livsmedel med nr %1 finns ej."_s.arg(code));
        return false;
    }
    const FoodRecord& f = found->record;
    if (toSurvey)
        return context.survey.addFood(f);
    if (found->table == u"fabrikant"_s) {
        if (f.unit == u"tablett"_s)
            dialogs.message(u"Skriv 100 gram för en tablett, 200 gram för två osv."_s);
        else if (f.unit == u"dagsdos"_s)
            dialogs.message(u"100 i gramkolumnen motsvarar en dagsdos, 50 en halvdagsdos osv."_s);
    }

    if (row == 0)
        row = reg.firstFreeRow();
    else if (insert)
        reg.insertRoom(row);

    MealRow r;
    r.code.set(f.code);
    r.name.set(f.name);
    r.unit.set(f.unit);
    r.unitWeight = float(f.portion.value_or(0));
    r.grams = r.unitWeight; // a new row always holds one default portion
    r.pricePerKg = float(ParseLenientNumber(f.kgPrice));
    r.setUnits(f);
    r.waste = float(f.waste.value_or(0));
    r.extraText.set(f.extraString);
    r.nutrients = f.nutrients;
    reg.inheritTimeFromAbove(row, r);
    reg.editCurrent(row) = r;
    reg.modified = true;
    reg.currentRow = row;
    reg.currentColumn = MealGridText::Grams;
    work.recalculate();
    context.focusGrid(row, MealGridText::Grams);
    if (r.unit.toString() == u"Tablett"_s)
        dialogs.message(u"100 gram motsvarar en tablett"_s);
    return true;
}

bool LoadRecipe(const Context& context, const QString& code)
{
    const RecipeWork& work = context.work;
    Registration& reg = work.registration;
    Dialogs& dialogs = work.dialogs;
    RecipeState& state = work.recipes;

    if (state.cookbookOpen) {
        if (state.recipeChanged &&
            dialogs.askYesNoCancel(u"Save recipe before loading?"_s) != Dialogs::Answer::No)
            return false;
        context.clearRegistration();
        state.recipeChanged = false;
    }

    const bool own = code.contains(u"receptegna"_s);
    state.recipe.sourceRegister =
        QString::fromUtf16(own ? RecipeUnderWork::OwnRegister : RecipeUnderWork::GeneralRegister);
    // A recipe is found by its listed name: the catalogue entry with this code.
    const CatalogueSection& section =
        work.catalogue.section(own ? CatalogueSectionId::OwnRecipes : CatalogueSectionId::GeneralRecipes);
    QString title;
    for (const CatalogueEntry& e : section.entries()) {
        if (e.code == code) {
            title = e.name;
            break;
        }
    }
    const QString table = QString::fromUtf16(own ? RecipeTable::Own : RecipeTable::General);
    const std::optional<RecipeRecord> recipe =
        title.isEmpty() ? std::nullopt : RecipeTable::find(work.tables, table, title);
    if (!recipe) {
        dialogs.message(u"Hittar inte receptet"_s);
        return false;
    }
    RecipeForm& form = state.recipe.form;
    form.method = recipe->description;
    form.title = recipe->title;
    form.group1 = recipe->group1;
    form.group2 = recipe->group2;
    form.portions = recipe->portions ? QString::number(*recipe->portions) : QString();
    form.extra1 = recipe->reserv1;
    form.extra2 = recipe->reserv2;

    int target = reg.firstFreeRow();
    if (target == Registration::NoRow) {
        dialogs.message(MealEditor::mealFullMessage());
        return false;
    }

    double divisor = recipe->portions.value_or(0);
    if (divisor < 0.01 || state.cookbookOpen)
        divisor = 1;
    if (divisor > 1.99) {
        const QString q = languageText(work.language, u"Receptet är på "_s) +
                          QString::number(*recipe->portions) +
                          languageText(work.language, u"   portioner. Vill du dela ner till en portion?"_s);
        if (dialogs.askYesNo(q) == Dialogs::Answer::No)
            divisor = 1;
    }
    // The recipe under work is now this one, in the current meal: its
    // finished weight and portions belong to the stored amounts and are
    // divided with them, so that a print or a save of the meal uses amounts
    // and portions that belong together.
    form.cookedWeight.clear();
    if (const double cooked = ParseLenientNumber(recipe->reserv3); cooked > 0)
        form.cookedWeight = RecipeEditing::gramsText(cooked);
    state.recipe.placeIn(reg.currentDay, reg.currentMeal);
    state.recipe.dividedDown(divisor);

    bool markers = false;
    if (!state.cookbookOpen) {
        if (state.markRecipeRows == RecipeState::Markers::NotAsked)
            state.markRecipeRows =
                dialogs.askYesNo(
                    languageText(work.language, u"Ska receptets början och slut markeras i måltiden?"_s)) ==
                        Dialogs::Answer::Yes
                    ? RecipeState::Markers::Yes
                    : RecipeState::Markers::No;
        markers = state.markRecipeRows == RecipeState::Markers::Yes;
    }

    // Every row written goes into a free row; rows already in use are
    // stepped over, never overwritten. What does not fit is counted.
    int leftOut = 0;
    QStringList gone;
    auto write = [&](const MealRow& r) {
        if (target == Registration::NoRow) {
            ++leftOut;
            return;
        }
        reg.editCurrent(target) = r;
        target = reg.nextFreeRow(target + 1);
    };
    if (markers)
        write(markerRow(recipe->title.left(80) + u':'));
    for (const KodgramEntry& e : Kodgram::parse(recipe->kodgram)) {
        if (target == Registration::NoRow) {
            ++leftOut;
            continue;
        }
        MealRow r;
        if (fillIngredient(work.tables, e, divisor, r))
            reg.editCurrent(target) = r;
        else if (!gone.contains(e.code))
            gone.append(e.code);
        // An ingredient in no table leaves its row free inside the recipe.
        target = reg.nextFreeRow(target + 1);
    }
    if (markers)
        write(markerRow(u"---:"_s));
    reg.modified = true;
    work.recalculate();
    if (!gone.isEmpty())
        dialogs.message(
            u"Livsmedel med nr %1 i receptet finns inte längre i tabellerna; de raderna lämnades tomma."_s
                .arg(gone.join(u", "_s)));
    if (leftOut > 0)
        dialogs.message(
            u"Receptet fick inte plats i måltiden: %1 rader lades inte in, eftersom en måltid rymmer högst 199 rader."_s
                .arg(leftOut));
    return true;
}

} // namespace MealAdding
