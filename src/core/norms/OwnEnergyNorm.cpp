#include "norms/OwnEnergyNorm.h"

#include "base/Dialogs.h"
#include "catalogue/FoodRecord.h"
#include "norms/EnergyDistribution.h"
#include "norms/NormChoice.h"
#include "norms/NormToolHost.h"
#include "norms/NormToolSupport.h"
#include "norms/ProposedNorm.h"
#include "settings/InstSettings.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using namespace NormToolSupport;

OwnEnergyNorm::Inputs& OwnEnergyNorm::inputs()
{
    return m_host.inputs().own;
}

const OwnEnergyNorm::Inputs& OwnEnergyNorm::inputs() const
{
    return m_host.inputs().own;
}

bool OwnEnergyNorm::compute()
{
    Inputs& in = inputs();
    const auto& cells = in.cells;
    const std::optional<int> age = wholeNumber(cells[Age]);
    if (!age) {
        m_host.dialogs().message(m_host.text(u"Skriv ålder som ett heltal."_s));
        return false;
    }
    const double kcal = ParseLenientNumber(cells[Kcal]);
    const double protein = ParseLenientNumber(cells[ProteinPercent]);
    const double fat = ParseLenientNumber(cells[FatPercent]);
    const double carbohydrate = ParseLenientNumber(cells[CarbohydratePercent]);
    in.sumText = NumberFormat::fixed(protein + fat + carbohydrate, 0) + u'%';

    if (*age < 2)
        m_host.dialogs().message(
            m_host.text(u"Vitamin och mineralberäkning stämmer endast för åldrar 2 år och uppåt"_s));
    // An age in no group keeps the vitamins and minerals shown; "OK" refuses it.
    NutrientValues& proposal = m_host.inputs().ownNormValues;
    ProposedNorm::takeStandardPart(m_host, AgeGroups::Tool::OwnEnergyNorm, in.sex, *age, proposal);
    const double kj = kcal * 4.184;
    proposal[Nutrient::EnergyKcal] = float(kcal);
    proposal[Nutrient::EnergyKj] = float(kj);
    proposal[Nutrient::Protein] = float(kj * protein / 1700.0);
    proposal[Nutrient::Fat] = float(kj * fat / 3700.0);
    proposal[Nutrient::Carbohydrate] = float(kj * carbohydrate / 1700.0);
    in.gridRow = NormToolSupport::gridRow(m_host.nutrients(), proposal);
    return true;
}

void OwnEnergyNorm::prepare()
{
    if (!ProposedNorm::holdsNorm(inputs().gridRow))
        compute();
}

bool OwnEnergyNorm::accept()
{
    Dialogs& dialogs = m_host.dialogs();
    Inputs& in = inputs();
    const auto& cells = in.cells;
    if (!ProposedNorm::checkedAge(m_host, AgeGroups::Tool::OwnEnergyNorm, in.sex, cells[Age]))
        return false;
    double kcal = 0;
    if (!ReadLenientNumber(cells[Kcal], kcal) || kcal <= 0) {
        dialogs.message(u"Skriv energiintaget per dag (kcal) som ett tal större än 0."_s);
        return false;
    }
    if (!ProposedNorm::holdsNorm(in.gridRow)) {
        dialogs.message(ProposedNorm::emptyNormMessage(m_host));
        return false;
    }

    Norm norm = m_host.norm();
    norm.caption =
        u"Norm: "_s + sexWord(in.sex) + u' ' + cells[Age] + u" år "_s + cells[Kcal] + u" kcal/dag"_s;
    norm.active = readGridRow(in.gridRow);

    std::array<double, IdealEnergyDistribution::Count> ideal{};
    const double fat = ParseLenientNumber(cells[FatPercent]);
    ideal[IdealEnergyDistribution::Protein] = ParseLenientNumber(cells[ProteinPercent]);
    ideal[IdealEnergyDistribution::Fat] = fat;
    ideal[IdealEnergyDistribution::Carbohydrate] = ParseLenientNumber(cells[CarbohydratePercent]);
    ideal[IdealEnergyDistribution::Monounsaturated] = fat * IdealEnergyDistribution::MonounsaturatedShare;
    ideal[IdealEnergyDistribution::Polyunsaturated] = fat * IdealEnergyDistribution::PolyunsaturatedShare;
    ideal[IdealEnergyDistribution::Saturated] = fat * IdealEnergyDistribution::SaturatedShare;
    InstSettings& settings = m_host.energySettings();
    for (int i = 0; i < IdealEnergyDistribution::Count; ++i)
        settings.setIdealText(i, NumberFormat::fixed(ideal[std::size_t(i)], i < 3 ? 0 : 1));
    settings.setAppliedIdeal(ideal);

    norm.kind = u"egennorm"_s;
    in.used = true;
    m_host.applyNorm(norm);
    return true;
}

bool OwnEnergyNorm::saveAsNormRow()
{
    Dialogs& dialogs = m_host.dialogs();
    if (!ProposedNorm::holdsNorm(inputs().gridRow)) {
        dialogs.message(ProposedNorm::emptyNormMessage(m_host));
        return false;
    }
    const std::optional<QString> typed = dialogs.input(
        u"Vad ska den nya normen heta?"_s, u"Skriv namnet på den nya normen: "_s, QString(), false);
    if (!typed || typed->trimmed().isEmpty())
        return false;
    const QString name = typed->trimmed().left(
        TableLayout::foodFields(TableLayout::FoodTableKind::Norm)[TableLayout::Livsmedel].length);

    // The new row joins the table of the edition in force, where the norm window shows it.
    const QString table = NormEditions::tableName(m_host.normEdition());
    QSqlDatabase db = m_host.tables().database();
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
    const NutrientValues values = readGridRow(inputs().gridRow);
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
    return ProposedNorm::save(inputs(), inputs().cells);
}

bool OwnEnergyNorm::load(const QStringList& lines)
{
    // An older file carries 66 grid cells and no "dummy" lines.
    constexpr int current = 1 + InputCount + GridCells + DummyLines;
    return ProposedNorm::load(lines, current, inputs(), inputs().cells);
}

QString OwnEnergyNorm::basisText()
{
    return u"Energin och dess fördelning anges av användaren: protein och kolhydrat 17 kJ/g, fett 37 kJ/g, "
           "1 kcal = 4,184 kJ. Vitaminer och mineraler från standardnormen (NNR) för kön och ålder."_s;
}
