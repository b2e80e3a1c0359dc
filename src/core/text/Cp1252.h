#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the 8-bit code page of every text file the program reads and
// writes. Decoding never fails: the five unassigned bytes map to the C1
// control characters of the same value, as Windows itself does.
namespace Cp1252
{

QString decode(const QByteArray& bytes);

// Characters that Windows-1252 cannot hold become "?".
QByteArray encode(const QString& text);
// Appends the encoded text to `out` (no temporary: long files are built
// line by line).
void appendEncoded(QByteArray& out, QStringView text);

} // namespace Cp1252
