#pragma once

#include <QString>

// Number texts of the diabetes windows.
namespace DoseText
{

// One decimal, but never more than three significant digits: 500 / 60 shows
// 8.3, 6.2 mmol/l shows 6.2, 1234.5 shows 1230.0. Values of 100 and more are
// rounded to three significant digits and written with ".0".
QString oneDecimalThreeDigits(double value);

// The note under every window that shows an insulin dose: each dose is only
// arithmetic on the ratios and factors the user typed.
inline QString calculationNote()
{
    return QStringLiteral("Beräknat från angivna kolhydratkvoter – ersätter inte ordination.");
}

} // namespace DoseText
