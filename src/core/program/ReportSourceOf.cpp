#include "program/ReportSourceOf.h"

#include "program/Program.h"

ReportSource reportSourceOf(const Program& program)
{
    ReportSource source{program.registration(), program.totals(),   program.nutrients(),
                        program.norm,           program.language(), program.selection().indices()};
    source.longBreakfastName = program.settings().longBreakfastName;
    source.ownerText = program.settings().ownerText;
    const auto& ideal = program.instSettings().appliedIdeal();
    source.ideal = {float(ideal[0]), float(ideal[1]), float(ideal[2])};
    source.dayCurveNutrient = program.dayCurveNutrient;
    source.registrationFolder = program.registrationFolder();
    return source;
}
