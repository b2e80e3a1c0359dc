#pragma once

#include "catalogue/FoodCatalogue.h"
#include "catalogue/FoodGroupList.h"
#include "catalogue/FoodSearch.h"
#include "catalogue/NutrientList.h"
#include "catalogue/NutrientSelection.h"
#include "catalogue/Nutrients.h"
#include "catalogue/SearchFilters.h"
#include "files/RegistrationFileState.h"
#include "files/ToolSideFiles.h"
#include "lang/LanguageState.h"
#include "lists/UserLists.h"
#include "norms/Norm.h"
#include "recipes/RecipeState.h"
#include "registration/MealTotals.h"
#include "registration/Registration.h"
#include "registration/ViewMode.h"
#include "settings/InstSettings.h"
#include "settings/StartupSettings.h"
#include "tables/TableStore.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class Dialogs;
class DietSurvey;
class MealEditor;

// Everything the desktop program holds for its whole run, and the operations
// on it. Windows show and edit this state; they compute nothing themselves.
class Program : public QObject
{
    Q_OBJECT

public:
    static constexpr int DayCount = 21;
    static constexpr int DefaultAlcoholFactor = 2900;  // kJ per 100 g of alcohol
    static constexpr int DefaultDayCurveNutrient = 16; // energy in kcal

    Program(const QString& folder, Dialogs& dialogs, QObject* parent = nullptr);
    ~Program() override;

    // The main window's start-up: settings files, catalogue, nutrient names,
    // tables, a new calculation. False when something the program cannot run
    // without is missing or malformed; the user has then been told why.
    bool startUp();
    // What the end of start-up does once every window exists: the country
    // switches, the search text and the first search.
    void completeStartUp();
    bool startUpInProgress() const { return m_startUpInProgress; }

    // Asks to save a modified registration. False when the user cancels and
    // the program must stay open; otherwise the user's lists are written.
    bool shutDown();

    // Loads the commercial section on first use, reporting progress.
    int loadCommercialSection();

    // The whole program folder path of a file name.
    QString filePath(const QString& fileName) const;
    QString folder() const { return m_folder; }
    // Where registrations are opened and saved by default, and where the
    // nutrient selection "nvval.txt" lives: the initial folder of
    // "initdir.txt", relative to the program folder.
    QString registrationFolder() const;
    Dialogs& dialogs() const { return m_dialogs; }

    const StartupSettings& settings() const { return m_settings; }
    StartupSettings& settings() { return m_settings; }
    // The interface language, program-wide.
    const LanguageState& language() const { return m_language; }
    LanguageState& language() { return m_language; }
    const NutrientList& nutrients() const { return m_nutrients; }
    const FoodCatalogue& catalogue() const { return m_catalogue; }
    FoodCatalogue& catalogue() { return m_catalogue; }
    const FoodGroupList& groups() const { return m_groups; }
    const TableStore& tables() const { return m_tables; }
    TableStore& tables() { return m_tables; }
    NutrientSelection& selection() { return m_selection; }
    const NutrientSelection& selection() const { return m_selection; }
    SearchFilters& filters() { return m_filters; }
    const SearchFilters& filters() const { return m_filters; }

    // The text the search box shows before the user types ("Sök", "Find").
    QString searchBoxText() const { return m_searchBoxText; }

    // The food-search side of the main window and the user's lists.
    FoodSearch& foodSearch() { return m_search; }
    const FoodSearch& foodSearch() const { return m_search; }
    UserLists& userLists() { return m_lists; }
    const UserLists& userLists() const { return m_lists; }

    // To be called by the add operation each time a food-list item goes into
    // meal `meal` (0-8): the item joins the recent foods and the recent foods
    // of that meal type and, while "Smart" is ticked, the search box's word
    // is linked to its code (recipes excepted).
    void recordFoodAdded(const QString& name, const QString& foodListLine, int meal);

    // Program-wide state set at start-up.
    bool rightClickHintPending = true;
    bool numbersWindowActive = true;
    bool energyCircleWindowActive = false;
    bool missingValuesView = false;
    int dayCurveNutrient = DefaultDayCurveNutrient;
    int alcoholFactor = DefaultAlcoholFactor;
    // The recommended intake the totals are compared with.
    Norm norm;
    ViewMode viewMode = ViewMode::Meal;

    // What belongs to the registration open now besides its rows (file name,
    // titles, information text, glucose and insulin rows, carbohydrate ratios
    // and factors, the tools' side-file lines). Part of the registration: a
    // new registration starts with a fresh one.
    RegistrationFileState& registrationFile() { return m_registration->file; }
    const RegistrationFileState& registrationFile() const { return m_registration->file; }
    // The norm tools' side files: each tool registers its reader and writer
    // here once; the lines themselves travel with the registration.
    ToolSideFiles& toolSideFiles() { return m_toolSideFiles; }

