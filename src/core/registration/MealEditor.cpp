#include "registration/MealEditor.h"

#include "base/Dialogs.h"
#include "lang/MealNames.h"
#include "program/Program.h"
#include "registration/FoodLookup.h"
#include "registration/MealGridText.h"
#include "registration/TimeSlot.h"
#include "registration/UnitWeightList.h"
#include "text/LenientNumber.h"

using namespace Qt::StringLiterals;

namespace
{

bool validRow(int row)
{
    return row >= Registration::FirstRow && row <= Registration::LastRow;
}

} // namespace

QString MealEditor::mealFullMessage()
{
    return u"Måltiden är full: alla 199 rader används. Ta bort en rad eller välj en annan måltid."_s;
}

void MealEditor::commitCell(int row, int column, const QString& text, CommitKey key, bool edited)
{
    Registration& reg = m_program.registration();
    const bool enter = key == CommitKey::Enter;
    reg.currentRow = row;
    reg.currentColumn = column;
    const bool fixedColumn = column == MealGridText::Name || column == MealGridText::Unit;
    if (validRow(row) && (edited || fixedColumn)) {
        switch (column) {
        case MealGridText::Name:
        case MealGridText::Unit:
            m_program.dialogs().message(u"Du kan inte ändra i denna kolumn"_s);
            break;
        case MealGridText::Count: {
            if (enter)
                reg.takeUndoCopy();
            MealRow& r = reg.editCurrent(row);
            r.grams = r.unitWeight > 0.01f ? float(ParseLenientNumber(text) * double(r.unitWeight)) : 0.0f;
            reg.modified = true;
            break;
        }
        case MealGridText::Grams:
            if (enter)
                reg.takeUndoCopy();
            reg.editCurrent(row).grams = float(ParseLenientNumber(text));
            reg.modified = true;
            break;
        case MealGridText::Time:
            reg.setTimeFrom(row, text);
            reg.modified = true;
            emit m_program.mealGridRefresh();
            break;
        default:
            break;
        }
    }
    m_program.recalculateAll();
    if (enter) {
        reg.currentColumn = MealGridText::Time;
        emit m_program.searchFocusRequested();
    }
}

void MealEditor::plus()
{
    Registration& reg = m_program.registration();
    if (validRow(reg.currentRow)) {
        MealRow& r = reg.editCurrent(reg.currentRow);
        const float step = r.unitWeight >= 0.5f ? r.unitWeight * 0.1f : 10.0f;
        r.grams += step;
        reg.modified = true;
    }
    m_program.recalculateAll();
    emit m_program.searchFocusRequested();
}

void MealEditor::minus()
{
    Registration& reg = m_program.registration();
    if (validRow(reg.currentRow)) {
        const MealRow& r = reg.current(reg.currentRow);
        const float step = r.unitWeight >= 0.5f ? r.unitWeight * 0.1f : 10.0f;
        if (step >= r.grams) {
            if (m_program.dialogs().askYesNo(u"Vill du ta bort denna rad?"_s) == Dialogs::Answer::Yes)
                deleteRow(reg.currentRow);
        } else {
            reg.editCurrent(reg.currentRow).grams -= step;
        }
        reg.modified = true;
    }
    m_program.recalculateAll();
    emit m_program.searchFocusRequested();
}

void MealEditor::deleteRow(int row)
{
    Registration& reg = m_program.registration();
    reg.takeUndoCopy();
    reg.deleteRow(row);
    reg.modified = true;
}

void MealEditor::deleteCurrentRow()
{
    Registration& reg = m_program.registration();
    if (validRow(reg.currentRow))
        deleteRow(reg.currentRow);
    m_program.recalculateAll();
    emit m_program.searchFocusRequested();
}

QString MealEditor::textRowTooLongMessage()
{
    return u"En textrad får vara högst %1 tecken lång. Korta texten och försök igen."_s.arg(MaxTextRowLength);
}

void MealEditor::copyMeal()
{
    m_clipboards.copyMeal(m_program.registration());
    m_program.dialogs().message(u"Måltiden är nu lagrad och kan klistras in i en annan måltid."_s);
}

void MealEditor::pasteMeal()
{
    Registration& reg = m_program.registration();
    if (!m_clipboards.mealFilled()) {
        m_program.dialogs().message(u"Ingen måltid finns att kopiera"_s);
        return;
    }
    if (m_clipboards.mealRows() > 0 && reg.mealFull()) {
        m_program.dialogs().message(mealFullMessage());
        return;
    }
    reg.takeUndoCopy();
    const int leftOut = m_clipboards.pasteMeal(reg);
    reg.modified = true;
    m_program.recalculateAll();
    if (leftOut > 0)
        m_program.dialogs().message(
            u"Måltiden fick inte plats: %1 rader klistrades inte in, eftersom en måltid rymmer högst 199 rader."_s
                .arg(leftOut));
}

void MealEditor::copyDay()
{
    m_clipboards.copyDay(m_program.registration());
    m_program.dialogs().message(u"Dagen är nu lagrad och kan klistras in i en annan dag."_s);
}

