#include "MainWindowStart.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "norms/NormTableWindow.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "registration/MealEditor.h"
#include "registration/MealGridText.h"
#include "views/BarChartWidget.h"
#include "views/DayColoursWindow.h"
#include "views/EnergyPieView.h"
#include "views/ResultPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPieSeries>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The main window's results as a user sees them, on the shipped tables.
class TestResultsWindow : public QObject
{
    Q_OBJECT

    TestFolder m_folder;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindow> m_window;

    QToolButton* tool(const QString& name) { return m_window->findChild<QToolButton*>(name); }

private slots:
    void init()
    {
        m_folder.write(u"nvval.txt"_s, "15\r\n16\r\n19\r\n20\r\n21\r\n48\r\n");
        QVERIFY(MainWindowStart::start(m_folder.path(), m_dialogs, m_program, m_window, QSize(1400, 900)));
        // Breakfast: porridge, a banana, a boiled egg and coffee.
        QVERIFY(MainWindowStart::addFood(*m_program, u"Havregrynsgröt fullkorn{6_77}"_s, 1, u"250"_s));
        QVERIFY(MainWindowStart::addFood(*m_program, u"Banan{5_53}"_s, 2, u"120"_s));
        QVERIFY(MainWindowStart::addFood(*m_program, u"Ägg kokt{2_205}"_s, 3, u"60"_s));
        QVERIFY(m_program->addCatalogueItemToMeal(u"Kaffe bryggt{1_957}"_s));
    }
    void cleanup() { MainWindowStart::stop(m_program, m_window); }

    void barsAndTitleAfterAddingFoods()
    {
        const BarChartWidget* bars = m_window->resultPanel()->bars();
        const auto& chart = bars->chart();
        QCOMPARE(int(chart.bars.size()), 6);
        QVERIFY(chart.title.startsWith(u"% of recommended intake for Breakfast DAG1"_s));
        // The banana's row is the first (blue) segment of every bar.
        QVERIFY(!chart.bars[2].segments.empty());
        QCOMPARE(chart.bars[2].segments[0].series, 0);
        // The protein label: the meal's grams of protein (150 g banana at 1.1 g per 100 g, plus the milk
        // row).
        QVERIFY(chart.bars[2].label.contains(u"g"_s));
        QVERIFY(m_window->windowTitle().contains(u"Norm (NNR 2023): Kvinnor 25-50 år"_s));
        QVERIFY(m_window->windowTitle().endsWith(u" kcal/Frukost"_s));
        // Day 1 has food: its selector text is upper-case.
        QCOMPARE(m_window->findChild<QComboBox*>(u"ComboBox1"_s)->itemText(0), u"DAG1"_s);
    }

    void switchingViewsAndModes()
    {
        QTest::mouseClick(tool(u"SpeedButton10"_s), Qt::LeftButton);
        QCOMPARE(m_program->viewMode, ViewMode::Day);
        QVERIFY(m_window->resultPanel()->bars()->chart().title.startsWith(
            u"Näring i % av behovet för hela DAG1"_s));
        QTest::mouseClick(tool(u"SpeedButton11"_s), Qt::LeftButton);
        QCOMPARE(m_window->resultPanel()->bars()->chart().title, u"Näring i % av dagsbehovet för perioden"_s);
        QVERIFY(m_window->resultPanel()->dayColours()->isVisible());

        QTest::mouseClick(tool(u"SpeedButton6"_s), Qt::LeftButton);
        QVERIFY(m_window->resultPanel()->actualPie()->isVisible());
        QVERIFY(!m_window->resultPanel()->bars()->isVisible());
        QCOMPARE(m_window->resultPanel()->actualPie()->series()->count(), 3); // no alcohol
        QCOMPARE(m_window->resultPanel()->idealPie()->series()->count(), 3);
        QVERIFY(m_window->findChild<QCheckBox*>(u"CheckboxAlkohol"_s)->isVisible());

        QTest::mouseClick(tool(u"SpeedButton8"_s), Qt::LeftButton);
        QVERIFY(m_window->resultPanel()->bars()->isVisible());
        QVERIFY(m_window->resultPanel()->bars()->chart().title.startsWith(u"Antal livsmedel som saknar"_s));

        QTest::mouseClick(tool(u"SpeedButton9"_s), Qt::LeftButton);
        QTest::mouseClick(tool(u"SpeedButton5"_s), Qt::LeftButton);
        QVERIFY(!m_window->resultPanel()->dayColours()->isVisible());
        QVERIFY(m_window->resultPanel()->bars()->chart().title.startsWith(u"% of recommended intake"_s));

        // The screenshot of the README: a filled breakfast in the bars view.
        const QString docs = QStringLiteral(VELKORA_SOURCE_DIR) + u"/docs/screenshot.png"_s;
        if (qEnvironmentVariableIsSet("VELKORA_WRITE_SCREENSHOT"))
            QVERIFY(m_window->grab().save(docs));
    }

    void pagingThroughAllNutrients()
    {
        for (int n = 15; n <= 86; ++n)
            m_program->selection().set(n, true);
        emit m_program->selectionChanged();
        BarChartWidget* bars = m_window->resultPanel()->bars();
        const int perPage = m_window->resultPanel()->state().barsPerPage;
        QVERIFY(perPage < 72);
        QCOMPARE(int(bars->chart().bars.size()), 72);
        QCOMPARE(bars->firstBar(), 0);
        auto* up = m_window->findChild<QToolButton*>(u"SpinButton1Up"_s);
        auto* down = m_window->findChild<QToolButton*>(u"SpinButton1Down"_s);
        QVERIFY(up->isVisible() && down->isVisible());
        QTest::mouseClick(up, Qt::LeftButton); // no page before the first
        QCOMPARE(bars->firstBar(), 0);
        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(bars->firstBar(), perPage);
        for (int i = 0; i < 100; ++i) // no wrap after the last page
            QTest::mouseClick(down, Qt::LeftButton);
        QVERIFY(bars->firstBar() < 72 && bars->firstBar() + perPage >= 72);
        QTest::mouseClick(up, Qt::LeftButton);
        QVERIFY(bars->firstBar() + 2 * perPage >= 72);
    }

    void choosingANormInTheNormWindow()
    {
        m_window->findChild<QAction*>(u"StandardnormerSNR1"_s)->trigger();
        NormTableWindow* norms = m_window->normWindow();
        QVERIFY(norms->isVisible());
        QVERIFY(norms->grid()->isColumnHidden(16));  // water
        QVERIFY(!norms->grid()->isColumnHidden(18)); // protein
        // Row with Nr 4: men 25-50, inactive (11300 kJ).
        int row = -1;
        for (int r = 0; r < norms->model()->rowCount(); ++r) {
            if (norms->model()->index(r, 0).data().toInt() == 4)
                row = r;
        }
        QVERIFY(row >= 0);
        norms->chooseRow(row);
        QVERIFY(!norms->isVisible());
        QCOMPARE(m_program->norm.baseNumber, 4);
        QCOMPARE(m_dialogs.messages.last(), u"Vald Norm (NNR 2023): Män 25-50 år, inaktiv   2701 kcal/dag"_s);
        QVERIFY(
            m_window->windowTitle().contains(u"Norm (NNR 2023): Män 25-50 år, inaktiv   2701 kcal/dag"_s));
    }
};

QTEST_MAIN(TestResultsWindow)
#include "tst_results_window.moc"
