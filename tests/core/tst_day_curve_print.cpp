#include "PrintFixture.h"
#include "program/ReportSourceOf.h"

#include "catalogue/NutrientList.h"
#include "diabetes/DayCurvePlot.h"
#include "diabetes/DoseText.h"
#include "printing/DayCurvePrint.h"
#include "printing/PrintSelection.h"
#include "printing/ReportWriter.h"
#include "registration/MealTotals.h"
#include "registration/TimeSlot.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// A row of `grams` at `time` (empty: no time) with kcal and carbohydrate
// per 100 g.
void putTimed(PrintFixture& f, int day, int meal, int row, float grams, const QString& time, float kcal,
              float carbohydrate)
{
    MealRow& r = f.putRow(day, meal, row, u"Rad"_s, u"port"_s, 100, grams, 0, 0, 0);
    r.nutrients[Nutrient::EnergyKcal] = kcal;
    r.nutrients[Nutrient::Carbohydrate] = carbohydrate;
    r.timeText.set(time);
    r.timeSlot = TimeSlot(time);
}

// Day `day`: breakfast 500 kcal and 60 g carbohydrate at 07:00, lunch
// 700 kcal at 12:15, a snack of 800 kcal at no stated time: 2000 kcal.
void timedDay(PrintFixture& f, int day)
{
    putTimed(f, day, 0, 1, 200, u"07:00"_s, 250, 30);
    putTimed(f, day, 1, 1, 350, u"12:15"_s, 200, 0);
    putTimed(f, day, 3, 1, 400, QString(), 200, 0);
}

class NoWriter : public ReportWriter
{
public:
    bool write(ReportFormat, const ReportDocument&, const QString&, QString&) override { return false; }
};

} // namespace

// The day curve printed with the reports: which days get one, and the
// values printed, by hand.
class TestDayCurvePrint : public QObject
{
    Q_OBJECT

private slots:
    // Bars of 25 % at 07:00, 35 % at 12:15 and 40 % for the rows without a
    // time; 60 g carbohydrate at 07:00 with the factor 10 for hour 7 gives
    // 6 units a quarter before (height 6 x 4); a glucose reading of 6.2 at
    // 7:30; the note under the doses.
    void linesOfADayWithTimedRows()
    {
        PrintFixture f;
        timedDay(f, 0);
        f.p().registrationFile().carbFactor[8] = u"10"_s; // hour 7
        f.p().registrationFile().glucose[0][0] = {u"7:30"_s, u"6.2"_s};
        f.p().recalculateAll();
        QCOMPARE(f.p().nutrients().byIndex(Nutrient::EnergyKcal).decimals, 0);
        QCOMPARE(f.p().nutrients().byIndex(Nutrient::Carbohydrate).decimals, 1);
        const QString unit = f.p().nutrients().byIndex(Nutrient::EnergyKcal).unit;

        PrintOptions o;
        o.scope = PrintScope::Day;
        DayCurvePlot::Options view;
        view.suggestInsulin = true;
        view.showGlucose = true;
        const std::vector<ReportDayCurve> curves = DayCurvePrint::curves(reportSourceOf(f.p()), o, view);
        QCOMPARE(int(curves.size()), 1);
        const ReportDayCurve& c = curves[0];
        QCOMPARE(c.day, 0);
        QCOMPARE(c.data.title,
                 u"Dag 1: Fördelning av "_s + f.p().nutrients().byIndex(Nutrient::EnergyKcal).label);

        const std::vector<DayCurvePrint::Row> rows = DayCurvePrint::rows(c.data);
        QCOMPARE(int(rows.size()), 5);
        QCOMPARE(rows[0].hours, 7.0);
        QCOMPARE(rows[0].value, 500.0);
        QCOMPARE(rows[0].share, 25.0);
        QCOMPARE(rows[1].hours, 12.25);
        QCOMPARE(rows[1].share, 35.0);
        QCOMPARE(rows[2].hours, 24.0);
        QCOMPARE(rows[2].share, 40.0);
        QCOMPARE(rows[3].hours, 6.75);
        QCOMPARE(rows[3].value, 6.0);
        QCOMPARE(c.data.insulin[0].height, 24.0);
        QCOMPARE(rows[4].hours, 7.5);
        QCOMPARE(rows[4].value, 6.2);
        QCOMPARE(c.data.glucose[0].y, 31.0);

        QCOMPARE(DayCurvePrint::lines(c),
                 (QStringList{c.data.title, QString(), u"Serie       Klockan   Värde"_s,
                              u"Mat         07:00     500 "_s + unit + u" = 25%"_s,
                              u"Mat         12:15     700 "_s + unit + u" = 35%"_s,
                              u"Mat         Utan tid  800 "_s + unit + u" = 40%"_s,
                              u"Insulin     06:45     6.0 IE"_s, u"Blodsocker  07:30     6.2 mmol"_s,
                              QString(), DoseText::calculationNote()}));
    }

