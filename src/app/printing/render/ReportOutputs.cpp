#include "ReportOutputs.h"

#include "DayCurvePainter.h"
#include "ReportPainter.h"
#include "diabetes/DoseText.h"
#include "printing/BarLine.h"
#include "printing/PrintLineBuilder.h"
#include "text/TextFile.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

bool ReportOutputs::write(ReportFormat format, const ReportDocument& document, const QString& path,
                          QString& error)
{
    if (format == ReportFormat::Pdf)
        return writePdf(document, path, error);
    if (format == ReportFormat::Rtf)
        return writeRtf(document, path, error);
    return CoreReportWriter::write(format, document, path, error);
}

bool ReportOutputs::writePdf(const ReportDocument& document, const QString& path, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = u"Filen %1 kunde inte skapas."_s.arg(path);
        return false;
    }
    bool drawn = false;
    {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(600);
        pdf.setTitle(document.heading);
        pdf.setCreator(u"Velkora"_s);
        ReportPainter painter(document);
        drawn = painter.print(pdf);
    }
    if (!drawn || !file.commit()) {
        error = u"Filen %1 kunde inte skrivas."_s.arg(path);
        return false;
    }
    return true;
}

namespace
{

// Report pixels to twentieths of a point: the 720-pixel line spans the text
// width of an A4 page with 1.27 cm margins.
constexpr double TwipsPerPixel = 10466.0 / 720.0;

int twips(double pixels)
{
    return int(std::lround(pixels * TwipsPerPixel));
}

// Text of an RTF document: control characters escaped, anything beyond ASCII
// as a Unicode control word with "?" for readers that do not know it.
void appendText(QByteArray& out, const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A picture `pixels` report pixels wide drawn at twice that resolution.
QByteArray picture(const QImage& image, double width, double height)
{
    QByteArray out = "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
                     QByteArray::number(image.height()) + "\\picwgoal" + QByteArray::number(twips(width)) +
                     "\\pichgoal" + QByteArray::number(twips(height)) + ' ';
    out += png(image).toHex();
    out += '}';
    return out;
}

// The bar between the name and the percent, as a picture from where the
// report's bars start to 510.
QByteArray barPicture(const BarLine& bar, const BarLayout& layout)
{
    const double left = layout.barX;
    const double width = BarLine::PercentX - layout.barX - 4;
    QImage image(int(width * 2), int(ReportPainter::LineHeight * 2), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(2, 2);
    ReportPainter::paintBarOnly(p, left, 0, ReportPainter::LineHeight, bar, layout);
    p.end();
    return picture(image, width, ReportPainter::LineHeight);
}

QByteArray piePicture(const ReportPie& pie)
{
    QImage image(int(ReportPainter::PieWidth * 2), int(ReportPainter::PieHeight * 2), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(12);
    ReportPainter::paintPie(p, QRectF(0, 0, ReportPainter::PieWidth, ReportPainter::PieHeight), pie, font);
    p.end();
    return picture(image, ReportPainter::PieWidth, ReportPainter::PieHeight);
}

// A day curve as a picture, at twice the size it has on a report page.
QByteArray dayCurvePicture(const DayCurvePlot::Data& data)
{
    QImage image(int(DayCurvePainter::Width * 2), int(DayCurvePainter::Height * 2), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(2, 2);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(11);
    DayCurvePainter::paint(p, QRectF(0, 0, DayCurvePainter::Width, DayCurvePainter::Height), data, font);
    p.end();
    return picture(image, DayCurvePainter::Width, DayCurvePainter::Height);
}

// The start of a section of pages (a group, a day curve): a new page, and
// on every page of it the header with the title, the page heading and
// "Sida 3 av 8" from the reader's own page numbers.
void section(QByteArray& out, bool first, const QString& title, const ReportDocument& doc)
{
    out += first ? "\\sectd" : "\\sect\\sectd\\sbkpage";
    out += "\\headery500{\\header\\pard\\plain\\f1\\fs18\\tqr\\tx10466 {\\b\\fs28 ";
    appendText(out, title);
    out += "}\\tab ";
    appendText(out, doc.heading);
    out += "\\par\\pard\\plain\\f1\\fs16\\qr ";
    const QString page = doc.texts.page;
    const qsizetype one = page.indexOf(u"%1"_s);
    const qsizetype two = page.indexOf(u"%2"_s);
    if (one >= 0 && two > one) {
        appendText(out, page.left(one));
        out += "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
        appendText(out, page.mid(one + 2, two - one - 2));
        out += "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}";
        appendText(out, page.mid(two + 2));
    }
    out += "\\par}\n";
}

// Each day curve on a page of its own: the caption, the picture, and the
// note under a curve that shows doses.
QByteArray dayCurvePages(const ReportDocument& doc, bool first)
{
    QByteArray out;
    for (const ReportDayCurve& c : doc.dayCurves) {
        section(out, first, doc.texts.dayCurve, doc);
        first = false;
        out += "\\pard\\plain\\f1\\fs20\\b ";
        appendText(out, c.data.title);
        out += "\\b0\\par\n\\pard\\plain\\f1\\fs18 ";
        out += dayCurvePicture(c.data);
        out += "\\par\n";
        if (c.doseNote()) {
            out += "\\pard\\plain\\f1\\fs18 ";
            appendText(out, DoseText::calculationNote());
            out += "\\par\n";
        }
    }
    return out;
}

// A summary row's bar with its 100 % line, as a picture.
QByteArray summaryBar(const ClientSummary::Row& row)
{
    constexpr double width = 160, height = 12;
    QImage image(int(width * 2), int(height * 2), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(2, 2);
    p.fillRect(QRectF(0, 2, width, height - 4), QColor(0xee, 0xee, 0xee));
    const QColor colour = row.mark == ClientSummary::Mark::Low    ? QColor(0xdd, 0x8a, 0x00)
                          : row.mark == ClientSummary::Mark::High ? QColor(0xc5, 0x30, 0x30)
                                                                  : QColor(0x2b, 0x6c, 0xb0);
    p.fillRect(QRectF(0, 2, width * ClientSummary::barShare(row), height - 4), colour);
    QPen pen(Qt::black);
    pen.setWidthF(1.5);
    p.setPen(pen);
    const double x = width * ClientSummary::hundredShare();
    p.drawLine(QPointF(x, 0), QPointF(x, height));
    p.end();
    return picture(image, width, height);
}

// The client summary: per page a section with the header lines, the table
// set by tab stops with the bars as pictures, the energy distribution, the
// pies and the notes (which the reader wraps).
QByteArray summaryRtf(const ReportDocument& doc)
{
    const ClientSummary::Document& s = *doc.summary;
    const ClientSummary::Texts& t = s.texts;
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
                     "{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}{\\f1\\fswiss\\fcharset0 Arial;}}\n"
                     "\\paperw11906\\paperh16838\\margl720\\margr720\\margt720\\margb720\n";
    // Right tabs for intake, recommendation and percent, left ones for the bar and the mark.
    const QByteArray tabs = "\\tqr\\tx" + QByteArray::number(twips(230)) + "\\tqr\\tx" +
                            QByteArray::number(twips(375)) + "\\tqr\\tx" + QByteArray::number(twips(445)) +
                            "\\tx" + QByteArray::number(twips(455)) + "\\tx" +
                            QByteArray::number(twips(622)) + ' ';
    const QByteArray para = "\\pard\\plain\\f1\\fs18 ";
    for (std::size_t i = 0; i < s.pages.size(); ++i) {
        const ClientSummary::Page& p = s.pages[i];
        out += i == 0 ? "\\sectd\n" : "\\sect\\sectd\\sbkpage\n";
        out += "\\pard\\plain\\f1\\fs32\\b ";
        appendText(out, t.title + u" – "_s + p.subject);
        out += "\\b0\\par\n";
        for (const QString& line : {p.organisation, p.client, p.days.isEmpty() ? QString() : t.days + p.days,
                                    p.norm, p.normSource}) {
            if (line.isEmpty())
                continue;
            out += para;
            appendText(out, line);
            out += "\\par\n";
        }
        out += para + "\\par\n" + para + tabs + "\\b ";
        appendText(out, t.nutrient + u'\t' + t.intake + u'\t' + t.recommendation + u'\t' + t.percent);
        out += "\\b0\\par\n";
        for (const ClientSummary::Row& r : p.rows) {
            out += para + tabs;
            if (r.mark != ClientSummary::Mark::None)
                out += "\\b ";
            QString rec = u"-"_s;
            if (r.recommendation > 0)
                rec = (r.upperLimit ? t.maximum + u' ' : QString()) +
                      ClientSummary::amountText(r, r.recommendation) + u' ' + r.unit;
            const QString percent = r.percent < 0 ? u"-"_s : QString::number(qRound(r.percent)) + u" %"_s;
            appendText(out, r.name + u'\t' + ClientSummary::amountText(r, r.intake) + u' ' + r.unit + u'\t' +
                                rec + u'\t' + percent + u'\t');
            out += summaryBar(r);
            out += "\\tab ";
            appendText(out, t.markText(r.mark));
            out += r.mark != ClientSummary::Mark::None ? "\\b0\\par\n" : "\\par\n";
        }
        out += para;
        appendText(out, t.legend);
        out += "\\par\n" + para + "\\par\n" + para + "\\b ";
        appendText(out, t.energy);
        out += "\\b0\\par\n" + para + tabs + "\\b\\tab ";
        appendText(out, t.actual + u'\t' + t.range);
        out += "\\b0\\par\n";
        for (const ClientSummary::EnergyRow& e : p.energy) {
            out += para + tabs;
            const QString range = e.low <= 0 ? t.maximum + u' ' + QString::number(e.high) + u" %"_s
                                             : u"%1–%2 %"_s.arg(e.low).arg(e.high);
            appendText(out, e.name + u'\t' + QString::number(qRound(e.actual)) + u" %\t"_s + range);
            out += "\\par\n";
        }
        out += para;
        out += piePicture(ClientSummary::actualPie(p, s.reportTexts)) + ' ';
        out += piePicture(ClientSummary::idealPie(p, s.reportTexts));
        out += "\\par\n";
        if (!p.notes.isEmpty()) {
            out += para + "\\b ";
            appendText(out, s.reportTexts.notesTitle);
            out += "\\b0\\par\n";
            for (const QString& n : p.notes) {
                out += para;
                appendText(out, n);
                out += "\\par\n";
            }
        }
    }
    return out + "}\n";
}

} // namespace

QByteArray ReportOutputs::rtf(const ReportDocument& doc)
{
    if (doc.summary)
        return summaryRtf(doc);
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
                     "{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}{\\f1\\fswiss\\fcharset0 Arial;}}\n"
                     "\\paperw11906\\paperh16838\\margl720\\margr720\\margt1300\\margb720\n";
    // A line of 96 characters of Courier New 9 pt fills the text width.
    const QByteArray detail =
        "\\pard\\plain\\f0\\fs18\\sl-" + QByteArray::number(twips(ReportPainter::LineHeight)) + "\\slmult0 ";
    const BarLayout layout = doc.barLayout();
    const QByteArray barTabs = "\\tx" + QByteArray::number(twips(layout.barX)) + "\\tx" +
                               QByteArray::number(twips(BarLine::PercentX)) + "\\tx" +
                               QByteArray::number(twips(BarLine::RecommendationX)) + ' ';
    const std::vector<int>& columns = PrintLineBuilder::scaleColumns();
    const QByteArray scaleTabs = "\\tx" + QByteArray::number(twips(layout.markX(0))) + "\\tx" +
                                 QByteArray::number(twips(layout.markX(1))) + "\\tx" +
                                 QByteArray::number(twips(layout.markX(2))) + "\\tx" +
                                 QByteArray::number(twips(columns[3] * BarLine::CharWidth)) + ' ';
    QHash<int, QByteArray> bars; // one picture per bar width
    const std::vector<ReportGroup> groups = doc.groups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const ReportGroup& group = groups[g];
        section(out, g == 0, group.title, doc);
        for (int i = group.first; i < group.end; ++i) {
            const PrintLine& line = doc.lines.at(i);
            const QString& text = line.text;
            if (line.kind == LineKind::Scale) {
                out += detail + scaleTabs + "\\tab 50%\\tab 100%\\tab 150%\\tab ";
                appendText(out, text.mid(columns[3]));
                out += "\\par\n";
            } else if (line.kind == LineKind::Heading) {
                out += detail + "\\b ";
                appendText(out, text);
                out += "\\b0\\par\n";
            } else if (BarLine::isBarLine(text)) {
                const BarLine bar = BarLine::parse(text);
                out += detail + barTabs;
                appendText(out, bar.nameAndValue);
                out += "\\tab ";
                auto it = bars.find(bar.barWidth());
                if (it == bars.end())
                    it = bars.insert(bar.barWidth(), barPicture(bar, layout));
                out += *it;
                out += "\\tab ";
                appendText(out, bar.percentText().trimmed());
                out += "\\tab ";
                appendText(out, bar.recommendation);
                out += "\\par\n";
            } else {
                out += detail;
                appendText(out, text);
                out += "\\par\n";
            }
        }
        if (doc.hasPies(group)) {
            out += "\\pard\\plain\\f1\\fs18 ";
            const ReportPie actual = doc.actualPie(group);
            if (!actual.slices.empty())
                out += piePicture(actual) + ' ';
            out += piePicture(doc.idealPie());
            out += "\\par\n";
        }
    }
    if (doc.notesBand) {
        out += "\\pard\\plain\\f1\\fs20\\b ";
        appendText(out, doc.texts.notesTitle);
        out += "\\b0\\par\n";
        for (const QString& note : doc.notes) {
            out += detail;
            appendText(out, note);
            out += "\\par\n";
        }
    }
    out += dayCurvePages(doc, groups.empty());
    out += "}\n";
    return out;
}

bool ReportOutputs::writeRtf(const ReportDocument& document, const QString& path, QString& error)
{
    if (!TextFile::writeBytes(path, rtf(document))) {
        error = u"Filen %1 kunde inte skrivas."_s.arg(path);
        return false;
    }
    return true;
}
