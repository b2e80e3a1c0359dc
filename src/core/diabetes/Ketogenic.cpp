#include "diabetes/Ketogenic.h"

#include "catalogue/FoodRecord.h"
#include "norms/NormToolSupport.h"
#include "base/Dialogs.h"
#include "program/Program.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"

using namespace Qt::StringLiterals;
using namespace NormToolSupport;

Ketogenic::Ketogenic(Program& program, NutrientValues& ownNormValues)
    : gridRow(emptyGridRow()), m_program(program), m_ownNormValues(ownNormValues)
{
}

bool Ketogenic::compute()
{
    const std::optional<int> age = wholeNumber(cells[Age]);
    if (!age) {
        m_program.dialogs().message(u"Skriv ålder som ett heltal."_s);
        return false;
    }
    const double w = ParseLenientNumber(cells[Weight]);
    const double kcalPerKg = ParseLenientNumber(cells[KcalPerKg]);
    const double proteinPerKg = ParseLenientNumber(cells[ProteinPerKg]);
    const double ratio = ParseLenientNumber(cells[Ratio]);
    double m = float(ParseLenientNumber(cells[MealsPerDay]));
    if (m < 1)
        m = 1;
    m_meals = m;

    const double k = w * kcalPerKg;
    const double p = w * proteinPerKg;
    // K / (9R + 4) ketogenic units of R g fat and 1 g protein plus carbohydrate.
    const double units = 9.0 * ratio + 4.0 > 0 ? k / (9.0 * ratio + 4.0) : 0.0;
    const double c = units - p;
    const double f = (c + p) * ratio;
    m_carbohydrate = float(c);
    const std::array<double, ResultCount> day = {k, f, p, c};
    for (int i = 0; i < ResultCount; ++i) {
        perDay[std::size_t(i)] = NumberFormat::fixed(day[std::size_t(i)], 2);
        perMeal[std::size_t(i)] = NumberFormat::fixed(day[std::size_t(i)] / m, 2);
    }

    // An age in no group keeps the vitamins and minerals shown; "Verkställ" refuses it.
    if (const std::optional<int> number =
            AgeGroups::AgeGroupRow(AgeGroups::Tool::Ketogenic, sex, *age, m_program.settings().normEdition)) {
        if (const std::optional<FoodRecord> row = normRow(m_program, *number))
            copyStandardPart(*row, m_ownNormValues);
    }
    m_ownNormValues[Nutrient::EnergyKcal] = float(k);
    m_ownNormValues[Nutrient::EnergyKj] = float(k * 4.184);
    m_ownNormValues[Nutrient::Protein] = float(p);
    m_ownNormValues[Nutrient::Fat] = float(f);
    m_ownNormValues[Nutrient::Carbohydrate] = float(c);
    gridRow = NormToolSupport::gridRow(m_program.nutrients(), m_ownNormValues);
    return true;
}

bool Ketogenic::apply()
{
    Dialogs& dialogs = m_program.dialogs();
    const std::optional<int> age = wholeNumber(cells[Age]);
    if (!age) {
        dialogs.message(u"Skriv ålder som ett heltal."_s);
        return false;
    }
    if (!AgeGroups::AgeGroupRow(AgeGroups::Tool::Ketogenic, sex, *age, m_program.settings().normEdition)) {
        dialogs.message(ageGapMessage(*age));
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
    Norm& norm = m_program.norm;
    norm.caption = u"Ketogen norm: "_s + NumberFormat::fixed(m_meals, 0) + u" måltider/dag, "_s +
                   sexWord(sex) + u' ' + cells[Age] + u" år, "_s + perDay[Kcal] + u" kcal/dag"_s;
    norm.active = readGridRow(gridRow);

    // The day's requirement is divided evenly over the first M meals.
    static constexpr std::array<double, 5> Shares = {1, 0.5, 0.33, 0.25, 0.2};
    std::array<double, 9> shares{};
    const int meals = int(m_meals);
    const bool even = double(meals) == m_meals && meals >= 1 && meals <= 5;
    if (even) {
        for (int i = 0; i < meals; ++i)
            shares[std::size_t(i)] = Shares[std::size_t(meals - 1)];
    }
    InstSettings& settings = m_program.instSettings();
    for (int i = 0; i < 5; ++i)
        settings.setMealShareText(i, NumberFormat::fixed(shares[std::size_t(i)] * 100.0, 0));
    if (!even)
        dialogs.message(
            u"Måltidsfördelningen kan bara sättas för 1-5 måltider per dag; med %1 får alla måltider "
            "kravet 0. Ändra antalet måltider eller fördelningen under Arkiv/Inställningar."_s.arg(
                cells[MealsPerDay]));
    m_program.recalculateAll();
    norm.kind = u"ketogennorm"_s;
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
    QStringList l = {sexLine(sex)};
    for (const QString& c : cells)
        l.append(c);
    l += gridRow;
    return l + dummyLines();
}

bool Ketogenic::load(const QStringList& lines)
{
    constexpr int current = 1 + InputCount + GridCells + DummyLines - 1; // 103: fewer is an older file
    const int gridCells = lines.size() < current ? OlderGridCells : GridCells;
    if (lines.size() < 1 + InputCount + gridCells)
        return false;
    sex = sexFromLine(lines[0]);
    for (int i = 0; i < InputCount; ++i)
        cells[std::size_t(i)] = lines[1 + i];
    setGridCells(gridRow, lines, 1 + InputCount, gridCells);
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
