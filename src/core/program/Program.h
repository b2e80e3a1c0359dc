#pragma once

#include "catalogue/FoodCatalogue.h"
#include "catalogue/FoodGroupList.h"
#include "catalogue/NutrientList.h"
#include "catalogue/Nutrients.h"
#include "files/RegistrationFileState.h"
#include "program/StartupSettings.h"
#include "recipes/RecipeState.h"
#include "registration/MealTotals.h"
#include "registration/Registration.h"
#include "registration/ViewMode.h"
#include "settings/InstSettings.h"
#include "tables/TableStore.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class Dialogs;
class MealEditor;

// The country check boxes and the other switches of the food search.
struct SearchFilters {
    bool swedish = true;
    bool norwegian = false;
    bool danish = false;
    bool showDiscontinued = false;
    bool smart = false;
    bool dabas = false;
};

// Everything the desktop program holds for its whole run, and the operations
// on it. Windows show and edit this state; they compute nothing themselves.
class Program : public QObject
{
    Q_OBJECT

public:
    static constexpr int DayCount = 21;
    static constexpr int DefaultAlcoholFactor = 2900; // kJ per 100 g of alcohol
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
    Dialogs& dialogs() const { return m_dialogs; }

    const StartupSettings& settings() const { return m_settings; }
    StartupSettings& settings() { return m_settings; }
    const NutrientList& nutrients() const { return m_nutrients; }
    const FoodCatalogue& catalogue() const { return m_catalogue; }
    FoodCatalogue& catalogue() { return m_catalogue; }
    const FoodGroupList& groups() const { return m_groups; }
    const TableStore& tables() const { return m_tables; }
    TableStore& tables() { return m_tables; }
    SearchFilters& filters() { return m_filters; }
    const SearchFilters& filters() const { return m_filters; }

    // The text the search box shows before the user types ("Sök", "Find").
    QString searchBoxText() const { return m_searchBoxText; }

    // Program-wide state set at start-up.
    bool rightClickHintPending = true;
    bool numbersWindowActive = true;
    bool energyCircleWindowActive = false;
    bool missingValuesView = false;
    int dayCurveNutrient = DefaultDayCurveNutrient;
    int alcoholFactor = DefaultAlcoholFactor;
    QString currentFile;
    NutrientValues normActive{};
    ViewMode viewMode = ViewMode::Meal;

    // The norm as a registration's ".norm" side file carries it, beside the
    // active values in `normActive`: the kind of tool that produced it
    // ("standardnorm", "aktivnorm", ...), the caption shown in the window
    // title, and the base name and values the active ones started from.
    QString normKind;
    QString normCaption;
    QString normBaseName;
    NutrientValues normBase{};

    // Registration files: the texts saved beside the rows, the titles, the
    // handed-over file name and the norm tools' side files.
    RegistrationFileState fileState;
    // Called with the full name of every registration file chosen for
    // saving or opened (the recent-file list).
    std::function<void(const QString& fileName)> onRegistrationFileUsed;

    // The intake being recorded, its totals, and the editing of its meals.
    Registration& registration() { return *m_registration; }
    const Registration& registration() const { return *m_registration; }
    const MealTotals& totals() const { return *m_totals; }
    MealEditor& mealEditor() { return *m_mealEditor; }
    InstSettings& instSettings() { return m_instSettings; }
    const InstSettings& instSettings() const { return m_instSettings; }
    RecipeState& recipeState() { return m_recipeState; }
    // The nutrients chosen for display; all of them until a selection is made.
    std::array<bool, Nutrient::Count> selectedNutrients{};

    // Recomputes every total from the rows, then tells the views in their
    // fixed order: meal grid, totals windows, charts, title, tool windows,
    // selectors. Nothing in the calculation itself allocates.
    void recalculateAll();
    // "Ny beräkning": asks to save a modified registration first. False when
    // the user cancelled (nothing was reset).
    bool newCalculation();
    // Empties the registration without asking (new calculation steps 2-5).
    void clearRegistration();

    // What the search box's Enter calls. addTypedCode: a code of the national
    // table into the first free row of the current meal; false when the table
    // has no such code. addTextRow: a text containing ":" as a text row.
    bool addTypedCode(const QString& text);
    bool addTextRow(const QString& text);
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

    // Hooks for the parts that keep the user's lists and files. Called when a
    // food-list item is added to a meal (the recent lists, the smart-search
    // memory), when the smart-search memory is to be emptied, and when the
    // save question is answered Yes (false: not saved, stop).
    std::function<void(const QString& code, const QString& name, const QString& foodListLine, int meal)>
        onFoodAdded;
    std::function<void()> onClearNameSearches;
    std::function<bool()> onSaveRegistration;

signals:
    void statusChanged(const QString& text);
    void catalogueChanged();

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
    TableStore m_tables;
    FoodCatalogue m_catalogue;
    FoodGroupList m_groups;
    NutrientList m_nutrients;
    SearchFilters m_filters;
    QString m_searchBoxText = QStringLiteral("Sök");
    bool m_startUpInProgress = false;
    std::unique_ptr<Registration> m_registration;
    std::unique_ptr<MealTotals> m_totals;
    std::unique_ptr<MealEditor> m_mealEditor;
    InstSettings m_instSettings;
    RecipeState m_recipeState;
};
