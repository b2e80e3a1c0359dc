#include "CsvReader.h"

#include <QFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace Csv
{
namespace
{

// Splits the decoded text into records of fields. Kept apart from the column
// count check so that the message can tell which of the two went wrong.
struct Record {
    QStringList fields;
    int line = 0;
};

std::optional<std::vector<Record>> splitRecords(const QString& text, QChar separator, QString& error)
{
    std::vector<Record> records;
    Record current;
    QString field;
    int line = 1;
    current.line = line;
    bool inQuotes = false;
    bool fieldWasQuoted = false;
    bool recordHasContent = false;
    const qsizetype n = text.size();

    auto endField = [&] {
        current.fields.append(field);
        field.clear();
        fieldWasQuoted = false;
    };
    auto endRecord = [&] {
        endField();
        records.push_back(current);
        current = Record();
        recordHasContent = false;
    };

    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    inQuotes = false;
                    // After the closing quote only a separator or a line end may follow.
                    const QChar next = i + 1 < n ? text[i + 1] : QChar(u'\n');
                    if (next != separator && next != u'\n' && next != u'\r') {
                        error = u"line %1: text after the closing quote of a field"_s.arg(line);
                        return std::nullopt;
                    }
                }
            } else {
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == u'"') {
            if (!field.isEmpty() || fieldWasQuoted) {
                error = u"line %1: a quote inside a field that does not start with one"_s.arg(line);
                return std::nullopt;
            }
            inQuotes = true;
            fieldWasQuoted = true;
            recordHasContent = true;
        } else if (c == separator) {
            endField();
            recordHasContent = true;
        } else if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
            continue; // the LF that follows ends the record
        } else if (c == u'\n') {
            if (recordHasContent || !field.isEmpty())
                endRecord();
            ++line;
            current.line = line;
        } else {
            field += c;
            recordHasContent = true;
        }
    }
    if (inQuotes) {
        error = u"line %1: a quoted field is not closed before the end of the file"_s.arg(current.line);
        return std::nullopt;
    }
    if (recordHasContent || !field.isEmpty())
        endRecord();
    return records;
}

} // namespace

std::optional<Table> parse(const QByteArray& utf8, QString& error, QChar separator)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(utf8);
    if (decoder.hasError()) {
        error = u"the file is not UTF-8 text"_s;
        return std::nullopt;
    }
    std::optional<std::vector<Record>> records = splitRecords(text, separator, error);
    if (!records)
        return std::nullopt;
    if (records->empty()) {
        error = u"the file is empty (no header line)"_s;
        return std::nullopt;
    }
    Table table;
    table.header = records->front().fields;
    const qsizetype columns = table.header.size();
    table.rows.reserve(records->size() - 1);
    table.lineNumbers.reserve(records->size() - 1);
    for (std::size_t r = 1; r < records->size(); ++r) {
        const Record& rec = (*records)[r];
        if (rec.fields.size() != columns) {
            error = u"line %1: %2 fields where the header has %3"_s.arg(rec.line)
                        .arg(rec.fields.size())
                        .arg(columns);
            return std::nullopt;
        }
        table.rows.push_back(rec.fields);
        table.lineNumbers.push_back(rec.line);
    }
    return table;
}

std::optional<Table> readFile(const QString& path, QString& error, QChar separator)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = u"%1: cannot be read: %2"_s.arg(path, f.errorString());
        return std::nullopt;
    }
    std::optional<Table> table = parse(f.readAll(), error, separator);
    if (!table)
        error = path + u": "_s + error;
    return table;
}

} // namespace Csv
