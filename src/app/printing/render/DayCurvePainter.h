#pragma once

#include "diabetes/DayCurvePlot.h"

#include <QFont>
#include <QRectF>

class QPainter;

// Draws a day curve as the window shows it: the title, the hour axis 0-24 in
// steps of 2 with "Klockan" under it, the left axis in tens, the food bars
// ("Mat"), the insulin bars ("Insulin"), the glucose line ("Blodsocker") with
// the mark texts, and the legend. Used for the curve pages of the printed
// report and the PDF, and for the picture of the Word file.
namespace DayCurvePainter
{

// The size the curve is drawn at on a report page, in report pixels.
inline constexpr double Width = 720;
inline constexpr double Height = 440;

void paint(QPainter& painter, const QRectF& box, const DayCurvePlot::Data& data, const QFont& font);

} // namespace DayCurvePainter
