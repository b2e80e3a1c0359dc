#pragma once

#include "diabetes/DayCurvePlot.h"

#include <QByteArray>

// The day curve as a scalable drawing (SVG, UTF-8): the hour and percent
// axes, the food and insulin bars, the glucose line and, where asked for,
// the mark texts, as the window shows them.
namespace DayCurveSvg
{

struct Marks {
    bool food = true;
    bool glucose = true;
    bool insulin = true;
};

QByteArray write(const DayCurvePlot::Data& data, const Marks& marks);

} // namespace DayCurveSvg
