#pragma once

#include "surveys/SurveyCompilation.h"
#include "surveys/SurveyStatistics.h"
#include "surveys/SurveyTable.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class Dialogs;
class NutrientList;
class NutrientSelection;
struct FoodRecord;
struct Norm;

// The diet survey ("Kostregistrering") and its compilation
// ("Sammanställning") as the program holds them for the whole run: the
// table, what the user is on, whether the windows are open, and the
// commands of both windows. The windows only show this and pass edits on.
class DietSurvey : public QObject
{
    Q_OBJECT
public:
    // What the survey uses of the program: the dialogs, the nutrients' names
    // and the user's choice of them, the norm the statistics compare with,
    // where registrations are kept, and the settings file that remembers
    // whether the menu is shown.
    struct Services {
        Dialogs& dialogs;
        const NutrientList& nutrients;
        const NutrientSelection& selection;
        const Norm& norm;
        std::function<QString()> registrationFolder;
        QString settingsFile; // "velkora.cfg" of the program folder
    };
    explicit DietSurvey(Services services, QObject* parent = nullptr);

    const SurveyTable& table() const { return m_table; }
    const SurveyCompilation& compilation() const { return m_compilation; }
    const std::vector<NutrientStatistics>& statistics() const { return m_statistics; }
    // "Id", "Dagnr", "Dag Id", "Måltid", "Gram", "Livsmedel", "Livskod" and the nutrients.
    QStringList compilationTitles() const;

    // The table's nutrient columns follow the nutrient selection for as long
    // as the table holds no food; after that they stay, so that every row is
    // computed with the same nutrients.
    void takeSelectedNutrients();
    // The selected nutrients that did not fit into the table's 60 columns.
    int nutrientsLeftOut() const { return m_nutrientsLeftOut; }

    // While the survey window is visible a food chosen in the food list
    // comes here instead of into a meal.
    bool receivesFoods() const { return m_windowVisible; }
    void setWindowVisible(bool visible) { m_windowVisible = visible; }
    bool compilationVisible() const { return m_compilationVisible; }
    void setCompilationVisible(bool visible) { m_compilationVisible = visible; }

    bool modified() const { return m_modified; }
    QString caption() const { return m_caption; }
    int currentRow = 1;
    int currentColumn = SurveyTable::Grams;

    // A food from the catalogue into the first free row. False (with a
    // message) when all 4999 rows are used.
    bool addFood(const FoodRecord& food);
    // A cell typed by the user. Grams recompute the row's amounts.
    void editCell(int row, int column, const QString& text);
    // The unit list of a right click, and a line of it chosen: the row then
    // holds one such unit in grams.
    QStringList unitLines(int row) const { return m_table.unitLines(row); }
    void chooseUnitLine(int row, const QString& line);

    // "Ta bort rad" and "Skjut in tom rad" at `row`.
    void removeRow(int row);
    bool insertEmptyRow(int row);

    // "Ny", "Hämta", "Spara" of the survey window.
    bool newSurvey();
    bool open();
    bool save();
    // Opens or saves a named file without a dialog (tests, scripts).
    bool openFile(const QString& path);
    bool saveFile(const QString& path);

    // "Visa resultat", and the compilation after every change while the
    // compilation window is visible.
    void showResult();
    void compile();
    // "Till Excel" of the compilation window: an Excel workbook, or the
    // semicolon text when the name ends in ".skv"; and the long format.
    bool exportCompilation();
    bool exportLongFormat();

    // Whether the main menu shows "Kostundersökningar" (settings window).
    bool menuShown() const { return m_menuShown; }
    void readMenuSetting();
    bool setMenuShown(bool shown);

    static QString fullMessage();

signals:
    void tableChanged();
    void compiled();
    void focusRequested(int row, int column);
    void captionChanged(const QString& caption);
    void compilationRequested();
    void menuShownChanged(bool shown);

private:
    void changed();
    bool askToSaveFirst(bool& cleared);

    Services m_services;
    SurveyTable m_table;
    SurveyCompilation m_compilation;
    std::vector<NutrientStatistics> m_statistics;
    int m_nutrientsLeftOut = 0;
    bool m_windowVisible = false;
    bool m_compilationVisible = false;
    bool m_modified = false;
    bool m_menuShown = false;
    QString m_caption = QStringLiteral("Kostregistrering");
};
