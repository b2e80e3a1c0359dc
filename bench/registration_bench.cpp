#include "registration_bench.h"
#include "Bench.h"

#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/FoodCatalogue.h"
#include "program/Program.h"
#include "program/MainWindow.h"
#include "registration/MealEditor.h"
#include "registration/MealTotals.h"
#include "registration/Registration.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

MealRow benchRow(int seed)
{
    MealRow r;
    r.code.set(u"1_%1"_s.arg(seed % 997));
    r.name.set(u"Livsmedel %1"_s.arg(seed));
    r.grams = float(50 + seed % 200);
    r.unitWeight = 40;
    r.timeSlot = seed % 97;
    for (int j = 0; j < Nutrient::Count; ++j)
        r.nutrients[std::size_t(j)] =
            (seed + j) % 23 == 0 ? MissingValue : float((seed * 7 + j * 13) % 500) / 10.0f;
    return r;
}

void fill(Registration& reg, int days, int meals, int rows)
{
    int seed = 0;
    for (int d = 0; d < days; ++d)
        for (int m = 0; m < meals; ++m)
            for (int r = 1; r <= rows; ++r)
                reg.edit(d, m, r) = benchRow(++seed);
}

CalculationInputs inputs()
{
    CalculationInputs in;
    in.norm.fill(100);
    in.norm[5] = 0;
    in.mealShare = {0.25f, 0.3f, 0.3f, 0.15f, 0, 0, 0, 0, 0};
    in.selected.fill(true);
    return in;
}

// Median time of `reps` recalculations, in ms.
double timeRecalc(const Registration& reg, MealTotals& totals, int reps)
{
    const CalculationInputs in = inputs();
    totals.recalculate(reg, in); // warm
    std::vector<double> t;
    QElapsedTimer timer;
    for (int i = 0; i < reps; ++i) {
        timer.start();
        totals.recalculate(reg, in);
        t.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return Bench::median(t);
}

// A plain pass that only reads every used row's 72 nutrient values once.
double timeStream(const Registration& reg, int reps)
{
    std::vector<double> t;
    QElapsedTimer timer;
    volatile float sink = 0;
    for (int i = 0; i < reps + 1; ++i) {
        timer.start();
        alignas(32) std::array<float, Nutrient::Count> acc{};
        for (int d = 0; d < Registration::Days; ++d)
            for (int m = 0; m < Registration::Meals; ++m) {
                const Registration::MealBlock& rows = reg.meal(d, m);
                for (int r = Registration::FirstRow; r <= Registration::LastRow; ++r) {
                    const float* v = rows[std::size_t(r)].nutrients.data();
                    for (int j = 0; j < Nutrient::Count; ++j)
                        acc[std::size_t(j)] += v[j];
                }
            }
        sink = sink + acc[0] + acc[71];
        if (i > 0)
            t.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return Bench::median(t);
}

} // namespace

void benchRecalc()
{
    auto totals = std::make_unique<MealTotals>();

    Registration worst;
    fill(worst, Registration::Days, Registration::Meals, Registration::LastRow);
    const double worstMs = timeRecalc(worst, *totals, 25);
    const double streamMs = timeStream(worst, 25);

    Registration week;
    fill(week, 7, Registration::Meals, 10);
    const double weekMs = timeRecalc(week, *totals, 200);

    Registration typical;
    fill(typical, 1, 3, 5);
    const double typicalMs = timeRecalc(typical, *totals, 2000);

    Bench::report("recalc_worst_ms", worstMs, "ms");
    Bench::report("recalc_stream_ms", streamMs, "ms");
    Bench::report("recalc_worst_vs_stream", worstMs / streamMs, "ratio");
    Bench::report("recalc_week_us", weekMs * 1000, "us");
    Bench::report("recalc_typical_us", typicalMs * 1000, "us");
    Bench::report("recalc_typical_vs_worst", typicalMs / worstMs, "ratio");
}

void benchCommitToPaint()
{
    std::unique_ptr<QApplication> app;
    if (!QApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "velkora_bench";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
    }
    {
        TestFolder folder;
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        if (!program.startUp()) {
            std::printf("BENCH commit_to_paint_ms failed start-up\n");
            return;
        }
        MainWindow window(program);
        program.completeStartUp();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return;
        // A realistic day: three meals of five foods from the national table.
        const CatalogueSection& national = program.catalogue().section(CatalogueSectionId::National);
        Registration& reg = program.registration();
        for (int m = 0; m < 3; ++m) {
            reg.currentMeal = m;
            for (int i = 0; i < 5 && i < national.count(); ++i) {
                const CatalogueEntry& e = national.at(i * 37 % national.count());
                program.addCatalogueItemToMeal(e.name + u'{' + e.code + u'}' + e.portion + u'@' + e.unit);
            }
        }
        program.mealEditor().selectMeal(0);
        auto* grid = window.findChild<QTableWidget*>(u"StringGridMaltid"_s);
        std::vector<double> t;
        QElapsedTimer timer;
        for (int i = 0; i < 60; ++i) {
            grid->setFocus();
            grid->setCurrentCell(0, 3);
            QTest::keyClick(grid, i % 2 ? '1' : '2');
            QWidget* editor = QApplication::focusWidget();
            if (!editor || editor == grid)
                break;
            QTest::keyClicks(editor, u"50"_s);
            timer.start();
            QTest::keyClick(editor, Qt::Key_Return);
            window.repaint();
            t.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        Bench::report("commit_to_paint_ms", Bench::median(t), "ms");
        reg.modified = false;
    }
}
