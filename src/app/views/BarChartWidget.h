#pragma once

#include "views/ResultDisplay.h"

#include <QWidget>

// The stacked horizontal bars of the main window: one bar per nutrient, one
// coloured segment per row, meal or day, the nutrient axis inverted (first
// nutrient on top) and a line at 100 % to read every bar's end against.
//
// Painted directly rather than through a chart library: a recalculation runs
// after every keystroke and may redraw 72 bars of up to 199 segments each;
// painting the bars of one page costs well under a millisecond.
class BarChartWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BarChartWidget(QWidget* parent = nullptr);

    void setChart(ResultDisplay::BarChart chart);
    void setPage(int first, int count);
    void setAxisMaximum(int maximum);
    // Values on the scale are hidden in the missing-values mode.
    void setScaleVisible(bool visible);

    const ResultDisplay::BarChart& chart() const { return m_chart; }
    int firstBar() const { return m_first; }
    int barCount() const { return m_count; }
    // The horizontal position of 100 % in the plot, as last painted.
    int hundredPercentX() const { return m_hundredX; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect plotArea() const;

    ResultDisplay::BarChart m_chart;
    int m_first = 0;
    int m_count = 8;
    int m_axisMaximum = 200;
    bool m_scaleVisible = true;
    int m_hundredX = 0;
};
