#pragma once

#include "registration/Registration.h"

#include <QString>
#include <array>

class Program;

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
    // OK: the names taken (an empty cell gives the default name), the
    // confirmed flag set, "Nya dagsnamn klara" shown.
    void confirm(Program& program);

private:
    std::array<std::array<QString, Columns>, Rows> m_cells;
};
