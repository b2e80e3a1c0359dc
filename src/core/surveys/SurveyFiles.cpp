#include "surveys/SurveyFiles.h"

#include "catalogue/NutrientList.h"
#include "files/SkvField.h"
#include "files/XlsxWorkbook.h"
#include "surveys/SurveyCompilation.h"
#include "surveys/SurveyTable.h"
#include "text/Cp1252.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"
#include "text/TextFile.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace SurveyFiles
{
namespace
{

constexpr int CompilationLastColumn = 74;

// Columns whose cells are numbers and so get a decimal comma in the file.
bool isSurveyNumberColumn(int column)
{
    if (column == SurveyTable::Grams)
        return true;
    if (column >= SurveyTable::FirstAmount && column < SurveyTable::FirstPer100 + SurveyTable::MaxNutrients)
        return true;
    return column > SurveyTable::Unit && (column - SurveyTable::Unit) % 2 == 1;
}

// One cell as a spreadsheet line holds it: no leading blanks, the first "."
// of a number as ",", and every text through the one field writer of the
// program's spreadsheet files (no ";" or line break that would split the
// line, no formula start that a spreadsheet would run).
QString fileCell(QString text, bool number)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    text.remove(0, start);
    if (number) {
        const qsizetype dot = text.indexOf(u'.');
        if (dot >= 0)
            text[dot] = u',';
    }
    return SkvField::text(text);
}

// A text of the long table: the same field as in the ".skv" files, so that
// an ID reads the same in every export, then quoted for CSV.
QString csvText(const QString& text)
{
    QString s = SkvField::text(text);
    s.replace(u'"', u"\"\""_s);
    return u'"' + s + u'"';
}

} // namespace

std::optional<int> writeSurvey(const QString& path, const SurveyTable& table)
{
    QByteArray bytes;
    int rows = 0;
    QString line;
    for (int r = 0; r <= SurveyTable::LastRow; ++r) {
        if (r > 0 && (r > table.lastRowInStore() || !table.isUsed(r)))
            continue;
        line.clear();
        for (int c = 0; c < SurveyTable::ColumnCount; ++c) {
            line += fileCell(table.cell(r, c), r > 0 && isSurveyNumberColumn(c));
            line += u';';
        }
        line += u";\r\n"_s;
        Cp1252::appendEncoded(bytes, line);
        if (r > 0)
            ++rows;
    }
    if (!TextFile::writeBytes(path, bytes))
        return std::nullopt;
    return rows;
}

std::optional<ReadResult> readSurvey(const QString& path, SurveyTable& table)
{
    const std::optional<QByteArray> bytes = TextFile::readBytes(path);
    if (!bytes)
        return std::nullopt;
    return readSurveyBytes(*bytes, table);
}

ReadResult readSurveyBytes(const QByteArray& bytes, SurveyTable& table)
{
    ReadResult result;
    const QList<QByteArray> lines = TextFile::splitLines(bytes);
    table.reserveRows(int(std::min<qsizetype>(lines.size(), SurveyTable::LastRow)));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (i > SurveyTable::LastRow) {
            if (!line.trimmed().isEmpty() && line.count(';') < line.size())
                ++result.rowsLeftOut;
            continue;
        }
        const int row = int(i);
        int column = 0;
        qsizetype start = 0;
        // The cells are read straight from the bytes: plain numbers without
        // a detour through text, everything else decoded from Windows-1252.
        while (column < SurveyTable::ColumnCount && start <= line.size()) {
            qsizetype stop = line.indexOf(';', start);
            if (stop < 0)
                stop = line.size();
            if (row == 0) {
                result.titles.append(SkvField::read(Cp1252::decode(line.mid(start, stop - start))));
            } else if (column > 0 && stop > start) {
                double value = 0;
                const char* cell = line.constData() + start;
                if (SurveyTable::isNumberColumn(column) &&
                    SurveyTable::readPlainNumber(cell, cell + (stop - start), value))
                    table.setNumber(row, column, value);
                else
                    table.setCell(row, column, SkvField::read(Cp1252::decode(line.mid(start, stop - start))));
            }
            ++column;
            start = stop + 1;
        }
        if (row > 0)
            ++result.rowsRead;
    }
    return result;
}

std::optional<int> writeCompilationText(const QString& path, const SurveyCompilation& c)
{
    QStringList lines;
    for (int i = 0; i < c.lineCount(); ++i) {
        if (c.cell(i, 1).isEmpty())
            continue;
        QString line;
        for (int col = 1; col <= CompilationLastColumn; ++col) {
            const bool number = col == 5 || col >= SurveyCompilation::FirstValueColumn;
            line += fileCell(c.cell(i, col), number);
            line += u';';
        }
        line += u';';
        lines.append(line);
    }
    if (!TextFile::writeLines(path, lines))
        return std::nullopt;
    return int(lines.size());
}