    // Without "Förslag insulindos" no dose is printed and no note; without a
    // factor typed none either, even with it ticked.
    void noDoseWithoutTheChoiceOrAFactor_data()
    {
        QTest::addColumn<bool>("suggest");
        QTest::addColumn<QString>("factor");
        QTest::newRow("not suggested") << false << u"10"_s;
        QTest::newRow("no factor") << true << QString();
        QTest::newRow("factor 0") << true << u"0"_s;
    }
    void noDoseWithoutTheChoiceOrAFactor()
    {
        QFETCH(bool, suggest);
        QFETCH(QString, factor);
        PrintFixture f;
        timedDay(f, 0);
        f.p().registrationFile().carbFactor[8] = factor;
        f.p().recalculateAll();
        PrintOptions o;
        DayCurvePlot::Options view;
        view.suggestInsulin = suggest;
        const std::vector<ReportDayCurve> curves = DayCurvePrint::curves(reportSourceOf(f.p()), o, view);
        QCOMPARE(int(curves.size()), 1);
        QVERIFY(curves[0].data.insulin.empty());
        QVERIFY(!curves[0].doseNote());
        const QStringList lines = DayCurvePrint::lines(curves[0]);
        QVERIFY(!lines.join(u'\n').contains(u"IE"_s));
        QVERIFY(!lines.contains(DoseText::calculationNote()));
    }

    // A curve is printed only when it shows something at a time of day:
    // rows without times alone give none; a glucose reading gives one when
    // the window shows glucose.
    void onlyWhenThereIsSomethingToDraw()
    {
        PrintFixture f;
        putTimed(f, 0, 0, 1, 200, QString(), 250, 30);
        f.p().registrationFile().carbFactor[1] = u"10"_s;
        f.p().recalculateAll();
        PrintOptions o;
        DayCurvePlot::Options view;
        view.suggestInsulin = true; // no factor applies to food at no time
        QVERIFY(DayCurvePrint::curves(reportSourceOf(f.p()), o, view).empty());
        f.p().registrationFile().glucose[0][0] = {u"8:00"_s, u"5.5"_s};
        QVERIFY(DayCurvePrint::curves(reportSourceOf(f.p()), o, view).empty());
        view.showGlucose = true;
        const std::vector<ReportDayCurve> curves = DayCurvePrint::curves(reportSourceOf(f.p()), o, view);
        QCOMPARE(int(curves.size()), 1);
        QCOMPARE(int(curves[0].data.glucose.size()), 1);
        QCOMPARE(int(curves[0].data.food.size()), 1); // the untimed share, at 24
    }

