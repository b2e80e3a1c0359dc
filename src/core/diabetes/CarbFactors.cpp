#include "diabetes/CarbFactors.h"

#include "diabetes/DoseText.h"
#include "text/LenientNumber.h"

namespace CarbFactors
{

void fillDown(Texts& texts, int row)
{
    if (row < 1 || row > Hours)
        return;
    for (int r = row + 1; r <= Hours; ++r)
        texts[std::size_t(r)] = texts[std::size_t(row)];
}

ByQuarter byQuarter(const Texts& texts)
{
    ByQuarter q{};
    for (int h = 0; h < Hours; ++h) {
        const float f = float(ParseLenientNumber(texts[std::size_t(h + 1)]));
        for (int k = 0; k < 4; ++k)
            q[std::size_t(4 * h + k)] = f;
    }
    return q;
}

QString rule500(const QString& numeratorText, const QString& dailyDoseText, const QString& previous)
{
    const double n = ParseLenientNumber(numeratorText);
    const double d = ParseLenientNumber(dailyDoseText);
    if (!(d > 1))
        return previous;
    if (!(n > 0))
        return notComputed();
    return DoseText::oneDecimalThreeDigits(n / d);
}

} // namespace CarbFactors
