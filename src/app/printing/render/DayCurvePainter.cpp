#include "DayCurvePainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace DayCurvePainter
{

namespace
{

// The colours of the window's series.
const QColor FoodColour(0x20, 0x60, 0xc0);
const QColor InsulinColour(0xc0, 0x30, 0x30);
const QColor GlucoseColour(0x20, 0x80, 0x20);
constexpr double FoodWidth = 0.2;    // hours
constexpr double InsulinWidth = 0.3; // hours

struct Frame {
    QRectF plot;
    double top;
    double xOf(double hours) const
    {
        return plot.left() + plot.width() * std::clamp(hours, -0.5, 24.5) / 24.0;
    }
    double yOf(double value) const
    {
        return plot.top() + plot.height() * (1.0 - std::clamp(value, 0.0, top) / top);
    }
};

void drawMark(QPainter& painter, double x, double bottom, const QString& text)
{
    painter.drawText(QRectF(x - 60, bottom - 16, 120, 14), Qt::AlignHCenter | Qt::AlignBottom, text);
}

void bars(QPainter& painter, const Frame& f, const std::vector<DayCurvePlot::Bar>& list, double width,
          const QColor& colour)
{
    for (const DayCurvePlot::Bar& b : list) {
        const double x0 = f.xOf(b.x - width / 2);
        const double x1 = f.xOf(b.x + width / 2);
        const double y = f.yOf(b.height);
        painter.fillRect(QRectF(x0, y, std::max(x1 - x0, 1.0), f.yOf(0) - y), colour);
    }
    painter.setPen(Qt::black);
    for (const DayCurvePlot::Bar& b : list)
        drawMark(painter, f.xOf(b.x), f.yOf(b.height) - 2, b.mark);
}

} // namespace

void paint(QPainter& painter, const QRectF& box, const DayCurvePlot::Data& data, const QFont& font)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont titleFont = font;
    titleFont.setBold(true);
    if (font.pointSizeF() > 0)
        titleFont.setPointSizeF(font.pointSizeF() * 1.2);
    else
        titleFont.setPixelSize(font.pixelSize() * 6 / 5);
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(box.left(), box.top(), box.width(), 24), Qt::AlignCenter, data.title);
    painter.setFont(font);

    // Room for the title and the marks above, the hour labels, "Klockan"
    // and the legend below, the percent labels on the left.
    const QRectF plot(box.left() + 40, box.top() + 44, box.width() - 55, box.height() - 44 - 70);
    const Frame f{plot, data.axisTop > 0 ? data.axisTop : DayCurvePlot::AxisTop};

    QPen grid(QColor(0xc0, 0xc0, 0xc0));
    grid.setWidthF(0.5);
    painter.setPen(grid);
    for (int h = 0; h <= 24; h += 2)
        painter.drawLine(QPointF(f.xOf(h), plot.top()), QPointF(f.xOf(h), plot.bottom()));
    for (double v = 0; v <= f.top + 1e-9; v += 10)
        painter.drawLine(QPointF(plot.left(), f.yOf(v)), QPointF(plot.right(), f.yOf(v)));
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (int h = 0; h <= 24; h += 2)
        painter.drawText(QRectF(f.xOf(h) - 20, plot.bottom() + 3, 40, 14), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(h));
    for (double v = 0; v <= f.top + 1e-9; v += 10)
        painter.drawText(QRectF(plot.left() - 40, f.yOf(v) - 7, 35, 14), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(qRound(v)));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 18, plot.width(), 16), Qt::AlignCenter,
                     u"Klockan"_s);

    bars(painter, f, data.food, FoodWidth, FoodColour);
    bars(painter, f, data.insulin, InsulinWidth, InsulinColour);

    if (!data.glucose.empty()) {
        QPen line(GlucoseColour);
        line.setWidthF(1.5);
        painter.setPen(line);
        for (std::size_t i = 1; i < data.glucose.size(); ++i)
            painter.drawLine(QPointF(f.xOf(data.glucose[i - 1].x), f.yOf(data.glucose[i - 1].y)),
                             QPointF(f.xOf(data.glucose[i].x), f.yOf(data.glucose[i].y)));
        painter.setBrush(GlucoseColour);
        for (const DayCurvePlot::Point& p : data.glucose)
            painter.drawEllipse(QPointF(f.xOf(p.x), f.yOf(p.y)), 3, 3);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::black);
        for (const DayCurvePlot::Point& p : data.glucose)
            drawMark(painter, f.xOf(p.x), f.yOf(p.y) - 5, p.mark);
    }

    // The legend, in the order of the series.
    const std::array<std::pair<QString, QColor>, 3> legend = {
        {{u"Mat"_s, FoodColour}, {u"Insulin"_s, InsulinColour}, {u"Blodsocker"_s, GlucoseColour}}};
    double x = plot.left();
    const double y = plot.bottom() + 42;
    for (const auto& [name, colour] : legend) {
        painter.fillRect(QRectF(x, y + 2, 10, 10), colour);
        painter.drawText(QRectF(x + 14, y, 100, 14), Qt::AlignLeft | Qt::AlignVCenter, name);
        x += 110;
    }
    painter.restore();
}

} // namespace DayCurvePainter
