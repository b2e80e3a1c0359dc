#include "text/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace NumberFormat
{

namespace
{

// The digits of n / 10^decimals with `point` as the decimal sign, written into
// the end of `buf`; returns where they start. Statistics files write millions
// of numbers: this is what keeps them fast.
int writeScaledDigits(char16_t (&buf)[40], long long n, int decimals, char16_t point)
{
    int pos = 40;
    unsigned long long u =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    for (int i = 0; i < decimals; ++i) {
        buf[--pos] = char16_t(u'0' + u % 10);
        u /= 10;
    }
    if (decimals > 0)
        buf[--pos] = point;
    do {
        buf[--pos] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (n < 0)
        buf[--pos] = u'-'; // never for a value that rounds to zero: no "-0.0"
    return pos;
}

QString scaledDigits(long long n, int decimals, char16_t point)
{
    char16_t buf[40];
    const int pos = writeScaledDigits(buf, n, decimals, point);
    return QString(reinterpret_cast<const QChar*>(buf + pos), 40 - pos);
}

QString format(double value, int decimals, char16_t point)
{
    if (!std::isfinite(value))
        value = 0.0;
    // Round half away from zero first, so that 0.125 with 2 decimals gives 0.13
    // as a user would compute it, not the binary neighbour's 0.12.
    static constexpr double powers[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const bool tabled = decimals >= 0 && decimals < 10;
    const double scale = tabled ? powers[decimals] : std::pow(10.0, decimals);
    const double scaled = std::round(value * scale + (value >= 0 ? 1e-9 : -1e-9));
    // Below 2^53 the scaled value is an exact integer.
    if (tabled && std::fabs(scaled) < 9.0e15)
        return scaledDigits(static_cast<long long>(scaled), decimals, point);
    QString s = QString::number(scaled / scale, 'f', std::max(decimals, 0));
    if (s.startsWith(u'-') && s.count(u'0') == s.size() - 1 - (decimals > 0 ? 1 : 0))
        s.remove(0, 1); // no "-0.0"
    if (point != u'.')
        s.replace(u'.', QChar(point));
    return s;
}

} // namespace

QString fixed(double value, int decimals)
{
    return format(value, decimals, u'.');
}

QString fixedComma(double value, int decimals)
{
    return format(value, decimals, u',');
}

void appendFixedComma(QString& out, double value, int decimals)
{
    if (std::isfinite(value) && decimals >= 0 && decimals < 10) {
        static constexpr double powers[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
        const double scaled = std::round(value * powers[decimals] + (value >= 0 ? 1e-9 : -1e-9));
        if (std::fabs(scaled) < 9.0e15) {
            char16_t buf[40];
            const int pos = writeScaledDigits(buf, static_cast<long long>(scaled), decimals, u',');
            out.append(reinterpret_cast<const QChar*>(buf + pos), 40 - pos);
            return;
        }
    }
    out += format(value, decimals, u',');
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
