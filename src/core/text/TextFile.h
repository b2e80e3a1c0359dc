#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The one way the program reads and writes its 8-bit text files: Windows-1252
// with CR LF line ends. Reading accepts LF or CR LF; writing always goes
// through QSaveFile, so either the whole new file or the old one remains.
namespace TextFile
{

// Files larger than this are not read: no list or settings file comes near it.
inline constexpr qint64 MaxReadBytes = 64 * 1024 * 1024;

// The raw bytes of a file, or nothing when it cannot be read.
std::optional<QByteArray> readBytes(const QString& path);

// The lines of a Windows-1252 file, or nothing when it cannot be read.
std::optional<QStringList> readLines(const QString& path);

// Splits bytes into lines (LF or CR LF; a last line without an end counts).
QList<QByteArray> splitLines(const QByteArray& bytes);

// The first line of a file, or nothing when it cannot be read or is empty.
std::optional<QString> readFirstLine(const QString& path);

// Writes each line followed by CR LF, atomically. False when it failed; the
// previous file of that name is then left as it was, and `error` (when
// given) says why.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// Writes bytes atomically.
bool writeBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace TextFile
