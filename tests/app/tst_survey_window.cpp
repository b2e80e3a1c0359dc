#include "../core/MealFixture.h"
#include "MainWindowStart.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "program/QtDialogs.h"
#include "settings/SettingsWindow.h"
#include "surveys/CompilationWindow.h"
#include "surveys/DietSurvey.h"
#include "surveys/SurveyFiles.h"
#include "surveys/SurveyTableModel.h"
#include "surveys/SurveyWindow.h"
#include "text/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace Nutrient;

namespace
{

bool fillFoods(TableStore& s)
{
    FixtureFood bread{u"1_234"_s, u"Bröd"_s, 40.0, u"skiva"_s, {{EnergyKj, 1000}, {Protein, 8}}};
    bread.units[0] = {u"skiva"_s, 40};
    bread.units[1] = {u"dl"_s, 30};
    FixtureFood milk{u"1_5"_s, u"Mjölk"_s, 200.0, u"glas"_s, {{EnergyKj, 270}, {Protein, 3.5}}};
    return insertFood(s, u"livtab100"_s, bread) && insertFood(s, u"livtab100"_s, milk);
}

// Scripted dialogs whose open dialog is, when asked, the program's real file
// dialog, so that a test can type a name into it as the user does.
class WithRealOpenDialog : public ScriptedDialogs
{
public:
    bool realOpenDialog = false;
    QString openFileName(const FileRequest& request) override
    {
        if (!realOpenDialog)
            return ScriptedDialogs::openFileName(request);
        fileRequests.append(request);
        return QtDialogs().openFileName(request);
    }
};

} // namespace