    // "Alla dagar": every day with something to draw, in day order. A day
    // other than the current one is drawn exactly as the window draws it
    // once that day is current.
    void allDaysAsTheWindowShowsEachDay()
    {
        PrintFixture f;
        timedDay(f, 0);
        putTimed(f, 1, 0, 1, 100, QString(), 100, 0); // no time of day
        timedDay(f, 2);
        putTimed(f, 2, 2, 1, 150, u"18:30"_s, 120, 12.5f);
        f.p().registrationFile().carbFactor[19] = u"12.5"_s; // hour 18
        f.p().registration().dayNames[2] = u"Söndag"_s;
        f.p().recalculateAll();
        PrintOptions o;
        o.scope = PrintScope::AllDays;
        DayCurvePlot::Options view;
        view.suggestInsulin = true;
        const std::vector<ReportDayCurve> curves = DayCurvePrint::curves(reportSourceOf(f.p()), o, view);
        QCOMPARE(int(curves.size()), 2);
        QCOMPARE(curves[0].day, 0);
        QCOMPARE(curves[1].day, 2);
        const DayCurvePlot::Data& other = curves[1].data;
        QCOMPARE(other.title.left(24), u"Söndag: Fördelning av Ka"_s);
        // 180 kcal at 18:30 of 2180 kcal; 18.75 g carbohydrate / 12.5 = 1.5.
        QCOMPARE(int(other.food.size()), 4);
        QCOMPARE(other.food[2].x, 18.5);
        QCOMPARE(other.food[2].value, 180.0);
        QCOMPARE(int(other.insulin.size()), 1);
        QCOMPARE(other.insulin[0].x, 18.25);
        QCOMPARE(other.insulin[0].value, 1.5);

        f.p().registration().currentDay = 2;
        f.p().recalculateAll();
        DayCurvePlot::Options shown = view;
        shown.nutrientNumber = f.p().dayCurveNutrient;
        DayCurvePlot::Data window;
        DayCurvePlot::compute(f.p().totals(), f.p().nutrients(), 2, u"Söndag"_s, shown,
                              CarbFactors::byQuarter(f.p().registrationFile().carbFactor),
                              f.p().registrationFile().glucose[2], window);
        QCOMPARE(int(window.food.size()), int(other.food.size()));
        for (std::size_t i = 0; i < window.food.size(); ++i) {
            QCOMPARE(window.food[i].height, other.food[i].height);
            QCOMPARE(window.food[i].mark, other.food[i].mark);
        }
        QCOMPARE(window.insulin[0].mark, other.insulin[0].mark);

        // The meal and day scopes print the chosen day only.
        o.scope = PrintScope::Meal;
        o.day = 2;
        QCOMPARE(int(DayCurvePrint::curves(reportSourceOf(f.p()), o, view).size()), 1);
        o.day = 1;
        QVERIFY(DayCurvePrint::curves(reportSourceOf(f.p()), o, view).empty());
    }

    // The print selection attaches the curves only when "Dygnskurva" is
    // ticked, with the nutrient chosen in the window.
    void selectionAttachesTheCurves()
    {
        PrintFixture f;
        timedDay(f, 0);
        f.p().dayCurveNutrient = 15; // kJ: the rows hold none, so no food bars
        f.p().recalculateAll();
        PrintSelection s;
        s.scope = 1;
        NoWriter writer;
        QVERIFY(s.print(reportSourceOf(f.p()), f.p().dialogs(), writer).document.dayCurves.empty());
        s.dayCurve = true;
        QVERIFY(s.print(reportSourceOf(f.p()), f.p().dialogs(), writer).document.dayCurves.empty());
        f.p().dayCurveNutrient = 16;
        const PrintSelection::Result r = s.print(reportSourceOf(f.p()), f.p().dialogs(), writer);
        QCOMPARE(r.outcome, PrintSelection::Outcome::Preview);
        QCOMPARE(int(r.document.dayCurves.size()), 1);
        QCOMPARE(int(r.document.dayCurves[0].data.food.size()), 3);
    }

    void clockText_data()
    {
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("text");
        QTest::newRow("midnight") << 0.0 << u"00:00"_s;
        QTest::newRow("quarter") << 7.25 << u"07:15"_s;
        QTest::newRow("glucose at 7:50") << 7.0 + 50.0 / 60.0 << u"07:50"_s;
        QTest::newRow("end of day") << 23.75 << u"23:45"_s;
    }
    void clockText()
    {
        QFETCH(double, hours);
        QTEST(DayCurvePrint::clockText(hours), "text");
    }
};

QTEST_GUILESS_MAIN(TestDayCurvePrint)
#include "tst_day_curve_print.moc"
