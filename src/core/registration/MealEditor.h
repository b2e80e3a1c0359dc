#pragma once

#include "registration/MealClipboards.h"
#include "registration/UnitWeightList.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Dialogs;
class Registration;
class TableStore;
struct LanguageState;
struct StartupSettings;

// The editing operations of the meal grid and its buttons: committing a typed
// cell, "+", "-", deleting a row, copying and pasting a meal or a day, "Ångra",
// typed codes and text rows, the unit-weight list, and choosing the meal and
// the day shown. Each one changes the registration and recalculates; messages
// and questions go through the program's dialogs.
class MealEditor
{
public:
    // The key that commits a cell: Enter, or an arrow up or down.
    enum class CommitKey { Enter, Arrow };

    // What the editing works with: the registration open now (a new one
    // replaces it), the one recalculation, the services it asks and looks
    // things up through, and the wishes it has of the views.
    struct Host {
        std::function<Registration&()> registration;
        std::function<void()> recalculateAll;
        Dialogs& dialogs;
        const TableStore& tables;
        const LanguageState& language;
        const StartupSettings& settings;
        // The meal grid is rewritten without a recalculation.
        std::function<void()> refreshMealGrid;
        // Keyboard focus: the search box, or the grid at a cell.
        std::function<void()> focusSearch;
        std::function<void(int row, int column)> focusGrid;
        // The day shown is about to change.
        std::function<void(int day)> dayChanging;
    };

    explicit MealEditor(Host host) : m_host(std::move(host)) {}

    // A cell of the current meal typed by the user. `edited` false means the
    // key was pressed on a cell the user did not type into: the amounts are
    // then left as they are (re-reading the rounded count or time shown would
    // change them), and only the rest of the commit happens.
    void commitCell(int row, int column, const QString& text, CommitKey key, bool edited = true);

    // "+" and "-" on the current row: a tenth of the unit, or 10 g.
    void plus();
    void minus();
    // "Ta bort rad".
    void deleteCurrentRow();

    void copyMeal();
    void pasteMeal();
    void copyDay();
    void pasteDay();
    // "Ångra": exchanges the rows with the undo copy.
    void undo();

    // The search box's Enter with a code: the food into the first free row.
    // False when the national table has no such code (the caller then
    // searches by name).
    bool addTypedCode(const QString& text);
    // The search box's Enter with a text containing ":": a text row.
    bool addTextRow(const QString& text);

    // The unit-weight list of a row (right mouse button), and choosing a
    // line of it for the current row, by its text or by its number in the
    // list (the list's own line, whatever other line reads the same). False
    // when the line chooses nothing.
    QStringList unitWeightLines(int row) const;
    bool chooseUnit(const QString& line);
    bool chooseUnitLine(int line);

    void selectMeal(int meal);
    void selectDay(int day);

    // The long name of the current meal ("Frukost" ... "Mellanmål 6", or
    // "Hela dagen" when the day is not split into meals).
    QString currentMealName() const;

    // Shown when a meal has no free row left.
    static QString mealFullMessage();
    // Text rows longer than this are refused: the row's code holds the text,
    // and a cut text could lose its ":" and stop being a text row.
    static constexpr int MaxTextRowLength = 80;
    static QString textRowTooLongMessage();

private:
    void deleteRow(int row);
    bool applyUnit(const std::optional<UnitWeightList::Choice>& choice);

    Registration& registration() const { return m_host.registration(); }

    Host m_host;
    MealClipboards m_clipboards;
};
