#include "files/DayNamesForm.h"

#include "base/Dialogs.h"
#include "lang/LanguageText.h"

using namespace Qt::StringLiterals;

DayNamesForm::DayNamesForm()
{
    m_cells[0][0] = u"Dag nr"_s;
    m_cells[0][1] = u"Nytt namn"_s;
}

QString DayNamesForm::cell(int column, int row) const
{
    if (column < 0 || column >= Columns || row < 0 || row >= Rows)
        return {};
    return m_cells[std::size_t(row)][std::size_t(column)];
}

void DayNamesForm::setCell(int column, int row, const QString& text)
{
    if (column < 0 || column >= Columns || row < 0 || row >= Rows)
        return;
    m_cells[std::size_t(row)][std::size_t(column)] = text;
}

void DayNamesForm::fill(const Registration& registration)
{
    for (int n = 1; n < Rows; ++n) {
        m_cells[std::size_t(n)][0] = u"Dag %1"_s.arg(n);
        m_cells[std::size_t(n)][1] = registration.dayNames[std::size_t(n - 1)];
    }
}

void DayNamesForm::confirm(Registration& reg, bool& confirmed, Dialogs& dialogs,
                           const LanguageState& language)
{
    confirmed = true;
    for (int n = 1; n < Rows; ++n) {
        const QString& text = m_cells[std::size_t(n)][1];
        reg.dayNames[std::size_t(n - 1)] = text.isEmpty() ? u"Dag %1"_s.arg(n) : text;
    }
    dialogs.message(languageText(language, u"Nya dagsnamn klara"_s));
}
