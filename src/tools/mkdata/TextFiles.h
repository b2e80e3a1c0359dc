#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The shipped text files, converted from readable UTF-8 sources in data/text
// to the bytes the program reads: Windows-1252 with CR LF line ends, and for
// "nvnamn.txt" the DOS code page 437 of the files the program grew up with.
// Each conversion checks the file's format first, because a broken nutrient
// name file stops the program at start-up.
namespace TextFiles
{

// Code page 437 as the program reads it: ConvertOemText maps only the nine
// letters Ä Å Ö ä å ö ° è é from their DOS bytes, and takes every other byte
// as Windows-1252. So those nine are written as DOS bytes and everything else
// as Windows-1252. A character that Windows-1252 lacks, or whose
// Windows-1252 byte is one of the nine DOS bytes (ø would come back as °),
// cannot be written: nothing, with the offending character in `error`.
std::optional<QByteArray> encodeOem(const QString& text, QString& error);

// "nvnamn.txt": comment lines start with "*"; every other line is
// "NN name unit,D" (two-digit nutrient number 15-86, a short name of at most
// 12 characters without blanks, a unit of 1-2 characters, one digit of
// display decimals), and each of the 72 nutrients appears exactly once.
// Blank lines are dropped.
std::optional<QByteArray> nutrientNames(const QByteArray& utf8Source, QString& error);

// "nvval.txt": one nutrient number 15-86 per line, in ascending order.
std::optional<QByteArray> nutrientSelection(const QByteArray& utf8Source, QString& error);

// Any other text file ("velkora.cfg"): the same lines in Windows-1252.
std::optional<QByteArray> plainText(const QByteArray& utf8Source, QString& error);

// A page of the user manual ("handbok.html"): shipped as the UTF-8 it is
// written in, with CR LF line ends. The page must say so itself
// (<meta charset="utf-8">), since a browser opening a local file has nothing
// else to go by.
std::optional<QByteArray> webPage(const QByteArray& utf8Source, QString& error);

// "aktiv.txt" from the activity source (UTF-8, ";"-separated, header
// group;name;factor;compendium_code): one line "0;group;name;factor;" per
// activity in Windows-1252. Every name must be longer than two characters
// (shorter ones the program skips) and the factor a plain number.
std::optional<QByteArray> activityTable(const QByteArray& utf8Csv, QString& error);

} // namespace TextFiles
