#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/Program.h"
#include "registration/MealTotals.h"
#include "views/DayColours.h"
#include "views/ResultDisplay.h"

#include <QTest>

using namespace Qt::StringLiterals;
using ResultDisplay::ChartMode;

// What the main window's charts show, computed from hand-set rows: every
// figure below is worked out by hand from the rows and the norm.
class TestResultDisplay : public QObject
{
    Q_OBJECT

    TestFolder m_folder;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Program> m_program;

    Program& p() { return *m_program; }

    // A row of `grams` of a food with protein and energy per 100 g.
    void putRow(int day, int meal, int row, float grams, float protein, float kj, float alcohol = 0)
    {
        MealRow& r = p().registration().edit(day, meal, row);
        r.code.setAscii("1_1");
        r.name.set(u"Mat"_s);
        r.grams = grams;
        r.nutrients.fill(0);
        r.nutrients[Nutrient::Protein] = protein;
        r.nutrients[Nutrient::EnergyKj] = kj;
        r.nutrients[Nutrient::Alcohol] = alcohol;
        r.nutrients[Nutrient::Fat] = -1; // the table has no value
    }

private slots:
    void init()
    {
        m_folder.write(u"nvval.txt"_s, "15\r\n19\r\n20\r\n");
        m_program = std::make_unique<Program>(m_folder.path(), m_dialogs);
        QVERIFY(m_program->startUp());
        m_program->completeStartUp();
        // A simple norm: 50 g protein, 10000 kJ, 70 g fat, 2000 kcal.
        p().norm.active.fill(0);
        p().norm.active[Nutrient::Protein] = 50;
        p().norm.active[Nutrient::EnergyKj] = 10000;
        p().norm.active[Nutrient::Fat] = 70;
        p().norm.active[Nutrient::EnergyKcal] = 2000;
        p().norm.caption = u"Norm: Test"_s;
    }

    void mealViewSegmentsPerRow()
    {
        // Breakfast has the share 0.25 of the day: 12.5 g protein is 100 %.
        putRow(0, 0, 1, 150, 8, 400); // 12 g protein -> 24 % of the day -> 96 % of the meal
        putRow(0, 0, 2, 50, 1, 200);  // 0.5 g -> 1 % -> 4 %
        putRow(0, 0, 3, 100, 0.5, 0); // 0.5 g -> 1 % -> 4 %
        p().recalculateAll();
        ResultDisplay::State state;
        const auto chart = ResultDisplay::buildBars(p(), state);
        QCOMPARE(chart.bars.size(), std::size_t(3)); // kJ, protein, fat
        const auto& protein = chart.bars[1];
        QCOMPARE(protein.nutrientIndex, int(Nutrient::Protein));
        QCOMPARE(protein.segments.size(), std::size_t(3));
        QCOMPARE(protein.segments[0].series, 0); // blue, red, green
        QCOMPARE(protein.segments[2].series, 2);
        QCOMPARE(qRound(protein.segments[0].length * 100), 9600);
        QCOMPARE(qRound(protein.total() * 100), 10400);
        // "%" caption: the label shows the meal's amount, 6 wide with the nutrient's decimals.
        const NutrientInfo& info = p().nutrients().byIndex(Nutrient::Protein);
        QCOMPARE(protein.label, (info.shortName + u' ').left(13) + u"  13.0"_s + info.unit);
        state.captionIsPercent = false;
        QCOMPARE(ResultDisplay::buildBars(p(), state).bars[1].label,
                 (info.shortName + u' ').left(13) + u"104%"_s);
        // Fat has no value in any row: counted missing, the button turns red.
        QVERIFY(chart.missingValuesRed);
        QVERIFY(!chart.mealShareNoteVisible);
        QVERIFY(chart.title.startsWith(u"% of recommended intake for Breakfast "_s));
    }

