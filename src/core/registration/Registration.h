#pragma once

#include "files/RegistrationFileState.h"
#include "registration/MealRow.h"

#include <QString>
#include <array>
#include <memory>

// One client's registration: 21 days of nine meals of rows 1-199 (row 0 of
// each meal stands for the grid's header and is never used), the day names
// and inclusion marks, the texts saved with it, its file name and titles,
// the modified flag and the undo copy. Everything that belongs to one person
// lives here, so that startFresh() gives the next person a registration in
// which nothing of the previous one can remain. What is kept across
// registrations on purpose (the norm, settings, lists, clipboards) lives in
// the program, outside it.
//
// The rows are one flat fixed array, so the undo copy and "Ångra" are block
// copies and the calculation walks the rows in memory order.
class Registration
{
public:
    static constexpr int Days = 21;
    static constexpr int Meals = 9;
    static constexpr int RowsPerMeal = 200; // rows 0-199; 0 unused
    static constexpr int FirstRow = 1;
    static constexpr int LastRow = 199;
    static constexpr int RowCount = Days * Meals * RowsPerMeal;
    static constexpr int NoRow = -1;

    using MealBlock = std::array<MealRow, RowsPerMeal>;
    using DayBlock = std::array<MealBlock, Meals>;
    using Block = std::array<DayBlock, Days>;

    Registration();
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    // Read access, in the calculation's memory order.
    const MealRow& at(int day, int meal, int row) const { return (*m_rows)[day][meal][row]; }
    const MealBlock& meal(int day, int meal) const { return (*m_rows)[day][meal]; }
    // Write access to one row; the meal's extent is looked at again before the
    // next calculation.
    // Every row that is written this way marks the registration modified,
    // so no path can add or change a row without the save question later.
    MealRow& edit(int day, int meal, int row)
    {
        const int i = index(day, meal);
        m_dirty[i] = true;
        if (row >= m_touchedEnd[i])
            m_touchedEnd[i] = std::uint8_t(row + 1);
        modified = true;
        return (*m_rows)[day][meal][row];
    }
    // One past the last row in use of a meal (1 when the meal is empty). The
    // calculation needs to look at no row beyond it.
    int usedEnd(int day, int meal) const;

    // The current day and meal shown, the grid cell last selected.
    int currentDay = 0;
    int currentMeal = 0;
    int currentRow = 1;
    int currentColumn = 0;
    // Each day is recorded as one meal "Hela dagen".
    bool wholeDay = false;
    bool modified = false;
    std::array<QString, Days> dayNames;
    std::array<bool, Days> dayIncluded{};

    const MealRow& current(int row) const { return at(currentDay, currentMeal, row); }
    MealRow& editCurrent(int row) { return edit(currentDay, currentMeal, row); }

    // The texts saved with the registration, its file name and titles.
    RegistrationFileState file;

    // Makes this a new, empty registration: no rows, the standard day names,
    // every day counted, no texts, no file name, no undo copy, not modified.
    // Only the meals that were used are emptied, so starting afresh costs
    // little whatever the size of the registration.
    void startFresh();
    void resetDayNames();
    // True while every day has its standard name "Dag 1" ... "Dag 21".
    bool hasStandardDayNames() const;
    // Copies the time of the row above `row` of the current meal into `r`,
    // as every row added to a meal keeps the time already set above it.
    void inheritTimeFromAbove(int row, MealRow& r) const;

    // The first free row of the current meal from row 1, or NoRow when all
    // rows 1-199 are in use.
    int firstFreeRow() const;
    // The first free row at or after `from`, or NoRow.
    int nextFreeRow(int from) const;
    bool mealFull() const { return firstFreeRow() == NoRow; }
    int rowsInUse(int day, int meal) const;

    // Undo: the whole set of rows before the last undoable change.
    void takeUndoCopy();
    // "Ångra": the rows and the undo copy change places. Nothing happens
    // before the first undo copy of this registration.
    void exchangeWithUndoCopy();
    bool hasUndoCopy() const { return m_undoFilled; }

    // The whole block of one meal or one day, for the clipboards.
    const DayBlock& dayBlock(int day) const { return (*m_rows)[day]; }
    void replaceDay(int day, const DayBlock& rows);

    // Removes a row of the current meal; the rows below move up one place and
    // row 199 becomes empty. No undo copy is taken here.
    void deleteRow(int row);
    // Makes room at `row` by moving rows row..198 one place down. False (and
    // nothing moved) when row 199 is in use: it would be pushed out.
    bool insertRoom(int row);
    // Gives rows row..199 of the current meal the time text and its slot.
    void setTimeFrom(int row, const QString& timeText);

    static_assert(RegistrationFileState::Days == Days);

private:
    static int index(int day, int meal) { return day * Meals + meal; }
    void markAllDirty();

    std::unique_ptr<Block> m_rows;
    std::unique_ptr<Block> m_undo;
    bool m_undoFilled = false;
    mutable std::array<std::uint8_t, Days * Meals> m_usedEnd{};
    mutable std::array<bool, Days * Meals> m_dirty{};
    // One past the last row of each meal written since the registration
    // started afresh (a time set on empty rows counts): starting afresh
    // empties no row beyond it.
    std::array<std::uint8_t, Days * Meals> m_touchedEnd{};
};
