#include "TextFiles.h"

#include "ColumnMapping.h"
#include "CsvReader.h"
#include "RowConversion.h"
#include "catalogue/Nutrients.h"
#include "text/Cp1252.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace TextFiles
{
namespace
{

// (character, its DOS code page 437 byte): the nine letters ConvertOemText knows.
constexpr std::array<std::pair<char16_t, unsigned char>, 9> OemLetters = {{
    {u'Ä', 0x8E},
    {u'Å', 0x8F},
    {u'Ö', 0x99},
    {u'ä', 0x84},
    {u'å', 0x86},
    {u'ö', 0x94},
    {u'°', 0xF8},
    {u'è', 0x8A},
    {u'é', 0x82},
}};

std::optional<QStringList> utf8Lines(const QByteArray& bytes, QString& error)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        error = u"the file is not UTF-8 text"_s;
        return std::nullopt;
    }
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the end of the last line
    for (QString& l : lines) {
        if (l.endsWith(u'\r'))
            l.chop(1);
    }
    return lines;
}

QByteArray withCrLf(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

} // namespace

std::optional<QByteArray> encodeOem(const QString& text, QString& error)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        bool done = false;
        for (const auto& [letter, oem] : OemLetters) {
            if (c.unicode() == letter) {
                out += char(oem);
                done = true;
                break;
            }
        }
        if (done)
            continue;
        const QByteArray b = Cp1252::encode(QString(c));
        const auto byte = static_cast<unsigned char>(b.at(0));
        const bool unencodable = byte == '?' && c != u'?';
        bool readBackAsOther = false;
        for (const auto& pair : OemLetters)
            readBackAsOther = readBackAsOther || pair.second == byte;
        if (unencodable || readBackAsOther) {
            error = u"the character \"%1\" (U+%2) cannot be written to a code page 437 file"_s.arg(c).arg(
                uint(c.unicode()), 4, 16, QLatin1Char('0'));
            return std::nullopt;
        }
        out += b;
    }
    return out;
}

std::optional<QByteArray> nutrientNames(const QByteArray& utf8Source, QString& error)
{
    const std::optional<QStringList> lines = utf8Lines(utf8Source, error);
    if (!lines)
        return std::nullopt;
    static const QRegularExpression format(u"^([0-9]{2}) ([^ ,]{1,12}) ([^ ,]{1,2}),([0-9])$"_s);
    std::array<int, Nutrient::Count> lineOf{};
    QList<QByteArray> out;
    for (int i = 0; i < int(lines->size()); ++i) {
        const QString& line = lines->at(i);
        const int lineNo = i + 1;
        if (line.trimmed().isEmpty())
            continue;
        if (!line.startsWith(u'*')) {
            const QRegularExpressionMatch m = format.match(line);
            if (!m.hasMatch()) {
                error = u"line %1: \"%2\" is not of the form \"NN name unit,D\" (name at most 12 characters, "
                        "unit at most 2)"_s.arg(lineNo)
                            .arg(line);
                return std::nullopt;
            }
            const int number = m.captured(1).toInt();
            if (number < Nutrient::FirstNumber || number > Nutrient::LastNumber) {
                error = u"line %1: nutrient number %2 is outside %3-%4"_s.arg(lineNo)
                            .arg(number)
                            .arg(Nutrient::FirstNumber)
                            .arg(Nutrient::LastNumber);
                return std::nullopt;
            }
            int& seen = lineOf[std::size_t(Nutrient::indexOfNumber(number))];
            if (seen != 0) {
                error =
                    u"line %1: nutrient %2 was already named on line %3"_s.arg(lineNo).arg(number).arg(seen);
                return std::nullopt;
            }
            seen = lineNo;
        }
        QString encodeError;
        const std::optional<QByteArray> bytes = encodeOem(line, encodeError);
        if (!bytes) {
            error = u"line %1: %2"_s.arg(lineNo).arg(encodeError);
            return std::nullopt;
        }
        out.append(*bytes);
    }
    QStringList missing;
    for (int i = 0; i < Nutrient::Count; ++i) {
        if (lineOf[std::size_t(i)] == 0)
            missing.append(QString::number(Nutrient::numberOfIndex(i)));
    }
    if (!missing.isEmpty()) {
        error = u"no name for nutrient %1"_s.arg(missing.join(u", "_s));
        return std::nullopt;
    }
    return withCrLf(out);
}

