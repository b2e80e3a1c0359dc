#pragma once

#include "catalogue/FoodCatalogue.h"
#include "catalogue/FoodGroupList.h"
#include "catalogue/FoodSearch.h"
#include "catalogue/NutrientList.h"
#include "catalogue/Nutrients.h"
#include "catalogue/SearchFilters.h"
#include "lists/UserLists.h"
#include "program/RegistrationHooks.h"
#include "program/StartupSettings.h"
#include "tables/TableStore.h"

#include <QObject>
#include <QString>
#include <array>

class Dialogs;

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

    // The registration operations the search side calls; empty until the
    // registration wires them in.
    RegistrationHooks registrationHooks;

    // Program-wide state set at start-up.
    bool rightClickHintPending = true;
    bool numbersWindowActive = true;
    bool energyCircleWindowActive = false;
    bool missingValuesView = false;
    int dayCurveNutrient = DefaultDayCurveNutrient;
    int alcoholFactor = DefaultAlcoholFactor;
    QString currentFile;
    bool registrationModified = false;
    bool mealClipboardFilled = false;
    std::array<bool, DayCount> dayIncluded{};
    NutrientValues normActive{};

signals:
    void statusChanged(const QString& text);
    void catalogueChanged();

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
    UserLists m_lists;
    FoodSearch m_search{m_catalogue, m_filters, m_groups, m_lists, m_dialogs, m_tables, registrationHooks,
                        [this] { return loadCommercialSection(); }};
    bool m_startUpInProgress = false;
};
