#include "ReportPainter.h"

#include "DayCurvePainter.h"
#include "diabetes/DoseText.h"
#include "printing/BarLine.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

using namespace Qt::StringLiterals;

ReportPainter::ReportPainter(const ReportDocument& document)
    : m_document(document), m_groups(document.groups())
{
}

QFont ReportPainter::detailFont(QPaintDevice* device)
{
    QFont font(u"DejaVu Sans Mono"_s);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // Font sizes are in the painter's coordinates, which are report pixels:
    // a first guess from the device's resolution, then corrected by measuring.
    const double dpi = device ? device->logicalDpiY() : 96.0;
    double points = 12.46 * 72.0 / dpi;
    font.setPointSizeF(points);
    const QFontMetricsF metrics(font, device);
    const double advance = metrics.horizontalAdvance(u'0');
    if (advance > 0.1) {
        points *= BarLine::CharWidth / advance;
        font.setPointSizeF(points);
    }
    return font;
}

void ReportPainter::layout(double pageHeight)
{
    const double body = pageHeight - 2 * Margin - HeaderHeight;
    const int linesPerPage = std::max(int(body / LineHeight), 10);
    const int pieLines = int(std::ceil(PieHeight / LineHeight));
    m_pages = m_document.paginate(linesPerPage, pieLines);
}

bool ReportPainter::print(QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect page(0, 0, device.width(), device.height()); // the paintable area in device pixels
    // 720 report pixels of line and the margins across the page's width.
    const double scale = double(page.width()) / (BarLine::LineWidth + 2 * Margin);
    layout(double(page.height()) / scale);
    const double dpi = device.logicalDpiY();
    m_detailFont = detailFont(&device);
    // Text baselines sit a little above the bottom of each 15-pixel line.
    m_ascent = QFontMetricsF(m_detailFont, &device).ascent();
    m_titleFont = QFont(u"DejaVu Sans"_s);
    m_titleFont.setBold(true);
    m_titleFont.setPointSizeF(14.0 * 72.0 / dpi);
    m_smallFont = QFont(u"DejaVu Sans"_s);
    m_smallFont.setPointSizeF(11.0 * 72.0 / dpi);
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, i);
        painter.restore();
    }
    return painter.end();
}

void ReportPainter::paintHeader(QPainter& painter, const QString& title, int index)
{
    const double right = Margin + BarLine::LineWidth;
    // The header: group title, page heading right-aligned, the page number.
    painter.setPen(Qt::black);
    painter.setFont(m_titleFont);
    painter.drawText(QRectF(Margin, Margin, BarLine::LineWidth, 22), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(m_smallFont);
    painter.drawText(QRectF(Margin, Margin, BarLine::LineWidth, 22), Qt::AlignRight | Qt::AlignVCenter,
                     m_document.heading);
    painter.drawText(QRectF(Margin, Margin + 22, BarLine::LineWidth, 16), Qt::AlignRight | Qt::AlignVCenter,
                     u"Sida %1 av %2"_s.arg(index + 1).arg(pageCount()));
    painter.drawLine(QPointF(Margin, Margin + HeaderHeight - 6), QPointF(right, Margin + HeaderHeight - 6));
}

void ReportPainter::paintDayCurvePage(QPainter& painter, const ReportDayCurve& curve)
{
    painter.save();
    painter.translate(Margin, Margin + HeaderHeight);
    DayCurvePainter::paint(painter, QRectF(0, 0, DayCurvePainter::Width, DayCurvePainter::Height), curve.data,
                           m_smallFont);
    if (curve.doseNote()) {
        painter.setFont(m_smallFont);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, DayCurvePainter::Height + 8, BarLine::LineWidth, 18),
                         Qt::AlignLeft | Qt::AlignVCenter, DoseText::calculationNote());
    }
    painter.restore();
}