// The survey windows driven as a researcher uses them: the menu item made
// visible in the settings, foods picked in the main window's list landing in
// the survey, grams typed and chosen by unit, and the compilation shown.
class TestSurveyWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<WithRealOpenDialog> m_dialogs;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindow> m_window;

    QLineEdit* searchBox() const { return m_window->findChild<QLineEdit*>(u"Edit1"_s); }
    QListWidget* foodList() const { return m_window->findChild<QListWidget*>(u"ListBoxLivs"_s); }
    QAction* menuItem() const { return m_window->findChild<QAction*>(u"Kostunderskningar1"_s); }
    SurveyWindow* surveyWindow() const { return m_window->findChild<SurveyWindow*>(u"FormForskning"_s); }
    CompilationWindow* compilationWindow() const
    {
        return m_window->findChild<CompilationWindow*>(u"FormForsk2"_s);
    }
    const SurveyTable& table() const { return m_program->dietSurvey().table(); }

    void startWindow() { QVERIFY(MainWindowStart::show(*m_program, m_window)); }

    // Finds a food through the search box and picks it with Enter in the list.
    void chooseFood(const QString& name, const QString& code)
    {
        searchBox()->setText(name);
        QTest::keyClick(searchBox(), Qt::Key_Return);
        for (int i = 0; i < foodList()->count(); ++i) {
            if (foodList()->item(i)->data(Qt::UserRole).toString().contains(u'{' + code + u'}')) {
                foodList()->setCurrentRow(i);
                foodList()->setFocus();
                QTest::keyClick(foodList(), Qt::Key_Return);
                return;
            }
        }
        QFAIL("food not listed");
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        QVERIFY(makeFixtureDatabase(*m_folder, fillFoods));
        m_dialogs = std::make_unique<WithRealOpenDialog>();
        m_program = std::make_unique<Program>(m_folder->path(), *m_dialogs);
        QVERIFY(m_program->startUp());
        m_program->selection().clear();
        m_program->selection().set(numberOfIndex(EnergyKj), true);
        m_program->selection().set(numberOfIndex(Protein), true);
        startWindow();
        m_dialogs->clear();
    }
    void cleanup()
    {
        MainWindowStart::stop(m_program, m_window);
        m_dialogs.reset();
        m_folder.reset();
    }

    // Hidden until "Visa kostundersökningar" is ticked; the choice is kept
    // for the next start.
    void menuItemFollowsTheSetting()
    {
        QVERIFY(menuItem());
        QVERIFY(!menuItem()->isVisible());
        auto* box = m_window->settingsWindow()->findChild<QCheckBox*>(u"CheckBoxKostundersokningar"_s);
        QVERIFY(box);
        QCOMPARE(box->text(), u"Visa kostundersökningar"_s);
        QVERIFY(!box->isChecked());
        box->click();
        QVERIFY(menuItem()->isVisible());
        QVERIFY(TextFile::readLines(m_folder->filePath(u"velkora.cfg"_s))->contains(u"showDietSurveys=1"_s));
        // The template's own lines stay.
        QVERIFY(TextFile::readLines(m_folder->filePath(u"velkora.cfg"_s))->contains(u"tableWord=KORVBAN"_s));

        m_window.reset();
        startWindow();
        QVERIFY(menuItem()->isVisible());
        QVERIFY(
            m_window->settingsWindow()->findChild<QCheckBox*>(u"CheckBoxKostundersokningar"_s)->isChecked());
        menuItem()->trigger();
        QTRY_VERIFY(surveyWindow()->isVisible());
        QCOMPARE(surveyWindow()->windowTitle(), u"Kostregistrering"_s);
    }

    // "Hämta" with a name typed without ".skv" in the open dialog opens
    // "enkat.skv", as the save dialog adds the extension when saving.
    void openingANameTypedWithoutItsExtension()
    {
        SurveyTable saved;
        saved.setNutrients({EnergyKj, Protein}, m_program->nutrients());
        saved.setCell(1, SurveyTable::Id, u"P1"_s);
        saved.setCell(1, SurveyTable::Food, u"Bröd"_s);
        QVERIFY(
            SurveyFiles::writeSurvey(QDir(m_program->registrationFolder()).filePath(u"enkat.skv"_s), saved));

        m_program->dietSurvey().setMenuShown(true);
        menuItem()->trigger();
        QTRY_VERIFY(surveyWindow()->isVisible());
        m_dialogs->realOpenDialog = true;
        bool typed = false;
        QTimer::singleShot(0, [&typed] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* name = dialog ? dialog->findChild<QLineEdit*>(u"fileNameEdit"_s) : nullptr;
            if (!name)
                return;
            QTest::keyClicks(name, u"enkat"_s);
            QTest::keyClick(name, Qt::Key_Return);
            typed = true;
        });
        // Should the dialog refuse the name, its message and the dialog are
        // closed so that the test fails instead of waiting.
        QTimer::singleShot(5000, surveyWindow(), [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                    box->reject();
                if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible())
                    dialog->reject();
            }
        });
        surveyWindow()->findChild<QAction*>(u"hamta"_s)->trigger();
        QVERIFY(typed);
        QCOMPARE(table().cell(1, SurveyTable::Id), u"P1"_s);
        QCOMPARE(surveyWindow()->windowTitle(), u"enkat.skv"_s);
        QVERIFY(!m_dialogs->messages.contains(u"Kan ej läsa filen"_s));
    }

    // Two foods picked in the main window's list while the survey window is
    // visible go into rows 1 and 2 of the survey; the meal stays empty.
    void foodsFromTheListFillTheSurvey()
    {
        menuItem()->trigger();
        QTRY_VERIFY(surveyWindow()->isVisible());
        QTableView* grid = surveyWindow()->grid();
        QVERIFY(!grid->isColumnHidden(SurveyTable::FirstAmount + 1));
        QVERIFY(grid->isColumnHidden(SurveyTable::FirstAmount + 2));

        chooseFood(u"bröd"_s, u"1_234"_s);
        QCOMPARE(table().cell(1, SurveyTable::Food), u"Bröd"_s);
        QCOMPARE(grid->model()->headerData(SurveyTable::FirstAmount + 1, Qt::Horizontal).toString(),
                 u"Protein"_s);
        QCOMPARE(grid->model()->index(0, SurveyTable::FirstAmount).data().toString(), u"1000"_s);
        QCOMPARE(m_dialogs->messages,
                 QStringList{
                     u"Om du fyller i Id, Dagnr, DagId och Måltid så kopieras de vid nästa livsmedelsval"_s});
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(grid->currentIndex().column(), int(SurveyTable::Grams));

        auto* model = surveyWindow()->model();
        model->setData(model->index(0, SurveyTable::Id), u"P1"_s, Qt::EditRole);
        model->setData(model->index(0, SurveyTable::DayNumber), u"1"_s, Qt::EditRole);
        model->setData(model->index(0, SurveyTable::Meal), u"Frukost"_s, Qt::EditRole);
        chooseFood(u"mjölk"_s, u"1_5"_s);
        QCOMPARE(table().cell(2, SurveyTable::Food), u"Mjölk"_s);
        QCOMPARE(table().cell(2, SurveyTable::Id), u"P1"_s);
        QCOMPARE(table().cell(2, SurveyTable::Meal), u"Frukost"_s);
        QVERIFY(!m_program->registration().current(1).inUse());
        QVERIFY(m_program->dietSurvey().modified());

        // 250 g of milk typed in its grams cell: the amounts follow after the
        // pause, and Enter sends the focus to the search box.
        grid->setFocus();
        grid->setCurrentIndex(model->index(1, SurveyTable::Grams));
        QTest::keyClick(grid, '2');
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, u"50"_s);
        QTRY_COMPARE(table().cell(2, SurveyTable::FirstAmount), u"675"_s);
        QCOMPARE(table().cell(2, SurveyTable::FirstAmount + 1), u"8.8"_s); // 8.75 rounded
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(searchBox()->hasFocus());
        QCOMPARE(table().cell(2, SurveyTable::Grams), u"250"_s);

        // A right click on the bread row lists its units; a click on one
        // makes the row one such unit.
        const QRect cell = grid->visualRect(model->index(0, SurveyTable::Food));
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
        QListWidget* units = surveyWindow()->unitList();
        QTRY_VERIFY(units->isVisible());
        QCOMPARE(units->count(), 5); // name, skiva, dl with msk and tsk
        QCOMPARE(units->item(2)->text(), u" 30 g/dl"_s);
        QTest::mouseClick(units->viewport(), Qt::LeftButton, {},
                          units->visualItemRect(units->item(2)).center());
        QVERIFY(!units->isVisible());
        QCOMPARE(table().cell(1, SurveyTable::Grams), u"30"_s);
        QCOMPARE(table().cell(1, SurveyTable::FirstAmount + 1), u"2.4"_s);

        // The same list from the keyboard: the menu key, then Enter on a unit.
        grid->setFocus();
        grid->setCurrentIndex(model->index(0, SurveyTable::Food));
        QTest::keyClick(grid, Qt::Key_Menu);
        QTRY_VERIFY(units->isVisible());
        QCOMPARE(units->currentRow(), 1);
        QTest::keyClick(units, Qt::Key_Return);
        QVERIFY(!units->isVisible());
        QCOMPARE(table().cell(1, SurveyTable::Grams), u"40"_s);
        QCOMPARE(table().cell(1, SurveyTable::FirstAmount + 1), u"3.2"_s);

        // The compilation: one meal, one day, one average for P1.
        QTest::mouseClick(surveyWindow()->findChild<QPushButton*>(u"Button3"_s), Qt::LeftButton);
        QTRY_VERIFY(compilationWindow()->isVisible());
        QTableView* sums = compilationWindow()->grid();
        QCOMPARE(sums->model()->rowCount(), 3);
        QCOMPARE(sums->model()->index(1, 4).data().toString(), u"Dagsumma"_s);
        QCOMPARE(sums->model()->index(1, 8).data().toString(), u"1075.00"_s); // 400 + 675
        QCOMPARE(compilationWindow()->statisticsGrid()->item(0, 2)->text(), u"1"_s);

        // While the compilation is visible, a change shows at once.
        model->setData(model->index(0, SurveyTable::Grams), u"60"_s, Qt::EditRole);
        QCOMPARE(sums->model()->index(1, 8).data().toString(), u"1275.00"_s);

        // "Ta bort rad" on the bread row: the milk moves up and is compiled alone.
        grid->setCurrentIndex(model->index(0, SurveyTable::Grams));
        QTest::mouseClick(surveyWindow()->findChild<QPushButton*>(u"Button1"_s), Qt::LeftButton);
        QCOMPARE(table().cell(1, SurveyTable::Food), u"Mjölk"_s);
        QCOMPARE(sums->model()->index(1, 8).data().toString(), u"675.00"_s);
    }

    // A wrongly typed day is coloured in the table and listed in the compilation.
    void wronglyTypedDayIsShown()
    {
        menuItem()->trigger();
        QTRY_VERIFY(surveyWindow()->isVisible());
        auto* model = surveyWindow()->model();
        chooseFood(u"bröd"_s, u"1_234"_s);
        model->setData(model->index(0, SurveyTable::Id), u"P1"_s, Qt::EditRole);
        model->setData(model->index(0, SurveyTable::DayNumber), u"1"_s, Qt::EditRole);
        chooseFood(u"mjölk"_s, u"1_5"_s);
        model->setData(model->index(1, SurveyTable::DayNumber), u"l"_s, Qt::EditRole);
        QTest::mouseClick(surveyWindow()->findChild<QPushButton*>(u"Button3"_s), Qt::LeftButton);
        QTRY_VERIFY(compilationWindow()->isVisible());
        QCOMPARE(compilationWindow()->problemList()->count(), 1);
        QCOMPARE(compilationWindow()->problemList()->item(0)->text(),
                 u"Rad 2: dagnumret \"l\" är inget heltal."_s);
        QVERIFY(model->index(1, SurveyTable::DayNumber).data(Qt::BackgroundRole).isValid());
        QVERIFY(!model->index(0, SurveyTable::DayNumber).data(Qt::BackgroundRole).isValid());
    }
};

QTEST_MAIN(TestSurveyWindow)
#include "tst_survey_window.moc"
