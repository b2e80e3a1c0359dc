#include "registration/TimeSlot.h"

#include "registration/MealRow.h"
#include "text/LenientNumber.h"

#include <cmath>

int TimeSlot(const QString& timeText)
{
    QString t = timeText;
    qsizetype start = 0;
    while (start < t.size() && t.at(start) == u' ')
        ++start;
    t = t.mid(start);
    qsizetype sep = t.indexOf(u',');
    if (sep < 0)
        sep = t.indexOf(u':');
    if (sep >= 0)
        t[sep] = u'.';

    double value = 0;
    if (!ReadLenientNumber(t, value) || !std::isfinite(value))
        return NoTimeSlot;
    // A time before midnight does not exist; such input gets no slot rather
    // than a slot outside 0-95.
    if (value < 0 || std::signbit(value))
        return value == 0 ? 0 : NoTimeSlot;

    int hours = value >= 24 ? 0 : int(std::floor(value));
    if (hours > 23)
        hours = 0;
    // The minutes are the two digits written after the point: 8.5 is 8:50.
    int minutes = 0;
    const qsizetype point = t.indexOf(u'.');
    if (point >= 0) {
        for (int i = 1; i <= 2; ++i) {
            const QChar c = point + i < t.size() ? t.at(point + i) : QChar(u'0');
            minutes = minutes * 10 + (c.isDigit() ? c.digitValue() : 0);
        }
    }
    int quarter = 0;
    if (minutes < 60)
        quarter = minutes / 15;
    return hours * 4 + quarter;
}
