#pragma once

#include "files/RegistrationFileState.h"

#include <QString>
#include <vector>

// The blood-glucose readings of one day as the glucose grid holds them
// (time and value typed per row), turned into points of the day curve.
namespace GlucoseReadings
{

// A typed time of day h.mm as hours: leading blanks removed, the first ","
// (or, without one, the first ":") read as the point; the two digits after
// it are minutes, so 7.30, 7,30 and 7:30 give 7.5, 7 gives 7.0 and 7.5
// (7:50) gives 7.83. False for a text that is not a time of day: not a
// number, negative, hours above 23 or minutes above 59 ("25:70").
bool clockHours(const QString& text, double& hours);

struct Point {
    double time = 0;  // hours
    double value = 0; // mmol/l
    int row = 0;      // grid row 1-20 it came from
};

// The points of one day, in time order. A row counts when its value cell is
// not empty. Rows are read in grid order; a reading at midnight (time 0)
// ends the curve there. A row whose time is not a time of day, or whose
// value is not a positive number ("6.2 mmol"), cannot be placed and is left
// out of the curve (its texts stay in the grid and the file). Rows typed out
// of time order are drawn at their own times.
std::vector<Point> points(const RegistrationFileState::DayCurve& rows);

} // namespace GlucoseReadings
