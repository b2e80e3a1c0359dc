#include "Bench.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/Program.h"
#include "program/MainWindow.h"
#include "views/BarChartWidget.h"
#include "views/EnergyPieView.h"
#include "views/ResultPanel.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

// Redrawing the bars and the pies after a recalculation, all 72 nutrients
// selected, with every day holding full meals (many segments per bar).
void benchRedrawResults()
{
    TestFolder folder;
    QByteArray all;
    for (int n = 15; n <= 86; ++n)
        all += QByteArray::number(n) + "\r\n";
    folder.write(u"nvval.txt"_s, all);
    ScriptedDialogs dialogs;
    Program program(folder.path(), dialogs);
    if (!program.startUp())
        qFatal("start-up failed");
    MainWindow window(program);
    program.completeStartUp();
    window.showStartUpState();
    window.resize(1400, 900);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    for (int d = 0; d < 7; ++d) {
        for (int m = 0; m < 9; ++m) {
            for (int r = 1; r <= 10; ++r) {
                MealRow& row = program.registration().edit(d, m, r);
                row.code.setAscii("5_53");
                row.grams = 100;
                for (int j = 0; j < Nutrient::Count; ++j)
                    row.nutrients[std::size_t(j)] = float(j + r);
            }
        }
    }
    program.recalculateAll();
    ResultPanel* panel = window.resultPanel();
    const double bars = Bench::medianMs(
        [&] {
            panel->refresh();
            panel->bars()->repaint();
        },
        51);
    Bench::report("redraw_results_ms", bars, "ms");
    window.findChild<QToolButton*>(u"SpeedButton6"_s)->click();
    const double pies = Bench::medianMs(
        [&] {
            panel->refresh();
            panel->actualPie()->repaint();
            panel->idealPie()->repaint();
        },
        51);
    Bench::report("redraw_pies_ms", pies, "ms");
    program.registration().modified = false;
}

} // namespace

VELKORA_BENCHMARK(benchRedrawResults);
