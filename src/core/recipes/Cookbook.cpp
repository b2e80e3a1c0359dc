#include "recipes/Cookbook.h"

#include "base/Dialogs.h"
#include "lang/LanguageText.h"
#include "program/Program.h"
#include "program/ProgramRecipeWork.h"
#include "recipes/MealAdding.h"
#include "recipes/RecipeBrowsing.h"
#include "recipes/RecipeEditing.h"
#include "recipes/RecipeRegisterList.h"
#include "recipes/RecipeTable.h"
#include "registration/MealEditor.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"
#include "text/TextFile.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace
{

// Portions of at most this many make no per-portion figure.
constexpr double NoPortions = 0.01;

bool validRow(int row)
{
    return row >= Registration::FirstRow && row <= Registration::LastRow;
}

} // namespace

Cookbook::Cookbook(Program& program) : m_program(program) {}

QString Cookbook::saveQuestion()
{
    return u"Spara receptet "_s;
}

QString Cookbook::allowMainWindowQuestion()
{
    return u"Vill du kunna arbeta med huvudbilden medan kokkboken är öppen? Rekommenderas ej"_s;
}

QString Cookbook::registerListFileName()
{
    return QString::fromUtf16(RecipeRegisterList::FileName);
}

bool Cookbook::isOpen() const
{
    return m_program.recipeState().cookbookOpen;
}

bool Cookbook::recipeChanged() const
{
    return m_program.recipeState().recipeChanged;
}

void Cookbook::markChanged()
{
    m_program.recipeState().recipeChanged = true;
}

bool Cookbook::mayDiscardChanges(const QString& question)
{
    if (!recipeChanged())
        return true;
    return m_program.dialogs().askYesNoCancel(languageText(m_program.language(), question)) ==
           Dialogs::Answer::No;
}

void Cookbook::startEmpty()
{
    // "Ny beräkning" without the save question: the recipe under work goes,
    // and with it the recipe window's title and method.
    m_program.clearRegistration();
    form = CookbookForm();
    m_program.recalculateAll();
}

// --- the weight label and the nutrients per portion -------------------------

namespace
{

double mealGrams(const Registration& reg)
{
    double total = 0;
    for (int row = Registration::FirstRow; row <= Registration::LastRow; ++row)
        if (reg.current(row).inUse())
            total += double(reg.current(row).grams);
    return total;
}

} // namespace

QString Cookbook::weightLabel() const
{
    const double total = mealGrams(m_program.registration());
    const double p = ParseLenientNumber(form.portions);
    if (p <= NoPortions)
        return u"Gram totalt: "_s + NumberFormat::fixed(total, 0);
    return u"Gram tot/per port: "_s + NumberFormat::fixed(total, 0) + u" / "_s +
           NumberFormat::fixed(total / p, 0);
}

QString Cookbook::gramsPerPortion() const
{
    const double p = ParseLenientNumber(form.portions);
    if (p <= NoPortions)
        return u"-"_s;
    return NumberFormat::fixed(mealGrams(m_program.registration()) / p, 0);
}

Cookbook::NutrientTable Cookbook::nutrientsPerPortion() const
{
    const Registration& reg = m_program.registration();
    double p = ParseLenientNumber(form.portions);
    if (p < 0.001)
        p = 1;
    const MealRow* row = nullptr;
    if (validRow(reg.currentRow) && reg.current(reg.currentRow).inUse() &&
        !reg.current(reg.currentRow).isTextRow())
        row = &reg.current(reg.currentRow);

    NutrientTable table;
    auto& title = table.add();
    if (row)
        title[1] = NumberFormat::fixed(double(row->grams) / p, 0) + u" gram -  "_s + row->name.toString();
    title[2] = u"Summa"_s;
    const MealTotals::Values& meal =
        m_program.totals().mealSum[std::size_t(reg.currentDay)][std::size_t(reg.currentMeal)];
    for (int j = 0; j < Nutrient::Count; ++j) {
        if (!m_program.selection().isSelected(Nutrient::numberOfIndex(j)))
            continue;
        auto& line = table.add();
        line[0] = m_program.nutrients().byIndex(j).label;
        const float v = row ? row->nutrients[std::size_t(j)] : -1.0f;
        line[1] = v < 0 ? u"-"_s : NumberFormat::fixed(double(v) * double(row->grams) / 100.0 / p, 2);
        line[2] = NumberFormat::fixed(double(meal[std::size_t(j)]) / p, 2);
    }
    return table;
}

