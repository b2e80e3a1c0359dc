#pragma once

#include <QString>

// The quarter-hour slot of a typed time of day h.mm (8.30, 8:30 and 8,30 all
// give 34). Hours above 23 count as 0, minutes of 60 or more add nothing. A
// text that is not a number, or a negative time, gives NoTimeSlot (96).
int TimeSlot(const QString& timeText);
