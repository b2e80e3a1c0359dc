#pragma once

#include <QString>

// A text field of a semicolon-separated file ("statistik.skv") that a
// researcher opens in a spreadsheet. Day names, food names, text rows and file
// names are the user's own texts: a ";" in one of them would shift every later
// column, and a text starting with "=", "+", "-", "@", a tab or a carriage
// return would be run as a formula. The file stays unquoted (statistics
// programs read it as it is), so such a text is changed instead: every ";"
// becomes ",", and such a leading character gets an apostrophe before it,
// which spreadsheets read as "this is text". A plain negative number is left
// as it is.
// Nothing else changes, so a field without these characters is written as typed.
namespace SkvField
{

QString text(const QString& field);

} // namespace SkvField
