#include "MainWindowStart.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "diabetes/CarbCountingWindow.h"
#include "diabetes/CarbFactorWindow.h"
#include "diabetes/DayCurveWindow.h"
#include "diabetes/DayRowsWindow.h"
#include "diabetes/DiabetesTools.h"
#include "diabetes/DiabetesWindows.h"
#include "diabetes/DoseText.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "registration/MealEditor.h"
#include "registration/MealGridText.h"
#include "text/NumberFormat.h"

#include <QAreaSeries>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// The diabetes windows as a user works them, on the shipped tables: a
// breakfast with a time of day, ratios, hourly factors, glucose readings.
class TestDiabetesWindows : public QObject
{
    Q_OBJECT

    TestFolder m_folder;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindow> m_window;
    DiabetesWindows* m_diabetes = nullptr;

    template <typename T> T* child(QWidget* w, const QString& name) { return w->findChild<T*>(name); }
    void type(QTableWidget* grid, int row, int column, const QString& text)
    {
        grid->item(row, column)->setText(text);
    }

private slots:
    void init()
    {
        QVERIFY(MainWindowStart::start(m_folder.path(), m_dialogs, m_program, m_window));
        m_diabetes = m_window->findChild<DiabetesWindows*>(u"DiabetesWindows"_s);
        QVERIFY(m_diabetes);
        // Breakfast at 07:30: porridge and a banana.
        QVERIFY(MainWindowStart::addFood(*m_program, u"Havregrynsgröt fullkorn{6_77}"_s, 1, u"250"_s));
        QVERIFY(MainWindowStart::addFood(*m_program, u"Banan{5_53}"_s, 2, u"120"_s));
        m_program->mealEditor().commitCell(1, MealGridText::Time, u"07:30"_s, MealEditor::CommitKey::Enter);
    }
    void cleanup() { MainWindowStart::stop(m_program, m_window); }

    void insulinButtonShowsDosesFromTypedRatios()
    {
        m_window->toolButton(u"ButtonInsulin"_s)->click();
        CarbCountingWindow* w = m_diabetes->carbCounting();
        QVERIFY(w->isVisible());
        QCOMPARE(w->objectName(), u"FormKolhydratrakning"_s);
        QCOMPARE(w->windowTitle(), u"Beräkning av Insulindos enligt kolhydratmetoden."_s);
        QTableWidget* grid = w->grid();
        QCOMPARE(grid->item(0, 0)->text(), u"Frukost"_s);
        QCOMPARE(grid->item(9, 0)->text(), u"Hela dagen"_s);
        const double carb = double(m_program->totals().mealSum[0][0][Nutrient::Carbohydrate]);
        QVERIFY(carb > 10);
        QCOMPARE(grid->item(0, 1)->text(), NumberFormat::fixed(carb, 0));
        // No ratio typed: no dose, no chart.
        QVERIFY(grid->item(0, 3)->text().isEmpty());
        QVERIFY(!w->chart()->isVisible());
        QCOMPARE(child<QLabel>(w, u"LabelBeraknat"_s)->text(), DoseText::calculationNote());

        m_program->registration().modified = false;
        type(grid, 0, 2, u"10"_s);
        QCOMPARE(grid->item(0, 3)->text(), NumberFormat::fixed(carb / 10, 1));
        QVERIFY(w->chart()->isVisible());
        QVERIFY(m_program->registration().modified);
        QCOMPARE(m_program->registrationFile().carbRatio[1], u"10"_s);
        type(grid, 9, 2, u"12,5"_s);
        QCOMPARE(grid->item(9, 3)->text(), NumberFormat::fixed(carb / 12.5, 1));

        // More food refreshes the doses with the recalculation.
        m_program->mealEditor().commitCell(2, MealGridText::Grams, u"240"_s, MealEditor::CommitKey::Enter);
        const double more = double(m_program->totals().mealSum[0][0][Nutrient::Carbohydrate]);
        QVERIFY(more > carb);
        QCOMPARE(grid->item(0, 3)->text(), NumberFormat::fixed(more / 10, 1));

        // A ratio of 0 or text: no dose; with no dose left the chart hides.
        type(grid, 0, 2, u"0"_s);
        QVERIFY(grid->item(0, 3)->text().isEmpty());
        type(grid, 9, 2, u"tolv"_s);
        QVERIFY(grid->item(9, 3)->text().isEmpty());
        QVERIFY(!w->chart()->isVisible());
        // The computed columns cannot be typed in.
        QVERIFY(!(grid->item(0, 3)->flags() & Qt::ItemIsEditable));
    }

