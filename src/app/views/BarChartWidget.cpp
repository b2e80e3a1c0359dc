#include "views/BarChartWidget.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace
{
constexpr int LabelWidth = 210;
constexpr int TitleHeight = 22;
constexpr int ScaleHeight = 18;
} // namespace

BarChartWidget::BarChartWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"ChartStapel"_s);
    setMinimumHeight(120);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void BarChartWidget::setChart(ResultDisplay::BarChart chart)
{
    m_chart = std::move(chart);
    update();
}

void BarChartWidget::setPage(int first, int count)
{
    m_first = first;
    m_count = count;
    update();
}

void BarChartWidget::setAxisMaximum(int maximum)
{
    m_axisMaximum = std::max(1, maximum);
    update();
}

void BarChartWidget::setScaleVisible(bool visible)
{
    m_scaleVisible = visible;
    update();
}

QRect BarChartWidget::plotArea() const
{
    return QRect(LabelWidth, TitleHeight, std::max(10, width() - LabelWidth - 12),
                 std::max(10, height() - TitleHeight - ScaleHeight));
}

void BarChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect plot = plotArea();

    QFont titleFont = font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.drawText(QRect(0, 2, width(), TitleHeight - 4), Qt::AlignHCenter | Qt::AlignVCenter,
                     m_chart.title);
    painter.setFont(font());

    const int last = std::min<int>(int(m_chart.bars.size()), m_first + std::max(1, m_count));
    const int shown = std::max(1, last - m_first);
    const double slot = double(plot.height()) / shown;
    const double scale = double(plot.width()) / m_axisMaximum;
    for (int i = m_first; i < last; ++i) {
        const ResultDisplay::Bar& bar = m_chart.bars[std::size_t(i)];
        const int top = plot.top() + int((i - m_first) * slot + slot * 0.2);
        const int h = std::max(2, int(slot * 0.6));
        double x = plot.left();
        for (const ResultDisplay::Segment& s : bar.segments) {
            if (s.length <= 0)
                continue;
            const double w = s.length * scale;
            const double right = std::min<double>(x + w, plot.right());
            if (right > x)
                painter.fillRect(QRectF(x, top, right - x, h),
                                 QColor::fromRgb(ResultDisplay::segmentColour(s.series)));
            x += w;
            if (x >= plot.right())
                break;
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(4, top - 2, LabelWidth - 8, h + 4), Qt::AlignRight | Qt::AlignVCenter,
                         bar.label);
    }

    // The value axis with its scale, and the nutrient axis drawn again at 100 %.
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
    if (m_scaleVisible) {
        for (int v = 0; v <= m_axisMaximum; v += (m_axisMaximum > 400 ? 100 : 50)) {
            const int x = plot.left() + int(plot.width() * double(v) / m_axisMaximum);
            painter.drawLine(x, plot.bottom(), x, plot.bottom() + 3);
            painter.drawText(QRect(x - 20, plot.bottom() + 3, 40, ScaleHeight - 3), Qt::AlignHCenter,
                             QString::number(v));
        }
    }
    m_hundredX = plot.left() + int(plot.width() * 100 / m_axisMaximum);
    if (m_hundredX <= plot.right())
        painter.drawLine(m_hundredX, plot.top(), m_hundredX, plot.bottom());
}
