#include "catalogue/NumberCell.h"

#include "text/LenientNumber.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace NumberCell
{

Result read(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {QVariant(), QString()};
    double v = 0;
    if (!ReadLenientNumber(t, v) || !std::isfinite(v))
        return {QVariant(), u"\"%1\" är inget tal"_s.arg(text)};
    if (v < 0)
        return {QVariant(), u"%1 är negativt; en mängd kan inte vara mindre än 0"_s.arg(t)};
    return {QVariant(v), QString()};
}

QString located(const QString& where, const QString& error)
{
    return u"%1: %2."_s.arg(where, error);
}

} // namespace NumberCell
