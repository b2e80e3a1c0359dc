#include "registration/MealEditor.h"

#include "base/Dialogs.h"
#include "lang/LanguageText.h"
#include "lang/MealNames.h"
#include "registration/FoodLookup.h"
#include "registration/MealGridText.h"
#include "registration/Registration.h"
#include "registration/TimeSlot.h"
#include "registration/UnitWeightList.h"
#include "settings/StartupSettings.h"
#include "tables/TableStore.h"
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
    Registration& reg = registration();
    const bool enter = key == CommitKey::Enter;
    reg.currentRow = row;
    reg.currentColumn = column;
    const bool fixedColumn = column == MealGridText::Name || column == MealGridText::Unit;
    if (validRow(row) && (edited || fixedColumn)) {
        switch (column) {
        case MealGridText::Name:
        case MealGridText::Unit:
            m_host.dialogs.message(languageText(m_host.language, u"Du kan inte ändra i denna kolumn"_s));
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
            m_host.refreshMealGrid();
            break;
        default:
            break;
        }
    }
    m_host.recalculateAll();
    if (enter) {
        reg.currentColumn = MealGridText::Time;
        m_host.focusSearch();
    }
}

void MealEditor::plus()
{
    Registration& reg = registration();
    if (validRow(reg.currentRow)) {
        MealRow& r = reg.editCurrent(reg.currentRow);
        const float step = r.unitWeight >= 0.5f ? r.unitWeight * 0.1f : 10.0f;
        r.grams += step;
        reg.modified = true;
    }
    m_host.recalculateAll();
    m_host.focusSearch();
}

void MealEditor::minus()
{
    Registration& reg = registration();
    if (validRow(reg.currentRow)) {
        const MealRow& r = reg.current(reg.currentRow);
        const float step = r.unitWeight >= 0.5f ? r.unitWeight * 0.1f : 10.0f;
        if (step >= r.grams) {
            if (m_host.dialogs.askYesNo(u"Vill du ta bort denna rad?"_s) == Dialogs::Answer::Yes)
                deleteRow(reg.currentRow);
        } else {
            reg.editCurrent(reg.currentRow).grams -= step;
        }
        reg.modified = true;
    }
    m_host.recalculateAll();
    m_host.focusSearch();
}

void MealEditor::deleteRow(int row)
{
    Registration& reg = registration();
    reg.takeUndoCopy();
    reg.deleteRow(row);
    reg.modified = true;
}

void MealEditor::deleteCurrentRow()
{
    Registration& reg = registration();
    if (validRow(reg.currentRow))
        deleteRow(reg.currentRow);
    m_host.recalculateAll();
    m_host.focusSearch();
}

QString MealEditor::textRowTooLongMessage()
{
    return u"En textrad får vara högst %1 tecken lång. Korta texten och försök igen."_s.arg(MaxTextRowLength);
}

void MealEditor::copyMeal()
{
    m_clipboards.copyMeal(registration());
    m_host.dialogs.message(
        languageText(m_host.language, u"Måltiden är nu lagrad och kan klistras in i en annan måltid."_s));
}

void MealEditor::pasteMeal()
{
    Registration& reg = registration();
    if (!m_clipboards.mealFilled()) {
        m_host.dialogs.message(languageText(m_host.language, u"Ingen måltid finns att kopiera"_s));
        return;
    }
    if (m_clipboards.mealRows() > 0 && reg.mealFull()) {
        m_host.dialogs.message(mealFullMessage());
        return;
    }
    reg.takeUndoCopy();
    const int leftOut = m_clipboards.pasteMeal(reg);
    reg.modified = true;
    m_host.recalculateAll();
    if (leftOut > 0)
        m_host.dialogs.message(
            u"Måltiden fick inte plats: %1 rader klistrades inte in, eftersom en måltid rymmer högst 199 rader."_s
                .arg(leftOut));
}

