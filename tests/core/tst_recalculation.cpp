#include "registration/MealTotals.h"
#include "registration/Registration.h"

#include <QTest>
#include <atomic>
#include <cstdlib>
#include <map>
#include <new>

using namespace Qt::StringLiterals;

// Counts allocations while armed, to show that a recalculation makes none.
namespace
{
std::atomic<bool> countAllocations{false};
std::atomic<int> allocations{0};
} // namespace

void* operator new(std::size_t n)
{
    if (countAllocations)
        ++allocations;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace
{

using namespace Nutrient;

MealRow food(float grams, const std::map<int, float>& values)
{
    MealRow r;
    r.code.set(u"1_1"_s);
    r.name.set(u"Test"_s);
    r.grams = grams;
    for (const auto& [j, v] : values)
        r.nutrients[std::size_t(j)] = v;
    return r;
}

CalculationInputs defaultInputs()
{
    CalculationInputs in;
    in.norm.fill(100);
    in.mealShare = {0.25f, 0.30f, 0.30f, 0.15f, 0, 0, 0, 0, 0};
    in.alcoholFactor = 2900;
    in.selected.fill(true);
    return in;
}

enum Scenario {
    ProteinRow,
    EmptyProteinField,
    ZeroProteinField,
    TwoRowsTwoMeals,
    DayWith8000AndEmptyDay,
    ExcludedDay,
    ZeroNorm,
    CountedDayAverage,
};

void build(Scenario s, Registration& reg, CalculationInputs& in)
{
    switch (s) {
    case ProteinRow:
        reg.edit(0, 0, 1) = food(150, {{EnergyKj, 400}, {Protein, 8}});
        break;
    case EmptyProteinField:
        reg.edit(0, 0, 1) = food(150, {{EnergyKj, 400}, {Protein, MissingValue}});
        reg.edit(0, 0, 2) = food(100, {{EnergyKj, 400}, {Protein, MissingValue}});
        break;
    case ZeroProteinField:
        reg.edit(0, 0, 1) = food(150, {{EnergyKj, 400}, {Protein, 0}});
        break;
    case TwoRowsTwoMeals:
        reg.edit(0, 0, 1) = food(150, {{EnergyKj, 400}, {Protein, 8}});
        reg.edit(0, 2, 3) = food(50, {{EnergyKj, 400}, {Protein, 10}});
        break;
    case DayWith8000AndEmptyDay:
        reg.edit(0, 0, 1) = food(100, {{EnergyKj, 8000}, {Protein, 20}});
        reg.edit(1, 0, 1) = food(100, {{EnergyKj, 0}, {Protein, 0}});
        break;
    case ExcludedDay:
        reg.edit(0, 0, 1) = food(100, {{EnergyKj, 8000}, {Protein, 20}});
        reg.edit(1, 0, 1) = food(100, {{EnergyKj, 4000}, {Protein, 40}});
        reg.dayIncluded[1] = false;
        break;
    case ZeroNorm:
        reg.edit(0, 0, 1) = food(150, {{EnergyKj, 400}, {Protein, 8}});
        in.norm[Protein] = 0;
        break;
    case CountedDayAverage:
        reg.edit(0, 0, 1) = food(100, {{EnergyKj, 8000}, {Protein, 20}});
        reg.edit(3, 1, 1) = food(100, {{EnergyKj, 4000}, {Protein, 40}});
        break;
    }
}

} // namespace

// Hand-computed totals of small registrations: the sums, missing counts,
// counted days, period averages and percentages a dietitian reads.
class TestRecalculation : public QObject
{
    Q_OBJECT
private slots:
    void totals_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<float>("meal0");  // protein, day 0 meal 0
        QTest::addColumn<int>("missing0"); // protein missing, day 0 meal 0
        QTest::addColumn<float>("day0");   // protein, day 0
        QTest::addColumn<float>("day1");   // protein, day 1
        QTest::addColumn<int>("counted");
        QTest::addColumn<float>("average");   // protein, period average
        QTest::addColumn<float>("percent0");  // protein % of norm, meal 0 of day 0
        QTest::addColumn<float>("periodPct"); // protein % of norm, period

        // 150 g at 8 g protein per 100 g gives 12 g in the meal, the day and the period.
        QTest::newRow("150 g at 8 g protein")
            << int(ProteinRow) << 12.0f << 0 << 12.0f << 0.0f << 1 << 12.0f << 12.0f << 12.0f;
        QTest::newRow("empty protein field counts as missing")
            << int(EmptyProteinField) << 0.0f << 2 << 0.0f << 0.0f << 1 << 0.0f << 0.0f << 0.0f;
        QTest::newRow("protein 0 is a real zero")
            << int(ZeroProteinField) << 0.0f << 0 << 0.0f << 0.0f << 1 << 0.0f << 0.0f << 0.0f;
        QTest::newRow("two meals add up in the day")
            << int(TwoRowsTwoMeals) << 12.0f << 0 << 17.0f << 0.0f << 1 << 17.0f << 12.0f << 17.0f;
        QTest::newRow("8000 kJ and 0 kJ: one counted day")
            << int(DayWith8000AndEmptyDay) << 20.0f << 0 << 20.0f << 0.0f << 1 << 20.0f << 20.0f << 20.0f;
        QTest::newRow("excluded day keeps its own totals")
            << int(ExcludedDay) << 20.0f << 0 << 20.0f << 40.0f << 1 << 20.0f << 20.0f << 20.0f;
        QTest::newRow("zero norm gives zero percent")
            << int(ZeroNorm) << 12.0f << 0 << 12.0f << 0.0f << 1 << 12.0f << 0.0f << 0.0f;
        QTest::newRow("average over two counted days")
            << int(CountedDayAverage) << 20.0f << 0 << 20.0f << 0.0f << 2 << 30.0f << 20.0f << 30.0f;
    }

    void totals()
    {
        QFETCH(int, scenario);
        Registration reg;
        CalculationInputs in = defaultInputs();
        build(Scenario(scenario), reg, in);
        auto totals = std::make_unique<MealTotals>();
        totals->recalculate(reg, in);

        QFETCH(float, meal0);
        QFETCH(int, missing0);
        QFETCH(float, day0);
        QFETCH(float, day1);
        QFETCH(int, counted);
        QFETCH(float, average);
        QFETCH(float, percent0);
        QFETCH(float, periodPct);
        QCOMPARE(totals->mealSum[0][0][Protein], meal0);
        QCOMPARE(totals->mealMissing[0][0][Protein], missing0);
        QCOMPARE(totals->dayMissing[0][Protein], missing0);
        QCOMPARE(totals->daySum[0][Protein], day0);
        QCOMPARE(totals->daySum[1][Protein], day1);
        QCOMPARE(totals->countedDays, counted);
        QCOMPARE(totals->periodAverage[Protein], average);
        QCOMPARE(totals->mealPercent[0][0][Protein], percent0);
        QCOMPARE(totals->dayPercent[0][Protein], in.norm[Protein] > 0 ? day0 : 0.0f);
        QCOMPARE(totals->periodPercent[Protein], periodPct);
        // The period's meal sums take only included days.
        float included = 0;
        for (int d = 0; d < Registration::Days; ++d)
            if (reg.dayIncluded[std::size_t(d)])
                included += totals->mealSum[std::size_t(d)][0][Protein];
        QCOMPARE(totals->periodMealSum[0][Protein], included);
    }

    void energyShares_data()
    {
        QTest::addColumn<float>("alcoholFactor");
        QTest::addColumn<int>("share");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("energyKj"); // the day's kJ field, to tell the period rule

        // 100 g of a protein-only food: all energy from protein.
        QTest::newRow("protein-only meal, protein") << 2900.0f << int(EnergyShares::Protein) << 100.0 << 0.0;
        QTest::newRow("protein-only meal, fat") << 2900.0f << int(EnergyShares::Fat) << 0.0 << 0.0;
    }

    void energyShares()
    {
        QFETCH(float, alcoholFactor);
        QFETCH(int, share);
        QFETCH(double, expected);
        Registration reg;
        CalculationInputs in = defaultInputs();
        in.alcoholFactor = alcoholFactor;
        reg.edit(0, 0, 1) = food(100, {{Protein, 100}});
        auto totals = std::make_unique<MealTotals>();
        totals->recalculate(reg, in);
        QCOMPARE(double(totals->mealEnergy[0][0][share]), expected);
        QCOMPARE(double(totals->dayEnergy[0][share]), expected);
        // The day holds no kJ, so it is not counted and the period has no shares.
        QCOMPARE(totals->periodEnergy[share], 0.0f);
    }

    // A beer: with alcohol counted it gives most of the energy; with the
    // check box cleared its share is 0 and the meal's energy is smaller.
    void alcoholOff()
    {
        Registration reg;
        CalculationInputs in = defaultInputs();
        reg.edit(0, 0, 1) = food(500, {{EnergyKj, 160}, {Carbohydrate, 3.6f}, {Alcohol, 3.8f}});
        auto totals = std::make_unique<MealTotals>();
        totals->recalculate(reg, in);
        // E = 1700 × 18 + 2900 × 19 = 85700
        QVERIFY(qAbs(totals->mealEnergy[0][0][EnergyShares::Alcohol] - 100.0 * 2900 * 19 / 85700) < 1e-3);
        QVERIFY(qAbs(totals->mealEnergy[0][0][EnergyShares::Carbohydrate] - 100.0 * 1700 * 18 / 85700) <
                1e-3);
        in.alcoholFactor = 0;
        totals->recalculate(reg, in);
        QCOMPARE(totals->mealEnergy[0][0][EnergyShares::Alcohol], 0.0f);
        QCOMPARE(totals->mealEnergy[0][0][EnergyShares::Carbohydrate], 100.0f);
        // The period average (2500 kJ for one counted day) has the same shares.
        QCOMPARE(totals->periodEnergy[EnergyShares::Carbohydrate], 100.0f);
    }

    // Fibre counts in the energy and in the carbohydrate share; the fat
    // family is measured against the same total.
    void fibreAndFatShares()
    {
        Registration reg;
        CalculationInputs in = defaultInputs();
        reg.edit(0, 0, 1) = food(100, {{EnergyKj, 1000},
                                       {Carbohydrate, 10},
                                       {Fibre, 5},
                                       {Fat, 10},
                                       {Saturated, 4},
                                       {FaC18_2, 2},
                                       {FaC18_3, 1},
                                       {FaC22_6, 0.5f}});
        auto totals = std::make_unique<MealTotals>();
        totals->recalculate(reg, in);
        const double e = 1700 * 10 + 800 * 5 + 3700 * 10;
        const EnergyShares& s = totals->mealEnergy[0][0];
        QVERIFY(qAbs(s[EnergyShares::Carbohydrate] - 100 * (1700 * 10 + 800 * 5) / e) < 1e-3);
        QVERIFY(qAbs(s[EnergyShares::Fat] - 100 * 3700 * 10 / e) < 1e-3);
        QVERIFY(qAbs(s[EnergyShares::Saturated] - 100 * 3700 * 4 / e) < 1e-3);
        QVERIFY(qAbs(s[EnergyShares::Omega6] - 100 * 3700 * 2 / e) < 1e-3);
        QVERIFY(qAbs(s[EnergyShares::Omega3] - 100 * 3700 * 1.5 / e) < 1e-3);
    }

    void emptyRegistration()
    {
        Registration reg;
        auto totals = std::make_unique<MealTotals>();
        totals->recalculate(reg, defaultInputs());
        QCOMPARE(totals->countedDays, 0);
        for (int j = 0; j < Nutrient::Count; ++j) {
            QCOMPARE(totals->periodAverage[std::size_t(j)], 0.0f);
            QCOMPARE(totals->periodPercent[std::size_t(j)], 0.0f);
            QCOMPARE(totals->daySum[5][std::size_t(j)], 0.0f);
            QCOMPARE(totals->mealPercent[20][8][std::size_t(j)], 0.0f);
            QCOMPARE(totals->periodMissing[std::size_t(j)], 0);
        }
        for (int i = 0; i < EnergyShares::Count; ++i)
            QCOMPARE(totals->periodEnergy[i], 0.0f);
        QCOMPARE(totals->selectedCount, 72);
    }

    // Row percentages and the current day's sums by time of day; a row that
    // leaves the meal leaves no percentage behind.
    void rowPercentAndTimeSlots()
    {
        Registration reg;
        CalculationInputs in = defaultInputs();
        in.norm[Protein] = 50;
        reg.edit(0, 0, 1) = food(150, {{Protein, 8}});
        reg.setTimeFrom(1, u"8.30"_s);
        reg.edit(0, 0, 2) = food(100, {{Protein, 10}});
        reg.edit(0, 0, 2).timeSlot = NoTimeSlot;
        reg.edit(1, 0, 1) = food(100, {{Protein, 10}}); // not the current day
        auto totals = std::make_unique<MealTotals>();
        totals->recalculate(reg, in);
        QCOMPARE(totals->rowPercent(0, 0, 1, Protein), 150.0f * 8 / 50);
        QCOMPARE(totals->rowPercent(0, 0, 2, Protein), 100.0f * 10 / 50);
        QCOMPARE(totals->rowPercent(0, 0, 3, Protein), 0.0f);
        in.norm[Protein] = 0;
        totals->recalculate(reg, in);
        QCOMPARE(totals->rowPercent(0, 0, 1, Protein), 0.0f);
        in.norm[Protein] = 50;
        totals->recalculate(reg, in);
        QCOMPARE(totals->timeSlotSum[34][Protein], 12.0f);
        QCOMPARE(totals->timeSlotSum[NoTimeSlot][Protein], 10.0f);
        float all = 0;
        for (const auto& slot : totals->timeSlotSum)
            all += slot[Protein];
        QCOMPARE(all, 22.0f);

        reg.currentDay = 0;
        reg.deleteRow(2);
        totals->recalculate(reg, in);
        QCOMPARE(totals->rowPercent(0, 0, 2, Protein), 0.0f);
        QCOMPARE(totals->mealSum[0][0][Protein], 12.0f);
    }

    // Meals and days left untouched while empty must not keep the totals of
    // the rows they held before.
    void emptiedMealsAndDaysReturnToZero()
    {
        Registration reg;
        const CalculationInputs in = defaultInputs();
        reg.edit(0, 3, 1) = food(100, {{EnergyKj, 800}, {Protein, 10}, {Fat, MissingValue}});
        reg.edit(0, 3, 1).timeSlot = 20;
        reg.edit(2, 0, 1) = food(100, {{EnergyKj, 800}, {Protein, 10}});
        auto totals = std::make_unique<MealTotals>();
        totals->recalculate(reg, in);
        QCOMPARE(totals->countedDays, 2);
        QCOMPARE(totals->timeSlotSum[20][Protein], 10.0f);
        reg.currentMeal = 3;
        reg.deleteRow(1);
        reg.currentDay = 2;
        totals->recalculate(reg, in);
        QCOMPARE(totals->mealSum[0][3][Protein], 0.0f);
        QCOMPARE(totals->mealMissing[0][3][Fat], 0);
        QCOMPARE(totals->mealPercent[0][3][Protein], 0.0f);
        QCOMPARE(totals->mealEnergy[0][3][EnergyShares::Protein], 0.0f);
        QCOMPARE(totals->daySum[0][Protein], 0.0f);
        QCOMPARE(totals->dayPercent[0][Protein], 0.0f);
        QCOMPARE(totals->dayEnergy[0][EnergyShares::Protein], 0.0f);
        QCOMPARE(totals->timeSlotSum[20][Protein], 0.0f);
        QCOMPARE(totals->timeSlotSum[NoTimeSlot][Protein], 10.0f); // day 2 is current now
        QCOMPARE(totals->countedDays, 1);
        QCOMPARE(totals->periodAverage[Protein], 10.0f);
        QCOMPARE(totals->periodMealSum[3][Protein], 0.0f);
        totals->recalculate(reg, in);
        QCOMPARE(totals->daySum[2][Protein], 10.0f);
        QCOMPARE(totals->periodMealSum[0][Protein], 10.0f);
    }

    void recalculationAllocatesNothing()
    {
        Registration reg;
        for (int d = 0; d < Registration::Days; ++d)
            for (int m = 0; m < Registration::Meals; ++m)
                for (int r = 1; r <= 20; ++r)
                    reg.edit(d, m, r) = food(100, {{EnergyKj, 500}, {Protein, 5}, {Fat, MissingValue}});
        auto totals = std::make_unique<MealTotals>();
        const CalculationInputs in = defaultInputs();
        allocations = 0;
        countAllocations = true;
        totals->recalculate(reg, in);
        countAllocations = false;
        QCOMPARE(allocations.load(), 0);
        QCOMPARE(totals->countedDays, 21);
        QCOMPARE(totals->periodAverage[Protein], 9 * 20 * 5.0f);
        QCOMPARE(totals->periodMissing[Fat], 21 * 9 * 20);
    }
};

QTEST_GUILESS_MAIN(TestRecalculation)
#include "tst_recalculation.moc"
