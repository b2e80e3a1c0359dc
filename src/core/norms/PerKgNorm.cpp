#include "norms/PerKgNorm.h"

#include "catalogue/FoodRecord.h"
#include "norms/NormChoice.h"
#include "norms/NormToolSupport.h"
#include "base/Dialogs.h"
#include "program/Program.h"
#include "tables/TableLayout.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using namespace NormToolSupport;

PerKgNorm::PerKgNorm(Program& program, NutrientValues& ownNormValues)
    : gridRow(emptyGridRow()), m_program(program), m_ownNormValues(ownNormValues)
{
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
    problem.clear();
    double ageValue = 0;
    if (!ReadLenientNumber(age, ageValue)) {
        problem = u"Skriv ålder som ett heltal."_s;
        return std::nullopt;
    }
    if (!ReadLenientNumber(weight, w)) {
        problem = u"Skriv vikten som ett heltal."_s;
        return std::nullopt;
    }
    if (w <= 0) {
        problem = u"Skriv vikten i kg som ett tal större än 0."_s;
        return std::nullopt;
    }
    const int years = int(ageValue);
    const std::optional<int> row =
        AgeGroups::AgeGroupRow(AgeGroups::Tool::NormPerKg, sex, years, m_program.settings().normEdition);
    if (!row)
        problem = ageGapMessage(years);
    return row;
}

void PerKgNorm::choose(std::optional<int> number)
{
    computePerKgEnergy(m_program.tables());
    if (number)
        chosenNumber = number;
    problem.clear();
    if (age.trimmed().isEmpty() || weight.trimmed().isEmpty())
        return;
    double w = 0;
    const std::optional<int> row = checkInputs(w);
    if (!row)
        return;
    if (const std::optional<FoodRecord> standard = normRow(m_program, *row))
        copyStandardPart(*standard, m_ownNormValues);
    NutrientValues values = m_ownNormValues;
    if (chosenNumber) {
        if (const std::optional<FoodRecord> perKg =
                m_program.tables().findByCode(Table, QString::number(*chosenNumber))) {
            chosenName = perKg->name;
            for (int i = 0; i < Nutrient::Count; ++i) {
                const double v = perKg->nutrients[std::size_t(i)];
                if (v > MissingBelow)
                    values[std::size_t(i)] = float(v * w);
            }
        }
    }
    gridRow = NormToolSupport::gridRow(m_program.nutrients(), values);
}

bool PerKgNorm::activate()
{
    Dialogs& dialogs = m_program.dialogs();
    double w = 0;
    if (!checkInputs(w)) {
        dialogs.message(problem);
        return false;
    }
    // A norm is there once one was chosen, or read with a registration.
    if (!chosenNumber && gridRow.value(Nutrient::EnergyKcal).isEmpty()) {
        dialogs.message(u"Dubbelklicka först på den norm du vill använda."_s);
        return false;
    }
    // Read with a registration, the per-kg norm's name is not known: the
    // norm's base name stands in.
    const QString name = chosenName.isEmpty() ? m_program.norm.baseName : chosenName;
    Norm& norm = m_program.norm;
    norm.active = readGridRow(gridRow);
    norm.baseValues = norm.active;
    // The caption names the per-kg norm in force, which says more than the
    // standard row it borrowed its vitamins from.
    norm.caption = u"Norm per kg kroppsvikt: "_s + name + u"   "_s +
                   NumberFormat::fixed(norm.active[Nutrient::EnergyKcal], 0) + u" kcal/dag"_s;
    norm.kind = u"kgkroppsviktnorm"_s;
    NormChoice::updateDistributionFromNorm(m_program);
    m_program.recalculateAll();
    dialogs.message(u"Normen "_s + name + u" vald"_s);
    return true;
}

QString PerKgNorm::activateCaption() const
{
    return chosenNumber ? u"Aktivera norm: "_s + chosenName : u"Aktivera vald norm."_s;
}

bool PerKgNorm::unlock()
{
    return unlockWithTableWord(m_program);
}

QStringList PerKgNorm::save() const
{
    QStringList l = {sexLine(sex), weight, age};
    l += gridRow;
    return l + dummyLines();
}

bool PerKgNorm::load(const QStringList& lines)
{
    if (lines.size() < 3 + GridCells)
        return false;
    sex = sexFromLine(lines[0]);
    weight = lines[1];
    age = lines[2];
    setGridCells(gridRow, lines, 3, GridCells);
    return true;
}

QString PerKgNorm::basisText()
{
    return u"Dagsnorm = värde per kg × kroppsvikt; energi per kg = 17 × protein + 37 × fett + 17 × kolhydrat "
           "kJ (kcal = kJ × 0,239). Näringsämnen utan värde per kg från standardnormen (NNR) för kön och "
           "ålder. "
           "Källor för varje norm: se data/norms-per-kg/README.md."_s;
}
