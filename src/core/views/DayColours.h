#pragma once

#include <QString>
#include <array>

class ViewSource;

// The legend of the chart of all days ("Dagarnas färger"): which colour each
// day has in the bars and which days are summed (marked " *").
namespace DayColours
{

struct Row {
    QString text;
    unsigned rgb = 0;
    bool bold = false;
};

// Row 0 is the heading "DAG-FÄRG"; rows 1-21 are the days that have more
// than 10 kJ registered (empty otherwise).
std::array<Row, 22> rows(const ViewSource& program);

// Clicking a day's row changes whether that day is summed.
void toggleIncluded(ViewSource& program, int row);

} // namespace DayColours
