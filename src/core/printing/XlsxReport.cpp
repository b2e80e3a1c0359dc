#include "files/XlsxWorkbook.h"
#include "printing/BarLine.h"
#include "printing/ReportDocument.h"
#include "printing/ReportWriter.h"

#include <QRegularExpression>
#include <cmath>

using namespace Qt::StringLiterals;

// The report as a researcher's workbook: on the first sheet one row per food
// and per sum with every chosen nutrient as an unrounded number (shown with
// the nutrient's decimals), so that sums of food rows agree with the sum
// rows; the header row frozen and filtered. The bars and the pies on a
// second sheet, the heading, the notes and the day curves on a third.
namespace
{

// The number of a bar's value or recommendation ("12.3"), else nothing.
bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

int writeRecords(const ReportDocument& doc, XlsxWorkbook& book)
{
    const QStringList titles = {u"Grupp"_s, u"Livsmedel"_s, u"Mängd"_s, u"Gram"_s};
    int column = 0;
    for (const QString& t : titles)
        book.writeBoldText(0, column++, t);
    for (const ReportColumn& c : doc.columns)
        book.writeBoldText(0, column++, c.label.isEmpty() ? c.shortName : c.label);
    book.setColumnWidth(0, 22);
    book.setColumnWidth(1, 40);
    book.setColumnWidth(2, 24);
    int row = 1;
    for (const ReportRecord& r : doc.lines.records()) {
        const int line = std::clamp(r.line, 0, std::max(doc.lines.size() - 1, 0));
        if (!doc.lines.isEmpty())
            book.writeText(row, 0, doc.lines.titleOf(doc.lines.at(line)));
        book.writeText(row, 1, r.name);
        if (!r.sum) {
            book.writeText(row, 2, r.amount);
            book.writeNumber(row, 3, r.grams, 1);
        }
        for (std::size_t i = 0; i < r.values.size() && i < doc.columns.size(); ++i) {
            // A value the food table does not have stays an empty cell, never a 0.
            if (std::isfinite(r.values[i]))
                book.writeNumber(row, 4 + int(i), r.values[i], doc.columns[i].decimals);
        }
        ++row;
    }
    book.freezeTopRow();
    book.setAutoFilter(0, 0, row - 1, 3 + int(doc.columns.size()));
    return row;
}

void writeBarsAndPies(const ReportDocument& doc, XlsxWorkbook& book)
{
    const QStringList titles = {u"Grupp"_s,     u"Näringsämne"_s, u"Värde"_s, u"Enhet"_s,
                                u"% av rek."_s, u"Rek."_s,        u"Enhet"_s};
    for (int c = 0; c < titles.size(); ++c)
        book.writeBoldText(0, c, titles[c]);
    book.setColumnWidth(0, 22);
    const QRegularExpression blanks(u"\\s+"_s);
    int row = 1;
    for (const ReportGroup& g : doc.groups()) {
        for (int i = g.first; i < g.end; ++i) {
            const PrintLine& line = doc.lines.at(i);
            if (line.kind != LineKind::Bar)
                continue;
            // "Protein 12.3 g": the short name holds no blank, the unit follows the value.
            const BarLine bar = BarLine::parse(line.text);
            const QStringList parts = bar.nameAndValue.split(blanks, Qt::SkipEmptyParts);
            book.writeText(row, 0, g.title);
            book.writeText(row, 1, parts.value(0));
            double v = 0;
            if (readNumber(parts.value(1), v))
                book.writeNumber(row, 2, v);
            book.writeText(row, 3, parts.mid(2).join(u' '));
            if (bar.percent > 0)
                book.writeNumber(row, 4, bar.percent);
            const QStringList rec = bar.recommendation.trimmed().split(blanks, Qt::SkipEmptyParts);
            if (readNumber(rec.value(0), v))
                book.writeNumber(row, 5, v);
            book.writeText(row, 6, rec.mid(1).join(u' '));
            ++row;
        }
    }
    const std::vector<ReportGroup> groups = doc.groups();
    if (!doc.pies || groups.empty())
        return;
    ++row;
    for (const ReportGroup& g : groups) {
        if (!doc.hasPies(g))
            continue;
        for (const ReportPie& pie : {doc.actualPie(g), doc.idealPie()}) {
            book.writeText(row, 0, g.title);
            book.writeBoldText(row, 1, pie.title);
            int c = 2;
            for (const ReportSlice& slice : pie.slices) {
                book.writeText(row, c++, slice.label);
                // The energy share as a percentage with one decimal, as it is read.
                book.writeNumber(row, c++, std::round(double(slice.value) * 10.0) / 10.0, 1);
            }
            ++row;
        }
    }
}

// The client summary: a row per page and nutrient.
void writeSummary(const ClientSummary::Document& doc, XlsxWorkbook& book)
{
    const ClientSummary::Texts& t = doc.texts;
    const QStringList titles = {t.title,          t.nutrient, t.intake, u"Enhet"_s,
                                t.recommendation, t.percent,  QString()};
    for (int c = 0; c < titles.size(); ++c)
        book.writeBoldText(0, c, titles[c]);
    int row = 1;
    for (const ClientSummary::Page& p : doc.pages) {
        for (const ClientSummary::Row& r : p.rows) {
            book.writeText(row, 0, p.subject);
            book.writeText(row, 1, r.name);
            book.writeNumber(row, 2, r.intake, r.decimals);
            book.writeText(row, 3, r.unit);
            if (r.recommendation > 0)
                book.writeNumber(row, 4, r.recommendation, r.decimals);
            if (r.percent >= 0)
                book.writeNumber(row, 5, r.percent, 0);
            book.writeText(row, 6, t.markText(r.mark));
            ++row;
        }
    }
    book.freezeTopRow();
    book.setAutoFilter(0, 0, row - 1, int(titles.size()) - 1);
}

} // namespace

namespace ReportFiles
{

bool writeXlsx(const ReportDocument& doc, const QString& path, QString& error)
{
    XlsxWorkbook book(path);
    if (doc.summary) {
        book.addSheet(doc.summary->texts.title);
        writeSummary(*doc.summary, book);
        if (!book.close()) {
            error = book.error();
            return false;
        }
        return true;
    }
    book.addSheet(u"Rapport"_s);
    writeRecords(doc, book);
    book.addSheet(u"Staplar"_s);
    writeBarsAndPies(doc, book);
    book.addSheet(u"Info"_s);
    int row = 0;
    if (!doc.heading.isEmpty())
        book.writeBoldText(row++, 0, doc.heading);
    if (doc.notesBand) {
        ++row;
        book.writeBoldText(row++, 0, doc.texts.notesTitle);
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
