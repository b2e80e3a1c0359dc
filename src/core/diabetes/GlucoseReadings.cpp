#include "diabetes/GlucoseReadings.h"

#include "text/LenientNumber.h"

#include <algorithm>
#include <cmath>

namespace GlucoseReadings
{

bool clockHours(const QString& text, double& hours)
{
    hours = 0;
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    QString t = text.mid(start);
    qsizetype sep = t.indexOf(u',');
    if (sep < 0)
        sep = t.indexOf(u':');
    if (sep >= 0)
        t[sep] = u'.';
    double value = 0;
    if (!ReadLenientNumber(t, value) || !std::isfinite(value) || value < 0 || std::signbit(value))
        return false;
    if (t.contains(u'e', Qt::CaseInsensitive))
        return false; // 7e1 is a number, not a time of day
    const double whole = std::floor(value);
    if (whole > 23)
        return false;
    int minutes = 0;
    const qsizetype point = t.indexOf(u'.');
    if (point >= 0) {
        for (int i = 1; i <= 2; ++i) {
            const QChar c = point + i < t.size() ? t.at(point + i) : QChar(u'0');
            minutes = minutes * 10 + (c.isDigit() ? c.digitValue() : 0);
        }
    }
    if (minutes > 59)
        return false;
    hours = whole + minutes / 60.0;
    return true;
}

std::vector<Point> points(const RegistrationFileState::DayCurve& rows)
{
    std::vector<Point> out;
    out.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const DayCurveRow& row = rows[r];
        if (row.value.trimmed().isEmpty())
            continue;
        double time = 0;
        if (!clockHours(row.time, time))
            continue;
        if (time <= 0.01)
            break;
        double value = 0;
        if (!ReadLenientNumber(row.value, value) || !(value > 0))
            continue;
        out.push_back({time, value, int(r) + 1});
    }
    std::stable_sort(out.begin(), out.end(), [](const Point& a, const Point& b) { return a.time < b.time; });
    return out;
}

} // namespace GlucoseReadings
