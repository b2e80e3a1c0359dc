#include "text/TextFile.h"

#include "text/Cp1252.h"

#include <QFile>
#include <QSaveFile>

namespace TextFile
{

std::optional<QByteArray> readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (f.size() > MaxReadBytes)
        return std::nullopt;
    // readAll takes the file's size; read(MaxReadBytes) would set aside the
    // whole limit for every small file.
    return f.readAll();
}

QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    while (start < n) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool last = end < 0;
        if (last)
            end = n;
        qsizetype stop = end;
        if (stop > start && bytes[stop - 1] == '\r')
            --stop;
        lines.append(bytes.mid(start, stop - start));
        start = end + 1;
    }
    return lines;
}

std::optional<QStringList> readLines(const QString& path)
{
    const std::optional<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    QStringList lines;
    const QList<QByteArray> raw = splitLines(*bytes);
    lines.reserve(raw.size());
    for (const QByteArray& line : raw)
        lines.append(Cp1252::decode(line));
    return lines;
}

std::optional<QString> readFirstLine(const QString& path)
{
    const std::optional<QStringList> lines = readLines(path);
    if (!lines || lines->isEmpty())
        return std::nullopt;
    return lines->first();
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile f(path);
    const auto fail = [&] {
        if (error)
            *error = f.errorString();
        return false;
    };
    // Unbuffered, so that a short write (a full disk, a size limit) shows in
    // the count written: through the buffer it went unnoticed and a cut
    // file was committed over the old one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail();
    if (f.write(bytes) != bytes.size()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit())
        return fail();
    return true;
}

bool writeLines(const QString& path, const QStringList& lines, QString* error)
{
    qsizetype total = 0;
    for (const QString& line : lines)
        total += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(total);
    for (const QString& line : lines) {
        Cp1252::appendEncoded(bytes, line);
        bytes += "\r\n";
    }
    return writeBytes(path, bytes, error);
}

} // namespace TextFile
