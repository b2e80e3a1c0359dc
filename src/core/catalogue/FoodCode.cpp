#include "catalogue/FoodCode.h"

namespace FoodCode
{

QString nationalCodeFromNumber(int number)
{
    if (number < 1)
        return {};
    QString code = QString::number(number);
    // Also after a single digit: a typed "6" is looked up as "6_".
    code.insert(1, QLatin1Char('_'));
    return code;
}

} // namespace FoodCode
