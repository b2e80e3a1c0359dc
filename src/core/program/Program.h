#pragma once

#include "catalogue/FoodCatalogue.h"
#include "catalogue/FoodGroupList.h"
#include "catalogue/NutrientList.h"
#include "catalogue/NutrientSelection.h"
#include "catalogue/Nutrients.h"
#include "program/StartupSettings.h"
#include "tables/TableStore.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class Dialogs;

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

    // Saves the registration as the menu command "Spara Beräkning" does; set
    // by the registration files. Returns false when nothing was saved (the
    // user cancelled, or the write failed), and closing then stops.
    std::function<bool()> saveRegistration;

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
    // The nutrient selection was loaded or confirmed: nutrient lists rebuild.
    void selectionChanged();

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
    NutrientSelection m_selection;
    SearchFilters m_filters;
    QString m_searchBoxText = QStringLiteral("Sök");
    bool m_startUpInProgress = false;
};
