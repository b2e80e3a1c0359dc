#include "printing/PrintSelection.h"
#include "printing/ReportSaving.h"

#include "base/Dialogs.h"
#include "printing/ReportSource.h"
#include "printing/ReportWriter.h"
#include "registration/Registration.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

void PrintSelection::setToFile(bool on)
{
    m_toFile = on;
    m_pies = on;
}

void PrintSelection::setPies(bool on)
{
    m_pies = on && m_toFile;
}

ReportFormat PrintSelection::format() const
{
    static constexpr ReportFormat formats[] = {ReportFormat::Pdf, ReportFormat::Rtf, ReportFormat::Excel,
                                               ReportFormat::Html};
    return formats[std::clamp(fileType, 0, 3)];
}

PrintOptions PrintSelection::options(const ReportSource& source) const
{
    PrintOptions o;
    o.title = title;
    o.scope = static_cast<PrintScope>(std::clamp(scope, 0, 2));
    o.level = static_cast<PrintLevel>(std::clamp(level, 0, 3));
    o.energyBlock = energyBlock;
    o.bars = bars;
    o.pies = m_toFile && m_pies;
    o.notes = notes;
    o.compact = compact;
    o.summary = summary;
    o.day = std::clamp(source.registration.currentDay, 0, Registration::Days - 1);
    o.meal = std::clamp(source.registration.currentMeal, 0, Registration::Meals - 1);
    return o;
}

QString PrintSelection::proposedPath(const ReportSource& source, ReportFormat format)
{
    return ReportDocument::proposedPath(source, ReportFiles::extension(format));
}

PrintSelection::Result PrintSelection::print(const ReportSource& source, Dialogs& dialogs,
                                             ReportWriter& writer) const
{
    Result result;
    const PrintOptions o = options(source);
    result.document = ReportDocument::build(source, o);
    if (dayCurve)
        result.document.dayCurves = DayCurvePrint::curves(source, o, dayCurveView);
    if (!m_toFile) {
        result.outcome = Outcome::Preview;
        return result;
    }
    const ReportFormat f = format();
    const QFileInfo proposed(proposedPath(source, f));
    ReportSaving::saveToFile(dialogs, writer, f, u"Spara utskriften som"_s, proposed.absolutePath(),
                             proposed.fileName(), result);
    return result;
}
