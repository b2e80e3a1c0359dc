#pragma once

#include <QByteArray>
#include <QString>

// DOS-era text files (code page 437) hold the Swedish letters and a few
// accented ones at other byte values than Windows-1252. ConvertOemText maps
// exactly those nine bytes and keeps every other byte as it is.
QByteArray ConvertOemText(const QByteArray& oemBytes);

// The same conversion on text that was decoded as Windows-1252.
QString ConvertOemText(const QString& text);
