#include "FilesFixture.h"

#include "catalogue/NutrientList.h"
#include "diabetes/CarbFactors.h"
#include "diabetes/DayCurvePlot.h"
#include "diabetes/DayCurveSvg.h"
#include "diabetes/DiabetesTools.h"
#include "diabetes/DoseText.h"
#include "diabetes/GlucoseReadings.h"
#include "diabetes/MealDoses.h"
#include "registration/MealEditor.h"
#include "registration/MealTotals.h"
#include "registration/TimeSlot.h"
#include "text/NumberFormat.h"

#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using FilesFixture::Session;

namespace
{

using Ratios = std::array<QString, RegistrationFileState::CarbRatioRows>;

// Names of the two nutrients the curve tests show: energy in kcal (no
// decimals) and carbohydrate (one decimal).
NutrientList curveNutrients()
{
    NutrientList list;
    list.set(16, {u"Kalorier"_s, u"kc"_s, u"Kalorier kc"_s, 0});
    list.set(21, {u"Kolhydrat"_s, u"g"_s, u"Kolhydrat g"_s, 1});
    return list;
}

void putTimed(Registration& reg, int meal, int row, const QString& code, float grams, const QString& time)
{
    MealRow& r = reg.edit(0, meal, row);
    r = MealRow();
    r.code.set(code);
    r.name.set(code);
    r.grams = grams;
    r.timeText.set(time);
    r.timeSlot = TimeSlot(time);
}

} // namespace

class TestDiabetes : public QObject
{
    Q_OBJECT

private slots:
    // Lunch with 60 g carbohydrate and the ratio typed in its row.
    void mealDose_data()
    {
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("dose");
        QTest::newRow("ratio 10") << u"10"_s << u"6.0"_s;
        QTest::newRow("ratio 12") << u"12"_s << u"5.0"_s;
        QTest::newRow("ratio 12.5") << u"12.5"_s << u"4.8"_s;
        QTest::newRow("ratio 12,5 with a comma") << u"12,5"_s << u"4.8"_s;
        QTest::newRow("leading blanks") << u"  10"_s << u"6.0"_s;
        QTest::newRow("just above 0.1") << u"0.11"_s << u"545.5"_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("zero") << u"0"_s << QString();
        QTest::newRow("0.1 is too small") << u"0.1"_s << QString();
        QTest::newRow("negative") << u"-10"_s << QString();
        QTest::newRow("text") << u"tio"_s << QString();
        QTest::newRow("a ratio written 1:10") << u"1:10"_s << QString();
        QTest::newRow("a unit after it") << u"10 g"_s << QString();
        QTest::newRow("so large the dose prints 0.0") << u"5000"_s << QString();
    }
    void mealDose()
    {
        QFETCH(QString, ratio);
        QFETCH(QString, dose);
        auto totals = std::make_unique<MealTotals>();
        totals->mealSum[0][1][Nutrient::Carbohydrate] = 60;
        totals->daySum[0][Nutrient::Carbohydrate] = 60;
        Ratios ratios;
        ratios[2] = ratio;
        const MealDoses::Table t = MealDoses::compute(*totals, 0, ratios);
        const MealDoses::Row& lunch = t.rows[1];
        QCOMPARE(lunch.carbText, u"60"_s);
        QCOMPARE(lunch.doseText, dose);
        QCOMPARE(lunch.barLabel, u"Lunch "_s + dose);
        QCOMPARE(t.anyDose, !dose.isEmpty());
        if (dose.isEmpty())
            QCOMPARE(lunch.dose, 0.0);
        else
            QCOMPARE(NumberFormat::fixed(lunch.dose, 1), dose);
        // No ratio typed for any other row: no other dose.
        for (int r = 0; r < MealDoses::Rows; ++r) {
            if (r != 1)
                QVERIFY(t.rows[std::size_t(r)].doseText.isEmpty());
        }
    }

