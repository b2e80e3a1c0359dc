#pragma once

#include "catalogue/FoodList.h"
#include "views/AnalysisTable.h"

#include <QString>
#include <QStringList>
#include <optional>

class Program;

// The cookbook's own fields: what the recipe window carries besides the
// ingredient rows, as the cookbook shows them.
struct CookbookForm {
    QString title;
    QString group1;
    QString group2;
    QString portions;
    QString extra1; // "Extra info"
    QString method; // "Arbetsgång"
    bool operator==(const CookbookForm&) const = default;
};

// "Kogebok": the window in which own recipes are composed, loaded, saved,
// printed and deleted. It has no recipe of its own: the current meal of the
// registration is the recipe under work, and every change to it goes through
// the program's meal operations. The other fields are handed to the recipe
// window's fields (`RecipeState::form`) for saving and printing, and taken
// back from them when a recipe is loaded.
//
// While the cookbook is open the registration holds nothing but the recipe:
// opening asks to save the registration first, loading, "Nytt recept" and
// closing start an empty one. None of them throws away unsaved changes to the
// recipe without the question "Spara receptet ".
class Cookbook
{
public:
    // What the lower part of the window shows: the method text and the extra
    // text, or the nutrients per portion.
    enum class Panel { Method, Nutrients };
    enum class PrintTarget { Paper, Pdf, Word };
    // Nutrients per portion: a title row, then label, the current row's
    // amount and the meal's amount, each per portion, per selected nutrient.
    using NutrientTable = AnalysisTable<3>;

    explicit Cookbook(Program& program);

    static QString saveQuestion();
    static QString allowMainWindowQuestion();
    static QString registerListFileName();

    // --- state the window shows ---
    bool isOpen() const;
    bool recipeChanged() const;
    // While the cookbook is open the main window is closed to the user, for
    // the whole run until "--->" is answered Yes.
    bool mainWindowLocked() const { return m_locked; }
    CookbookForm form;
    // The cookbook's copy of the food list: taken when the cookbook opens
    // and after each of its searches; emptied after a save.
    const FoodList& list() const { return m_list; }
    Panel panel() const { return m_panel; }
    bool printChoiceShown() const { return m_printChoice; }
    std::optional<PrintTarget> printTarget() const { return m_printTarget; }

    // "Gram totalt: 400" without portions, otherwise "Gram tot/per port: 400 / 100".
    QString weightLabel() const;
    // The weight per portion the recipe print shows: whole grams, or "-"
    // without portions.
    QString gramsPerPortion() const;
    NutrientTable nutrientsPerPortion() const;

    // --- commands ---
    // Menu "Kokbok": a new registration after the save question; false when
    // the user cancelled it (the cookbook stays closed).
    bool open();
    // False while unsaved changes keep the cookbook open.
    bool close();

    // The delayed search on the cookbook's search word: the main search runs
    // on it and the cookbook takes a copy of the list.
    void search(const QString& text);
    // Enter in the search box: a text containing ":" becomes a text row.
    bool enterInSearch(const QString& text);
    // "OK", double-click or Enter on a list item; a drop on grid row `row`
    // inserts there. A recipe item loads that recipe in place of the one
    // under work (with the save question).
    bool addItem(int listRow, int row = 0, bool insert = false);

    // The fields as the user typed them. A change to them is a change to the
    // recipe as much as a change to its rows: closing or replacing the
    // recipe asks before it is lost.
    void editForm(const CookbookForm& typed);

    // The grid's current cell (rows 1-199) is the meal's current cell.
    void selectCell(int row, int column);
    // A typed cell committed with Enter: amount, count or time.
    void commitCell(int row, int column, const QString& text);
    // "+", "-", "Ta bort rad" on the current row.
    void plus();
    void minus();
    void deleteRow();
    // "Tom rad": an empty row at the current row; refused when the meal's
    // last row is in use (it would be pushed out of the meal).
    bool emptyRow();
    // The unit list of a row (right mouse button), and choosing line `line`
    // of it; the first line is a heading and chooses nothing.
    QStringList unitLines(int row);
    bool chooseUnit(int row, int line);

    // "Spara i egna recept".
    bool save();
    // "Nytt recept".
    bool newRecipe();
    // A double-click on an own recipe of the cookbook's list, or of the large
    // recipe table, which asks its own save question.
    bool loadRecipe(const QString& title, const QString& question = saveQuestion());
    // "Ta bort detta recept": always from the own register, the only one the
    // cookbook lists and saves to.
    bool deleteRecipe();

    // "Näring" and "Arbetsgang".
    void showNutrients();
    void showMethod();
    // "Skriv": shows the choice of paper, PDF or Word. Choosing one hands
    // the fields to the recipe window and returns true: the recipe print is
    // then due. Nothing (the "Avbryt" item) prints nothing.
    void startPrint();
    bool choosePrint(std::optional<PrintTarget> target);

    // "--->": true when the user lets the main window be used from now on.
    bool allowMainWindow();

    // "Skriv receptregister": the own recipes' titles and groups, in the
    // order given, to "receptutskrift.txt" in the program folder.
    bool writeRegisterList(const QList<QStringList>& titleAndGroups);

    // The cookbook's fields into the recipe window's, and back.
    void giveForm();
    void takeForm();

private:
    // The save question before the recipe under work is replaced: true
    // only on No (the user saves first on Yes, and Cancel stops).
    bool mayDiscardChanges(const QString& question = saveQuestion());
    void markChanged();
    void startEmpty();

    Program& m_program;
    FoodList m_list;
    Panel m_panel = Panel::Method;
    bool m_locked = true;
    bool m_printChoice = false;
    std::optional<PrintTarget> m_printTarget;
};
