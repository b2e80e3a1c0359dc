#include "views/EnergyPieView.h"

#include <QChart>
#include <QPieSeries>
#include <QPieSlice>

using namespace Qt::StringLiterals;

namespace
{
QColor colourOf(ResultDisplay::SliceColour c)
{
    switch (c) {
    case ResultDisplay::SliceColour::Green:
        return QColor(0x00, 0x80, 0x00);
    case ResultDisplay::SliceColour::Red:
        return Qt::red;
    case ResultDisplay::SliceColour::Blue:
        return Qt::blue;
    case ResultDisplay::SliceColour::Yellow:
        return Qt::yellow;
    case ResultDisplay::SliceColour::White:
        return Qt::white;
    }
    return Qt::gray;
}
} // namespace

EnergyPieView::EnergyPieView(const QString& title, QWidget* parent) : QChartView(parent)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    m_series = new QPieSeries(chart);
    chart->addSeries(m_series);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(220, 200);
}

void EnergyPieView::setSlices(const std::vector<ResultDisplay::Slice>& slices)
{
    m_series->clear();
    double total = 0;
    for (const auto& s : slices)
        total += s.value;
    for (const auto& s : slices) {
        // Each mark shows the slice's label and its share of the pie, rounded ("##0%").
        const int percent = total > 0 ? int(std::lround(100.0 * s.value / total)) : 0;
        QPieSlice* slice = m_series->append(u"%1 %2%"_s.arg(s.label).arg(percent), s.value);
        slice->setBrush(colourOf(s.colour));
        slice->setLabelVisible(true);
    }
}
