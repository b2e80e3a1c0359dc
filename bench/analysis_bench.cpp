#include "Bench.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "views/AnalysisViews.h"
#include "views/AnalysisWindows.h"
#include "views/CatalogueViewWindows.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Every analysis window open beside the main window, all 72 nutrients
// selected, a full week registered (ten foods in each of the nine meals):
// what the analysis views add to a committed cell, and the top list of the
// national table.
void benchAnalysisViews()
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
    const auto& national = program.catalogue().section(CatalogueSectionId::National).entries();
    int food = 0;
    for (int d = 0; d < 7; ++d) {
        for (int m = 0; m < 9; ++m) {
            for (int r = 1; r <= 10; ++r) {
                MealRow& row = program.registration().edit(d, m, r);
                const CatalogueEntry& e = national[std::size_t((food += 37) % int(national.size()))];
                row.code.set(e.code);
                row.name.set(e.name);
                row.grams = 100;
                for (int j = 0; j < Nutrient::Count; ++j)
                    row.nutrients[std::size_t(j)] = float(j + r);
            }
        }
    }
    for (const QString& b :
         {u"ButtonVisaSiffror"_s, u"ButtonNvPerKg"_s, u"ButtonNv100g"_s, u"ButtonEnergiCirkel"_s,
          u"ButtonSalt"_s, u"ButtonFett"_s, u"ButtonGram"_s, u"ButtonLivsmedelsgrupper"_s})
        window.toolButton(b)->click();
    program.registration().currentRow = 3;
    program.recalculateAll();
    QCoreApplication::processEvents();

    AnalysisWindows* windows = window.findChild<AnalysisWindows*>();
    AnalysisViews& views = windows->model();
    // The sources ranked over all days: the most work that view can do.
    views.setSourcesDays(NutrientSources::Days::All);
    const double refresh = Bench::medianMs(
        [&] {
            views.refreshRowNutrients();
            views.refreshPerKg();
            views.refreshMealPer100g();
            views.refreshFoodEnergyCircle();
            views.refreshFatView();
            views.refreshFoodGroups();
            views.refreshSalt();
            views.refreshNutrientSources();
        },
        51);
    Bench::report("refresh_analysis_views_ms", refresh, "ms");

    // The national table into the visible list, a different nutrient at each
    // click as a user goes down the nutrient list.
    window.menuAction(u"Näringstoppen"_s)->trigger();
    int lines = 0;
    int item = 0;
    const double top = Bench::medianMs(
        [&] {
            views.buildTopList(TopList::Source::National100g, item++ % 20);
            lines = std::max(lines, windows->topList()->lineCount());
        },
        21);
    if (lines < 100)
        qFatal("top list: only %d lines", lines);
    Bench::report("top_list_ms", top, "ms");
    // The first list after start-up or after the table changed reads the
    // whole table first.
    QStringList kept;
    const double first =
        Bench::medianMs([&] { kept = TopList::build(program, TopList::Source::National100g, 2).lines; }, 5);
    Bench::report("top_list_first_ms", first, "ms");
    program.registration().modified = false;
}

} // namespace

VELKORA_BENCHMARK(benchAnalysisViews);
