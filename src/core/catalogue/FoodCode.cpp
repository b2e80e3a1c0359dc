#include "catalogue/FoodCode.h"

namespace FoodCode
{

QString nationalCodeFromNumber(int number)
{
    if (number < 1)
        return {};
    QString code = QString::number(number);
    if (code.size() > 1)
        code.insert(1, QLatin1Char('_'));
    return code;
}

} // namespace FoodCode