// --- opening and closing ------------------------------------------------------

bool Cookbook::open()
{
    if (isOpen())
        return true;
    if (!m_program.newCalculation())
        return false;
    RecipeState& state = m_program.recipeState();
    state.cookbookOpen = true;
    state.recipeChanged = false;
    form = CookbookForm();
    m_panel = Panel::Method;
    m_printChoice = false;
    m_list = m_program.foodSearch().list();
    return true;
}

bool Cookbook::close()
{
    if (!isOpen())
        return true;
    if (!mayDiscardChanges())
        return false;
    startEmpty();
    RecipeState& state = m_program.recipeState();
    state.cookbookOpen = false;
    state.recipeChanged = false;
    m_printChoice = false;
    return true;
}

// --- the search and the list ---------------------------------------------------

void Cookbook::search(const QString& text)
{
    FoodSearch& search = m_program.foodSearch();
    search.setSearchText(text);
    if (!text.trimmed().isEmpty())
        search.nameSearch(text);
    m_list = search.list();
}

bool Cookbook::enterInSearch(const QString& text)
{
    if (!text.contains(u':'))
        return false;
    if (!m_program.addTextRow(text))
        return false;
    markChanged();
    return true;
}

bool Cookbook::addItem(int listRow, int row, bool insert)
{
    const QString line = m_list.at(listRow).line;
    const QString code = MealAdding::codeOfLine(line);
    if (code.isEmpty())
        return false; // nothing chosen, or a section heading
    if (row < 0)
        return false; // a drop on the header row
    FoodSearch& search = m_program.foodSearch();
    if (search.list().at(listRow) == m_list.at(listRow))
        search.setCurrentRow(listRow);
    if (!m_program.addCatalogueItemToMeal(line, row, insert))
        return false;
    // A recipe is now the one under work, with its fields; loading has
    // named any ingredient that has left the tables.
    if (code.contains(u"recept"_s))
        takeForm();
    markChanged();
    return true;
}

// --- editing the rows -------------------------------------------------------------

void Cookbook::editForm(const CookbookForm& typed)
{
    if (typed == form)
        return;
    form = typed;
    if (isOpen())
        markChanged();
}

void Cookbook::selectCell(int row, int column)
{
    Registration& reg = m_program.registration();
    if (!validRow(row))
        return;
    reg.currentRow = row;
    reg.currentColumn = column;
}

void Cookbook::commitCell(int row, int column, const QString& text)
{
    if (!validRow(row))
        return;
    selectCell(row, column);
    m_program.mealEditor().commitCell(row, column, text, MealEditor::CommitKey::Enter);
    markChanged();
}

void Cookbook::plus()
{
    m_program.mealEditor().plus();
    markChanged();
}

void Cookbook::minus()
{
    m_program.mealEditor().minus();
    markChanged();
}

void Cookbook::deleteRow()
{
    m_program.mealEditor().deleteCurrentRow();
    markChanged();
}

bool Cookbook::emptyRow()
{
    Registration& reg = m_program.registration();
    if (!validRow(reg.currentRow))
        return false;
    // Moving the rows down would push a used last row out of the meal.
    if (reg.current(Registration::LastRow).inUse()) {
        m_program.dialogs().message(MealEditor::mealFullMessage());
        return false;
    }
    reg.takeUndoCopy();
    reg.insertRoom(reg.currentRow);
    markChanged();
    m_program.recalculateAll();
    return true;
}