bool writeCompilationWorkbook(const QString& path, const SurveyCompilation& c, const QStringList& titles,
                              const std::vector<NutrientStatistics>& statistics, const NutrientList& names)
{
    XlsxWorkbook book(path);
    book.addSheet(u"Sammanställning"_s);
    for (int col = 0; col < titles.size(); ++col)
        book.writeBoldText(0, col, titles[col]);
    for (int i = 0; i < c.lineCount(); ++i) {
        const int row = i + 1;
        const SurveyCompilation::Line& l = c.line(i);
        book.writeText(row, 0, l.person);
        double day = 0;
        if (ReadLenientNumber(l.day, day))
            book.writeNumber(row, 1, day);
        else
            book.writeText(row, 1, l.day);
        book.writeText(row, 3, l.meal);
        book.writeNumber(row, 4, std::round(l.grams * 100) / 100);
        for (int k = 0; k < c.nutrientCount(); ++k)
            book.writeNumber(row, SurveyCompilation::FirstValueColumn - 1 + k,
                             ParseLenientNumber(c.cell(i, SurveyCompilation::FirstValueColumn + k)));
    }

    book.addSheet(u"Statistik"_s);
    const QStringList heads = SurveyStatistics::headings();
    for (int col = 0; col < heads.size(); ++col)
        book.writeBoldText(0, col, heads[col]);
    for (std::size_t i = 0; i < statistics.size(); ++i) {
        const NutrientStatistics& s = statistics[i];
        const NutrientInfo& info = names.byIndex(s.nutrientIndex);
        const int row = int(i) + 1;
        // The numbers as the window shows them: a norm kept as a float would
        // otherwise read 77.59999847412109.
        const int d = SurveyStatistics::shownDecimals(info.decimals);
        auto shown = [&book, row](int col, double v, int decimals) {
            book.writeNumber(row, col, NumberFormat::fixed(v, decimals).toDouble());
        };
        book.writeText(row, 0, info.shortName);
        book.writeText(row, 1, info.unit);
        book.writeNumber(row, 2, s.persons);
        book.writeNumber(row, 3, s.personsLacking);
        if (s.persons > 0) {
            shown(4, s.mean, d);
            if (s.standardDeviation)
                shown(5, *s.standardDeviation, d);
            shown(6, s.median, d);
            shown(7, s.percentile10, d);
            shown(8, s.percentile90, d);
        }
        if (s.norm)
            shown(9, *s.norm, d);
        if (s.percentBelowNorm)
            shown(10, *s.percentBelowNorm, SurveyStatistics::ShareDecimals);
    }

    if (!c.problems().empty()) {
        book.addSheet(u"Kontroll"_s);
        book.writeBoldText(0, 0, u"Rad"_s);
        book.writeBoldText(0, 1, u"Att rätta"_s);
        int row = 1;
        for (const SurveyProblem& p : c.problems()) {
            book.writeNumber(row, 0, p.row);
            book.writeText(row, 1, p.text);
            ++row;
        }
    }
    return book.close();
}

std::optional<int> writeLongFormat(const QString& path, const SurveyCompilation& c,
                                   const std::vector<int>& nutrientIndices, const NutrientList& names)
{
    QByteArray bytes = "person_id,day,day_id,nutrient_number,nutrient,unit,amount\r\n";
    int lines = 0;
    const int n = std::min(c.nutrientCount(), int(nutrientIndices.size()));
    for (int i = 0; i < c.lineCount(); ++i) {
        const SurveyCompilation::Line& l = c.line(i);
        if (l.kind != SurveyCompilation::Kind::DaySum)
            continue;
        const QString head = csvText(l.person) + u',' + csvText(l.day) + u',' + csvText(l.dayId) + u',';
        for (int k = 0; k < n; ++k) {
            const int index = nutrientIndices[std::size_t(k)];
            const NutrientInfo& info = names.byIndex(index);
            const QString line = head + QString::number(Nutrient::numberOfIndex(index)) + u',' +
                                 csvText(info.shortName) + u',' + csvText(info.unit) + u',' +
                                 NumberFormat::fixed(c.value(i, k), 2) + u"\r\n"_s;
            bytes += line.toUtf8();
            ++lines;
        }
    }
    if (!TextFile::writeBytes(path, bytes))
        return std::nullopt;
    return lines;
}

} // namespace SurveyFiles
