#include "files/XlsxWorkbook.h"
#include "printing/BarLine.h"
#include "printing/PrintLineBuilder.h"
#include "printing/ReportDocument.h"
#include "printing/ReportWriter.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace
{

// A cell of a report line: a number where the text is one, else the text.
void writeCell(XlsxWorkbook& book, int row, int column, const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok)
        book.writeNumber(row, column, v);
    else if (!text.isEmpty())
        book.writeText(row, column, text);
}

const QString ScaleLineStart = u"                                50%"_s;

} // namespace

namespace ReportFiles
{

bool writeXlsx(const ReportDocument& doc, const QString& path, QString& error)
{
    XlsxWorkbook book(path);
    book.addSheet(u"Rapport"_s);
    book.setColumnWidth(0, 50);
    int row = 0;
    if (!doc.heading.isEmpty())
        book.writeBoldText(row++, 0, doc.heading);
    const QRegularExpression blanks(u"\\s+"_s);
    const std::vector<ReportGroup> groups = doc.groups();
    for (const ReportGroup& g : groups) {
        ++row;
        book.writeBoldText(row++, 0, g.title);
        for (int i = g.first; i < g.end; ++i, ++row) {
            const PrintLine& line = doc.lines.at(i);
            const QString& text = line.text;
            if (BarLine::isBarLine(text)) {
                // "Protein 12.3 g": the short name holds no blank, the unit follows the value.
                const BarLine bar = BarLine::parse(text);
                const QStringList parts = bar.nameAndValue.split(blanks, Qt::SkipEmptyParts);
                book.writeText(row, 0, parts.value(0));
                writeCell(book, row, 1, parts.value(1));
                book.writeText(row, 2, parts.mid(2).join(u' '));
                if (bar.percent > 0)
                    book.writeNumber(row, 3, bar.percent);
                const QStringList rec = bar.recommendation.trimmed().split(blanks, Qt::SkipEmptyParts);
                writeCell(book, row, 4, rec.value(0));
                book.writeText(row, 5, rec.mid(1).join(u' '));
            } else if (text.startsWith(ScaleLineStart)) {
                const QStringList titles = {u"Värde"_s, u"Enhet"_s, u"% av rek."_s, u"Rek."_s, u"Enhet"_s};
                for (int c = 0; c < titles.size(); ++c)
                    book.writeBoldText(row, c + 1, titles[c]);
            } else if (line.firstColumn >= 0) {
                const QString left = text.left(PrintLineBuilder::LeftWidth).trimmed();
                if (!left.isEmpty())
                    book.writeText(row, 0, left);
                for (int c = 0; c < line.cells.size(); ++c)
                    writeCell(book, row, 1 + line.firstColumn + c, line.cells[c].trimmed());
            } else if (!text.trimmed().isEmpty()) {
                book.writeText(row, 0, text.trimmed());
            }
        }
        if (doc.hasPies(g)) {
            for (const ReportPie& pie : {doc.actualPie(g), doc.idealPie()}) {
                book.writeBoldText(row, 0, pie.title);
                int c = 1;
                for (const ReportSlice& slice : pie.slices) {
                    book.writeText(row, c++, slice.label);
                    book.writeNumber(row, c++, double(slice.value));
                }
                ++row;
            }
        }
    }
    if (doc.notesBand) {
        ++row;
        book.writeBoldText(row++, 0, QString::fromUtf8(ReportDocument::NotesTitle));
        for (const QString& note : doc.notes)
            book.writeText(row++, 0, note);
    }
    row = DayCurveReport::writeXlsx(doc, book, row);
    if (!book.close()) {
        error = book.error();
        return false;
    }
    return true;
}

} // namespace ReportFiles