    // Each meal of one day and the whole day, by hand: breakfast 45 g at
    // 1:10 gives 4.5, dinner 80 g at 1:12.5 gives 6.4, the whole day 125 g
    // at 1:10 gives 12.5; a snack with 0.05 g shows no grams.
    void mealDosesOfADay()
    {
        auto totals = std::make_unique<MealTotals>();
        totals->mealSum[4][0][Nutrient::Carbohydrate] = 45;
        totals->mealSum[4][2][Nutrient::Carbohydrate] = 80;
        totals->mealSum[4][3][Nutrient::Carbohydrate] = 0.05f;
        totals->daySum[4][Nutrient::Carbohydrate] = 125.05f;
        totals->mealSum[0][0][Nutrient::Carbohydrate] = 999; // another day
        Ratios ratios;
        ratios[1] = u"10"_s;
        ratios[2] = u"10"_s; // lunch: no carbohydrate, no dose
        ratios[3] = u"12.5"_s;
        ratios[4] = u"10"_s;
        ratios[10] = u"10"_s;
        const MealDoses::Table t = MealDoses::compute(*totals, 4, ratios);
        QCOMPARE(t.rows[0].carbText, u"45"_s);
        QCOMPARE(t.rows[0].doseText, u"4.5"_s);
        QCOMPARE(t.rows[0].barLabel, u"Frukost 4.5"_s);
        QCOMPARE(t.rows[1].carbText, QString());
        QCOMPARE(t.rows[1].doseText, QString());
        QCOMPARE(t.rows[2].doseText, u"6.4"_s);
        QCOMPARE(t.rows[3].carbText, QString());
        QCOMPARE(t.rows[3].doseText, QString());
        QCOMPARE(t.rows[3].barLabel, u"Mm1 "_s);
        QCOMPARE(t.rows[MealDoses::DayRow].carbText, u"125"_s);
        QCOMPARE(t.rows[MealDoses::DayRow].doseText, u"12.5"_s);
        QCOMPARE(t.rows[MealDoses::DayRow].barLabel, u"Dagen 12.5"_s);
        QVERIFY(t.anyDose);
        QCOMPARE(MealDoses::mealName(10, u"Frukost"_s), u"Hela dagen"_s);
        QCOMPARE(MealDoses::mealName(4, u"Frukost"_s), u"Mellanmål 1"_s);
        QCOMPARE(MealDoses::mealName(1, u"Morgenmad"_s), u"Morgenmad"_s);
    }

    // The grid's first column follows the registration: while each day is
    // one meal the first row is that meal, "Hela dagen", not breakfast.
    void mealNamesInWholeDayMode()
    {
        Session s;
        DiabetesTools tools(*s.program);
        QCOMPARE(tools.mealName(1), s.program->settings().longBreakfastName);
        s.program->setSplitIntoMeals(false);
        QCOMPARE(tools.mealName(1), u"Hela dagen"_s);
        QCOMPARE(tools.mealName(2), u"Lunch"_s);
        QCOMPARE(tools.mealName(10), u"Hela dagen"_s);
        s.program->setSplitIntoMeals(true);
        QCOMPARE(tools.mealName(1), s.program->settings().longBreakfastName);
        QCOMPARE(MealDoses::mealName(1, u"Morgenmad"_s, true), u"Hela dagen"_s);
    }

    void rule500_data()
    {
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("daily");
        QTest::addColumn<QString>("shown");
        QTest::newRow("500 / 60") << u"500"_s << u"60"_s << u"8.3"_s;
        QTest::newRow("450 / 45") << u"450"_s << u"45"_s << u"10.0"_s;
        QTest::newRow("comma in the dose") << u"500"_s << u"37,5"_s << u"13.3"_s;
        QTest::newRow("three digits at most") << u"1000"_s << u"3"_s << u"333.0"_s;
        QTest::newRow("daily dose 1 keeps the last") << u"500"_s << u"1"_s << u"previous"_s;
        QTest::newRow("daily dose 0 keeps the last") << u"500"_s << u"0"_s << u"previous"_s;
        QTest::newRow("daily dose text keeps the last") << u"500"_s << u"sextio"_s << u"previous"_s;
        QTest::newRow("numerator 0") << u"0"_s << u"60"_s << u"   -"_s;
        QTest::newRow("numerator negative") << u"-500"_s << u"60"_s << u"   -"_s;
        QTest::newRow("numerator text") << u"femhundra"_s << u"60"_s << u"   -"_s;
    }
    void rule500()
    {
        QFETCH(QString, numerator);
        QFETCH(QString, daily);
        QFETCH(QString, shown);
        QCOMPARE(CarbFactors::rule500(numerator, daily, u"previous"_s), shown);
    }

