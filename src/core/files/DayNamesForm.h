#pragma once

#include "registration/Registration.h"

#include <QString>
#include <array>

class Dialogs;
struct LanguageState;

// The inputs of the day-names window "Dagsnamn för utskrift": a grid of two
// columns ("Dag nr", "Nytt namn") with a title row and one row per day.
class DayNamesForm
{
public:
    static constexpr int Rows = Registration::Days + 1;
    static constexpr int Columns = 2;

    static QString caption() { return QStringLiteral("Dagsnamn för utskrift"); }
    static QString note()
    {
        return QStringLiteral("Nedan anger du namn på dagarna. Namnen används endast i utksrifter.");
    }

    DayNamesForm();

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);

    // "Namnge dagar": "Dag 1" ... "Dag 21" and the current names.
    void fill(const Registration& registration);
    // OK: the names taken into the registration (an empty cell gives the
    // default name), `confirmed` set (the program keeps it for every later
    // registration of the run), "Nya dagsnamn klara" shown.
    void confirm(Registration& registration, bool& confirmed, Dialogs& dialogs,
                 const LanguageState& language);

private:
    std::array<std::array<QString, Columns>, Rows> m_cells;
};