    void dayCurveWithFactorsAndGlucose()
    {
        m_window->toolButton(u"Button8"_s)->click();
        DayCurveWindow* curve = m_diabetes->dayCurve();
        QVERIFY(curve->isVisible());
        QVERIFY(curve->windowTitle().startsWith(u"Dag 1: Fördelning av "_s));
        // All the breakfast is at 07:30: one bar of 100 %.
        QCOMPARE(curve->foodSeries()->upperSeries()->count(), 4);
        QCOMPARE(curve->foodSeries()->upperSeries()->at(1), QPointF(7.5 - 0.1, 100.0));
        QCOMPARE(curve->markTexts(u"Mat"_s).size(), 1);
        QVERIFY(curve->markTexts(u"Mat"_s).first().endsWith(u" = 100%"_s));
        QCOMPARE(curve->insulinSeries()->upperSeries()->count(), 0);

        auto* suggest = child<QCheckBox>(curve, u"CheckBoxForslag"_s);
        auto* scaleUp = child<QPushButton>(curve, u"ButtonSkalaPlus"_s);
        QVERIFY(!scaleUp->isVisible());
        suggest->setChecked(true);
        CarbFactorWindow* factors = m_diabetes->carbFactors();
        QVERIFY(factors->isVisible());
        QVERIFY(scaleUp->isVisible());
        // Ticked but no factor typed: no dose is suggested.
        QCOMPARE(curve->insulinSeries()->upperSeries()->count(), 0);
        type(factors->grid(), 7, 1, u"10"_s);
        QCOMPARE(factors->grid()->item(23, 1)->text(), u"10"_s);
        QVERIFY(factors->grid()->item(6, 1)->text().isEmpty());
        const double carb = double(m_program->totals().mealSum[0][0][Nutrient::Carbohydrate]);
        QCOMPARE(curve->insulinSeries()->upperSeries()->count(), 4);
        QVERIFY(qAbs(curve->insulinSeries()->upperSeries()->at(1).y() - 4.0 * carb / 10) < 1e-3);
        QVERIFY(qAbs(curve->insulinSeries()->upperSeries()->at(1).x() - (7.25 - 0.15)) < 1e-9);
        QVERIFY(curve->markTexts(u"Insulin"_s).first().endsWith(u" IE"_s));
        scaleUp->click();
        QVERIFY(qAbs(curve->insulinSeries()->upperSeries()->at(1).y() - 4.4 * carb / 10) < 1e-3);

        // The 500 rule.
        factors->dailyDose()->setText(u"50"_s);
        QCOMPARE(factors->result()->text(), u"10.0"_s);
        factors->dailyDose()->setText(u"1"_s);
        QCOMPARE(factors->result()->text(), u"10.0"_s);

        // Glucose readings typed in the glucose window.
        child<QCheckBox>(curve, u"CheckBoxVisaBlodsocker"_s)->setChecked(true);
        DayRowsWindow* glucose = m_diabetes->glucose();
        QVERIFY(glucose->isVisible());
        QCOMPARE(glucose->windowTitle(), u"Blodsocker"_s);
        type(glucose->grid(), 0, 0, u"7:30"_s);
        type(glucose->grid(), 0, 1, u"6,2"_s);
        type(glucose->grid(), 1, 0, u"10.15"_s);
        type(glucose->grid(), 1, 1, u"8.4"_s);
        QCOMPARE(curve->glucoseSeries()->count(), 2);
        QCOMPARE(curve->glucoseSeries()->at(0).x(), 7.5);
        QVERIFY(qAbs(curve->glucoseSeries()->at(0).y() - 31.0) < 1e-9);
        QCOMPARE(curve->markTexts(u"Blodsocker"_s), (QStringList{u"6.2 mmol"_s, u"8.4 mmol"_s}));
        // The marks of a series go with their box in "Etikett".
        child<QCheckBox>(curve, u"CheckBoxEtikettMat"_s)->setChecked(false);
        QVERIFY(curve->markTexts(u"Mat"_s).isEmpty());

        // Another day shows its own rows; the first day's come back.
        auto* days = m_window->findChild<QComboBox*>(u"ComboBox1"_s);
        days->setCurrentIndex(1);
        QCOMPARE(m_program->registration().currentDay, 1);
        QVERIFY(glucose->grid()->item(0, 0)->text().isEmpty());
        QCOMPARE(curve->glucoseSeries()->count(), 0);
        QCOMPARE(curve->foodSeries()->upperSeries()->count(), 0);
        days->setCurrentIndex(0);
        QCOMPARE(glucose->grid()->item(0, 1)->text(), u"6,2"_s);
        QCOMPARE(curve->glucoseSeries()->count(), 2);

        // The insulin table keeps its own rows.
        child<QPushButton>(curve, u"ButtonInsulintabell"_s)->click();
        DayRowsWindow* insulin = m_diabetes->insulin();
        QVERIFY(insulin->isVisible());
        type(insulin->grid(), 0, 0, u"07:15"_s);
        type(insulin->grid(), 0, 1, u"6"_s);
        QCOMPARE(m_program->registrationFile().insulin[0][0].value, u"6"_s);
        QCOMPARE(curve->glucoseSeries()->count(), 2);

        // A new registration: every grid empty.
        m_program->registration().modified = false;
        QVERIFY(m_program->newCalculation());
        QVERIFY(glucose->grid()->item(0, 0)->text().isEmpty());
        QVERIFY(insulin->grid()->item(0, 1)->text().isEmpty());
        QVERIFY(factors->grid()->item(7, 1)->text().isEmpty());
        QCOMPARE(curve->glucoseSeries()->count(), 0);
        QCOMPARE(curve->insulinSeries()->upperSeries()->count(), 0);
    }

