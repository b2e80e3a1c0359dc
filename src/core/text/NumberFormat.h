#pragma once

#include <QString>

// Number texts of the program's own files and windows.
namespace NumberFormat
{

// A fixed number of decimals with a point: fixed(12.345, 1) == "12.3".
QString fixed(double value, int decimals);

// The same with a decimal comma, for spreadsheet files and Swedish displays.
QString fixedComma(double value, int decimals);
// fixedComma() appended to `out`, without a temporary text.
void appendFixedComma(QString& out, double value, int decimals);

// Right-aligned in a field of the given width (longer texts are kept whole).
QString fixedWidth(double value, int width, int decimals);

// A whole number rounded half away from zero (12.6 -> 13, -2.5 -> -3).
long long rounded(double value);

} // namespace NumberFormat
