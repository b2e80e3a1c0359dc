#pragma once

#include <QString>

// The hidden companion line of every food-list entry:
//   name + "{" + code + "}" + portion + "@" + unit
// When the user picks an entry, its code is read back from this line, so the
// code is always the text between the first "{" and the first "}".
namespace FoodListLine
{

QString make(const QString& name, const QString& code, const QString& portion, const QString& unit);

// The code inside the braces; empty when the line has none (headings and the
// no-hit line carry no code).
QString codeOf(const QString& line);

// True when the line carries a code between braces, i.e. it stands for a food.
bool hasCode(const QString& line);

} // namespace FoodListLine
