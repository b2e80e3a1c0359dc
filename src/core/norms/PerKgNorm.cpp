#include "norms/PerKgNorm.h"

#include "base/Dialogs.h"
#include "catalogue/FoodRecord.h"
#include "norms/NormChoice.h"
#include "norms/NormToolHost.h"
#include "norms/NormToolSupport.h"
#include "norms/ProposedNorm.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using namespace NormToolSupport;

PerKgNorm::Inputs& PerKgNorm::inputs()
{
    return m_host.inputs().perKg;
}

const PerKgNorm::Inputs& PerKgNorm::inputs() const
{
    return m_host.inputs().perKg;
}

bool PerKgNorm::computePerKgEnergy(TableStore& store)
{
    if (!store.hasTable(Table))
        return false;
    const auto& f = TableLayout::foodFields(TableLayout::FoodTableKind::Norm);
    const auto column = [&f](int index) {
        return u"\""_s + f[std::size_t(TableLayout::FirstNutrient + index)].name + u'"';
    };
    const QString kj = u"(17.0 * COALESCE(%1, 0) + 37.0 * COALESCE(%2, 0) + 17.0 * COALESCE(%3, 0))"_s.arg(
        column(Nutrient::Protein), column(Nutrient::Fat), column(Nutrient::Carbohydrate));
    // ROUND of SQLite rounds half away from zero, as the program's whole
    // numbers do. Rows whose energy is right already are not written, so the
    // computation that runs at every key costs no disk write.
    const QString kjColumn = column(Nutrient::EnergyKj);
    const QString kcalColumn = column(Nutrient::EnergyKcal);
    QSqlQuery q(store.database());
    return q.exec(
        u"UPDATE \"%1\" SET %2 = ROUND(%3), %4 = ROUND(%3 * 0.239) WHERE %2 IS NOT ROUND(%3) OR %4 IS NOT "
        u"ROUND(%3 * 0.239)"_s.arg(Table, kjColumn, kj, kcalColumn));
}

std::optional<int> PerKgNorm::checkInputs(double& w)
{
    Inputs& in = inputs();
    QString& problem = in.problem;
    problem.clear();
    double ageValue = 0;
    if (!ReadLenientNumber(in.age, ageValue)) {
        problem = u"Skriv ålder som ett heltal."_s;
        return std::nullopt;
    }
    if (!ReadLenientNumber(in.weight, w)) {
        problem = u"Skriv vikten som ett heltal."_s;
        return std::nullopt;
    }
    if (w <= 0) {
        problem = u"Skriv vikten i kg som ett tal större än 0."_s;
        return std::nullopt;
    }
    if (const std::optional<QString> implausible = implausiblePerson(m_host, in.age, in.weight)) {
        problem = *implausible;
        return std::nullopt;
    }
    const int years = int(ageValue);
    const std::optional<int> row =
        AgeGroups::AgeGroupRow(AgeGroups::Tool::NormPerKg, in.sex, years, m_host.normEdition());
    if (!row)
        problem = ageGapMessage(years);
    return row;
}

void PerKgNorm::choose(std::optional<int> number)
{
    computePerKgEnergy(m_host.tables());
    Inputs& in = inputs();
    if (number)
        in.chosenNumber = number;
    in.problem.clear();
    if (in.age.trimmed().isEmpty() || in.weight.trimmed().isEmpty())
        return;
    double w = 0;
    const std::optional<int> row = checkInputs(w);
    if (!row)
        return;
    NutrientValues& standardPart = m_host.inputs().ownNormValues;
    if (const std::optional<FoodRecord> standard = normRow(m_host, *row))
        copyStandardPart(*standard, standardPart);
    NutrientValues values = standardPart;
    if (in.chosenNumber) {
        if (const std::optional<FoodRecord> perKg =
                m_host.tables().findByCode(Table, QString::number(*in.chosenNumber))) {
            in.chosenName = perKg->name;
            for (int i = 0; i < Nutrient::Count; ++i) {
                const double v = perKg->nutrients[std::size_t(i)];
                if (v > MissingBelow)
                    values[std::size_t(i)] = float(v * w);
            }
        }
    }
    in.gridRow = NormToolSupport::gridRow(m_host.nutrients(), values);
}

bool PerKgNorm::activate()
{
    Dialogs& dialogs = m_host.dialogs();
    Inputs& in = inputs();
    double w = 0;
    if (!checkInputs(w)) {
        dialogs.message(in.problem);
        return false;
    }
    // Without a chosen per-kg norm the grid holds the standard norm of the age
    // group only (or nothing), which is no per-kg norm: the user chooses one
    // first. A registration read with its ".kropp" brings its own.
    if (!in.chosenNumber && !(in.used && ProposedNorm::holdsNorm(in.gridRow))) {
        dialogs.message(u"Dubbelklicka först på den norm du vill använda."_s);
        return false;
    }
    if (!ProposedNorm::holdsNorm(in.gridRow)) {
        dialogs.message(ProposedNorm::emptyNormMessage(m_host));
        return false;
    }
    // Read with a registration, the per-kg norm's name is not known: the
    // norm's base name stands in.
    Norm norm = m_host.norm();
    const QString name = in.chosenName.isEmpty() ? norm.baseName : in.chosenName;
    norm.active = readGridRow(in.gridRow);
    norm.baseValues = norm.active;
    // The caption names the per-kg norm in force, which says more than the
    // standard row it borrowed its vitamins from.
    norm.caption = u"Norm per kg kroppsvikt: "_s + name + u"   "_s +
                   NumberFormat::fixed(norm.active[Nutrient::EnergyKcal], 0) + u" kcal/dag"_s;
    norm.kind = u"kgkroppsviktnorm"_s;
    NormChoice::updateDistributionFromNorm(norm.active, m_host.energySettings());
    in.used = true;
    m_host.applyNorm(norm);
    dialogs.message(u"Normen "_s + name + u" vald"_s);
    return true;
}

QString PerKgNorm::activateCaption() const
{
    return inputs().chosenNumber ? u"Aktivera norm: "_s + inputs().chosenName : u"Aktivera vald norm."_s;
}

bool PerKgNorm::unlock()
{
    return unlockWithTableWord(m_host);
}

QStringList PerKgNorm::save() const
{
    const Inputs& in = inputs();
    QStringList l = {sexLine(in.sex), in.weight, in.age};
    l += in.gridRow;
    return l + dummyLines();
}

bool PerKgNorm::load(const QStringList& lines)
{
    if (lines.size() < 3 + GridCells)
        return false;
    Inputs& in = inputs();
    in.sex = sexFromLine(lines[0]);
    in.weight = lines[1];
    in.age = lines[2];
    setGridCells(in.gridRow, lines, 3, GridCells);
    in.used = true;
    return true;
}

QString PerKgNorm::basisText()
{
    return u"Dagsnorm = värde per kg × kroppsvikt; energi per kg = 17 × protein + 37 × fett + 17 × kolhydrat "
           "kJ (kcal = kJ × 0,239). Näringsämnen utan värde per kg från standardnormen (NNR) för kön och "
           "ålder. "
           "Källor för varje norm: se data/norms-per-kg/README.md."_s;
}
