#include "registration/Registration.h"

#include "registration/TimeSlot.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Registration::Registration()
    : m_rows(std::make_unique<Block>()), m_undo(std::make_unique<Block>()),
      m_mealClipboard(std::make_unique<MealBlock>()), m_dayClipboard(std::make_unique<DayBlock>())
{
    dayIncluded.fill(true);
    resetDayNames();
    m_usedEnd.fill(FirstRow);
}

Registration::~Registration() = default;

void Registration::markAllDirty()
{
    m_dirty.fill(true);
}

int Registration::usedEnd(int day, int meal) const
{
    const int i = index(day, meal);
    if (m_dirty[std::size_t(i)]) {
        const MealBlock& rows = (*m_rows)[day][meal];
        int end = FirstRow;
        for (int r = LastRow; r >= FirstRow; --r) {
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

void Registration::clearAll()
{
    const MealRow empty;
    for (DayBlock& day : *m_rows)
        for (MealBlock& meal : day)
            meal.fill(empty);
    m_usedEnd.fill(FirstRow);
    m_dirty.fill(false);
    currentDay = 0;
    currentMeal = 0;
    currentRow = FirstRow;
    currentColumn = 0;
    modified = false;
}

void Registration::resetDayNames()
{
    for (int d = 0; d < Days; ++d)
        dayNames[std::size_t(d)] = u"Dag %1"_s.arg(d + 1);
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
}

void Registration::exchangeWithUndoCopy()
{
    std::swap(m_rows, m_undo);
    markAllDirty();
}

void Registration::deleteRow(int row)
{
    if (row < FirstRow || row > LastRow)
        return;
    MealBlock& rows = (*m_rows)[currentDay][currentMeal];
    std::move(rows.begin() + row + 1, rows.end(), rows.begin() + row);
    rows[LastRow] = MealRow();
    m_dirty[std::size_t(index(currentDay, currentMeal))] = true;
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
    m_dirty[std::size_t(index(currentDay, currentMeal))] = true;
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

void Registration::copyMeal()
{
    *m_mealClipboard = meal(currentDay, currentMeal);
    m_mealClipboardFilled = true;
}

int Registration::mealClipboardRows() const
{
    return int(std::count_if(m_mealClipboard->begin() + FirstRow, m_mealClipboard->end(),
                             [](const MealRow& r) { return r.inUse(); }));
}

int Registration::pasteMeal()
{
    int leftOut = 0;
    int target = firstFreeRow();
    for (int r = FirstRow; r <= LastRow; ++r) {
        const MealRow& source = (*m_mealClipboard)[std::size_t(r)];
        if (!source.inUse())
            continue;
        if (target == NoRow) {
            ++leftOut;
            continue;
        }
        editCurrent(target) = source;
        target = nextFreeRow(target + 1);
    }
    return leftOut;
}

void Registration::copyDay()
{
    *m_dayClipboard = (*m_rows)[currentDay];
    m_dayClipboardFilled = true;
}

void Registration::pasteDay()
{
    (*m_rows)[currentDay] = *m_dayClipboard;
    for (int m = 0; m < Meals; ++m)
        m_dirty[std::size_t(index(currentDay, m))] = true;
}
