#include "ReportOutputs.h"

#include "DayCurvePainter.h"
#include "ReportPainter.h"
#include "diabetes/DoseText.h"
#include "printing/BarLine.h"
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

// The bar between the name and the percent, as a picture from x = 140 to 510.
QByteArray barPicture(const BarLine& bar)
{
    constexpr double left = BarLine::BarX;
    constexpr double width = BarLine::PercentX - BarLine::BarX - 4;
    QImage image(int(width * 2), int(ReportPainter::LineHeight * 2), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(2, 2);
    ReportPainter::paintBarOnly(p, left, 0, ReportPainter::LineHeight, bar);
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

// Each day curve on a page of its own: the caption, the picture, and the
// note under a curve that shows doses.
QByteArray dayCurvePages(const ReportDocument& doc)
{
    QByteArray out;
    for (const ReportDayCurve& c : doc.dayCurves) {
        out += "\\page\\pard\\plain\\f1\\fs28\\b\\tqr\\tx10466 ";
        appendText(out, DayCurvePrint::caption());
        out += "\\b0\\fs18\\tab ";
        appendText(out, doc.heading);
        out += "\\par\n\\pard\\plain\\f1\\fs20\\b ";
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

} // namespace

QByteArray ReportOutputs::rtf(const ReportDocument& doc)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
                     "{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}{\\f1\\fswiss\\fcharset0 Arial;}}\n"
                     "\\paperw11906\\paperh16838\\margl720\\margr720\\margt720\\margb720\n";
    // A line of 96 characters of Courier New 9 pt fills the text width.
    const QByteArray detail =
        "\\pard\\plain\\f0\\fs18\\sl-" + QByteArray::number(twips(ReportPainter::LineHeight)) + "\\slmult0 ";
    const QByteArray barTabs = "\\tx" + QByteArray::number(twips(BarLine::BarX)) + "\\tx" +
                               QByteArray::number(twips(BarLine::PercentX)) + "\\tx" +
                               QByteArray::number(twips(BarLine::RecommendationX)) + ' ';
    QHash<int, QByteArray> bars; // one picture per bar width
    const std::vector<ReportGroup> groups = doc.groups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const ReportGroup& group = groups[g];
        if (g > 0)
            out += "\\page\n";
        out += "\\pard\\plain\\f1\\fs28\\b\\tqr\\tx10466 ";
        appendText(out, group.title);
        out += "\\b0\\fs18\\tab ";
        appendText(out, doc.heading);
        out += "\\par\n";
        for (int i = group.first; i < group.end; ++i) {
            const QString& text = doc.lines.at(i).text;
            if (BarLine::isBarLine(text)) {
                const BarLine bar = BarLine::parse(text);
                out += detail + barTabs;
                appendText(out, bar.nameAndValue);
                out += "\\tab ";
                auto it = bars.find(bar.barWidth());
                if (it == bars.end())
                    it = bars.insert(bar.barWidth(), barPicture(bar));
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
        appendText(out, QString::fromUtf8(ReportDocument::NotesTitle));
        out += "\\b0\\par\n";
        for (const QString& note : doc.notes) {
            out += detail;
            appendText(out, note);
            out += "\\par\n";
        }
    }
    out += dayCurvePages(doc);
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
