#include "diabetes/Ketogenic.h"

#include "base/Dialogs.h"
#include "catalogue/FoodRecord.h"
#include "norms/NormToolHost.h"
#include "norms/NormToolSupport.h"
#include "norms/ProposedNorm.h"
#include "settings/InstSettings.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"

using namespace Qt::StringLiterals;
using namespace NormToolSupport;

Ketogenic::Inputs& Ketogenic::inputs()
{
    return m_host.inputs().ketogenic;
}

const Ketogenic::Inputs& Ketogenic::inputs() const
{
    return m_host.inputs().ketogenic;
}

bool Ketogenic::compute()
{
    Inputs& in = inputs();
    const auto& cells = in.cells;
    const std::optional<int> age = wholeNumber(cells[Age]);
    if (!age) {
        m_host.dialogs().message(m_host.text(u"Skriv ålder som ett heltal."_s));
        return false;
    }
    const double w = ParseLenientNumber(cells[Weight]);
    const double kcalPerKg = ParseLenientNumber(cells[KcalPerKg]);
    const double proteinPerKg = ParseLenientNumber(cells[ProteinPerKg]);
    const double ratio = ParseLenientNumber(cells[Ratio]);
    double m = float(ParseLenientNumber(cells[MealsPerDay]));
    if (m < 1)
        m = 1;
    in.meals = m;

    const double k = w * kcalPerKg;
    const double p = w * proteinPerKg;
    // K / (9R + 4) ketogenic units of R g fat and 1 g protein plus carbohydrate.
    const double units = 9.0 * ratio + 4.0 > 0 ? k / (9.0 * ratio + 4.0) : 0.0;
    const double c = units - p;
    const double f = (c + p) * ratio;
    in.carbohydrate = float(c);
    const std::array<double, ResultCount> day = {k, f, p, c};
    for (int i = 0; i < ResultCount; ++i) {
        in.perDay[std::size_t(i)] = NumberFormat::fixed(day[std::size_t(i)], 2);
        in.perMeal[std::size_t(i)] = NumberFormat::fixed(day[std::size_t(i)] / m, 2);
    }

    // An age in no group keeps the vitamins and minerals shown; "Verkställ" refuses it.
    NutrientValues& proposal = m_host.inputs().ownNormValues;
    ProposedNorm::takeStandardPart(m_host, AgeGroups::Tool::Ketogenic, in.sex, *age, proposal);
    proposal[Nutrient::EnergyKcal] = float(k);
    proposal[Nutrient::EnergyKj] = float(k * 4.184);
    proposal[Nutrient::Protein] = float(p);
    proposal[Nutrient::Fat] = float(f);
    proposal[Nutrient::Carbohydrate] = float(c);
    in.gridRow = NormToolSupport::gridRow(m_host.nutrients(), proposal);
    return true;
}

bool Ketogenic::apply()
{
    Dialogs& dialogs = m_host.dialogs();
    Inputs& in = inputs();
    const auto& cells = in.cells;
    if (!ProposedNorm::checkedAge(m_host, AgeGroups::Tool::Ketogenic, in.sex, cells[Age]))
        return false;
    if (const std::optional<QString> implausible = implausibleWeight(m_host, cells[Weight])) {
        dialogs.message(*implausible);
        return false;
    }
    // A diet of no energy, or without a ratio, is no norm to apply.
    const struct {
        Input cell;
        const char16_t* name;
    } positive[] = {{Weight, u"Önskvärd vikt"}, {KcalPerKg, u"Kalorier/kg"}, {Ratio, u"Ratio"}};
    for (const auto& [cell, name] : positive) {
        double v = 0;
        if (!ReadLenientNumber(cells[cell], v) || v <= 0) {
            dialogs.message(
                u"Skriv %1 som ett tal större än 0; normen ändras inte."_s.arg(QString::fromUtf16(name)));
            return false;
        }
    }
    if (!ProposedNorm::holdsNorm(in.gridRow)) {
        dialogs.message(ProposedNorm::emptyNormMessage(m_host));
        return false;
    }
    Norm norm = m_host.norm();
    norm.caption = u"Ketogen norm: "_s + NumberFormat::fixed(in.meals, 0) + u" måltider/dag, "_s +
                   sexWord(in.sex) + u' ' + cells[Age] + u" år, "_s + in.perDay[Kcal] + u" kcal/dag"_s;
    norm.active = readGridRow(in.gridRow);

    // The day's requirement is divided evenly over the first M meals.
    static constexpr std::array<double, 5> Shares = {1, 0.5, 0.33, 0.25, 0.2};
    std::array<double, 9> shares{};
    const int meals = int(in.meals);
    const bool even = double(meals) == in.meals && meals >= 1 && meals <= 5;
    if (even) {
        for (int i = 0; i < meals; ++i)
            shares[std::size_t(i)] = Shares[std::size_t(meals - 1)];
    }
    InstSettings& settings = m_host.energySettings();
    for (int i = 0; i < 5; ++i)
        settings.setMealShareText(i, NumberFormat::fixed(shares[std::size_t(i)] * 100.0, 0));
    if (!even)
        dialogs.message(
            u"Måltidsfördelningen kan bara sättas för 1-5 måltider per dag; med %1 får alla måltider "
            "kravet 0. Ändra antalet måltider eller fördelningen under Arkiv/Inställningar."_s.arg(
                cells[MealsPerDay]));
    norm.kind = u"ketogennorm"_s;
    in.used = true;
    m_host.applyNorm(norm);
    return true;
}

QString Ketogenic::closingReminder()
{
    return u"När du räknat på ketogen kost bör du kolla måltidsfördelningen under Arkiv/Inställningar, de "
           u"kan "
           "ha ändrats."_s;
}

QStringList Ketogenic::save() const
{
    return ProposedNorm::save(inputs(), inputs().cells);
}

bool Ketogenic::load(const QStringList& lines)
{
    constexpr int current = 1 + InputCount + GridCells + DummyLines - 1; // 103: fewer is an older file
    if (!ProposedNorm::load(lines, current, inputs(), inputs().cells))
        return false;
    compute();
    return true;
}

QString Ketogenic::basisText()
{
    return u"Klassisk ketogen kost räknad i ketogena enheter: en enhet är R g fett och 1 g protein + "
           "kolhydrat (9 kcal/g fett, 4 kcal/g protein och kolhydrat). Enheter = energi / (9R + 4); "
           "kolhydrat = enheter − protein; fett = enheter × R. Vitaminer och mineraler från standardnormen "
           "(NNR) för kön och ålder."_s;
}