    void mealWithoutShareShowsNote()
    {
        p().registration().currentMeal = 4; // "Mm2": share 0 at the start
        putRow(0, 4, 1, 100, 10, 100);
        p().recalculateAll();
        const auto chart = ResultDisplay::buildBars(p(), ResultDisplay::State());
        QVERIFY(chart.mealShareNoteVisible);
        for (const auto& bar : chart.bars)
            QCOMPARE(bar.total(), 0.0f);
    }

    void dayAndDaysViews()
    {
        putRow(0, 0, 1, 100, 10, 5000); // day 1: 10 g protein
        putRow(0, 1, 1, 100, 15, 0);    // day 1: 15 g -> 25 g = 50 %
        putRow(1, 2, 1, 100, 25, 8000); // day 2: 25 g = 50 %
        putRow(2, 0, 1, 100, 50, 9000); // day 3: excluded
        p().registration().dayIncluded[2] = false;
        p().viewMode = ViewMode::Day;
        p().recalculateAll();
        ResultDisplay::State state;
        state.captionIsPercent = false;
        auto chart = ResultDisplay::buildBars(p(), state);
        const auto& day = chart.bars[1];
        QCOMPARE(day.segments.size(), std::size_t(9)); // one per meal
        QCOMPARE(qRound(day.segments[0].length), 20);
        QCOMPARE(qRound(day.segments[1].length), 30);
        QVERIFY(day.label.endsWith(u"50%"_s));
        QVERIFY(chart.title.startsWith(u"Näring i % av behovet för hela DAG1"_s));

        p().viewMode = ViewMode::Days;
        p().recalculateAll();
        QCOMPARE(p().totals().countedDays, 2);
        chart = ResultDisplay::buildBars(p(), state);
        const auto& period = chart.bars[1];
        // Included days only: day 3 has no segment. Each day's percent / 2 counted days.
        QCOMPARE(period.segments.size(), std::size_t(20));
        QCOMPARE(qRound(period.segments[0].length), 25);
        QCOMPARE(qRound(period.segments[1].length), 25);
        QCOMPARE(period.segments[2].series, 3);
        QVERIFY(period.label.endsWith(u"50%"_s));
        QCOMPARE(chart.title, u"Näring i % av dagsbehovet för perioden"_s);

        // One meal of each day: lunch (share 0.30): day 1 15 g = 30 % / 2 / 0.3 = 50 %.
        state.daysViewItem = 2;
        chart = ResultDisplay::buildBars(p(), state);
        QCOMPARE(qRound(chart.bars[1].segments[0].length), 50);
        QCOMPARE(qRound(chart.bars[1].total()), 50);
        QCOMPARE(chart.title, u"Näring för Lunch under perioden i % av behovet."_s);
    }

    void missingValuesMode()
    {
        putRow(0, 0, 1, 100, 10, 100);
        putRow(0, 0, 2, 100, 10, 100);
        p().recalculateAll();
        ResultDisplay::State state;
        state.mode = ChartMode::MissingValues;
        const auto chart = ResultDisplay::buildBars(p(), state);
        const auto& fat = chart.bars[2];
        QCOMPARE(fat.segments.size(), std::size_t(1));
        QCOMPARE(fat.segments[0].length, 20.0f); // 10 x 2 missing
        QVERIFY(fat.label.endsWith(u"2 st"_s));
        QVERIFY(chart.title.startsWith(u"Antal livsmedel som saknar näringsuppgift "_s));
    }

    void pies()
    {
        // Alcohol 10 g per 100 g and protein: energy 17 x protein + 29 x alcohol.
        putRow(0, 0, 1, 100, 10, 460, 10);
        p().recalculateAll();
        auto pies = ResultDisplay::buildPies(p());
        QCOMPARE(pies.actual.size(), std::size_t(4));
        QCOMPARE(pies.actual[3].label, u"Alko"_s);
        // 10 g protein (170 kJ) and 10 g alcohol (290 kJ): 37 % and 63 % of the energy.
        QCOMPARE(qRound(pies.actual[0].value), 37);
        QCOMPARE(qRound(pies.actual[3].value), 63);
        QCOMPARE(pies.ideal.size(), std::size_t(4));
        QCOMPARE(pies.ideal[3].label, u"Alko max"_s);
        QCOMPARE(pies.ideal[3].value, 5.0f);
        QCOMPARE(pies.ideal[0].value, 15.0f);

        // "Räkna med Alkohol" off: no alcohol slice in either pie.
        p().alcoholFactor = 0;
        p().recalculateAll();
        pies = ResultDisplay::buildPies(p());
        QCOMPARE(pies.actual.size(), std::size_t(3));
        QCOMPARE(pies.ideal.size(), std::size_t(3));
    }

