#include "MainWindowStart.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/FoodSearchPanel.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "registration/MealEditor.h"
#include "registration/MealGridText.h"
#include "text/NumberFormat.h"
#include "text/TextFile.h"
#include "views/AnalysisViews.h"
#include "views/AnalysisWindows.h"
#include "views/CatalogueViewWindows.h"
#include "views/EnergyPieView.h"
#include "views/IntakeChartWindows.h"
#include "views/LabelledBarsWidget.h"
#include "views/TotalsWindows.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// The analysis windows as a user opens them beside the main window, on the
// shipped tables: each opens, and follows a committed cell and a row click.
class TestAnalysisWindows : public QObject
{
    Q_OBJECT

    TestFolder m_folder;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindow> m_window;
    AnalysisWindows* m_analysis = nullptr;

    void click(const QString& button)
    {
        QPushButton* b = m_window->toolButton(button);
        QVERIFY2(b, qPrintable(button));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void commitGrams(int row, const QString& grams)
    {
        m_program->mealEditor().commitCell(row, MealGridText::Grams, grams, MealEditor::CommitKey::Enter);
    }
    QString cell(QTableWidget* grid, int row, int column) { return grid->item(row, column)->text(); }
    int rowOf(QTableWidget* grid, const QString& name)
    {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0)->text() == name)
                return r;
        return -1;
    }
    QString shortName(int index) { return m_program->nutrients().byIndex(index).shortName; }

