#pragma once

#include <QString>

// Reads every number the user types and every number read back from a text
// field or a grid cell: leading blanks are removed, the first "," counts as a
// decimal point, and anything that is not entirely a number gives 0
// ("12,5" -> 12.5, " 7" -> 7, "12 g" -> 0, "" -> 0, "1,2,3" -> 0).
double ParseLenientNumber(const QString& text);

// The same reader, telling whether the text was a number at all.
bool ReadLenientNumber(const QString& text, double& value);
