#include "registration/Registration.h"

#include "registration/TimeSlot.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Registration::Registration() : m_rows(std::make_unique<Block>()), m_undo(std::make_unique<Block>())
{
    dayIncluded.fill(true);
    resetDayNames();
    m_usedEnd.fill(FirstRow);
    m_touchedEnd.fill(0);
}

Registration::~Registration() = default;

void Registration::markAllDirty()
{
    m_dirty.fill(true);
    m_touchedEnd.fill(std::uint8_t(RowsPerMeal));
}

int Registration::usedEnd(int day, int meal) const
{
    const int i = index(day, meal);
    if (m_dirty[std::size_t(i)]) {
        const MealBlock& rows = (*m_rows)[day][meal];
        int end = FirstRow;
        // No row at or after the touched end was written since the start.
        for (int r = std::min(int(m_touchedEnd[std::size_t(i)]) - 1, int(LastRow)); r >= FirstRow; --r) {
            if (rows[std::size_t(r)].inUse()) {
                end = r + 1;
                break;
            }
        }
        m_usedEnd[std::size_t(i)] = std::uint8_t(end);
        m_dirty[std::size_t(i)] = false;
    }
    return m_usedEnd[std::size_t(i)];
}

void Registration::startFresh()
{
    // Rows at and after a meal's touched end were never written.
    const MealRow empty;
    for (int d = 0; d < Days; ++d) {
        for (int m = 0; m < Meals; ++m) {
            MealBlock& rows = (*m_rows)[d][m];
            std::fill(rows.begin(), rows.begin() + m_touchedEnd[std::size_t(index(d, m))], empty);
        }
    }
    m_touchedEnd.fill(0);
    m_usedEnd.fill(FirstRow);
    m_dirty.fill(false);
    m_undoFilled = false;
    currentDay = 0;
    currentMeal = 0;
    currentRow = FirstRow;
    currentColumn = 0;
    modified = false;
    resetDayNames();
    dayIncluded.fill(true);
    file = RegistrationFileState{};
}

void Registration::inheritTimeFromAbove(int row, MealRow& r) const
{
    if (row <= FirstRow || row > LastRow)
        return;
    const MealRow& above = current(row - 1);
    if (!above.timeText.isEmpty()) {
        r.timeText = above.timeText;
        r.timeSlot = above.timeSlot;
    }
}

void Registration::resetDayNames()
{
    for (int d = 0; d < Days; ++d)
        dayNames[std::size_t(d)] = u"Dag %1"_s.arg(d + 1);
}

bool Registration::hasStandardDayNames() const
{
    for (int d = 0; d < Days; ++d) {
        if (dayNames[std::size_t(d)] != u"Dag %1"_s.arg(d + 1))
            return false;
    }
    return true;
}

int Registration::firstFreeRow() const
{
    return nextFreeRow(FirstRow);
}

int Registration::nextFreeRow(int from) const
{
    const MealBlock& rows = meal(currentDay, currentMeal);
    for (int r = std::max(from, int(FirstRow)); r <= LastRow; ++r) {
        if (!rows[std::size_t(r)].inUse())
            return r;
    }
    return NoRow;
}

int Registration::rowsInUse(int day, int mealIndex) const
{
    const MealBlock& rows = meal(day, mealIndex);
    return int(
        std::count_if(rows.begin() + FirstRow, rows.end(), [](const MealRow& r) { return r.inUse(); }));
}

void Registration::takeUndoCopy()
{
    *m_undo = *m_rows;
    m_undoFilled = true;
}

void Registration::exchangeWithUndoCopy()
{
    if (!m_undoFilled)
        return;
    std::swap(m_rows, m_undo);
    markAllDirty();
    modified = true;
}

void Registration::replaceDay(int day, const DayBlock& rows)
{
    (*m_rows)[day] = rows;
    for (int m = 0; m < Meals; ++m) {
        m_dirty[std::size_t(index(day, m))] = true;
        m_touchedEnd[std::size_t(index(day, m))] = std::uint8_t(RowsPerMeal);
    }
    modified = true;
}

void Registration::deleteRow(int row)
{
    if (row < FirstRow || row > LastRow)
        return;
    MealBlock& rows = (*m_rows)[currentDay][currentMeal];
    std::move(rows.begin() + row + 1, rows.end(), rows.begin() + row);
    rows[LastRow] = MealRow();
    m_dirty[std::size_t(index(currentDay, currentMeal))] = true;
    modified = true;
}

bool Registration::insertRoom(int row)
{
    if (row < FirstRow || row > LastRow)
        return false;
    MealBlock& rows = (*m_rows)[currentDay][currentMeal];
    if (rows[LastRow].inUse())
        return false;
    if (row < LastRow)
        std::move_backward(rows.begin() + row, rows.begin() + LastRow, rows.end());
    rows[std::size_t(row)] = MealRow();
    const std::size_t i = std::size_t(index(currentDay, currentMeal));
    m_dirty[i] = true;
    m_touchedEnd[i] = std::uint8_t(RowsPerMeal); // rows moved down
    modified = true;
    return true;
}

void Registration::setTimeFrom(int row, const QString& timeText)
{
    if (row < FirstRow || row > LastRow)
        return;
    MealRow prototype;
    prototype.timeText.set(timeText.left(5));
    const int slot = TimeSlot(prototype.timeText.toString());
    for (int r = row; r <= LastRow; ++r) {
        MealRow& m = editCurrent(r);
        m.timeText = prototype.timeText;
        m.timeSlot = slot;
    }
}
