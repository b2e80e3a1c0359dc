#pragma once

#include <QString>

// A text field of a semicolon-separated file ("statistik.skv", the diet
// survey and its compilation, the survey's long table) that a researcher
// opens in a spreadsheet. Day names, food names, person IDs, text rows and
// file names are the user's own texts: a ";" in one of them would shift every
// later column, a line break would split the line, and a text starting with
// "=", "+", "-", "@", a tab or a carriage return would be run as a formula.
// The file stays unquoted (statistics programs read it as it is), so such a
// text is changed instead: every ";" becomes ",", a line break a blank, and
// such a leading character gets an apostrophe before it, which spreadsheets
// read as "this is text". A plain negative number is left as it is.
// Nothing else changes, so a field without these characters is written as typed.
namespace SkvField
{

QString text(const QString& field);

// A field as the program reads back a file it wrote: the apostrophe that
// `text` put before a formula start is taken away again, so that an ID
// "=2+3" comes back as typed.
QString read(const QString& field);

} // namespace SkvField