    // Typing 12 for hour 7 with auto-fill fills hours 7-23 and quarter
    // slots 28-95; the hours above stay without a factor.
    void factorFillDown()
    {
        CarbFactors::Texts texts;
        texts[3] = u"8"_s; // hour 2
        texts[8] = u"12"_s;
        CarbFactors::fillDown(texts, 8);
        for (int row = 8; row <= 24; ++row)
            QCOMPARE(texts[std::size_t(row)], u"12"_s);
        QCOMPARE(texts[3], u"8"_s);
        QVERIFY(texts[7].isEmpty());
        const CarbFactors::ByQuarter q = CarbFactors::byQuarter(texts);
        for (int slot = 28; slot <= 95; ++slot)
            QCOMPARE(q[std::size_t(slot)], 12.0f);
        for (int slot = 8; slot <= 11; ++slot)
            QCOMPARE(q[std::size_t(slot)], 8.0f);
        QCOMPARE(q[27], 0.0f);
        QCOMPARE(q[12], 0.0f);
        // Food eaten at no stated time gets no factor.
        QCOMPARE(q[NoTimeSlot], 0.0f);
        // The last row has nothing below it; rows outside 1-24 change nothing.
        CarbFactors::fillDown(texts, 24);
        CarbFactors::fillDown(texts, 0);
        CarbFactors::fillDown(texts, 25);
        QCOMPARE(texts[3], u"8"_s);
        // Text, zero and negative factors read as 0: no factor.
        texts[1] = u"tolv"_s;
        texts[2] = u"-4"_s;
        const CarbFactors::ByQuarter bad = CarbFactors::byQuarter(texts);
        QCOMPARE(bad[0], 0.0f);
        QVERIFY(!(bad[4] >= CarbFactors::SmallestFactor));
    }