private slots:
    void init()
    {
        m_folder.write(u"nvval.txt"_s, "15\r\n16\r\n19\r\n20\r\n21\r\n38\r\n");
        m_dialogs.clear();
        QVERIFY(MainWindowStart::start(m_folder.path(), m_dialogs, m_program, m_window, QSize(1400, 900)));
        m_analysis = m_window->findChild<AnalysisWindows*>();
        QVERIFY(m_analysis);
        m_analysis->model().desktopFolder = m_folder.path();
        // Breakfast: porridge and a banana.
        QVERIFY(MainWindowStart::addFood(*m_program, u"Havregrynsgröt fullkorn{6_77}"_s, 1, u"250"_s));
        QVERIFY(MainWindowStart::addFood(*m_program, u"Banan{5_53}"_s, 2, u"120"_s));
    }
    void cleanup() { MainWindowStart::stop(m_program, m_window); }

    void rowNutrientsFollowCommitsAndRowClicks()
    {
        click(u"ButtonVisaSiffror"_s);
        RowNutrientsWindow* w = m_analysis->rowNutrients();
        QVERIFY(w->isVisible());
        QCOMPARE(w->objectName(), u"Formsiffror"_s);
        QTableWidget* grid = w->grid();
        // The banana's row was the last one committed.
        QVERIFY(cell(grid, 0, 1).startsWith(u"Banan"_s));
        QVERIFY(cell(grid, 0, 1).endsWith(u"120 gram"_s));
        const int kj = rowOf(grid, shortName(Nutrient::EnergyKj));
        QVERIFY(kj > 0);
        const QString dayBefore = cell(grid, kj, 3);
        commitGrams(2, u"240"_s);
        QVERIFY(cell(grid, 0, 1).endsWith(u"240 gram"_s));
        QVERIFY(cell(grid, kj, 3) != dayBefore);

        // A click on the porridge's row shows the porridge.
        auto* meal = m_window->findChild<QTableWidget*>(u"StringGridMaltid"_s);
        const QRect first = meal->visualItemRect(meal->item(0, 0));
        QTest::mouseClick(meal->viewport(), Qt::LeftButton, {}, first.center());
        QTRY_VERIFY(cell(grid, 0, 1).startsWith(u"Havregrynsgröt"_s));
        // The completeness of the day's total is at hand.
        QVERIFY(!cell(grid, kj, 6).isEmpty());
        QCOMPARE(grid->item(kj, 3)->toolTip(), cell(grid, kj, 6));
    }

    void perKgWithTypedWeights()
    {
        click(u"ButtonNvPerKg"_s);
        PerKgWindow* w = m_analysis->perKg();
        QVERIFY(w->isVisible());
        const int kj = rowOf(w->grid(), shortName(Nutrient::EnergyKj));
        QVERIFY(!cell(w->grid(), kj, 3).trimmed().isEmpty());
        w->weight()->selectAll();
        QTest::keyClicks(w->weight(), u"0"_s);
        QCOMPARE(cell(w->grid(), kj, 3), QString());
        QTest::keyClicks(w->weight(), u"abc"_s);
        QCOMPARE(cell(w->grid(), kj, 3), QString());
        w->weight()->clear();
        QTest::keyClicks(w->weight(), u"20"_s);
        const double day = double(m_program->totals().daySum[0][Nutrient::EnergyKj]);
        QCOMPARE(cell(w->grid(), kj, 3), NumberFormat::fixedWidth(day / 20, 6, 0));
        commitGrams(1, u"500"_s);
        const double after = double(m_program->totals().daySum[0][Nutrient::EnergyKj]);
        QCOMPARE(cell(w->grid(), kj, 3), NumberFormat::fixedWidth(after / 20, 6, 0));
    }

    void mealPer100gAndItsFile()
    {
        click(u"ButtonNv100g"_s);
        MealPer100gWindow* w = m_analysis->mealPer100g();
        QVERIFY(w->isVisible());
        QCOMPARE(w->mealWeight()->text(), u"370"_s);
        commitGrams(2, u"150"_s);
        QCOMPARE(w->mealWeight()->text(), u"400"_s);
        const int kj = rowOf(w->grid(), shortName(Nutrient::EnergyKj));
        const double meal = double(m_program->totals().mealSum[0][0][Nutrient::EnergyKj]);
        QCOMPARE(cell(w->grid(), kj, 1), NumberFormat::fixedWidth(meal * 100 / 400, 6, 0));
        QTest::keyClicks(w->correctedWeight(), u"200"_s);
        QCOMPARE(cell(w->grid(), kj, 1), NumberFormat::fixedWidth(meal * 100 / 200, 6, 0));

        m_dialogs.inputs.push_back(u"Frukost"_s);
        QTest::mouseClick(w->findChild<QPushButton*>(u"ButtonUtskrift"_s), Qt::LeftButton);
        const auto lines = TextFile::readLines(m_folder.filePath(u"per100gram.txt"_s));
        QVERIFY(lines);
        QCOMPARE(lines->first(), u"Frukost"_s);
        QVERIFY(lines->contains(u"Korrigerad vikt: 200g"_s));
        QVERIFY(m_dialogs.messages.last().contains(QDir::toNativeSeparators(m_folder.path())));
    }

    void energyCircleAndSalt()
    {
        click(u"ButtonEnergiCirkel"_s);
        EnergyCircleWindow* circle = m_analysis->energyCircle();
        QVERIFY(circle->isVisible());
        QCOMPARE(circle->pie()->series()->count(), 3);
        QVERIFY(circle->pie()->chart()->title().startsWith(u"Banan"_s));

        click(u"ButtonSalt"_s);
        SaltWindow* salt = m_analysis->salt();
        QVERIFY(salt->isVisible());
        const QString before = salt->memo()->toPlainText();
        QVERIFY(before.contains(u"Saltmängden denna dag är: "_s));
        // A salty food moves the bar.
        MealRow& soup = m_program->registration().editCurrent(3);
        soup.code.set(u"x_1"_s);
        soup.name.set(u"Salt soppa"_s);
        soup.grams = 100;
        soup.nutrients.fill(0);
        soup.nutrients[Nutrient::Sodium] = 2400;
        soup.nutrients[Nutrient::EnergyKj] = 100;
        m_program->recalculateAll();
        QVERIFY(salt->bar()->value() >= 6);
        QVERIFY(salt->memo()->toPlainText() != before);
    }

    void nutrientSourcesAndFoodGroups()
    {
        click(u"ButtonGram"_s);
        NutrientSourcesWindow* w = m_analysis->sources();
        QVERIFY(w->isVisible());
        QCOMPARE(w->measures()->item(0)->text(), u"Vikt"_s);
        QCOMPARE(w->chart()->bars().size(), std::size_t(2));
        QVERIFY(w->chart()->bars()[0].label.startsWith(u"Havregrynsgröt"_s));
        commitGrams(2, u"400"_s);
        QVERIFY(w->chart()->bars()[0].label.startsWith(u"Banan"_s));
        w->measures()->setCurrentRow(3); // protein
        QCOMPARE(w->windowTitle(), m_program->nutrients().byIndex(Nutrient::Protein).label);

        click(u"ButtonLivsmedelsgrupper"_s);
        FoodGroupsWindow* g = m_analysis->foodGroups();
        QVERIFY(g->isVisible());
        QCOMPARE(g->chart()->bars().size(), std::size_t(12));
        float total = 0;
        for (const LabelledBar& b : g->chart()->bars())
            total += b.value;
        QCOMPARE(total, 650.0f);
        g->rawFoodsOnly()->setChecked(true);
        QCOMPARE(m_window->toolButton(u"ButtonLivsmedelsgrupper"_s)->text(), u"Livsmedelsgrupper *"_s);
        g->rawFoodsOnly()->setChecked(false);
        QCOMPARE(m_window->toolButton(u"ButtonLivsmedelsgrupper"_s)->text(), u"Livsmedelsgrupper"_s);
    }

    void fatComposition()
    {
        click(u"ButtonFett"_s);
        FatCompositionWindow* w = m_analysis->fat();
        QVERIFY(w->isVisible());
        QVERIFY(w->bars()->isVisible());
        QCOMPARE(w->bars()->bars().size(), std::size_t(3));
        const QString before = w->bars()->bars()[0].label;
        commitGrams(1, u"500"_s);
        QVERIFY(w->bars()->bars()[0].label != before);
        w->findChild<QRadioButton*>(u"RadioGroupFett1"_s)->click();
        QVERIFY(w->pie()->isVisible());
        QVERIFY(!w->bars()->isVisible());
        QCOMPARE(w->pie()->series()->count(), 4);
        w->findChild<QRadioButton*>(u"RadioGroupFett2"_s)->click();
        QVERIFY(w->omega()->isVisible() && w->ratio()->isVisible());
        QCOMPARE(w->ratio()->bars().size(), std::size_t(1));
    }

    void topListFromTheMenu()
    {
        m_window->menuAction(u"Näringstoppen"_s)->trigger();
        TopListWindow* w = m_analysis->topList();
        QVERIFY(w->isVisible());
        w->nutrients()->setCurrentRow(2); // protein
        QVERIFY(w->lineCount() > 100);
        QCOMPARE(w->heading()->text(), u"Livsmedelsverket per 100 gram"_s);
        QTest::mouseClick(w->findChild<QRadioButton*>(u"RadioGroup11"_s), Qt::LeftButton);
        QCOMPARE(w->heading()->text(), u"Livsmedelsverket per portion"_s);
        QVERIFY(w->line(0).endsWith(u" g)"_s));
        m_dialogs.inputs.push_back(u"3"_s);
        QTest::mouseClick(w->findChild<QPushButton*>(u"ButtonUtskrift"_s), Qt::LeftButton);
        const auto lines = TextFile::readLines(m_folder.filePath(u"Naringstoppen.txt"_s));
        QVERIFY(lines);
        QCOMPARE(lines->size(), 6);
        QCOMPARE(lines->at(3), w->line(0));
    }

    void foodNutrientViewFromTheFoodList()
    {
        FoodSearchPanel* search = m_window->searchPanel();
        emit search->nutrientViewRequested(u"5_53"_s);
        FoodNutrientWindow* w = m_analysis->foodNutrients();
        QVERIFY(w->isVisible());
        QCOMPARE(w->left()->item(0)->text(), u"Banan"_s);
        emit search->nutrientViewRequested(u"6_77"_s);
        QCOMPARE(w->right()->item(0)->text(), u"Banan"_s);
        QVERIFY(w->left()->item(0)->text().startsWith(u"Havregrynsgröt"_s));
        // Choosing a line on one side chooses it on the other.
        w->left()->setCurrentRow(3);
        QCOMPARE(w->right()->currentRow(), 3);
        emit search->nutrientViewRequested(u"nej"_s);
        QCOMPARE(m_dialogs.messages.last(), u"Livsmedel med nr nej finns ej."_s);

        // Closing by itself: a click in the food list hides it.
        QTest::mouseClick(search->foodList()->viewport(), Qt::LeftButton);
        QVERIFY(w->isVisible());
        w->autoClose()->setChecked(true);
        QTest::mouseClick(search->foodList()->viewport(), Qt::LeftButton);
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestAnalysisWindows)
#include "tst_analysis_windows.moc"
