#include "diabetes/DoseText.h"

#include "text/NumberFormat.h"

#include <cmath>

namespace DoseText
{

QString oneDecimalThreeDigits(double value)
{
    if (!std::isfinite(value))
        return QString();
    if (std::fabs(value) < 99.95)
        return NumberFormat::fixed(value, 1);
    // The digits beyond the third significant one are dropped by rounding.
    const int integerDigits = int(std::floor(std::log10(std::fabs(value)))) + 1;
    const double unit = std::pow(10.0, integerDigits - 3);
    const double rounded = std::round(value / unit) * unit;
    return NumberFormat::fixed(rounded, 1);
}

} // namespace DoseText
