#include "printing/DayCurvePrint.h"

#include "diabetes/DoseText.h"
#include "printing/PrintOptions.h"
#include "printing/ReportSource.h"
#include "registration/Registration.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace DayCurvePrint
{

namespace
{

constexpr int SeriesWidth = 12;
constexpr int TimeWidth = 10;

} // namespace

std::vector<ReportDayCurve> curves(const ReportSource& source, const PrintOptions& options,
                                   const DayCurvePlot::Options& view)
{
    std::vector<ReportDayCurve> out;
    const Registration& reg = source.registration;
    DayCurvePlot::Options o = view;
    o.nutrientNumber = source.dayCurveNutrient;
    const CarbFactors::ByQuarter factors = CarbFactors::byQuarter(reg.file.carbFactor);
    int first = std::clamp(options.day, 0, Registration::Days - 1);
    int last = first;
    if (options.scope == PrintScope::AllDays) {
        first = 0;
        last = Registration::Days - 1;
    }
    for (int d = first; d <= last; ++d) {
        ReportDayCurve c;
        c.day = d;
        DayCurvePlot::computeForDay(reg, source.totals, source.nutrients, d, reg.dayNames[std::size_t(d)], o,
                                    factors, reg.file.glucose[std::size_t(d)], c.data);
        if (DayCurvePlot::hasSomethingToDraw(c.data))
            out.push_back(std::move(c));
    }
    return out;
}

QString clockText(double hours)
{
    const long minutes = std::lround(std::max(hours, 0.0) * 60.0);
    return u"%1:%2"_s.arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

std::vector<Row> rows(const DayCurvePlot::Data& data)
{
    std::vector<Row> out;
    out.reserve(data.food.size() + data.insulin.size() + data.glucose.size());
    for (const DayCurvePlot::Bar& b : data.food)
        out.push_back({u"Mat"_s, b.slot >= NoTimeSlot ? u"Utan tid"_s : clockText(b.x), b.x, b.value,
                       b.height, b.mark});
    for (const DayCurvePlot::Bar& b : data.insulin)
        out.push_back({u"Insulin"_s, clockText(b.x), b.x, b.value, -1, b.mark});
    for (const DayCurvePlot::Point& p : data.glucose)
        out.push_back({u"Blodsocker"_s, clockText(p.x), p.x, p.value, -1, p.mark});
    return out;
}

QStringList lines(const ReportDayCurve& curve)
{
    QStringList out;
    out << curve.data.title << QString();
    out << u"Serie"_s.leftJustified(SeriesWidth) + u"Klockan"_s.leftJustified(TimeWidth) + u"Värde"_s;
    for (const Row& r : rows(curve.data))
        out << r.series.leftJustified(SeriesWidth) + r.time.leftJustified(TimeWidth) + r.mark;
    if (curve.doseNote())
        out << QString() << DoseText::calculationNote();
    return out;
}

} // namespace DayCurvePrint