std::optional<QByteArray> nutrientSelection(const QByteArray& utf8Source, QString& error)
{
    const std::optional<QStringList> lines = utf8Lines(utf8Source, error);
    if (!lines)
        return std::nullopt;
    static const QRegularExpression format(u"^[0-9]{2}$"_s);
    QList<QByteArray> out;
    int previous = 0;
    for (int i = 0; i < int(lines->size()); ++i) {
        const QString line = lines->at(i).trimmed();
        if (line.isEmpty())
            continue;
        const int number = format.match(line).hasMatch() ? line.toInt() : 0;
        if (number < Nutrient::FirstNumber || number > Nutrient::LastNumber) {
            error = u"line %1: \"%2\" is not a nutrient number %3-%4"_s.arg(i + 1)
                        .arg(line)
                        .arg(Nutrient::FirstNumber)
                        .arg(Nutrient::LastNumber);
            return std::nullopt;
        }
        if (number <= previous) {
            error =
                u"line %1: %2 does not follow %3 in ascending order"_s.arg(i + 1).arg(number).arg(previous);
            return std::nullopt;
        }
        previous = number;
        out.append(QByteArray::number(number));
    }
    return withCrLf(out);
}

std::optional<QByteArray> plainText(const QByteArray& utf8Source, QString& error)
{
    const std::optional<QStringList> lines = utf8Lines(utf8Source, error);
    if (!lines)
        return std::nullopt;
    QList<QByteArray> out;
    for (int i = 0; i < int(lines->size()); ++i) {
        const QString& line = lines->at(i);
        const QByteArray bytes = Cp1252::encode(line);
        if (Cp1252::decode(bytes) != line) {
            error = u"line %1: a character that Windows-1252 cannot hold"_s.arg(i + 1);
            return std::nullopt;
        }
        out.append(bytes);
    }
    return withCrLf(out);
}

std::optional<QByteArray> webPage(const QByteArray& utf8Source, QString& error)
{
    const std::optional<QStringList> lines = utf8Lines(utf8Source, error);
    if (!lines)
        return std::nullopt;
    static const QRegularExpression charset(u"<meta\\s+charset=\"?utf-8\"?"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    if (!charset.match(lines->join(u'\n')).hasMatch()) {
        error = u"the page does not declare <meta charset=\"utf-8\">"_s;
        return std::nullopt;
    }
    QList<QByteArray> out;
    for (const QString& line : *lines)
        out.append(line.toUtf8());
    return withCrLf(out);
}

std::optional<QByteArray> activityTable(const QByteArray& utf8Csv, QString& error)
{
    namespace A = ColumnMapping::Activity;
    const std::optional<Csv::Table> table = Csv::parse(utf8Csv, error, u';');
    if (!table)
        return std::nullopt;
    const std::optional<QHash<QString, int>> at =
        ColumnMapping::indexHeader(table->header, A::expectedHeader(), error);
    if (!at)
        return std::nullopt;
    QList<QByteArray> out;
    for (std::size_t r = 0; r < table->rows.size(); ++r) {
        const QStringList& cells = table->rows[r];
        const int line = table->lineNumbers[r];
        const QString group = cells.at(at->value(A::Group)).trimmed();
        const QString name = cells.at(at->value(A::Name)).trimmed();
        const QString factor = cells.at(at->value(A::Factor)).trimmed();
        if (name.size() <= 2) {
            error = u"line %1: the activity name \"%2\" is too short"_s.arg(line).arg(name);
            return std::nullopt;
        }
        QString cellError;
        const std::optional<QVariant> value = RowConversion::numberCell(factor, cellError);
        if (!value || value->isNull()) {
            error = u"line %1, column factor: %2"_s.arg(line).arg(value ? u"empty"_s : cellError);
            return std::nullopt;
        }
        const QString text = u"0;"_s + group + u';' + name + u';' + factor + u';';
        const QByteArray bytes = Cp1252::encode(text);
        if (Cp1252::decode(bytes) != text) {
            error = u"line %1: a character that Windows-1252 cannot hold"_s.arg(line);
            return std::nullopt;
        }
        out.append(bytes);
    }
    return withCrLf(out);
}

} // namespace TextFiles
