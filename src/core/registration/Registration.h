#pragma once

#include "registration/MealRow.h"

#include <QString>
#include <array>
#include <memory>

// The intake being recorded: 21 days of nine meals of rows 1-199 (row 0 of
// each meal stands for the grid's header and is never used). The rows are one
// flat fixed array, so the undo copy, "Ångra" and the clipboards are block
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
    MealRow& edit(int day, int meal, int row)
    {
        m_dirty[index(day, meal)] = true;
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

    // Empties every row of every day and meal, resets the day names, the
    // selection and the modified flag. The undo copy and clipboards stay.
    void clearAll();
    void resetDayNames();

    // The first free row of the current meal from row 1, or NoRow when all
    // rows 1-199 are in use.
    int firstFreeRow() const;
    // The first free row at or after `from`, or NoRow.
    int nextFreeRow(int from) const;
    bool mealFull() const { return firstFreeRow() == NoRow; }
    int rowsInUse(int day, int meal) const;

    // Undo: the whole set of rows before the last undoable change.
    void takeUndoCopy();
    // "Ångra": the rows and the undo copy change places.
    void exchangeWithUndoCopy();

    // Removes a row of the current meal; the rows below move up one place and
    // row 199 becomes empty. No undo copy is taken here.
    void deleteRow(int row);
    // Makes room at `row` by moving rows row..198 one place down. False (and
    // nothing moved) when row 199 is in use: it would be pushed out.
    bool insertRoom(int row);
    // Gives rows row..199 of the current meal the time text and its slot.
    void setTimeFrom(int row, const QString& timeText);

    // Meal clipboard ("Kopiera denna måltid" / "Klistra in måltid").
    void copyMeal();
    bool mealClipboardFilled() const { return m_mealClipboardFilled; }
    // Pastes the clipboard rows in use into the free rows of the current
    // meal, from the first free row on; rows in use are never overwritten.
    // Returns how many clipboard rows did not fit.
    int pasteMeal();
    int mealClipboardRows() const;

    // Day clipboard ("Kopiera dag" / "Klistra in dag").
    void copyDay();
    bool dayClipboardFilled() const { return m_dayClipboardFilled; }
    void pasteDay();

private:
    static int index(int day, int meal) { return day * Meals + meal; }
    void markAllDirty();

    std::unique_ptr<Block> m_rows;
    std::unique_ptr<Block> m_undo;
    std::unique_ptr<MealBlock> m_mealClipboard;
    std::unique_ptr<DayBlock> m_dayClipboard;
    bool m_mealClipboardFilled = false;
    bool m_dayClipboardFilled = false;
    mutable std::array<std::uint8_t, Days * Meals> m_usedEnd{};
    mutable std::array<bool, Days * Meals> m_dirty{};
};
