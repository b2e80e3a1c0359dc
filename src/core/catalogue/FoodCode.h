#pragma once

#include <QString>

// Food codes of the national table. The agency numbers its foods 1, 2, ...;
// the table's `Kod` is that number with a "_" after its first digit, the same
// rule the program applies to a code typed into the search box, so a typed
// 553 finds the food stored as "5_53" and a typed 6 the food stored as "6_".
namespace FoodCode
{

// "553" -> "5_53", "12" -> "1_2", "1" -> "1_". Numbers below 1 are no food
// number (and "0" would be the empty meal row): they give an empty text.
QString nationalCodeFromNumber(int number);

} // namespace FoodCode