    void emptyRegistrationHasNoSlices()
    {
        p().recalculateAll();
        QVERIFY(ResultDisplay::buildPies(p()).actual.empty());
    }

    void barsPerPage_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("perPage");
        QTest::newRow("20 in room for 10") << 20 << 280 << 10;
        QTest::newRow("21 in room for 10") << 21 << 280 << 9;
        QTest::newRow("11 in room for 10") << 11 << 280 << 9;
        QTest::newRow("all fit") << 5 << 280 << 5;
        QTest::newRow("72 nutrients") << 72 << 280 << 10;
        QTest::newRow("31 in room for 10") << 31 << 280 << 9;
    }
    void barsPerPage()
    {
        QFETCH(int, selected);
        QFETCH(int, height);
        QTEST(ResultDisplay::barsPerPage(selected, height), "perPage");
    }

    void zoomSteps()
    {
        ResultDisplay::State s;
        QVERIFY(!s.zoomIn()); // 200 -> 100: "Zoom +" hidden
        QCOMPARE(s.axisMaximum, 100);
        QVERIFY(!s.zoomIn()); // never below 100
        QCOMPARE(s.axisMaximum, 100);
        QVERIFY(s.zoomOut()); // 200: shown again
        QCOMPARE(s.axisMaximum, 200);
        QVERIFY(s.zoomOut());
        QCOMPARE(s.axisMaximum, 300);
    }

    void titleAndSelectors()
    {
        putRow(2, 0, 1, 100, 10, 500);
        p().registration().currentDay = 2;
        p().recalculateAll();
        // File, three blanks, the caption, nine blanks, kcal x the meal's share, the meal.
        QCOMPARE(ResultDisplay::mainWindowTitle(p()), u"   Norm: Test         500 kcal/Frukost"_s);
        std::array<bool, 21> red{};
        const QStringList days = ResultDisplay::daySelectorTexts(p(), &red);
        QCOMPARE(days.value(0), u"dag1"_s);
        QCOMPARE(days.value(2), u"DAG3"_s);
        QVERIFY(red[2] && !red[0]);
        const auto bold = ResultDisplay::boldMealButtons(p());
        QVERIFY(bold[0] && !bold[1]);
    }

    void dayColourLegend()
    {
        putRow(0, 0, 1, 100, 10, 500);
        putRow(9, 0, 1, 100, 10, 500);
        putRow(20, 0, 1, 100, 0, 0); // only water: no energy, an empty row
        p().recalculateAll();
        auto rows = DayColours::rows(p());
        QCOMPARE(rows[0].text, u"DAG-FÄRG"_s);
        QCOMPARE(rows[1].text, u"Dag 1 *"_s);
        QVERIFY(rows[1].bold);
        QCOMPARE(rows[10].rgb, rows[1].rgb); // day 10 is blue like day 1
        QCOMPARE(rows[21].rgb, rows[3].rgb); // day 21 like day 3
        QVERIFY(rows[21].text.isEmpty());
        DayColours::toggleIncluded(p(), 10);
        rows = DayColours::rows(p());
        QCOMPARE(rows[10].text, u"Dag 10"_s);
        QVERIFY(!rows[10].bold);
        QCOMPARE(p().totals().countedDays, 1);
    }
};

QTEST_GUILESS_MAIN(TestResultDisplay)
#include "tst_result_display.moc"