QStringList Cookbook::unitLines(int row)
{
    if (!validRow(row) || !m_program.registration().current(row).inUse())
        return {};
    selectCell(row, m_program.registration().currentColumn);
    return m_program.mealEditor().unitWeightLines(row);
}

bool Cookbook::chooseUnit(int row, int line)
{
    if (line <= 0)
        return false;
    const QStringList lines = unitLines(row);
    if (line >= lines.size())
        return false;
    markChanged();
    return m_program.mealEditor().chooseUnitLine(line);
}

// --- storing, loading and deleting -------------------------------------------------

void Cookbook::giveForm()
{
    RecipeForm& f = m_program.recipeState().recipe.form;
    f.title = form.title;
    f.group1 = form.group1;
    f.group2 = form.group2;
    f.portions = form.portions;
    f.extra1 = form.extra1;
    f.method = form.method;
}

void Cookbook::takeForm()
{
    const RecipeForm& f = m_program.recipeState().recipe.form;
    form.title = f.title;
    form.group1 = f.group1;
    form.group2 = f.group2;
    form.portions = f.portions;
    form.extra1 = f.extra1;
    form.method = f.method;
}

bool Cookbook::save()
{
    giveForm();
    if (!RecipeEditing::saveRecipe(recipeWork(m_program), RecipeEditing::Register::Own))
        return false; // the recipe stays changed: nothing was stored
    m_program.recipeState().recipeChanged = false;
    m_list.clear();
    return true;
}

bool Cookbook::newRecipe()
{
    if (!mayDiscardChanges())
        return false;
    m_program.recipeState().recipeChanged = false;
    startEmpty();
    return true;
}

bool Cookbook::loadRecipe(const QString& title, const QString& question)
{
    if (!mayDiscardChanges(question))
        return false;
    m_program.recipeState().recipeChanged = false;
    const QString code = RecipeBrowsing::codeOfTitle(m_program.catalogue(), true, title);
    if (code.isEmpty()) {
        // Only a title the food list cannot show (longer than 80 characters).
        m_program.dialogs().message(u"Hittar inte receptet"_s);
        return false;
    }
    m_program.clearRegistration();
    const bool loaded = m_program.loadRecipe(code);
    takeForm();
    return loaded;
}

bool Cookbook::deleteRecipe()
{
    giveForm();
    RecipeState& state = m_program.recipeState();
    if (form.title.trimmed().isEmpty()) {
        m_program.dialogs().message(u"Skriv rubriken på det recept som ska tas bort."_s);
        return false;
    }
    // The cookbook lists and saves own recipes only: its delete never
    // reaches into the general register, whatever was loaded last.
    state.recipe.sourceRegister = u"egna"_s;
    const bool removed = RecipeEditing::deleteRecipe(recipeWork(m_program));
    if (!state.recipe.form.title.isEmpty())
        return false; // the user did not confirm
    // The user chose to delete the recipe under work: nothing is left to save.
    state.recipeChanged = false;
    startEmpty();
    return removed;
}

// --- the lower panel and printing ---------------------------------------------------

void Cookbook::showNutrients()
{
    m_panel = Panel::Nutrients;
    m_printChoice = false;
    m_program.recalculateAll();
}

void Cookbook::showMethod()
{
    m_panel = Panel::Method;
}

void Cookbook::startPrint()
{
    m_panel = Panel::Method;
    m_printChoice = true;
    m_printTarget.reset();
}

bool Cookbook::choosePrint(std::optional<PrintTarget> target)
{
    m_printChoice = false;
    m_printTarget = target;
    if (!target)
        return false;
    giveForm();
    return true;
}

bool Cookbook::allowMainWindow()
{
    if (m_program.dialogs().askYesNoCancel(languageText(m_program.language(), allowMainWindowQuestion())) !=
        Dialogs::Answer::Yes)
        return false;
    m_locked = false;
    return true;
}

bool Cookbook::writeRegisterList(const QList<QStringList>& titleAndGroups)
{
    return RecipeRegisterList::write(m_program.folder(), m_program.settings().ownerText, m_program.dialogs(),
                                     titleAndGroups);
}
