#include "../core/MealFixture.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/CatalogueWindows.h"
#include "catalogue/FoodEditorWindow.h"
#include "catalogue/FoodListMenu.h"
#include "catalogue/FoodSearchPanel.h"
#include "catalogue/FoodTableModel.h"
#include "catalogue/FoodTableWindow.h"
#include "catalogue/StandardWeightsWindow.h"
#include "program/MainWindow.h"
#include "program/Program.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using TableEditing::TableWindowKind;

namespace
{

bool fillTables(TableStore& s)
{
    FixtureFood milk{
        u"1_234"_s, u"Mjölk"_s, 200.0, u"glas"_s, {{Nutrient::EnergyKj, 270}, {Nutrient::Fat, 1.5}}};
    milk.units[0] = {u"dl"_s, 103};
    FixtureFood bread{u"2_1"_s, u"Bröd"_s, 40.0, u"skiva"_s, {{Nutrient::EnergyKj, 1000}}};
    FixtureFood bun{u"egna001"_s, u"Bulle"_s, 60.0, u"st"_s, {}};
    FixtureFood reserved{u"egna002"_s, u"RESERV"_s, {}, QString(), {}};
    return insertFood(s, u"livtab100"_s, milk) && insertFood(s, u"livtab100"_s, bread) &&
           insertFood(s, u"egna"_s, bun) && insertFood(s, u"egna"_s, reserved);
}

} // namespace

