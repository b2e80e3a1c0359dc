#include "Bench.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "diabetes/CarbCountingWindow.h"
#include "diabetes/CarbFactorWindow.h"
#include "diabetes/DayCurveWindow.h"
#include "diabetes/DiabetesTools.h"
#include "diabetes/DiabetesWindows.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "registration/TimeSlot.h"

#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// What follows a committed cell in the diabetes windows: the dose grid and
// its bars, and the day curve with food, suggested insulin and glucose,
// recomputed and painted. Every meal of the day has rows at their own times,
// every ratio and factor is typed and the glucose table is full.
void benchRefreshDiabetesViews()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    Program program(folder.path(), dialogs);
    if (!program.startUp())
        qFatal("start-up failed");
    MainWindow window(program);
    program.completeStartUp();
    window.showStartUpState();
    auto* diabetes = window.findChild<DiabetesWindows*>(u"DiabetesWindows"_s);
    DiabetesTools& tools = diabetes->tools();
    for (int m = 0; m < 9; ++m) {
        for (int r = 1; r <= 12; ++r) {
            MealRow& row = program.registration().edit(0, m, r);
            row.code.setAscii("5_53");
            row.grams = float(50 + 10 * r);
            for (int j = 0; j < Nutrient::Count; ++j)
                row.nutrients[std::size_t(j)] = float(j % 11 + r);
            const QString time = u"%1.%2"_s.arg(6 + 2 * m).arg(5 * (r - 1), 2, 10, QChar(u'0'));
            row.timeText.set(time);
            row.timeSlot = TimeSlot(time);
        }
    }
    for (int row = 1; row <= 10; ++row)
        tools.setRatio(row, QString::number(8 + row));
    tools.setFactor(1, u"12"_s);
    for (int r = 0; r < DiabetesTools::CurveRows; ++r) {
        tools.setGlucoseCell(r, 0, u"%1:30"_s.arg(r + 1));
        tools.setGlucoseCell(r, 1, QString::number(4.0 + 0.4 * r));
    }
    diabetes->showCarbCounting();
    diabetes->showDayCurve();
    diabetes->dayCurve()->findChild<QCheckBox*>(u"CheckBoxVisaBlodsocker"_s)->setChecked(true);
    diabetes->dayCurve()->findChild<QCheckBox*>(u"CheckBoxForslag"_s)->setChecked(true);
    (void)QTest::qWaitForWindowExposed(diabetes->dayCurve());
    program.recalculateAll();
    const double ms = Bench::medianMs(
        [&] {
            tools.computeMealDoses();
            tools.drawDayCurve();
            // The charts lay out their new items from posted events.
            QCoreApplication::processEvents();
            diabetes->carbCounting()->repaint();
            diabetes->carbCounting()->chart()->repaint();
            diabetes->dayCurve()->chartView()->repaint();
        },
        51);
    Bench::report("refresh_diabetes_views_ms", ms, "ms");
    program.registration().modified = false;
}

} // namespace

VELKORA_BENCHMARK(benchRefreshDiabetesViews);
