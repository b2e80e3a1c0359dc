#include "printing/PrintSelection.h"
#include "printing/ReportSaving.h"

#include "printing/ReportWriter.h"
#include "base/Dialogs.h"
#include "program/Program.h"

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

PrintOptions PrintSelection::options(const Program& program) const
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
    o.day = std::clamp(program.registration().currentDay, 0, Registration::Days - 1);
    o.meal = std::clamp(program.registration().currentMeal, 0, Registration::Meals - 1);
    return o;
}

QString PrintSelection::proposedPath(const Program& program, ReportFormat format)
{
    const QString ext = ReportFiles::extension(format);
    if (!program.registrationFile().fileName.isEmpty()) {
        const QFileInfo info(program.registrationFile().fileName);
        const QString folder = info.isAbsolute() ? info.absolutePath() : program.registrationFolder();
        return QDir(folder).filePath(info.completeBaseName() + u'.' + ext);
    }
    return QDir(program.registrationFolder()).filePath(u"utskrift."_s + ext);
}

PrintSelection::Result PrintSelection::print(Program& program, ReportWriter& writer) const
{
    Result result;
    const PrintOptions o = options(program);
    result.document = ReportDocument::build(program, o);
    if (dayCurve)
        result.document.dayCurves = DayCurvePrint::curves(program, o, dayCurveView);
    if (!m_toFile) {
        result.outcome = Outcome::Preview;
        return result;
    }
    const ReportFormat f = format();
    const QFileInfo proposed(proposedPath(program, f));
    ReportSaving::saveToFile(program.dialogs(), writer, f, u"Spara utskriften som"_s, proposed.absolutePath(),
                             proposed.fileName(), result);
    return result;
}
