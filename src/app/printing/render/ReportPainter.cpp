#include "ReportPainter.h"

#include "DayCurvePainter.h"
#include "SummaryPainter.h"
#include "diabetes/DoseText.h"
#include "printing/BarLine.h"
#include "printing/PrintLineBuilder.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

using namespace Qt::StringLiterals;

ReportPainter::ReportPainter(const ReportDocument& document)
    : m_document(document), m_groups(document.groups()), m_notes(document.printedNotes()),
      m_bars(document.barLayout())
{
}

ReportPainter::~ReportPainter() = default;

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
    if (m_document.summary) {
        m_pages.clear();
        if (!m_summary) {
            QFont bold = m_smallFont;
            bold.setBold(true);
            m_summary =
                std::make_unique<SummaryPainter>(*m_document.summary, m_document.heading,
                                                 SummaryPainter::Fonts{m_titleFont, m_smallFont, bold});
        }
        m_mainPages = m_summary->layout(pageHeight);
        return;
    }
    m_pages = m_document.paginate(linesPerPage, pieLines);
    m_mainPages = int(m_pages.size());
}

bool ReportPainter::print(QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect page(0, 0, device.width(), device.height()); // the paintable area in device pixels
    // 720 report pixels of line and the margins across the page's width.
    const double scale = double(page.width()) / (BarLine::LineWidth + 2 * Margin);
    const double dpi = device.logicalDpiY();
    m_detailFont = detailFont(&device);
    // Text baselines sit a little above the bottom of each 15-pixel line.
    m_ascent = QFontMetricsF(m_detailFont, &device).ascent();
    m_titleFont = QFont(u"DejaVu Sans"_s);
    m_titleFont.setBold(true);
    m_titleFont.setPointSizeF(14.0 * 72.0 / dpi);
    m_smallFont = QFont(u"DejaVu Sans"_s);
    m_smallFont.setPointSizeF(11.0 * 72.0 / dpi);
    layout(double(page.height()) / scale);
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
    constexpr double gap = 16;
    // The header: the group title on the left of the first row and the page
    // heading on its right when both fit; otherwise the heading moves to the
    // second row, left of the page number. A text is elided only when it
    // alone is wider than its room.
    painter.setPen(Qt::black);
    const QFontMetricsF titleMetrics(m_titleFont, painter.device());
    const QFontMetricsF smallMetrics(m_smallFont, painter.device());
    const QString page = m_document.texts.pageOf(index + 1, pageCount());
    const double titleWidth = titleMetrics.horizontalAdvance(title);
    const double headingWidth = smallMetrics.horizontalAdvance(m_document.heading);
    const bool sameRow = titleWidth + gap + headingWidth <= BarLine::LineWidth;
    painter.setFont(m_titleFont);
    painter.drawText(QRectF(Margin, Margin, BarLine::LineWidth, 22), Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(title, Qt::ElideRight, BarLine::LineWidth));
    painter.setFont(m_smallFont);
    if (sameRow) {
        painter.drawText(QRectF(Margin, Margin, BarLine::LineWidth, 22), Qt::AlignRight | Qt::AlignVCenter,
                         m_document.heading);
    } else {
        const double room = BarLine::LineWidth - smallMetrics.horizontalAdvance(page) - gap;
        painter.drawText(QRectF(Margin, Margin + 22, std::max(room, 0.0), 16),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         smallMetrics.elidedText(m_document.heading, Qt::ElideRight, std::max(room, 0.0)));
    }
    painter.drawText(QRectF(Margin, Margin + 22, BarLine::LineWidth, 16), Qt::AlignRight | Qt::AlignVCenter,
                     page);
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
    if (m_summary && index < m_mainPages) {
        m_summary->paintPage(painter, index);
        return;
    }
    if (index >= m_mainPages) {
        const std::size_t c = std::size_t(index - m_mainPages);
        if (c >= m_document.dayCurves.size())
            return;
        paintHeader(painter, m_document.texts.dayCurve, index);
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
    if (page.repeatFrom >= 0) {
        for (int i = page.repeatFrom; i < page.repeatFrom + ReportPage::RepeatLines; ++i, y += LineHeight)
            paintLine(painter, y, i);
    }
    for (int i = page.first; i < page.end; ++i, y += LineHeight)
        paintLine(painter, y, i);
    if (page.pieBand && !m_groups.empty()) {
        const ReportGroup& group = m_groups[std::size_t(page.group)];
        paintPies(painter, 0, y, m_document.actualPie(group), m_document.idealPie(), m_smallFont);
        y += std::ceil(PieHeight / LineHeight) * LineHeight;
    }
    if (page.notesTitle) {
        y += LineHeight;
        QFont bold = m_detailFont;
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(QPointF(0, y + ascent), m_document.texts.notesTitle);
        painter.setFont(m_detailFont);
        y += LineHeight;
    }
    for (int n = page.notesFirst; n < page.notesEnd; ++n, y += LineHeight)
        painter.drawText(QPointF(0, y + ascent), m_notes.value(n));
    painter.restore();
}

void ReportPainter::paintLine(QPainter& painter, double y, int index)
{
    if (index < 0 || index >= m_document.lines.size())
        return;
    const PrintLine& line = m_document.lines.at(index);
    if (line.text.isEmpty())
        return;
    switch (line.kind) {
    case LineKind::Bar:
        paintBarLine(painter, y, BarLine::parse(line.text), m_ascent, m_bars);
        break;
    case LineKind::Scale:
        paintScaleLine(painter, y, line.text, m_ascent, m_bars);
        break;
    case LineKind::Heading: {
        QFont bold = m_detailFont;
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(QPointF(0, y + m_ascent), line.text);
        painter.setFont(m_detailFont);
        break;
    }
    default:
        painter.drawText(QPointF(0, y + m_ascent), line.text);
        break;
    }
}

void ReportPainter::paintScaleLine(QPainter& painter, double top, const QString& text, double ascent,
                                   const BarLayout& layout)
{
    painter.setPen(Qt::black);
    const std::vector<int>& columns = PrintLineBuilder::scaleColumns();
    const QStringList marks = {u"50%"_s, u"100%"_s, u"150%"_s};
    for (int m = 0; m < 3; ++m)
        painter.drawText(QPointF(layout.markX(m), top + ascent), marks[m]);
    const int rest = columns[3];
    painter.drawText(QPointF(rest * BarLine::CharWidth, top + ascent), text.mid(rest));
}

void ReportPainter::paintBarOnly(QPainter& painter, double left, double top, double height,
                                 const BarLine& bar, const BarLayout& layout)
{
    const double barTop = top + height * 0.2;
    const double width = layout.barWidth(bar);
    if (width > 0)
        painter.fillRect(QRectF(layout.barX - left, barTop, width, height * 0.6), QColor(0, 0, 255));
    QPen pen(Qt::black);
    pen.setWidthF(1.0);
    painter.setPen(pen);
    for (int m = 0; m < 3; ++m)
        painter.drawLine(QPointF(layout.markX(m) - left, top), QPointF(layout.markX(m) - left, top + height));
    painter.setPen(Qt::black);
}

void ReportPainter::paintBarLine(QPainter& painter, double top, const BarLine& bar, double ascent,
                                 const BarLayout& layout)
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
    paintBarOnly(painter, 0, top, LineHeight, bar, layout);
}