void ReportPainter::paintPage(QPainter& painter, int index)
{
    if (index >= int(m_pages.size())) {
        const std::size_t c = std::size_t(index) - m_pages.size();
        if (c >= m_document.dayCurves.size())
            return;
        paintHeader(painter, DayCurvePrint::caption(), index);
        paintDayCurvePage(painter, m_document.dayCurves[c]);
        return;
    }
    const ReportPage& page = m_pages[std::size_t(index)];
    const QString title = m_groups.empty() ? QString() : m_groups[std::size_t(page.group)].title;
    paintHeader(painter, title, index);

    painter.save();
    painter.translate(Margin, Margin + HeaderHeight);
    painter.setFont(m_detailFont);
    const double ascent = m_ascent;
    double y = 0;
    for (int i = page.first; i < page.end; ++i, y += LineHeight) {
        const QString& text = m_document.lines.at(i).text;
        if (text.isEmpty())
            continue;
        if (BarLine::isBarLine(text))
            paintBarLine(painter, y, BarLine::parse(text), ascent);
        else
            painter.drawText(QPointF(0, y + ascent), text);
    }
    if (page.pieBand && !m_groups.empty()) {
        const ReportGroup& group = m_groups[std::size_t(page.group)];
        paintPie(painter, QRectF(40, y, PieWidth, PieHeight), m_document.actualPie(group), m_smallFont);
        paintPie(painter, QRectF(40 + PieWidth + 60, y, PieWidth, PieHeight), m_document.idealPie(),
                 m_smallFont);
        y += std::ceil(PieHeight / LineHeight) * LineHeight;
    }
    if (page.notesTitle) {
        y += LineHeight;
        QFont bold = m_detailFont;
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(QPointF(0, y + ascent), QString::fromUtf8(ReportDocument::NotesTitle));
        painter.setFont(m_detailFont);
        y += LineHeight;
    }
    for (int n = page.notesFirst; n < page.notesEnd; ++n, y += LineHeight)
        painter.drawText(QPointF(0, y + ascent), m_document.notes.value(n));
    painter.restore();
}

void ReportPainter::paintBarOnly(QPainter& painter, double left, double top, double height,
                                 const BarLine& bar)
{
    const double barTop = top + height * 0.2;
    if (bar.barWidth() > 0)
        painter.fillRect(QRectF(BarLine::BarX - left, barTop, bar.barWidth(), height * 0.6),
                         QColor(0, 0, 255));
    QPen pen(Qt::black);
    pen.setWidthF(1.0);
    painter.setPen(pen);
    for (int x : BarLine::MarkX)
        painter.drawLine(QPointF(x - left, top), QPointF(x - left, top + height));
    painter.setPen(Qt::black);
}

void ReportPainter::paintBarLine(QPainter& painter, double top, const BarLine& bar, double ascent)
{
    painter.setPen(Qt::black);
    // In the fixed-width font the percent (510) and the recommendation (600)
    // fall on character places 67 and 79 counted from the name (8), within
    // half a pixel: one text is drawn instead of three, which halves the
    // time of a long PDF.
    constexpr int percentColumn = 67;
    constexpr int recommendationColumn = 79;
    const QString percent = bar.percentText();
    if (bar.nameAndValue.size() < percentColumn && percent.size() < recommendationColumn - percentColumn) {
        painter.drawText(QPointF(BarLine::NameX, top + ascent),
                         bar.nameAndValue.leftJustified(percentColumn, u' ') +
                             percent.leftJustified(recommendationColumn - percentColumn, u' ') +
                             bar.recommendation);
    } else {
        painter.drawText(QPointF(BarLine::NameX, top + ascent), bar.nameAndValue);
        painter.drawText(QPointF(BarLine::PercentX, top + ascent), percent);
        painter.drawText(QPointF(BarLine::RecommendationX, top + ascent), bar.recommendation);
    }
    paintBarOnly(painter, 0, top, LineHeight, bar);
}

void ReportPainter::paintPie(QPainter& painter, const QRectF& box, const ReportPie& pie, const QFont& font)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(box.left(), box.top(), box.width(), 24), Qt::AlignCenter, pie.title);
    const double r = 70;
    const QPointF centre(box.left() + box.width() / 2, box.top() + 24 + 20 + r);
    const QRectF circle(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    const float total = pie.total();
    // Angles in sixteenths of a degree, counter-clockwise from three o'clock;
    // the first slice starts at twelve o'clock and they go clockwise.
    double start = 90.0;
    for (const ReportSlice& slice : pie.slices) {
        if (total <= 0 || slice.value <= 0)
            continue;
        const double span = 360.0 * double(slice.value) / double(total);
        painter.setBrush(QColor::fromRgb(slice.rgb));
        painter.setPen(Qt::NoPen);
        painter.drawPie(circle, int(std::lround(start * 16)), -int(std::lround(span * 16)));
        const double mid = (start - span / 2) * 3.14159265358979 / 180.0;
        painter.setPen(Qt::black);
        const QPointF at(centre.x() + (r + 24) * std::cos(mid), centre.y() - (r + 20) * std::sin(mid));
        painter.drawText(QRectF(at.x() - 40, at.y() - 9, 80, 18), Qt::AlignCenter,
                         slice.label + u' ' + ReportPie::percentLabel(slice.value, total));
        start -= span;
    }
    painter.restore();
}
