#include "catalogue/FoodListLine.h"

namespace FoodListLine
{

QString make(const QString& name, const QString& code, const QString& portion, const QString& unit)
{
    QString line;
    line.reserve(name.size() + code.size() + portion.size() + unit.size() + 3);
    line += name;
    line += u'{';
    line += code;
    line += u'}';
    line += portion;
    line += u'@';
    line += unit;
    return line;
}

QString codeOf(const QString& line)
{
    const qsizetype open = line.indexOf(u'{');
    if (open < 0)
        return {};
    const qsizetype close = line.indexOf(u'}');
    if (close <= open)
        return {};
    return line.mid(open + 1, close - open - 1);
}

bool hasCode(const QString& line)
{
    const qsizetype open = line.indexOf(u'{');
    return open >= 0 && line.indexOf(u'}') > open;
}

} // namespace FoodListLine
