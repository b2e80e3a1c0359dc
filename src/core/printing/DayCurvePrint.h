#pragma once

#include "diabetes/DayCurvePlot.h"

#include <QString>
#include <QStringList>
#include <vector>

struct PrintOptions;
struct ReportSource;

// The day curve of "Näringen under dygnet" printed with the reports: for each
// day the print covers, the curve as the window shows it with that day
// current (the chosen nutrient, the window's scale and check boxes), on a
// page of its own after the report's lines.
struct ReportDayCurve {
    int day = 0;
    DayCurvePlot::Data data;
    // The insulin bars are doses worked out from the user's own factors: the
    // note that says so is printed under every curve that shows them.
    bool doseNote() const { return !data.insulin.empty(); }
};

namespace DayCurvePrint
{

// The caption of the print selection's check box and of the curve pages.
inline QString caption()
{
    return QStringLiteral("Dygnskurva");
}

// The curves of the days a print with `options` covers: the chosen day for
// a meal or a day, every day for all days; a day is left out when its curve
// has nothing to show but food eaten at no particular time.
std::vector<ReportDayCurve> curves(const ReportSource& source, const PrintOptions& options,
                                   const DayCurvePlot::Options& view);

// One printed value of a curve.
struct Row {
    QString series;    // "Mat", "Insulin", "Blodsocker"
    QString time;      // "07:15"; "Utan tid" for the food of rows without a time
    double hours = 0;  // where it is drawn
    double value = 0;  // the amount in the nutrient's unit, the dose, or mmol/l
    double share = -1; // the food's percent of the day's total; -1 for the others
    QString mark;      // the chart's mark text
};
std::vector<Row> rows(const DayCurvePlot::Data& data);

// The curve as lines of text, for the reports that have no pictures: the
// title, a column header and one line per value, then the note when the
// curve shows doses.
QStringList lines(const ReportDayCurve& curve);

// "07:15" for 7.25 hours.
QString clockText(double hours);

} // namespace DayCurvePrint

struct ReportDocument;
class XlsxWorkbook;

// The curves of a report in the report files the core writes.
namespace DayCurveReport
{
// Text file: a titled block of lines per curve.
void appendText(const ReportDocument& document, QStringList& out);
// Web page: a section per curve with the curve as inline SVG.
QString html(const ReportDocument& document);
// Excel: from row `row` on, per curve its title, a header and one row per
// value with the hours, the value and the share as numbers. Returns the next
// free row.
int writeXlsx(const ReportDocument& document, XlsxWorkbook& book, int row);
} // namespace DayCurveReport
