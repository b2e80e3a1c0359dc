#include "registration/MealGridText.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace MealGridText
{

QString count(const MealRow& row)
{
    const double c = row.count();
    if (row.unitWeight <= 0.01f || c <= 0.01)
        return u"-"_s;
    return QLocale().toString(c, 'f', 1);
}

QString grams(double g)
{
    if (g <= 0.01)
        return u"-"_s;
    return QLocale().toString(g, 'f', g <= 9.9 ? 1 : 0);
}

QString cell(const MealRow& row, int column)
{
    if (!row.inUse())
        return {};
    switch (column) {
    case Name:
        return row.name.toString();
    case Count:
        return count(row);
    case Unit:
        return row.unit.toString();
    case Grams:
        return grams(row.grams);
    case Time:
        return row.timeText.toString();
    default:
        return {};
    }
}

QString header(int column)
{
    static const std::array<const char16_t*, ColumnCount> h = {u"Livsmedel", u"Antal", u"Enhet", u"Gram",
                                                               u"klockan"};
    return column >= 0 && column < ColumnCount ? QString::fromUtf16(h[std::size_t(column)]) : QString();
}

} // namespace MealGridText