void ReportPainter::paintPies(QPainter& painter, double left, double top, const ReportPie& actual,
                              const ReportPie& ideal, const QFont& font)
{
    paintPie(painter, QRectF(left, top, PieWidth, PieHeight), actual, font);
    paintPie(painter, QRectF(left + PieWidth + PieGap, top, PieWidth, PieHeight), ideal, font);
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
        // The label stands against the pie: to its right, to its left, or
        // above or below it near the top and the bottom, never over a slice.
        const double c = std::cos(mid), s = std::sin(mid);
        const QPointF edge(centre.x() + (r + 10) * c, centre.y() - (r + 10) * s);
        constexpr double w = 70, h = 18;
        QRectF labelBox(edge.x() - w / 2, s > 0 ? edge.y() - h : edge.y(), w, h);
        int align = Qt::AlignHCenter | (s > 0 ? Qt::AlignBottom : Qt::AlignTop);
        if (c > 0.4) {
            labelBox = QRectF(edge.x(), edge.y() - h / 2, w, h);
            align = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (c < -0.4) {
            labelBox = QRectF(edge.x() - w, edge.y() - h / 2, w, h);
            align = Qt::AlignRight | Qt::AlignVCenter;
        }
        painter.drawText(labelBox, align, slice.label + u' ' + ReportPie::percentLabel(slice.value, total));
        start -= span;
    }
    painter.restore();
}