void MealEditor::copyDay()
{
    m_clipboards.copyDay(registration());
    m_host.dialogs.message(
        languageText(m_host.language, u"Dagen är nu lagrad och kan klistras in i en annan dag."_s));
}

void MealEditor::pasteDay()
{
    Registration& reg = registration();
    if (!m_clipboards.dayFilled()) {
        m_host.dialogs.message(u"Ingen dag finns att klistra in"_s);
        return;
    }
    const QString question = u"Hela dag %1 kommer nu att ersättas, är det ok?"_s.arg(reg.currentDay + 1);
    if (m_host.dialogs.askYesNo(question) == Dialogs::Answer::No)
        return;
    m_clipboards.pasteDay(reg);
    reg.modified = true;
    m_host.recalculateAll();
}

void MealEditor::undo()
{
    registration().exchangeWithUndoCopy();
    m_host.recalculateAll();
}

bool MealEditor::addTypedCode(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QString code = FoodLookup::normaliseTypedCode(text);
    const std::optional<FoundFood> found = FoodLookup::find(m_host.tables, FoodLookup::typedOrder(), code);
    if (!found)
        return false;
    Registration& reg = registration();
    const int row = reg.firstFreeRow();
    if (row == Registration::NoRow) {
        m_host.dialogs.message(mealFullMessage());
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
    m_host.refreshMealGrid();
    m_host.focusGrid(row, MealGridText::Grams);
    return true;
}

bool MealEditor::addTextRow(const QString& text)
{
    Registration& reg = registration();
    if (text.size() > MaxTextRowLength) {
        m_host.dialogs.message(textRowTooLongMessage());
        return false;
    }
    const int row = reg.firstFreeRow();
    if (row == Registration::NoRow) {
        m_host.dialogs.message(mealFullMessage());
        return false;
    }
    MealRow r;
    r.code.set(text);
    r.name.set(text);
    reg.inheritTimeFromAbove(row, r);
    reg.editCurrent(row) = r;
    reg.modified = true;
    m_host.recalculateAll();
    return true;
}

QStringList MealEditor::unitWeightLines(int row) const
{
    if (!validRow(row))
        return {};
    return UnitWeightList::lines(registration().current(row), m_host.settings.languageNumber() == 3);
}

bool MealEditor::chooseUnit(const QString& line)
{
    const Registration& reg = registration();
    if (!validRow(reg.currentRow))
        return false;
    return applyUnit(
        UnitWeightList::choose(reg.current(reg.currentRow), m_host.settings.languageNumber() == 3, line));
}

bool MealEditor::chooseUnitLine(int line)
{
    const Registration& reg = registration();
    if (!validRow(reg.currentRow))
        return false;
    return applyUnit(
        UnitWeightList::choose(reg.current(reg.currentRow), m_host.settings.languageNumber() == 3, line));
}

bool MealEditor::applyUnit(const std::optional<UnitWeightList::Choice>& c)
{
    if (!c)
        return false;
    Registration& reg = registration();
    MealRow& r = reg.editCurrent(reg.currentRow);
    r.unit.set(c->unit);
    r.unitWeight = float(c->weight);
    r.grams = float(c->weight);
    reg.modified = true;
    m_host.recalculateAll();
    reg.currentColumn = MealGridText::Count;
    m_host.focusGrid(reg.currentRow, MealGridText::Count);
    return true;
}

void MealEditor::selectMeal(int meal)
{
    if (meal < 0 || meal >= Registration::Meals)
        return;
    registration().currentMeal = meal;
    m_host.recalculateAll();
}

void MealEditor::selectDay(int day)
{
    if (day < 0 || day >= Registration::Days)
        return;
    m_host.dayChanging(day);
    registration().currentDay = day;
    m_host.recalculateAll();
}

QString MealEditor::currentMealName() const
{
    const Registration& reg = registration();
    if (reg.wholeDay)
        return MealNames::wholeDay(m_host.language);
    return MealNames::title(m_host.language, reg.currentMeal, m_host.settings.longBreakfastName);
}
