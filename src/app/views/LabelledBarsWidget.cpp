#include "views/LabelledBarsWidget.h"

#include "views/ResultDisplay.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

LabelledBarsWidget::LabelledBarsWidget(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(300, 150);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void LabelledBarsWidget::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    update();
}

void LabelledBarsWidget::setBars(std::vector<LabelledBar> bars)
{
    m_bars = std::move(bars);
    update();
}

void LabelledBarsWidget::setAxisMaximum(float maximum)
{
    m_axisMaximum = maximum;
    update();
}

void LabelledBarsWidget::setMarkText(std::function<QString(float)> mark)
{
    m_mark = std::move(mark);
    update();
}

void LabelledBarsWidget::setPage(int first, int count)
{
    m_first = std::max(0, first);
    m_count = std::max(1, count);
    update();
}

void LabelledBarsWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm = p.fontMetrics();
    QRect area = rect().adjusted(4, 4, -4, -4);
    if (!m_title.isEmpty()) {
        p.drawText(area, Qt::AlignHCenter | Qt::AlignTop, m_title);
        area.setTop(area.top() + fm.height() + 4);
    }
    const int end = std::min<int>(int(m_bars.size()), m_first + m_count);
    const int shown = end - m_first;
    if (shown <= 0)
        return;
    int labelWidth = 0;
    for (int i = m_first; i < end; ++i)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(m_bars[std::size_t(i)].label));
    labelWidth = std::min(labelWidth + 8, area.width() / 2);
    float maximum = m_axisMaximum;
    if (maximum <= 0) {
        for (const LabelledBar& b : m_bars)
            maximum = std::max(maximum, b.value);
    }
    if (maximum <= 0)
        maximum = 1;
    // Room at the right for the marks at the bars' ends.
    const int markRoom = m_mark ? fm.horizontalAdvance(m_mark(maximum)) + 12 : 8;
    const QRect plot(area.left() + labelWidth, area.top(), std::max(1, area.width() - labelWidth - markRoom),
                     area.height());
    // 28 pixels a bar, as the bars per page are counted; fewer bars stay that thin.
    const int rowHeight = std::clamp(plot.height() / shown, 1, 28);
    p.drawLine(plot.topLeft(), plot.bottomLeft());
    for (int i = m_first; i < end; ++i) {
        const LabelledBar& b = m_bars[std::size_t(i)];
        const int top = plot.top() + (i - m_first) * rowHeight;
        const QRect labelRect(area.left(), top, labelWidth - 4, rowHeight);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(labelRect, Qt::AlignRight | Qt::AlignVCenter, b.label);
        // Bars beyond a fixed axis are drawn to its end.
        const float clipped = std::clamp(b.value, 0.0f, maximum);
        const int length = int(double(plot.width()) * double(clipped) / double(maximum));
        const QRect bar(plot.left() + 1, top + rowHeight / 6, length, std::max(1, rowHeight * 2 / 3));
        p.fillRect(bar, QColor::fromRgb(ResultDisplay::segmentColour(i)));
        if (m_mark)
            p.drawText(QRect(bar.right() + 4, top, 120, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       m_mark(b.value));
    }
}