    void clockHours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("hours");
        QTest::newRow("7.30") << u"7.30"_s << true << 7.5;
        QTest::newRow("7,30") << u"7,30"_s << true << 7.5;
        QTest::newRow("7:30") << u"7:30"_s << true << 7.5;
        QTest::newRow("leading blanks") << u"  7:30"_s << true << 7.5;
        QTest::newRow("7") << u"7"_s << true << 7.0;
        QTest::newRow("7.5 is 7:50") << u"7.5"_s << true << 7.0 + 50.0 / 60.0;
        QTest::newRow("8.05") << u"8.05"_s << true << 8.0 + 5.0 / 60.0;
        QTest::newRow("23:59") << u"23:59"_s << true << 23.0 + 59.0 / 60.0;
        QTest::newRow("midnight") << u"0:00"_s << true << 0.0;
        QTest::newRow("25:70") << u"25:70"_s << false << 0.0;
        QTest::newRow("24:00") << u"24:00"_s << false << 0.0;
        QTest::newRow("12:60") << u"12:60"_s << false << 0.0;
        QTest::newRow("negative") << u"-7"_s << false << 0.0;
        QTest::newRow("text") << u"morgon"_s << false << 0.0;
        QTest::newRow("empty") << QString() << false << 0.0;
        QTest::newRow("exponent") << u"1e1"_s << false << 0.0;
        QTest::newRow("two separators") << u"7:30:15"_s << false << 0.0;
    }
    void clockHours()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, hours);
        double h = -1;
        QCOMPARE(GlucoseReadings::clockHours(text, h), valid);
        if (valid)
            QVERIFY(qAbs(h - hours) < 1e-9);
    }

    // Rows typed out of order, with gaps, with readings that cannot be
    // placed, and a reading at midnight that ends the curve.
    void glucosePoints()
    {
        RegistrationFileState::DayCurve rows;
        rows[0] = {u"12:00"_s, u"8,1"_s};
        rows[1] = {u"7:30"_s, u"6.2"_s};
        rows[3] = {u"25:70"_s, u"9"_s};     // not a time of day
        rows[4] = {u"10"_s, u"7.4 mmol"_s}; // a unit typed after the value
        rows[5] = {u"15.00"_s, QString()};  // no value: does not count
        rows[6] = {u"18.15"_s, u"5"_s};
        rows[7] = {u"0:00"_s, u"4.4"_s}; // midnight ends the curve
        rows[8] = {u"21:00"_s, u"6"_s};
        const std::vector<GlucoseReadings::Point> p = GlucoseReadings::points(rows);
        QCOMPARE(int(p.size()), 3);
        QCOMPARE(p[0].time, 7.5);
        QCOMPARE(p[0].value, 6.2);
        QCOMPARE(p[0].row, 2);
        QCOMPARE(p[1].time, 12.0);
        QCOMPARE(p[1].value, 8.1);
        QCOMPARE(p[2].time, 18.25);
        QCOMPARE(p[2].value, 5.0);
    }

    // The worked example of the day curve: breakfast 500 kcal at 07:00 and
    // lunch 700 kcal at 12:15 in a day of 2000 kcal, 300 kcal without a
    // time; 60 g carbohydrate at 08:00 with the factor 10 from hour 8; a
    // glucose reading of 6.2 at 7:30.
    void dayCurveSeries()
    {
        auto totals = std::make_unique<MealTotals>();
        totals->daySum[0][Nutrient::EnergyKcal] = 2000;
        totals->timeSlotSum[28][Nutrient::EnergyKcal] = 500;
        totals->timeSlotSum[49][Nutrient::EnergyKcal] = 700;
        totals->timeSlotSum[NoTimeSlot][Nutrient::EnergyKcal] = 300;
        totals->timeSlotSum[32][Nutrient::Carbohydrate] = 60;
        totals->timeSlotSum[NoTimeSlot][Nutrient::Carbohydrate] = 40;
        totals->daySum[0][Nutrient::Carbohydrate] = 100;
        const NutrientList names = curveNutrients();
        CarbFactors::Texts texts;
        texts[9] = u"10"_s;
        CarbFactors::fillDown(texts, 9);
        RegistrationFileState::DayCurve glucose;
        glucose[0] = {u"7:30"_s, u"6.2"_s};

        DayCurvePlot::Options o;
        DayCurvePlot::Data d;
        DayCurvePlot::compute(*totals, names, 0, u"Dag 1"_s, o, CarbFactors::byQuarter(texts), glucose, d);
        QCOMPARE(d.title, u"Dag 1: Fördelning av Kalorier kc"_s);
        QCOMPARE(int(d.food.size()), 3);
        QCOMPARE(d.food[0].x, 7.0);
        QCOMPARE(d.food[0].height, 25.0);
        QCOMPARE(d.food[0].mark, u"500 kc = 25%"_s);
        QCOMPARE(d.food[1].x, 12.25);
        QCOMPARE(d.food[1].height, 35.0);
        QCOMPARE(d.food[1].mark, u"700 kc = 35%"_s);
        QCOMPARE(d.food[2].x, 24.0);
        QCOMPARE(d.food[2].height, 15.0);
        // Neither box ticked: no insulin, no glucose.
        QVERIFY(d.insulin.empty());
        QVERIFY(d.glucose.empty());

        o.suggestInsulin = true;
        o.showGlucose = true;
        DayCurvePlot::compute(*totals, names, 0, u"Dag 1"_s, o, CarbFactors::byQuarter(texts), glucose, d);
        // The 40 g without a time have no hour and so no dose.
        QCOMPARE(int(d.insulin.size()), 1);
        QCOMPARE(d.insulin[0].x, 7.75);
        QCOMPARE(d.insulin[0].height, 24.0);
        QCOMPARE(d.insulin[0].mark, u"6.0 IE"_s);
        QCOMPARE(int(d.glucose.size()), 1);
        QCOMPARE(d.glucose[0].x, 7.5);
        QVERIFY(qAbs(d.glucose[0].y - 31.0) < 1e-9);
        QCOMPARE(d.glucose[0].mark, u"6.2 mmol"_s);
        QCOMPARE(d.axisTop, 100.0);

        // "Skala +": 4 × 1.1.
        o.scale *= DayCurvePlot::ScaleStep;
        DayCurvePlot::compute(*totals, names, 0, u"Dag 1"_s, o, CarbFactors::byQuarter(texts), glucose, d);
        QVERIFY(qAbs(d.insulin[0].height - 26.4) < 1e-5);

        // Carbohydrate as the nutrient; a reading of 24 mmol/l lifts the
        // axis instead of leaving the chart.
        o.nutrientNumber = 21;
        glucose[1] = {u"9:00"_s, u"24"_s};
        DayCurvePlot::compute(*totals, names, 0, u"Dag 1"_s, o, CarbFactors::byQuarter(texts), glucose, d);
        QCOMPARE(d.title, u"Dag 1: Fördelning av Kolhydrat g"_s);
        QCOMPARE(d.food[0].mark, u"60.0 g = 60%"_s);
        QCOMPARE(d.axisTop, 120.0);
    }

    // No food with a value, an empty day total or no factor: nothing drawn,
    // nothing divided.
    void dayCurveWithNothingToShare()
    {
        auto totals = std::make_unique<MealTotals>();
        totals->timeSlotSum[10][Nutrient::EnergyKcal] = 50; // day total 0
        totals->timeSlotSum[0][Nutrient::Carbohydrate] = 30;
        CarbFactors::Texts texts; // no factor typed
        DayCurvePlot::Options o;
        o.suggestInsulin = true;
        DayCurvePlot::Data d;
        DayCurvePlot::compute(*totals, curveNutrients(), 0, u"Dag 1"_s, o, CarbFactors::byQuarter(texts), {},
                              d);
        QVERIFY(d.food.empty());
        QVERIFY(d.insulin.empty());
        // Food at midnight: its dose at midnight, not before the axis.
        texts[1] = u"10"_s;
        DayCurvePlot::compute(*totals, curveNutrients(), 0, u"Dag 1"_s, o, CarbFactors::byQuarter(texts), {},
                              d);
        QCOMPARE(int(d.insulin.size()), 1);
        QCOMPARE(d.insulin[0].x, 0.0);
    }

    void nutrientItems()
    {
        QCOMPARE(DayCurvePlot::nutrientNumberOfItem(0), 15);
        QCOMPARE(DayCurvePlot::nutrientNumberOfItem(1), 16);
        QCOMPARE(DayCurvePlot::nutrientNumberOfItem(2), 17);
        QCOMPARE(DayCurvePlot::nutrientNumberOfItem(3), 19); // ash is left out
        QCOMPARE(DayCurvePlot::nutrientNumberOfItem(70), 86);
        QCOMPARE(DayCurvePlot::itemOfNutrientNumber(18), -1);
        for (int item = 0; item < DayCurvePlot::ItemCount; ++item)
            QCOMPARE(DayCurvePlot::itemOfNutrientNumber(DayCurvePlot::nutrientNumberOfItem(item)), item);
        QCOMPARE(DayCurvePlot::nutrientNumberOfItem(-1), 16);
        QCOMPARE(DayCurvePlot::nutrientNumberOfItem(71), 16);
    }

    void oneDecimalThreeDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("8.333") << 500.0 / 60.0 << u"8.3"_s;
        QTest::newRow("6.2") << 6.2 << u"6.2"_s;
        QTest::newRow("12.35") << 12.35 << u"12.4"_s;
        QTest::newRow("99.96") << 99.96 << u"100.0"_s;
        QTest::newRow("333.33") << 1000.0 / 3.0 << u"333.0"_s;
        QTest::newRow("1234.5") << 1234.5 << u"1230.0"_s;
    }
    void oneDecimalThreeDigits()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(DoseText::oneDecimalThreeDigits(value), text);
    }

    // The whole road through the program: timed rows in the meal grid, the
    // ratios, factors and glucose rows typed in the windows' model, the
    // curve and the doses from the recalculation, saving, a new
    // registration and opening the file again.
    void throughTheProgram()
    {
        Session s;
        DiabetesTools tools(*s.program);
        Registration& reg = s.reg();
        // Bread 200 g at 07:00 (478 kcal, 90 g carbohydrate), milk 500 g at
        // 12:15 (320 kcal, 25 g carbohydrate).
        putTimed(reg, 0, 1, u"1_2"_s, 200, u"07:00"_s);
        putTimed(reg, 1, 1, u"1_1"_s, 500, u"12:15"_s);
        reg.edit(0, 0, 1).nutrients[Nutrient::EnergyKcal] = 239;
        reg.edit(0, 0, 1).nutrients[Nutrient::Carbohydrate] = 45;
        reg.edit(0, 1, 1).nutrients[Nutrient::EnergyKcal] = 64;
        reg.edit(0, 1, 1).nutrients[Nutrient::Carbohydrate] = 5;
        s.program->recalculateAll();
        // The nutrient's label holds at most 12 characters.
        QCOMPARE(tools.curve().title, u"Dag 1: Fördelning av Energikcal k"_s);
        QCOMPARE(int(tools.curve().food.size()), 2);
        QCOMPARE(tools.curve().food[0].x, 7.0);
        QCOMPARE(tools.curve().food[0].mark, u"478 kc = 60%"_s);
        QCOMPARE(tools.curve().food[1].x, 12.25);
        QCOMPARE(tools.curve().food[1].mark, u"320 kc = 40%"_s);
        QVERIFY(qAbs(tools.curve().food[0].height + tools.curve().food[1].height - 100.0) < 1e-4);
        // No ratio typed yet: no dose anywhere.
        QVERIFY(!tools.doses().anyDose);
        reg.modified = false;

        tools.setRatio(1, u"10"_s);
        QVERIFY(reg.modified);
        tools.setRatio(2, u"12,5"_s);
        tools.setRatio(3, u"10"_s); // dinner has no food
        QCOMPARE(tools.doses().rows[0].doseText, u"9.0"_s);
        QCOMPARE(tools.doses().rows[1].doseText, u"2.0"_s);
        QCOMPARE(tools.doses().rows[2].doseText, QString());
        QCOMPARE(tools.doses().rows[MealDoses::DayRow].carbText, u"115"_s);
        QCOMPARE(tools.doses().rows[MealDoses::DayRow].doseText, QString());

        // Factors 10 from hour 7 and 5 from hour 12 (auto-fill is on).
        tools.setFactor(8, u"10"_s);
        tools.setFactor(13, u"5"_s);
        QCOMPARE(tools.factor(12), u"10"_s);
        QCOMPARE(tools.factor(24), u"5"_s);
        tools.setSuggestInsulin(true);
        QCOMPARE(int(tools.curve().insulin.size()), 2);
        QCOMPARE(tools.curve().insulin[0].x, 6.75);
        QCOMPARE(tools.curve().insulin[0].height, 36.0);
        QCOMPARE(tools.curve().insulin[0].mark, u"9.0 IE"_s);
        QCOMPARE(tools.curve().insulin[1].x, 12.0);
        QCOMPARE(tools.curve().insulin[1].height, 20.0);

        tools.setShowGlucose(true);
        tools.setGlucoseCell(0, 0, u"7/30"_s); // kept as 7:30
        tools.setGlucoseCell(0, 1, u"6,2"_s);
        tools.setGlucoseCell(1, 0, u"10"_s);
        tools.setGlucoseCell(1, 1, u"8 mmol/l!"_s); // cut to 8 characters
        tools.setGlucoseCell(2, 0, u"11:00"_s);
        tools.setGlucoseCell(2, 1, u"7.5"_s);
        tools.setInsulinCell(0, 0, u"07:00"_s);
        tools.setInsulinCell(0, 1, u"9"_s);
        QCOMPARE(tools.glucoseRows()[0].time, u"7:30"_s);
        QCOMPARE(tools.glucoseRows()[1].value, u"8 mmol:l"_s);
        QCOMPARE(int(tools.curve().glucose.size()), 2);
        QCOMPARE(tools.curve().glucose[0].mark, u"6.2 mmol"_s);
        QCOMPARE(tools.curve().glucose[1].x, 11.0);

        // Another day shows its own (empty) rows; back again, the rows are there.
        s.program->mealEditor().selectDay(2);
        QVERIFY(tools.glucoseRows()[0].time.isEmpty());
        QVERIFY(tools.curve().glucose.empty());
        QVERIFY(tools.curve().food.empty());
        QVERIFY(!tools.doses().anyDose);
        s.program->mealEditor().selectDay(0);
        QCOMPARE(tools.glucoseRows()[0].value, u"6,2"_s);

        QVERIFY(s.files->save(s.path(u"diabetes.diet"_s)));

        // A new registration starts with nothing of the last one.
        QVERIFY(s.program->newCalculation());
        QVERIFY(tools.glucoseRows()[0].time.isEmpty());
        QVERIFY(tools.insulinRows()[0].time.isEmpty());
        QVERIFY(tools.ratio(1).isEmpty());
        QVERIFY(tools.factor(8).isEmpty());
        QVERIFY(!tools.doses().anyDose);
        QVERIFY(tools.curve().insulin.empty());
        QVERIFY(tools.curve().glucose.empty());

        QVERIFY(s.files->open(s.path(u"diabetes.diet"_s)));
        QCOMPARE(tools.glucoseRows()[0].time, u"7:30"_s);
        QCOMPARE(tools.glucoseRows()[1].value, u"8 mmol:l"_s);
        QCOMPARE(tools.glucoseRows()[2].value, u"7.5"_s);
        QCOMPARE(tools.insulinRows()[0].value, u"9"_s);
        QCOMPARE(tools.ratio(2), u"12,5"_s);
        QCOMPARE(tools.factor(13), u"5"_s);
        // The opened rows and ratios give the same doses and curve.
        QCOMPARE(tools.doses().rows[0].doseText, u"9.0"_s);
        QCOMPARE(tools.doses().rows[1].doseText, u"2.0"_s);
        QCOMPARE(int(tools.curve().insulin.size()), 2);
        QCOMPARE(int(tools.curve().glucose.size()), 2);
        QVERIFY(!reg.modified);
    }

    // A file with more glucose rows for a day than the grid holds, and
    // lines whose fields are odd, opens without harm.
    void oversizedGlucoseFile()
    {
        Session s;
        DiabetesTools tools(*s.program);
        QStringList lines{u"199"_s, u"2026-01-05"_s, u"flera maltider"_s};
        for (int i = 0; i < 9; ++i)
            lines << u"reserv"_s;
        for (int d = 0; d < 21; ++d)
            for (int m = 0; m < 9; ++m)
                lines << u"*%1/%2"_s.arg(d).arg(m);
        for (int r = 0; r < 25; ++r)
            lines << u"*glukos/0/%1:00/%2/"_s.arg(r % 24).arg(5 + r % 3);
        lines << u"*glukos/0/7:30/"_s << u"*kolhydratkvotmaltid/1/0/"_s << u"*kolhydratkvotmaltid/99/5/"_s
              << u"*kolhkvot/1/-3/"_s;
        s.folder.write(u"many.diet"_s, lines.join(u"\r\n"_s).toLatin1() + "\r\n");
        QVERIFY(s.files->open(s.path(u"many.diet"_s)));
        QCOMPARE(tools.glucoseRows()[19].time, u"19:00"_s);
        tools.setShowGlucose(true);
        tools.setSuggestInsulin(true);
        // Row 1 is midnight: the curve ends there, before it starts.
        QVERIFY(tools.curve().glucose.empty());
        QVERIFY(!tools.doses().anyDose);
        QVERIFY(tools.curve().insulin.empty());
    }

    void svgOfTheCurve()
    {
        DayCurvePlot::Data d;
        d.title = u"Dag 1: Fördelning av <kcal>"_s;
        d.food.push_back({7.0, 25.0, u"500 kc = 25%"_s, 28});
        d.insulin.push_back({7.75, 24.0, u"6.0 IE"_s, 32});
        d.glucose.push_back({7.5, 31.0, u"6.2 mmol"_s});
        d.glucose.push_back({12.0, 40.0, u"8.0 mmol"_s});
        DayCurveSvg::Marks marks;
        marks.insulin = false;
        const QString svg = QString::fromUtf8(DayCurveSvg::write(d, marks));
        QVERIFY(svg.startsWith(u"<?xml"_s));
        QVERIFY(svg.contains(u"Fördelning av &lt;kcal&gt;"_s));
        QVERIFY(svg.contains(u"500 kc = 25%"_s));
        QVERIFY(svg.contains(u"6.2 mmol"_s));
        QVERIFY(!svg.contains(u"6.0 IE"_s));
        QCOMPARE(svg.count(u"<polyline"_s), 1);
        QVERIFY(svg.trimmed().endsWith(u"</svg>"_s));
    }
};

QTEST_GUILESS_MAIN(TestDiabetes)
#include "tst_diabetes.moc"
