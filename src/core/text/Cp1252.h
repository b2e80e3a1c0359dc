#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the 8-bit code page of every text file the program reads and
// writes. Decoding never fails: the five unassigned bytes map to the C1
// control characters of the same value, as Windows itself does.
namespace Cp1252
{

QString decode(const QByteArray& bytes);

// Characters that Windows-1252 cannot hold become "?", one byte for each
// (the data tool uses this to find them).
QByteArray encode(const QString& text);
// Appends the encoded text to `out` (no temporary: long files are built
// line by line). This is how files for people are written: a character the
// code page lacks becomes a readable form ("≥" as ">=", "é"-like letters
// such as "č" without their accent), "?" only when there is none.
void appendEncoded(QByteArray& out, QStringView text);

} // namespace Cp1252
