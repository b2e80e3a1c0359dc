#include "text/NumberFormat.h"

#include <cmath>

namespace NumberFormat
{

QString fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0.0;
    // Round half away from zero first, so that 0.125 with 2 decimals gives 0.13
    // as a user would compute it, not the binary neighbour's 0.12.
    // Powers of ten by table: statistics files format millions of numbers.
    static constexpr double powers[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double scale = decimals >= 0 && decimals < 10 ? powers[decimals] : std::pow(10.0, decimals);
    const double r = std::round(value * scale + (value >= 0 ? 1e-9 : -1e-9)) / scale;
    QString s = QString::number(r, 'f', decimals);
    if (s.startsWith(u'-') && s.count(u'0') == s.size() - 1 - (decimals > 0 ? 1 : 0))
        s.remove(0, 1); // no "-0.0"
    return s;
}

QString fixedComma(double value, int decimals)
{
    QString s = fixed(value, decimals);
    s.replace(u'.', u',');
    return s;
}

QString fixedWidth(double value, int width, int decimals)
{
    return fixed(value, decimals).rightJustified(width, u' ');
}

long long rounded(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<long long>(std::llround(value));
}

} // namespace NumberFormat
