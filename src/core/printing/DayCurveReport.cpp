#include "diabetes/DayCurveSvg.h"
#include "diabetes/DoseText.h"
#include "files/XlsxWorkbook.h"
#include "printing/DayCurvePrint.h"
#include "printing/ReportDocument.h"

using namespace Qt::StringLiterals;

namespace DayCurveReport
{

void appendText(const ReportDocument& doc, QStringList& out)
{
    for (const ReportDayCurve& c : doc.dayCurves) {
        const QString title = DayCurvePrint::caption();
        out << QString() << title << QString(title.size(), u'=');
        out << DayCurvePrint::lines(c);
    }
}

QString html(const ReportDocument& doc)
{
    QString s;
    for (const ReportDayCurve& c : doc.dayCurves) {
        s +=
            u"<section class=\"daycurve\">\n<header><h2>%1</h2><span class=\"heading\">%2</span></header>\n"_s
                .arg(DayCurvePrint::caption().toHtmlEscaped(), doc.heading.toHtmlEscaped());
        QString svg = QString::fromUtf8(DayCurveSvg::write(c.data, {}));
        // Inline in the page: without the XML declaration, scaled to the width.
        svg = svg.mid(std::max<qsizetype>(svg.indexOf(u"<svg"_s), 0));
        svg.replace(u"<svg "_s, u"<svg class=\"daycurve\" style=\"max-width: 100%; height: auto;\" "_s);
        s += svg;
        if (c.doseNote())
            s += u"<p class=\"note\">%1</p>\n"_s.arg(DoseText::calculationNote().toHtmlEscaped());
        s += u"</section>\n"_s;
    }
    return s;
}

int writeXlsx(const ReportDocument& doc, XlsxWorkbook& book, int row)
{
    for (const ReportDayCurve& c : doc.dayCurves) {
        ++row;
        book.writeBoldText(row++, 0, DayCurvePrint::caption() + u": "_s + c.data.title);
        const QStringList titles = {u"Serie"_s, u"Klockan"_s, u"Timmar"_s,
                                    u"Värde"_s, u"Andel %"_s, u"Etikett"_s};
        for (int col = 0; col < titles.size(); ++col)
            book.writeBoldText(row, col, titles[col]);
        ++row;
        for (const DayCurvePrint::Row& r : DayCurvePrint::rows(c.data)) {
            book.writeText(row, 0, r.series);
            book.writeText(row, 1, r.time);
            book.writeNumber(row, 2, r.hours);
            book.writeNumber(row, 3, r.value);
            if (r.share >= 0)
                book.writeNumber(row, 4, r.share);
            book.writeText(row, 5, r.mark);
            ++row;
        }
        if (c.doseNote())
            book.writeText(row++, 0, DoseText::calculationNote());
    }
    return row;
}

} // namespace DayCurveReport
