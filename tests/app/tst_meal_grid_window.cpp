#include "../core/MealFixture.h"
#include "MainWindowStart.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "registration/MealGridController.h"
#include "settings/SettingsWindow.h"
#include "text/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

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

} // namespace

// The meal side of the main window driven the way a user works: pick a food,
// type the grams, press Enter, read the totals.
class TestMealGridWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindow> m_window;

    QTableWidget* grid() const { return m_window->findChild<QTableWidget*>(u"StringGridMaltid"_s); }
    QLineEdit* searchBox() const { return m_window->findChild<QLineEdit*>(u"Edit1"_s); }
    QListWidget* foodList() const { return m_window->findChild<QListWidget*>(u"ListBoxLivs"_s); }

    // A food-list entry as the search lists it: the name shown, the hidden line as data.
    // Finds a food by name through the search box and makes it the list's
    // current entry, as a user does before "OK" or a drop.
    void listFood(const QString& name, const QString& code, const QString&, const QString&)
    {
        searchBox()->setText(name); // keyClicks types ASCII only
        QTest::keyClick(searchBox(), Qt::Key_Return);
        for (int i = 0; i < foodList()->count(); ++i) {
            if (foodList()->item(i)->data(Qt::UserRole).toString().contains(u'{' + code + u'}')) {
                foodList()->setCurrentRow(i);
                return;
            }
        }
        QFAIL("food not listed");
    }

    // Types into the grid's current cell and ends with a key.
    void typeIntoCell(const QString& text, Qt::Key key)
    {
        QTest::keyClick(grid(), text.at(0).toLatin1());
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor != grid());
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, key);
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        QVERIFY(makeFixtureDatabase(*m_folder, fillFoods));
        m_dialogs = std::make_unique<ScriptedDialogs>();
        QVERIFY(MainWindowStart::start(m_folder->path(), *m_dialogs, m_program, m_window));
        m_program->recipeState().markRecipeRows = RecipeState::Markers::No;
    }
    void cleanup()
    {
        MainWindowStart::stop(m_program, m_window);
        m_dialogs.reset();
        m_folder.reset();
    }

    void keyboardRoadFromFoodToTotals()
    {
        searchBox()->setFocus();
        listFood(u"bröd"_s, u"1_234"_s, {}, {});
        foodList()->setFocus();
        QTest::mouseClick(m_window->findChild<QPushButton*>(u"Button3"_s), Qt::LeftButton);
        // The food is in row 1 with one portion, and the grams cell waits.
        QCOMPARE(grid()->item(0, 0)->text(), u"Bröd"_s);
        QCOMPARE(grid()->item(0, 1)->text(), QLocale().toString(1.0, 'f', 1));
        QCOMPARE(grid()->item(0, 3)->text(), u"40"_s);
        QTRY_VERIFY(grid()->hasFocus());
        QCOMPARE(grid()->currentRow(), 0);
        QCOMPARE(grid()->currentColumn(), 3);

        typeIntoCell(u"150"_s, Qt::Key_Return);
        QCOMPARE(m_program->totals().mealSum[0][0][Protein], 12.0f);
        QCOMPARE(m_program->totals().periodAverage[EnergyKj], 1500.0f);
        QCOMPARE(grid()->item(0, 3)->text(), u"150"_s);
        QCOMPARE(grid()->item(0, 1)->text(), QLocale().toString(3.75, 'f', 1));
        QVERIFY(m_program->registration().modified);
        QTRY_VERIFY(searchBox()->hasFocus());
        QCOMPARE(grid()->currentColumn(), 4);

        // A count of 2 slices, committed with the arrow down.
        grid()->setFocus();
        grid()->setCurrentCell(0, 1);
        typeIntoCell(u"2"_s, Qt::Key_Down);
        QCOMPARE(m_program->registration().current(1).grams, 80.0f);
        QCOMPARE(grid()->currentRow(), 1);
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void gridKeys()
    {
        m_window->mealGridController()->addCatalogueItem(u"Mjölk{1_5}200@glas"_s);
        grid()->setFocus();
        grid()->setCurrentCell(0, 0);
        QTest::keyClick(grid(), Qt::Key_Return);
        QCOMPARE(m_dialogs->messages, QStringList{u"Du kan inte ändra i denna kolumn"_s});
        // Letters go to the search box.
        grid()->setFocus();
        grid()->setCurrentCell(0, 3);
        QTest::keyClick(grid(), 'm');
        QCOMPARE(searchBox()->text(), u"m"_s);
        QVERIFY(searchBox()->hasFocus());
        QCOMPARE(m_program->registration().current(1).grams, 200.0f);
        // Escape leaves for the search box as well.
        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_Escape);
        QVERIFY(searchBox()->hasFocus());
        // "+", "Ta bort rad", "Ångra".
        grid()->setCurrentCell(0, 3);
        QTest::mouseClick(m_window->findChild<QPushButton*>(u"Button4"_s), Qt::LeftButton);
        QCOMPARE(m_program->registration().current(1).grams, 220.0f);
        QTest::mouseClick(m_window->findChild<QPushButton*>(u"Button6"_s), Qt::LeftButton);
        QCOMPARE(grid()->item(0, 0)->text(), QString());
        QTest::mouseClick(m_window->findChild<QPushButton*>(u"ButtonAngra"_s), Qt::LeftButton);
        QCOMPARE(grid()->item(0, 0)->text(), u"Mjölk"_s);
    }

    void unitListAndDrop()
    {
        listFood(u"Bröd"_s, u"1_234"_s, u"40"_s, u"skiva"_s);
        m_window->mealGridController()->addCatalogueItem(
            foodList()->currentItem()->data(Qt::UserRole).toString());
        const QRect cell = grid()->visualItemRect(grid()->item(0, 0));
        QTest::mouseClick(grid()->viewport(), Qt::RightButton, {}, cell.center());
        auto* list = m_window->findChild<QListWidget*>(u"ListBoxVikter"_s);
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->item(0)->text(), u"Bröd"_s);
        QCOMPARE(list->item(2)->text(), u" 30 g/dl"_s);
        QCOMPARE(list->item(3)->text(), u"4.5 g/msk"_s); // 30 / 6.6: under 10 g with its decimal
        QCOMPARE(list->count(), 6);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        QVERIFY(!list->isVisible());
        QCOMPARE(m_program->registration().current(1).unit.toString(), u"dl"_s);
        QCOMPARE(m_program->registration().current(1).grams, 30.0f);
        QCOMPARE(grid()->currentColumn(), 1);

        // A food dropped on row 1 goes in before the bread.
        listFood(u"Mjölk"_s, u"1_5"_s, u"200"_s, u"glas"_s);
        m_window->mealGridController()->dropOnRow(1);
        QCOMPARE(grid()->item(0, 0)->text(), u"Mjölk"_s);
        QCOMPARE(grid()->item(1, 0)->text(), u"Bröd"_s);
    }

    void mealButtonsAndCopyPaste()
    {
        m_window->mealGridController()->addCatalogueItem(u"Bröd{1_234}40@skiva"_s);
        m_window->menuAction(u"Kopiera denna måltid"_s)->trigger();
        QTest::mouseClick(m_window->findChild<QToolButton*>(u"SpeedButton3"_s), Qt::LeftButton);
        QCOMPARE(m_program->registration().currentMeal, 2);
        QCOMPARE(grid()->item(0, 0)->text(), QString());
        m_window->menuAction(u"Klistra in måltid"_s)->trigger();
        QCOMPARE(grid()->item(0, 0)->text(), u"Bröd"_s);
        QCOMPARE(m_program->totals().daySum[0][Protein], 6.4f);
    }

    void settingsWindow()
    {
        m_window->menuAction(u"Inställningar"_s)->trigger();
        SettingsWindow* inst = m_window->settingsWindow();
        QTRY_VERIFY(inst->isVisible());
        QCOMPARE(inst->mealGrid()->item(0, 1)->text(), u"25"_s);
        QCOMPARE(inst->idealGrid()->item(3, 1)->text(), u"12.5"_s);
        inst->mealGrid()->item(0, 1)->setText(u"20,5"_s);
        QCOMPARE(m_program->instSettings().mealShare(0), 0.205f);
        QTest::mouseClick(inst->applyButton(), Qt::LeftButton);
        QCOMPARE(TextFile::readLines(m_folder->filePath(u"velkora.para"_s))->value(0), u"20,5"_s);
        QCOMPARE(m_program->totals().mealShare[0], 0.205f);

        QTest::mouseClick(inst->no(), Qt::LeftButton, {}, QPoint(6, inst->no()->height() / 2));
        QVERIFY(m_program->registration().wholeDay);
        QCOMPARE(m_window->findChild<QToolButton*>(u"SpeedButton1"_s)->text(), u"Hela dagen"_s);
        QVERIFY(m_window->findChild<QToolButton*>(u"SpeedButton2"_s)->isHidden());
        QTest::mouseClick(inst->yes(), Qt::LeftButton, {}, QPoint(6, inst->yes()->height() / 2));
        QVERIFY(!m_window->findChild<QToolButton*>(u"SpeedButton2"_s)->isHidden());

        m_dialogs->answers = {Dialogs::Answer::Yes};
        QTest::mouseClick(inst->clearSearchesButton(), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages.last(), u"Gamla namnökningar raderade"_s);
    }

    void newCalculationFromMenu()
    {
        m_window->mealGridController()->addCatalogueItem(u"Bröd{1_234}40@skiva"_s);
        m_dialogs->answers = {Dialogs::Answer::No};
        m_window->menuAction(u"Ny beräkning"_s)->trigger();
        QCOMPARE(m_dialogs->questions, QStringList{u"Vill du spara denna beräkning innan en ny startas?"_s});
        QCOMPARE(grid()->item(0, 0)->text(), QString());
        QCOMPARE(m_program->totals().daySum[0][Protein], 0.0f);
    }
};

QTEST_MAIN(TestMealGridWindow)
#include "tst_meal_grid_window.moc"
