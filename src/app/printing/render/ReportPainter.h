#pragma once

#include "printing/ReportDocument.h"

#include <QFont>
#include <QRectF>
#include <memory>
#include <vector>

class SummaryPainter;

class QPainter;
class QPagedPaintDevice;
struct BarLine;

// Draws a report on pages: the group header with the title, the page heading
// and the page number; the detail lines in a fixed-width font, bar lines as
// blue bars against the 50, 100 and 150 % marks; the two energy pies below a
// group's summary; the notes at the end. Every output that has pages (the
// preview, the printer, PDF) and the pictures of the Word file are drawn
// here. Coordinates are report pixels: a line is 720 wide, one character of
// the detail font 7.5.
class ReportPainter
{
public:
    static constexpr double Margin = 40;
    static constexpr double HeaderHeight = 46;
    static constexpr double LineHeight = 15;
    // A pie with room for its labels on both sides; two stand side by side
    // on the 720-pixel line with a gap between them.
    static constexpr double PieWidth = 300;
    static constexpr double PieGap = 60;
    static constexpr double PieHeight = 230;

    explicit ReportPainter(const ReportDocument& document);
    ~ReportPainter();

    // Draws every page on the device (a printer or a PDF writer): false when
    // the painter could not start.
    bool print(QPagedPaintDevice& device);

    // Lays the pages out for a page `height` report pixels high.
    void layout(double pageHeight);
    // The pages of the lines (or of the client summary), then one page per day curve.
    int pageCount() const { return m_mainPages + int(m_document.dayCurves.size()); }
    const std::vector<ReportPage>& pages() const { return m_pages; }
    // Draws page `index` with the painter already scaled to report pixels.
    void paintPage(QPainter& painter, int index);

    // The fixed-width font, sized for the painter's device so that one
    // character is 7.5 units of the painter's coordinates wide.
    static QFont detailFont(QPaintDevice* device);
    // A bar from x = 0 of `height`: the bar from 140 - `left` and the marks.
    static void paintBarOnly(QPainter& painter, double left, double top, double height, const BarLine& bar,
                             const BarLayout& layout);
    static void paintBarLine(QPainter& painter, double top, const BarLine& bar, double ascent,
                             const BarLayout& layout);
    // The scale line over the bars: the percent labels at their marks, the
    // column titles at their places.
    static void paintScaleLine(QPainter& painter, double top, const QString& text, double ascent,
                               const BarLayout& layout);
    static void paintPie(QPainter& painter, const QRectF& box, const ReportPie& pie, const QFont& font);
    // The "VERKLIG" and "IDEAL" pies side by side from `top`.
    static void paintPies(QPainter& painter, double left, double top, const ReportPie& actual,
                          const ReportPie& ideal, const QFont& font);

private:
    void paintHeader(QPainter& painter, const QString& title, int index);
    void paintDayCurvePage(QPainter& painter, const ReportDayCurve& curve);
    void paintLine(QPainter& painter, double y, int index);

    const ReportDocument& m_document;
    std::vector<ReportGroup> m_groups;
    std::vector<ReportPage> m_pages;
    QStringList m_notes; // wrapped to the line
    BarLayout m_bars;
    QFont m_detailFont;
    QFont m_titleFont;
    QFont m_smallFont;
    double m_ascent = 11;
    std::unique_ptr<SummaryPainter> m_summary;
    int m_mainPages = 0;
};
