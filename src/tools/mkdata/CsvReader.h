#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The readable sources in data/ are UTF-8 CSV files as RFC 4180 describes
// them: comma-separated (or another separator a source names), a field wrapped in double quotes when it holds
// a comma, a quote or a line break, a quote inside such a field doubled. Line ends may be LF or CR LF.
namespace Csv
{

struct Table {
    QStringList header;
    std::vector<QStringList> rows;
    std::vector<int> lineNumbers; // the line of the file each row starts on (header = line 1)
};

// Parses a whole file. Every row must have as many fields as the header;
// anything else (a stray quote, an unclosed quoted field, a short or long
// row, bytes that are not UTF-8) gives nothing and a message in `error`
// naming the line. A byte-order mark is skipped; a last line end is optional.
std::optional<Table> parse(const QByteArray& utf8, QString& error, QChar separator = u',');

// The same for a file; the message then starts with the file's path.
std::optional<Table> readFile(const QString& path, QString& error, QChar separator = u',');

} // namespace Csv