void MealEditor::pasteDay()
{
    Registration& reg = m_program.registration();
    if (!m_clipboards.dayFilled()) {
        m_program.dialogs().message(u"Ingen dag finns att klistra in"_s);
        return;
    }
    const QString question = u"Hela dag %1 kommer nu att ersättas, är det ok?"_s.arg(reg.currentDay + 1);
    if (m_program.dialogs().askYesNo(question) == Dialogs::Answer::No)
        return;
    m_clipboards.pasteDay(reg);
    reg.modified = true;
    m_program.recalculateAll();
}

void MealEditor::undo()
{
    m_program.registration().exchangeWithUndoCopy();
    m_program.recalculateAll();
}

bool MealEditor::addTypedCode(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QString code = FoodLookup::normaliseTypedCode(text);
    const std::optional<FoundFood> found =
        FoodLookup::find(m_program.tables(), FoodLookup::typedOrder(), code);
    if (!found)
        return false;
    Registration& reg = m_program.registration();
    const int row = reg.firstFreeRow();
    if (row == Registration::NoRow) {
        m_program.dialogs().message(mealFullMessage());
        return true;
    }
    const FoodRecord& f = found->record;
    MealRow r;
    r.code.set(f.code);
    r.name.set(f.name);
    r.unit.set(f.unit);
    r.unitWeight = float(f.portion.value_or(0));
    r.grams = r.unitWeight;
    r.pricePerKg = float(ParseLenientNumber(f.kgPrice));
    for (std::size_t u = 0; u < 4; ++u) {
        r.units[u].name.set(f.unitNames[u]);
        r.units[u].weight = float(f.unitWeights[u].value_or(0));
    }
    r.nutrients = f.nutrients;
    reg.inheritTimeFromAbove(row, r);
    // The row is part of the registration now: it is marked modified, so
    // closing or starting anew asks before it is lost, even when the user
    // accepts the default grams without typing.
    reg.editCurrent(row) = r;
    // The user types the grams next; that commit takes the undo copy and
    // recalculates.
    reg.currentRow = row;
    reg.currentColumn = MealGridText::Grams;
    emit m_program.mealGridRefresh();
    emit m_program.gridFocusRequested(row, MealGridText::Grams);
    return true;
}

bool MealEditor::addTextRow(const QString& text)
{
    Registration& reg = m_program.registration();
    if (text.size() > MaxTextRowLength) {
        m_program.dialogs().message(textRowTooLongMessage());
        return false;
    }
    const int row = reg.firstFreeRow();
    if (row == Registration::NoRow) {
        m_program.dialogs().message(mealFullMessage());
        return false;
    }
    MealRow r;
    r.code.set(text);
    r.name.set(text);
    reg.inheritTimeFromAbove(row, r);
    reg.editCurrent(row) = r;
    reg.modified = true;
    m_program.recalculateAll();
    return true;
}

QStringList MealEditor::unitWeightLines(int row) const
{
    if (!validRow(row))
        return {};
    return UnitWeightList::lines(m_program.registration().current(row),
                                 m_program.settings().languageNumber() == 3);
}

bool MealEditor::chooseUnit(const QString& line)
{
    const Registration& reg = m_program.registration();
    if (!validRow(reg.currentRow))
        return false;
    return applyUnit(UnitWeightList::choose(reg.current(reg.currentRow),
                                            m_program.settings().languageNumber() == 3, line));
}

bool MealEditor::chooseUnitLine(int line)
{
    const Registration& reg = m_program.registration();
    if (!validRow(reg.currentRow))
        return false;
    return applyUnit(UnitWeightList::choose(reg.current(reg.currentRow),
                                            m_program.settings().languageNumber() == 3, line));
}

bool MealEditor::applyUnit(const std::optional<UnitWeightList::Choice>& c)
{
    if (!c)
        return false;
    Registration& reg = m_program.registration();
    MealRow& r = reg.editCurrent(reg.currentRow);
    r.unit.set(c->unit);
    r.unitWeight = float(c->weight);
    r.grams = float(c->weight);
    reg.modified = true;
    m_program.recalculateAll();
    reg.currentColumn = MealGridText::Count;
    emit m_program.gridFocusRequested(reg.currentRow, MealGridText::Count);
    return true;
}

void MealEditor::selectMeal(int meal)
{
    if (meal < 0 || meal >= Registration::Meals)
        return;
    m_program.registration().currentMeal = meal;
    m_program.recalculateAll();
}

void MealEditor::selectDay(int day)
{
    if (day < 0 || day >= Registration::Days)
        return;
    emit m_program.currentDayChanging(day);
    m_program.registration().currentDay = day;
    m_program.recalculateAll();
}

QString MealEditor::currentMealName() const
{
    const Registration& reg = m_program.registration();
    if (reg.wholeDay)
        return MealNames::wholeDay(m_program.language());
    return MealNames::title(m_program.language(), reg.currentMeal, m_program.settings().longBreakfastName);
}
