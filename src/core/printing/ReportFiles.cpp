#include "printing/BarLine.h"
#include "printing/PrintLineBuilder.h"
#include "printing/ReportDocument.h"
#include "printing/ReportWriter.h"
#include "text/TextFile.h"

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace ReportFiles
{

QString extension(ReportFormat format)
{
    switch (format) {
    case ReportFormat::Pdf:
        return u"pdf"_s;
    case ReportFormat::Rtf:
        return u"rtf"_s;
    case ReportFormat::Excel:
        return u"xlsx"_s;
    case ReportFormat::Html:
        return u"html"_s;
    case ReportFormat::Text:
        return u"txt"_s;
    }
    return {};
}

QString filter(ReportFormat format)
{
    switch (format) {
    case ReportFormat::Pdf:
        return u"PDF-fil (*.pdf)"_s;
    case ReportFormat::Rtf:
        return u"Word-fil (*.rtf)"_s;
    case ReportFormat::Excel:
        return u"Excel-fil (*.xlsx)"_s;
    case ReportFormat::Html:
        return u"Webbsida (*.html *.htm)"_s;
    case ReportFormat::Text:
        return u"Textfil (*.txt)"_s;
    }
    return {};
}

bool writeText(const ReportDocument& doc, const QString& path, QString& error)
{
    QStringList out;
    if (doc.summary) {
        out = ClientSummary::textLines(*doc.summary);
    } else if (!doc.heading.isEmpty()) {
        out << doc.heading << QString();
    }
    int group = -1;
    for (const PrintLine& line : doc.lines.lines()) {
        if (line.groupNumber != group) {
            if (group != -1)
                out << QString();
            const QString title = doc.lines.titleOf(line);
            out << title << QString(std::max<qsizetype>(title.size(), 1), u'=');
            group = line.groupNumber;
        }
        out << line.text;
    }
    if (doc.notesBand && !doc.summary) {
        out << QString() << doc.texts.notesTitle;
        out << doc.notes;
    }
    // The curves follow the notes, as on the printed pages.
    DayCurveReport::appendText(doc, out);
    if (!TextFile::writeLines(path, out)) {
        error = u"Filen %1 kunde inte skrivas."_s.arg(path);
        return false;
    }
    return true;
}

namespace
{

constexpr double Pi = std::numbers::pi;

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString colour(unsigned rgb)
{
    return u"#%1"_s.arg(uint(rgb), 6, 16, QChar(u'0'));
}

QString svgStart()
{
    return u"<svg class=\"bar\" width=\"%1\" height=\"16\" viewBox=\"0 0 %1 16\">"_s.arg(BarLine::LineWidth);
}

QString barSvg(const BarLine& bar, const BarLayout& layout)
{
    QString s = svgStart();
    s += u"<text x=\"%1\" y=\"12\">%2</text>"_s.arg(BarLine::NameX).arg(escaped(bar.nameAndValue));
    if (layout.barWidth(bar) > 0)
        s += u"<rect x=\"%1\" y=\"3\" width=\"%2\" height=\"10\" fill=\"#0000ff\"/>"_s.arg(layout.barX)
                 .arg(layout.barWidth(bar));
    for (int m = 0; m < 3; ++m)
        s += u"<line x1=\"%1\" y1=\"0\" x2=\"%1\" y2=\"16\" stroke=\"#000\" stroke-width=\"1\"/>"_s.arg(
            layout.markX(m));
    s += u"<text x=\"%1\" y=\"12\" xml:space=\"preserve\">%2</text>"_s.arg(BarLine::PercentX)
             .arg(escaped(bar.percentText()));
    s += u"<text x=\"%1\" y=\"12\" xml:space=\"preserve\">%2</text>"_s.arg(BarLine::RecommendationX)
             .arg(escaped(bar.recommendation));
    return s + u"</svg>\n"_s;
}

// The scale line over the bars: the percent labels at their marks.
QString scaleSvg(const QString& text, const BarLayout& layout)
{
    QString s = svgStart();
    const QStringList marks = {u"50%"_s, u"100%"_s, u"150%"_s};
    for (int m = 0; m < 3; ++m)
        s += u"<text x=\"%1\" y=\"12\">%2</text>"_s.arg(layout.markX(m)).arg(marks[m]);
    const int rest = PrintLineBuilder::scaleColumns()[3];
    s += u"<text x=\"%1\" y=\"12\" xml:space=\"preserve\">%2</text>"_s.arg(rest * BarLine::CharWidth)
             .arg(escaped(text.mid(rest)));
    return s + u"</svg>\n"_s;
}

} // namespace

QString pieSvg(const ReportPie& pie)
{
    // Wide enough for the labels on both sides of the pie, which stand
    // against it (left ones end at it, right ones begin at it).
    constexpr double cx = 160, cy = 120, r = 70;
    QString s = u"<svg class=\"pie\" width=\"320\" height=\"230\" viewBox=\"0 0 320 230\">"_s;
    s += u"<text x=\"160\" y=\"20\" text-anchor=\"middle\" font-weight=\"bold\">%1</text>"_s.arg(
        escaped(pie.title));
    const double total = double(pie.total());
    double angle = -Pi / 2;
    for (const ReportSlice& slice : pie.slices) {
        if (total <= 0 || slice.value <= 0)
            continue;
        const double sweep = 2 * Pi * double(slice.value) / total;
        if (sweep >= 2 * Pi - 1e-6) {
            s += u"<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>"_s.arg(cx).arg(cy).arg(r).arg(
                colour(slice.rgb));
        } else {
            const double x0 = cx + r * std::cos(angle), y0 = cy + r * std::sin(angle);
            const double x1 = cx + r * std::cos(angle + sweep), y1 = cy + r * std::sin(angle + sweep);
            s += u"<path d=\"M%1,%2 L%3,%4 A%5,%5 0 %6 1 %7,%8 Z\" fill=\"%9\"/>"_s.arg(cx)
                     .arg(cy)
                     .arg(x0, 0, 'f', 2)
                     .arg(y0, 0, 'f', 2)
                     .arg(r)
                     .arg(sweep > Pi ? 1 : 0)
                     .arg(x1, 0, 'f', 2)
                     .arg(y1, 0, 'f', 2)
                     .arg(colour(slice.rgb));
        }
        const double mid = angle + sweep / 2;
        const double c = std::cos(mid);
        const QString anchor = c < -0.3 ? u"end"_s : c > 0.3 ? u"start"_s : u"middle"_s;
        s += u"<text x=\"%1\" y=\"%2\" text-anchor=\"%3\">%4 %5</text>"_s.arg(cx + (r + 8) * c, 0, 'f', 1)
                 .arg(cy + (r + 14) * std::sin(mid) + 4, 0, 'f', 1)
                 .arg(anchor, escaped(slice.label), ReportPie::percentLabel(slice.value, float(total)));
        angle += sweep;
    }
    return s + u"</svg>\n"_s;
}

QString html(const ReportDocument& doc)
{
    if (doc.summary)
        return ClientSummary::html(doc);
    QString s =
        u"<!DOCTYPE html>\n<html lang=\"sv\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>%1</title>\n"_s.arg(
            escaped(doc.heading));
    s += u"<style>\n"
         "body { font-family: sans-serif; }\n"
         "section { break-before: page; page-break-before: always; }\n"
         "section:first-of-type { break-before: auto; page-break-before: auto; }\n"
         "header { display: flex; justify-content: space-between; border-bottom: 1px solid #000; "
         "margin-bottom: 8px; }\n"
         "h2 { font-size: 16px; margin: 4px 0; }\n"
         "pre, svg.bar text { font-family: 'DejaVu Sans Mono', 'Courier New', monospace; font-size: 12.5px; "
         "}\n"
         "pre { margin: 0; line-height: 16px; }\n"
         ".notes pre { white-space: pre-wrap; overflow-wrap: anywhere; }\n"
         "svg { display: block; }\n"
         "svg.pie { display: inline-block; font-size: 12px; }\n"
         "</style>\n</head>\n<body>\n"_s;
    const std::vector<ReportGroup> groups = doc.groups();
    const BarLayout layout = doc.barLayout();
    for (const ReportGroup& g : groups) {
        s += u"<section>\n<header><h2>%1</h2><span class=\"heading\">%2</span></header>\n"_s.arg(
            escaped(g.title), escaped(doc.heading));
        bool inPre = false;
        for (int i = g.first; i < g.end; ++i) {
            const PrintLine& line = doc.lines.at(i);
            const QString& text = line.text;
            if (line.kind == LineKind::Bar || line.kind == LineKind::Scale) {
                if (inPre)
                    s += u"</pre>\n"_s;
                inPre = false;
                s += line.kind == LineKind::Bar ? barSvg(BarLine::parse(text), layout)
                                                : scaleSvg(text, layout);
            } else {
                // A browser drops the first line break after <pre>: one is
                // written there, so a block that starts with an empty line keeps it.
                if (!inPre)
                    s += u"<pre>\n"_s;
                else
                    s += u'\n';
                inPre = true;
                s += line.kind == LineKind::Heading ? u"<b>"_s + escaped(text) + u"</b>"_s : escaped(text);
            }
        }
        if (inPre)
            s += u"</pre>\n"_s;
        if (doc.hasPies(g)) {
            s += u"<div class=\"pies\">\n"_s;
            const ReportPie actual = doc.actualPie(g);
            s += actual.slices.empty() ? u"<svg class=\"pie\" width=\"320\" height=\"230\"></svg>\n"_s
                                       : pieSvg(actual);
            s += pieSvg(doc.idealPie());
            s += u"</div>\n"_s;
        }
        s += u"</section>\n"_s;
    }
    if (doc.notesBand) {
        s += u"<div class=\"notes\">\n<h3>%1</h3>\n<pre>\n"_s.arg(escaped(doc.texts.notesTitle));
        s += escaped(doc.notes.join(u'\n'));
        s += u"</pre>\n</div>\n"_s;
    }
    s += DayCurveReport::html(doc);
    return s + u"</body>\n</html>\n"_s;
}

bool writeHtml(const ReportDocument& doc, const QString& path, QString& error)
{
    if (!TextFile::writeBytes(path, html(doc).toUtf8())) {
        error = u"Filen %1 kunde inte skrivas."_s.arg(path);
        return false;
    }
    return true;
}

} // namespace ReportFiles

bool CoreReportWriter::write(ReportFormat format, const ReportDocument& document, const QString& path,
                             QString& error)
{
    switch (format) {
    case ReportFormat::Text:
        return ReportFiles::writeText(document, path, error);
    case ReportFormat::Html:
        return ReportFiles::writeHtml(document, path, error);
    case ReportFormat::Excel:
        return ReportFiles::writeXlsx(document, path, error);
    case ReportFormat::Pdf:
    case ReportFormat::Rtf:
        break;
    }
    error = u"Den här filtypen kan inte skrivas här."_s;
    return false;
}
