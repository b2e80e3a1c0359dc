#include "norms/ProposedNorm.h"

#include "base/Dialogs.h"
#include "catalogue/FoodRecord.h"
#include "norms/NormToolHost.h"
#include "norms/NormToolSupport.h"
#include "text/LenientNumber.h"

using namespace Qt::StringLiterals;
using namespace NormToolSupport;

namespace ProposedNorm
{

std::optional<int> checkedAge(NormToolHost& host, AgeGroups::Tool tool, AgeGroups::Sex sex,
                              const QString& ageCell)
{
    Dialogs& dialogs = host.dialogs();
    if (const std::optional<QString> implausible = implausibleAge(host, ageCell)) {
        dialogs.message(*implausible);
        return std::nullopt;
    }
    const std::optional<int> age = wholeNumber(ageCell);
    if (!age) {
        dialogs.message(host.text(u"Skriv ålder som ett heltal."_s));
        return std::nullopt;
    }
    if (!AgeGroups::AgeGroupRow(tool, sex, *age, host.normEdition())) {
        dialogs.message(ageGapMessage(*age));
        return std::nullopt;
    }
    return age;
}

void takeStandardPart(NormToolHost& host, AgeGroups::Tool tool, AgeGroups::Sex sex, int age,
                      NutrientValues& proposal)
{
    if (const std::optional<int> number = AgeGroups::AgeGroupRow(tool, sex, age, host.normEdition())) {
        if (const std::optional<FoodRecord> row = normRow(host, *number))
            copyStandardPart(*row, proposal);
    }
}

bool holdsNorm(const QStringList& gridRow)
{
    return ParseLenientNumber(gridRow.value(Nutrient::EnergyKcal)) > 0 ||
           ParseLenientNumber(gridRow.value(Nutrient::EnergyKj)) > 0;
}

QString emptyNormMessage(NormToolHost& host)
{
    return host.text(u"Normen har ingen energi. Fyll i uppgifterna så att normen räknas fram först."_s);
}

QStringList save(const ProposedNormInputs& inputs, std::span<const QString> cells)
{
    QStringList l = {sexLine(inputs.sex)};
    for (const QString& c : cells)
        l.append(c);
    l += inputs.gridRow;
    return l + dummyLines();
}

bool load(const QStringList& lines, int currentLines, ProposedNormInputs& inputs, std::span<QString> cells)
{
    const int count = int(cells.size());
    const int gridCells = lines.size() < currentLines ? OlderGridCells : GridCells;
    if (lines.size() < 1 + count + gridCells)
        return false;
    inputs.sex = sexFromLine(lines[0]);
    for (int i = 0; i < count; ++i)
        cells[std::size_t(i)] = lines[1 + i];
    setGridCells(inputs.gridRow, lines, 1 + count, gridCells);
    inputs.used = true;
    return true;
}

} // namespace ProposedNorm