    // Kept across registrations on purpose: once the user has confirmed the
    // day names, every saved registration carries its day-names file.
    bool dayNamesConfirmed = false;

    // The intake being recorded, its totals, and the editing of its meals.
    Registration& registration() { return *m_registration; }
    const Registration& registration() const { return *m_registration; }
    const MealTotals& totals() const { return *m_totals; }
    MealEditor& mealEditor() { return *m_mealEditor; }
    InstSettings& instSettings() { return m_instSettings; }
    const InstSettings& instSettings() const { return m_instSettings; }
    RecipeState& recipeState() { return m_recipeState; }
    // The diet-survey table of many persons and its compilation, kept for the run.
    DietSurvey& dietSurvey() { return *m_dietSurvey; }

    // Recomputes every total from the rows, then tells the views in their
    // fixed order: meal grid, totals windows, charts, title, tool windows,
    // selectors. Nothing in the calculation itself allocates.
    void recalculateAll();
    // "Ny beräkning": asks to save a modified registration first. False when
    // the user cancelled (nothing was reset).
    bool newCalculation();
    // A fresh, empty registration in place of the current one, without
    // asking (new calculation steps 2-5).
    void clearRegistration();

    // What the search box's Enter calls. addTypedCode: a code of the national
    // table into the first free row of the current meal; false when the table
    // has no such code. addTextRow: a text containing ":" as a text row.
    bool addTypedCode(const QString& text);
    bool addTextRow(const QString& text);
    // Enter in the search box: a text containing ":" becomes a text row, one
    // character is too few, a food code goes into the meal, anything else is
    // a name search. It sits here because it chooses between the catalogue
    // and the registration.
    void enterInSearchBox();
    // The food-list item with this hidden line into the current meal (row 0:
    // the first free row; insert: make room at row). Recipes are loaded.
    bool addCatalogueItemToMeal(const QString& foodListLine, int row = 0, bool insert = false);
    bool loadRecipe(const QString& code);

    // The settings window: apply the grids; "Verkställ" (apply and write
    // "velkora.para"); the whole-day choice; clearing old name searches.
    void applySettings();
    bool applyAndSaveSettings();
    void setSplitIntoMeals(bool split);
    void clearOldNameSearches();

    // Set by the registration files: saves as "Spara Beräkning" does when the
    // save question is answered Yes (false: not saved, stop).
    std::function<bool()> onSaveRegistration;

signals:
    void statusChanged(const QString& text);
    void catalogueChanged();
    // The nutrient selection was loaded or confirmed: nutrient lists rebuild.
    void selectionChanged();

    // The end of every recalculation, in this order.
    void mealGridRefresh();      // the meal grid, meal buttons and day selector state
    void totalsWindowsRefresh(); // numbers, per-kg and per-100-g windows
    void chartsRefresh();        // chart title, bars, energy pies, activity, fat, time curve, food groups
    void titleRefresh();         // main window title
    void toolWindowsRefresh();   // salt, insulin, nutrient sources
    void selectorsRefresh();     // day selector texts, meal button fonts

    // The day shown is about to change (day curve, glucose, carbohydrate windows).
    void currentDayChanging(int day);
    // Keyboard focus wishes of the operations: the grid at a cell, or the search box.
    void gridFocusRequested(int row, int column);
    void searchFocusRequested();
    // A short hint shown beside the food list for a while.
    void hintRequested(const QString& text);

private:
    void resetState();
    bool loadCatalogue();
    void reportLeftOutRecords();
    bool loadNutrientNames();
    void startNewCalculation();
    void readUserLists();
    void writeUserLists();

    QString m_folder;
    Dialogs& m_dialogs;
    StartupSettings m_settings;
    LanguageState m_language;
    TableStore m_tables;
    FoodCatalogue m_catalogue;
    FoodGroupList m_groups;
    NutrientList m_nutrients;
    NutrientSelection m_selection;
    SearchFilters m_filters;
    QString m_searchBoxText = QStringLiteral("Sök");
    UserLists m_lists;
    FoodSearch m_search{m_catalogue,
                        m_filters,
                        m_groups,
                        m_lists,
                        m_dialogs,
                        m_tables,
                        [this] { return loadCommercialSection(); }};
    bool m_startUpInProgress = false;
    std::unique_ptr<Registration> m_registration;
    std::unique_ptr<MealTotals> m_totals;
    std::unique_ptr<MealEditor> m_mealEditor;
    InstSettings m_instSettings;
    RecipeState m_recipeState;
    ToolSideFiles m_toolSideFiles;
    std::unique_ptr<DietSurvey> m_dietSurvey;
};
