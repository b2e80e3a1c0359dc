#include "norms/OwnEnergyNorm.h"

#include "catalogue/FoodRecord.h"
#include "norms/EnergyDistribution.h"
#include "norms/NormChoice.h"
#include "norms/NormToolSupport.h"
#include "base/Dialogs.h"
#include "program/Program.h"
#include "tables/TableLayout.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using namespace NormToolSupport;

OwnEnergyNorm::OwnEnergyNorm(Program& program, NutrientValues& ownNormValues)
    : gridRow(emptyGridRow()), m_program(program), m_ownNormValues(ownNormValues)
{
}

bool OwnEnergyNorm::compute()
{
    const std::optional<int> age = wholeNumber(cells[Age]);
    if (!age) {
        m_program.dialogs().message(u"Skriv ålder som ett heltal."_s);
        return false;
    }
    const double kcal = ParseLenientNumber(cells[Kcal]);
    const double protein = ParseLenientNumber(cells[ProteinPercent]);
    const double fat = ParseLenientNumber(cells[FatPercent]);
    const double carbohydrate = ParseLenientNumber(cells[CarbohydratePercent]);
    sumText = NumberFormat::fixed(protein + fat + carbohydrate, 0) + u'%';

    if (*age < 2)
        m_program.dialogs().message(
            u"Vitamin och mineralberäkning stämmer endast för åldrar 2 år och uppåt"_s);
    // An age in no group keeps the vitamins and minerals shown; "OK" refuses it.
    if (const std::optional<int> number = AgeGroups::AgeGroupRow(AgeGroups::Tool::OwnEnergyNorm, sex, *age,
                                                                 m_program.settings().normEdition)) {
        if (const std::optional<FoodRecord> row = normRow(m_program, *number))
            copyStandardPart(*row, m_ownNormValues);
    }
    const double kj = kcal * 4.184;
    m_ownNormValues[Nutrient::EnergyKcal] = float(kcal);
    m_ownNormValues[Nutrient::EnergyKj] = float(kj);
    m_ownNormValues[Nutrient::Protein] = float(kj * protein / 1700.0);
    m_ownNormValues[Nutrient::Fat] = float(kj * fat / 3700.0);
    m_ownNormValues[Nutrient::Carbohydrate] = float(kj * carbohydrate / 1700.0);
    gridRow = NormToolSupport::gridRow(m_program.nutrients(), m_ownNormValues);
    return true;
}

bool OwnEnergyNorm::accept()
{
    Dialogs& dialogs = m_program.dialogs();
    const std::optional<int> age = wholeNumber(cells[Age]);
    if (!age) {
        dialogs.message(u"Skriv ålder som ett heltal."_s);
        return false;
    }
    if (!AgeGroups::AgeGroupRow(AgeGroups::Tool::OwnEnergyNorm, sex, *age,
                                m_program.settings().normEdition)) {
        dialogs.message(ageGapMessage(*age));
        return false;
    }
    double kcal = 0;
    if (!ReadLenientNumber(cells[Kcal], kcal) || kcal <= 0) {
        dialogs.message(u"Skriv energiintaget per dag (kcal) som ett tal större än 0."_s);
        return false;
    }

    Norm& norm = m_program.norm;
    norm.caption = u"Norm: "_s + sexWord(sex) + u' ' + cells[Age] + u" år "_s + cells[Kcal] + u" kcal/dag"_s;
    norm.active = readGridRow(gridRow);

    std::array<double, IdealEnergyDistribution::Count> ideal{};
    const double fat = ParseLenientNumber(cells[FatPercent]);
    ideal[IdealEnergyDistribution::Protein] = ParseLenientNumber(cells[ProteinPercent]);
    ideal[IdealEnergyDistribution::Fat] = fat;
    ideal[IdealEnergyDistribution::Carbohydrate] = ParseLenientNumber(cells[CarbohydratePercent]);
    ideal[IdealEnergyDistribution::Monounsaturated] = fat * IdealEnergyDistribution::MonounsaturatedShare;
    ideal[IdealEnergyDistribution::Polyunsaturated] = fat * IdealEnergyDistribution::PolyunsaturatedShare;
    ideal[IdealEnergyDistribution::Saturated] = fat * IdealEnergyDistribution::SaturatedShare;
    InstSettings& settings = m_program.instSettings();
    for (int i = 0; i < IdealEnergyDistribution::Count; ++i)
        settings.setIdealText(i, NumberFormat::fixed(ideal[std::size_t(i)], i < 3 ? 0 : 1));
    settings.setAppliedIdeal(ideal);

    m_program.recalculateAll();
    norm.kind = u"egennorm"_s;
    return true;
}