// The catalogue-keeping windows driven from the main window's menu and the
// food list's pop-up menu.
class TestCatalogueWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindow> m_window;

    FoodTableWindow* openTable(const QString& menuItem, const QString& objectName)
    {
        m_window->menuAction(menuItem)->trigger();
        auto* w = m_window->findChild<FoodTableWindow*>(objectName);
        if (w)
            (void)QTest::qWaitForWindowExposed(w);
        return w;
    }

    // The pop-up menu of the food list over the entry of a food.
    FoodListMenu* popupOver(const QString& word, const QString& code)
    {
        FoodSearchPanel* panel = m_window->searchPanel();
        panel->searchBox()->setText(word);
        QTest::keyClick(panel->searchBox(), Qt::Key_Return);
        for (int i = 0; i < panel->foodList()->count(); ++i) {
            if (panel->foodList()->item(i)->data(Qt::UserRole).toString().contains(u'{' + code + u'}')) {
                panel->popupMenu()->prepare(i);
                return panel->popupMenu();
            }
        }
        return nullptr;
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        QVERIFY(makeFixtureDatabase(*m_folder, fillTables));
        m_folder->write(u"losenord.txt"_s, "HEMLIG\r\n");
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_program = std::make_unique<Program>(m_folder->path(), *m_dialogs);
        QVERIFY(m_program->startUp());
        m_window = std::make_unique<MainWindow>(*m_program);
        m_program->completeStartUp();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_dialogs->clear();
    }
    void cleanup()
    {
        m_window.reset();
        m_program.reset();
        m_dialogs.reset();
        m_folder.reset();
    }

    void ownTableBehindThePassword()
    {
        FoodTableWindow* w = openTable(u"Egna"_s, u"FormEgna"_s);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"Egna livsmedel, näring per 100g"_s);
        QCOMPARE(w->model()->rowCount(), 2);
        auto* grid = w->findChild<QTableView*>(u"DBGrid1"_s);
        auto* ready = w->findChild<QPushButton*>(u"ButtonKlar"_s);
        QVERIFY(!ready->isVisible());

        // Typing before editing is switched on only tells how to switch it on.
        grid->setFocus();
        grid->setCurrentIndex(w->model()->index(0, TableLayout::Livsmedel));
        QTest::keyClick(grid, Qt::Key_K);
        QCOMPARE(
            m_dialogs->messages,
            QStringList{
                u"För kunna skriva i tabellen måste du först klicka på knappen Ändra i egnatabellen."_s});
        QCOMPARE(w->model()->data(w->model()->index(0, TableLayout::Livsmedel)).toString(), u"Bulle"_s);

        // A wrong word keeps the grid read-only; the right one, typed in lower case, opens it.
        m_dialogs->clear();
        m_dialogs->inputs = {u"korvban"_s, u"hemlig"_s};
        auto* switchOn = w->findChild<QPushButton*>(u"ButtonAndra"_s);
        QCOMPARE(switchOn->text(), u"Ändra i egna tabellen."_s);
        QTest::mouseClick(switchOn, Qt::LeftButton);
        QVERIFY(!w->editable());
        QCOMPARE(m_dialogs->messages, QStringList{u"Wrong password!"_s});
        QTest::mouseClick(switchOn, Qt::LeftButton);
        QVERIFY(w->editable());
        QVERIFY(ready->isVisible());
        QVERIFY(w->findChild<QLabel*>(u"LabelAndring"_s)
                    ->text()
                    .contains(u"CTRL+Delete tar bort markerat livsmedel."_s));

        // CTRL+Delete asks, then removes the food from the table.
        m_dialogs->clear();
        m_dialogs->answers = {Dialogs::Answer::Yes};
        grid->setCurrentIndex(w->model()->index(0, TableLayout::Livsmedel));
        QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(m_dialogs->questions, QStringList{u"Ta bort Bulle?"_s});
        QCOMPARE(m_program->tables().count(u"egna"_s), 1);
        QVERIFY(!m_program->tables().findByCode(u"egna"_s, u"egna001"_s));

        // "Klar" lists the own foods at once.
        m_dialogs->clear();
        QTest::mouseClick(ready, Qt::LeftButton);
        QCOMPARE(m_dialogs->messages, QStringList{u"Egna livsmedel sorterade och klara för användning"_s});
        QCOMPARE(m_program->catalogue().section(CatalogueSectionId::Own).count(), 1);
    }

    void nationalTable()
    {
        FoodTableWindow* w = openTable(u"Nationella databaser"_s, u"FormTab"_s);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"Näring per 100 gram"_s);
        // The amino acids are titled from the nutrient names.
        const int ile = TableLayout::FirstNutrient + Nutrient::indexOfNumber(66);
        QCOMPARE(w->model()->headerData(ile, Qt::Horizontal).toString(), u"ILE mg"_s);
        QCOMPARE(w->model()->headerData(TableLayout::Livsmedel, Qt::Horizontal).toString(), u"Livsmedel"_s);

        // "Alfasökning" finds the nearest name at or after the word.
        m_dialogs->inputs = {u"C"_s};
        QTest::mouseClick(w->findChild<QPushButton*>(u"ButtonAlfasok"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->inputPrompts,
                 QStringList{u"Söker alfabetiskt på livsmedelsnamn.|Sökord+ENTER"_s});
        const QModelIndex at = w->grid()->currentIndex();
        QCOMPARE(w->model()->data(w->model()->index(at.row(), TableLayout::Livsmedel)).toString(),
                 u"Mjölk"_s);

        // Copying it fills the reserved own record; the own table's window shows it.
        FoodTableWindow* own = openTable(u"Egna"_s, u"FormEgna"_s);
        m_dialogs->clear();
        m_dialogs->answers = {Dialogs::Answer::Yes};
        QTest::mouseClick(w->findChild<QPushButton*>(u"ButtonKopiera"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages, QStringList{u"Mjölk  kopierat till egnatabellen som egna002"_s});
        QCOMPARE(own->model()->data(own->model()->index(1, TableLayout::Livsmedel)).toString(),
                 u"Mjölk (slv1_234)"_s);

        // Switching on asks for a confirmation only; a typed text that is no number is refused.
        m_dialogs->clear();
        m_dialogs->answers = {Dialogs::Answer::Yes};
        QTest::mouseClick(w->findChild<QPushButton*>(u"ButtonAndra"_s), Qt::LeftButton);
        QVERIFY(w->editable());
        QVERIFY(m_dialogs->inputPrompts.isEmpty());
        QVERIFY(!w->model()->setData(
            w->model()->index(at.row(), int(TableLayout::FirstNutrient) + Nutrient::Fat), u"fet"_s));
        QCOMPARE(m_dialogs->messages.last(), u"Rad 2, fält Fett _g_: \"fet\" är inget tal."_s);
        // A changed row is written when the cursor leaves it.
        const QModelIndex fat = w->model()->index(at.row(), int(TableLayout::FirstNutrient) + Nutrient::Fat);
        w->grid()->setCurrentIndex(fat);
        QVERIFY(w->model()->setData(fat, u"2,5"_s));
        QCOMPARE(m_program->tables().findByCode(u"livtab100"_s, u"1_234"_s)->nutrients[Nutrient::Fat], 1.5f);
        w->grid()->setCurrentIndex(w->model()->index(0, TableLayout::Livsmedel));
        QCOMPARE(m_program->tables().findByCode(u"livtab100"_s, u"1_234"_s)->nutrients[Nutrient::Fat], 2.5f);
    }

    void oneFoodEditorAndStandardWeights()
    {
        FoodListMenu* menu = popupOver(u"mjölk"_s, u"1_234"_s);
        QVERIFY(menu);
        menu->editTable()->trigger();
        auto* editor = m_window->findChild<FoodEditorWindow*>(u"FormAndraNv"_s);
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->windowTitle(), u"Mjölk"_s);
        QTableWidget* grid = editor->grid();
        QCOMPARE(grid->item(0, 1)->text(), u"Mjölk"_s);
        const int fatRow = FoodEditorForm::FirstNutrientRow + Nutrient::Fat;
        grid->item(fatRow, 1)->setText(u"2,5"_s);
        QTest::mouseClick(editor->findChild<QPushButton*>(u"ButtonVerkstall"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages, QStringList{u"Klart"_s});
        QCOMPARE(m_program->tables().findByCode(u"livtab100"_s, u"1_234"_s)->nutrients[Nutrient::Fat], 2.5f);

        menu = popupOver(u"mjölk"_s, u"1_234"_s);
        menu->standardWeights()->trigger();
        auto* weights = m_window->findChild<StandardWeightsWindow*>(u"Form2"_s);
        QVERIFY(weights && weights->isVisible());
        QCOMPARE(weights->grid(0)->item(0, 0)->text(), u"1_234"_s);
        QCOMPARE(weights->grid(0)->item(1, 1)->text(), u"glas"_s);
        QCOMPARE(weights->grid(0)->item(2, 1)->text(), u"200"_s);
        QTest::mouseClick(weights->findChild<QPushButton*>(u"ButtonFlyttaHela"_s), Qt::LeftButton);
        QCOMPARE(weights->grid(1)->item(0, 0)->text(), u"1_234"_s);
        weights->grid(1)->item(2, 1)->setText(u"250"_s);
        m_dialogs->clear();
        QTest::mouseClick(weights->findChild<QPushButton*>(u"ButtonSpara2"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages, QStringList{u"1_234   Mjölk  sparad"_s});
        const std::optional<FoodRecord> milk = m_program->tables().findByCode(u"livtab100"_s, u"1_234"_s);
        QCOMPARE(milk->portion, std::optional<double>(250));
        QCOMPARE(milk->unitNames[0], u"glas"_s);
    }
};

QTEST_MAIN(TestCatalogueWindows)
#include "tst_catalogue_windows.moc"