    void nutrientChoiceAndPictures()
    {
        m_window->toolButton(u"Button8"_s)->click();
        DayCurveWindow* curve = m_diabetes->dayCurve();
        QCOMPARE(curve->nutrientList()->count(), 71);
        QCOMPARE(curve->nutrientList()->currentRow(), 1); // energy in kcal
        child<QPushButton>(curve, u"ButtonNv"_s)->click();
        QCOMPARE(m_dialogs.messages.last(), u"Klicka på listan till vänster för att byta näringsämne."_s);
        QListWidget* list = curve->nutrientList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(5)).center());
        QCOMPARE(m_program->dayCurveNutrient, 21); // item 5: carbohydrate
        const QString name = m_program->nutrients().byNumber(21).label;
        QVERIFY(curve->windowTitle().endsWith(name));
        QCOMPARE(child<QLabel>(curve, u"LabelNv"_s)->text(), name);
        QCOMPARE(child<QPushButton>(curve, u"ButtonNv"_s)->text(), name);

        m_dialogs.fileNames = {m_folder.filePath(u"kurva"_s), m_folder.filePath(u"kurva.svg"_s)};
        child<QPushButton>(curve, u"ButtonSparaPng"_s)->click();
        child<QPushButton>(curve, u"ButtonSparaSvg"_s)->click();
        QFile png(m_folder.filePath(u"kurva.png"_s));
        QVERIFY(png.open(QIODevice::ReadOnly));
        QVERIFY(png.read(8).startsWith("\x89PNG"));
        QFile svg(m_folder.filePath(u"kurva.svg"_s));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(svg.readAll());
        QVERIFY(text.contains(u"<svg"_s));
        QVERIFY(text.contains(u"= 100%"_s));
        // A folder that does not exist: the message, no crash.
        m_dialogs.fileNames = {m_folder.filePath(u"saknas/kurva.png"_s)};
        child<QPushButton>(curve, u"ButtonSparaPng"_s)->click();
        QVERIFY(m_dialogs.messages.last().startsWith(u"Kan ej spara filen"_s));

        child<QPushButton>(curve, u"ButtonKopieraBild"_s)->click();
        QVERIFY(!QGuiApplication::clipboard()->pixmap().isNull());
    }
};

QTEST_MAIN(TestDiabetesWindows)
#include "tst_diabetes_windows.moc"