bool OwnEnergyNorm::saveAsNormRow()
{
    Dialogs& dialogs = m_program.dialogs();
    const std::optional<QString> typed = dialogs.input(
        u"Vad ska den nya normen heta?"_s, u"Skriv namnet på den nya normen: "_s, QString(), false);
    if (!typed || typed->trimmed().isEmpty())
        return false;
    const QString name = typed->trimmed().left(
        TableLayout::foodFields(TableLayout::FoodTableKind::Norm)[TableLayout::Livsmedel].length);

    // The new row joins the table of the edition in force, where the norm window shows it.
    const QString table = NormEditions::tableName(m_program.settings().normEdition);
    QSqlDatabase db = m_program.tables().database();
    QSqlQuery last(db);
    int number = 1;
    if (last.exec(u"SELECT MAX(\"Nr\") FROM \"%1\""_s.arg(table)) && last.next() && !last.value(0).isNull())
        number = last.value(0).toInt() + 1;

    const auto& fields = TableLayout::foodFields(TableLayout::FoodTableKind::Norm);
    QStringList names = {u'"' + fields[TableLayout::Kod].name + u'"',
                         u'"' + fields[TableLayout::Livsmedel].name + u'"'};
    QStringList marks = {u"?"_s, u"?"_s};
    for (int i = 0; i < Nutrient::Count; ++i) {
        names.append(u'"' + fields[std::size_t(TableLayout::FirstNutrient + i)].name + u'"');
        marks.append(u"?"_s);
    }
    QSqlQuery insert(db);
    insert.prepare(u"INSERT INTO \"%1\" (%2) VALUES (%3)"_s.arg(table, names.join(u','), marks.join(u',')));
    insert.addBindValue(number);
    insert.addBindValue(name);
    const NutrientValues values = readGridRow(gridRow);
    for (int i = 0; i < Nutrient::Count; ++i)
        insert.addBindValue(double(values[std::size_t(i)]));
    if (!insert.exec()) {
        dialogs.message(u"Kan ej lägga upp normen: %1"_s.arg(insert.lastError().text()));
        return false;
    }
    dialogs.message(u'"' + name +
                    u"\"  är upplagd. Gå in under Normer/Standardnormer där finns den i slutet."_s);
    return true;
}

QStringList OwnEnergyNorm::save() const
{
    QStringList l = {sexLine(sex)};
    for (const QString& c : cells)
        l.append(c);
    l += gridRow;
    return l + dummyLines();
}

bool OwnEnergyNorm::load(const QStringList& lines)
{
    // An older file carries 66 grid cells; anything shorter is no file of this kind.
    constexpr int current = 1 + InputCount + GridCells + DummyLines;
    const int gridCells = lines.size() < current ? OlderGridCells : GridCells;
    if (lines.size() < 1 + InputCount + gridCells)
        return false;
    sex = sexFromLine(lines[0]);
    for (int i = 0; i < InputCount; ++i)
        cells[std::size_t(i)] = lines[1 + i];
    setGridCells(gridRow, lines, 1 + InputCount, gridCells);
    return true;
}

QString OwnEnergyNorm::basisText()
{
    return u"Energin och dess fördelning anges av användaren: protein och kolhydrat 17 kJ/g, fett 37 kJ/g, "
           "1 kcal = 4,184 kJ. Vitaminer och mineraler från standardnormen (NNR) för kön och ålder."_s;
}
