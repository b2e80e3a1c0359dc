#pragma once

#include "views/ResultDisplay.h"

#include <QChartView>

class QPieSeries;

// One energy pie: slices with their labels and percentages.
class EnergyPieView : public QChartView
{
    Q_OBJECT
public:
    EnergyPieView(const QString& title, QWidget* parent = nullptr);

    void setSlices(const std::vector<ResultDisplay::Slice>& slices);
    QPieSeries* series() const { return m_series; }

private:
    QPieSeries* m_series;
};
