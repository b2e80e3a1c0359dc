#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "printing/ReportDocument.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "program/ProgramRecipeWork.h"
#include "recipes/CookbookWindow.h"
#include "recipes/RecipeBrowserWindow.h"
#include "recipes/RecipeEditing.h"
#include "recipes/RecipeList.h"
#include "recipes/RecipePrinter.h"
#include "recipes/RecipeTable.h"
#include "recipes/RecipeWindow.h"
#include "registration/MealGridText.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using A = Dialogs::Answer;

// The cookbook and the recipe tables as a user works with them: open from
// the menu, search, add, type amounts, save, load with the save question,
// delete, close; the main window is closed to the user in between.
class TestCookbookWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindow> m_window;

    CookbookWindow* cookbook() const { return m_window->findChild<CookbookWindow*>(u"FormKokbok"_s); }
    template <typename T> T* in(QWidget* w, const QString& name) const
    {
        T* child = w->findChild<T*>(name);
        if (!child)
            qWarning("no child %s", qPrintable(name));
        return child;
    }
    void click(QWidget* w, const QString& button)
    {
        QTest::mouseClick(in<QPushButton>(w, button), Qt::LeftButton);
    }
    QString cell(int row, int column) const
    {
        return in<QTableWidget>(cookbook(), u"StringGridMaltid"_s)->item(row - 1, column)->text();
    }
    bool mainWindowUsable() const
    {
        return m_window->centralWidget()->isEnabled() && m_window->menuBar()->isEnabled();
    }
    // Types into a grid cell as a user does: the cell is edited and committed.
    void typeCell(int row, int column, const QString& text)
    {
        auto* grid = in<QTableWidget>(cookbook(), u"StringGridMaltid"_s);
        grid->setCurrentCell(row - 1, column);
        grid->item(row - 1, column)->setText(text);
    }
    void doubleClickRow(QTableView* view, int row)
    {
        view->scrollTo(view->model()->index(row, 0));
        const QRect r = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_dialogs.clear();
        m_program = std::make_unique<Program>(m_folder->path(), m_dialogs);
        QVERIFY(m_program->startUp());
        RecipeRecord smoothie;
        smoothie.title = u"Smoothie"_s;
        smoothie.group1 = u"Dryck"_s;
        smoothie.kodgram = u"5_53!250/125@st;1_23!200/200@port;0!0/0@port;"_s;
        smoothie.description = u"Mixa."_s;
        smoothie.portions = 2;
        QVERIFY(RecipeTable::insert(m_program->tables(), u"recept"_s, smoothie));
        smoothie.title = u"Bananmjölk"_s;
        QVERIFY(RecipeTable::insert(m_program->tables(), u"recept2"_s, smoothie));
        m_window = std::make_unique<MainWindow>(*m_program);
        m_program->completeStartUp();
        RecipeEditing::reloadRecipeSections(recipeWork(*m_program));
        m_window->showStartUpState();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_dialogs.clear();
    }
    void cleanup()
    {
        if (cookbook()) {
            m_program->recipeState().recipeChanged = false;
            cookbook()->close();
        }
        m_program->registration().modified = false;
        m_window.reset();
        m_program.reset();
        m_folder.reset();
    }

    void mainPath()
    {
        // A registration under work: opening asks to save it first.
        QVERIFY(m_program->addCatalogueItemToMeal(u"Banan{5_53}"_s));
        m_dialogs.clear();
        m_dialogs.answers = {A::No};
        m_window->menuAction(u"Kokbok"_s)->trigger();
        CookbookWindow* w = cookbook();
        QVERIFY(w);
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), u"Kogebok"_s);
        QCOMPARE(m_dialogs.questions, QStringList{u"Vill du spara denna beräkning innan en ny startas?"_s});
        QVERIFY(!m_program->registration().current(1).inUse());
        QVERIFY(!mainWindowUsable());
        QVERIFY(w->isEnabled());

        // The search fills the cookbook's list after a pause, as the main list.
        auto* search = in<QLineEdit>(w, u"Edit1"_s);
        auto* list = in<QListWidget>(w, u"ListBoxLivs"_s);
        search->selectAll();
        QTest::keyClicks(search, u"banan"_s);
        QTRY_VERIFY(list->count() > 0);
        const auto& main = m_program->foodSearch().list().items();
        QCOMPARE(list->count(), int(main.size()));
        int banana = -1;
        for (int i = 0; i < list->count(); ++i)
            if (main[std::size_t(i)].line.contains(u"{5_53}"_s))
                banana = i;
        QVERIFY(banana >= 0);
        list->setCurrentRow(banana);
        click(w, u"Button3"_s);
        QCOMPARE(cell(1, MealGridText::Name), u"Banan"_s);
        QVERIFY(m_program->recipeState().recipeChanged);

        // Amounts typed in the grid, portions in the field.
        typeCell(1, MealGridText::Grams, u"300"_s);
        QTRY_COMPARE(m_program->registration().current(1).grams, 300.0f);
        auto* weight = in<QLabel>(w, u"LabelGramTot"_s);
        QCOMPARE(weight->text(), u"Gram totalt: 300"_s);
        QTest::keyClicks(in<QLineEdit>(w, u"EditPort"_s), u"3"_s);
        QCOMPARE(weight->text(), u"Gram tot/per port: 300 / 100"_s);

        // Loading another recipe while this one is unsaved asks first; Cancel keeps it.
        auto* recipes = in<QTableView>(w, u"DBISAMDBGridRecept"_s);
        const int ownRecipes = w->recipeList()->rowCount();
        m_dialogs.clear();
        m_dialogs.answers = {A::Cancel};
        doubleClickRow(recipes, w->recipeList()->rowOfTitle(u"Smoothie"_s));
        QCOMPARE(m_dialogs.questions, QStringList{u"Spara receptet "_s});
        QCOMPARE(cell(1, MealGridText::Grams), u"300"_s);

        // Saved under a title, it is listed at once.
        QTest::keyClicks(in<QLineEdit>(w, u"EditRubrik"_s), u"Bananmos"_s);
        in<QPlainTextEdit>(w, u"MemoIngred"_s)->setPlainText(u"Mosa."_s);
        m_dialogs.clear();
        click(w, u"ButtonSpara"_s);
        QCOMPARE(m_dialogs.messages, QStringList{u"Bananmos upplagt i egna receptregistret"_s});
        std::optional<RecipeRecord> rec = RecipeTable::find(m_program->tables(), u"recept"_s, u"Bananmos"_s);
        QVERIFY(rec);
        QCOMPARE(rec->kodgram, u"5_53!300/125@st;0!0/0@port;"_s);
        QCOMPARE(rec->portions, std::optional<int>(3));
        QCOMPARE(rec->description, u"Mosa."_s);
        QCOMPARE(w->recipeList()->rowCount(), ownRecipes + 1);
        QVERIFY(!m_program->recipeState().recipeChanged);

        // Saved, so loading another asks nothing; its fields fill the cookbook.
        m_dialogs.clear();
        doubleClickRow(recipes, w->recipeList()->rowOfTitle(u"Smoothie"_s));
        QCOMPARE(m_dialogs.questions, QStringList{});
        QCOMPARE(in<QLineEdit>(w, u"EditRubrik"_s)->text(), u"Smoothie"_s);
        QCOMPARE(in<QLineEdit>(w, u"EditGrupp1"_s)->text(), u"Dryck"_s);
        QCOMPARE(in<QLineEdit>(w, u"EditPort"_s)->text(), u"2"_s);
        QCOMPARE(in<QPlainTextEdit>(w, u"MemoIngred"_s)->toPlainText(), u"Mixa."_s);
        QCOMPARE(cell(1, MealGridText::Grams), u"250"_s); // amounts as stored
        QCOMPARE(cell(2, MealGridText::Grams), u"200"_s);
        QCOMPARE(weight->text(), u"Gram tot/per port: 450 / 225"_s);

        // Changed and saved over the stored one.
        // Saved at once after typing: the typed amount is committed first.
        typeCell(2, MealGridText::Grams, u"100"_s);
        m_dialogs.clear();
        m_dialogs.answers = {A::Yes};
        click(w, u"ButtonSpara"_s);
        QCOMPARE(m_dialogs.questions,
                 QStringList{u"Recept med detta namn finns redan, vill du ersätta det?"_s});
        rec = RecipeTable::find(m_program->tables(), u"recept"_s, u"Smoothie"_s);
        QVERIFY(rec);
        QCOMPARE(rec->kodgram, u"5_53!250/125@st;1_23!100/200@port;0!0/0@port;"_s);
        QVERIFY(!m_program->recipeState().recipeChanged);

        // Nutrients per portion and back to the method.
        click(w, u"ButtonNaring"_s);
        QVERIFY(in<QTableWidget>(w, u"StringGrid1"_s)->isVisible());
        QCOMPARE(in<QLabel>(w, u"LabelArbetsgang"_s)->text(), u"Näring per portion"_s);
        QVERIFY(in<QTableWidget>(w, u"StringGrid1"_s)->rowCount() > 0);
        click(w, u"ButtonArbetsgang"_s);
        QVERIFY(!in<QTableWidget>(w, u"StringGrid1"_s)->isVisible());
        QVERIFY(in<QPlainTextEdit>(w, u"MemoIngred"_s)->isVisible());

        // "Skriv" offers paper, PDF and Word; "Avbryt" prints nothing.
        click(w, u"ButtonSkriv"_s);
        auto* choice = in<QGroupBox>(w, u"RadioGroup1"_s);
        QVERIFY(choice->isVisible());
        QTest::mouseClick(in<QRadioButton>(w, u"RadioGroup1Item3"_s), Qt::LeftButton);
        QVERIFY(!choice->isVisible());
        // Paper: the fields go to the recipe window, whose print shows the
        // recipe scaled to the portions asked for.
        in<QLineEdit>(w, u"EditExtra1"_s)->setText(u"Servera kall."_s);
        auto* recipeWindow = m_window->findChild<RecipeWindow*>(u"FormRecept"_s);
        std::optional<ReportDocument> shown;
        recipeWindow->printer()->showPreview = [&shown](const ReportDocument& d) { shown = d; };
        m_dialogs.inputs = {u"4"_s};
        click(w, u"ButtonSkriv"_s);
        in<QRadioButton>(w, u"RadioGroup1Item0"_s)->click();
        QVERIFY(!choice->isVisible());
        QCOMPARE(recipeWindow->titleEdit()->text(), u"Smoothie"_s);
        QCOMPARE(recipeWindow->extra1Edit()->text(), u"Servera kall."_s);
        QVERIFY(shown);
        QCOMPARE(shown->lines.at(0).group, u"Smoothie"_s);
        QVERIFY2(shown->lines.at(0).text.endsWith(u"4 port."_s), qPrintable(shown->lines.at(0).text));

        // Deleted after the confirmation: gone from the register and the list.
        m_dialogs.clear();
        m_dialogs.answers = {A::Yes};
        click(w, u"ButtonTaBort"_s);
        QCOMPARE(m_dialogs.questions, QStringList{u"Säkert att du vill radera Smoothie"_s});
        QVERIFY(!RecipeTable::find(m_program->tables(), u"recept"_s, u"Smoothie"_s));
        QCOMPARE(w->recipeList()->rowCount(), ownRecipes);
        QVERIFY(in<QLineEdit>(w, u"EditRubrik"_s)->text().isEmpty());
        QVERIFY(!m_program->registration().current(1).inUse());

        // Closing hands the main window back, with an empty registration.
        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
        QVERIFY(!m_program->recipeState().cookbookOpen);
        QVERIFY(mainWindowUsable());
    }

    void enterInSearchBox()
    {
        m_window->menuAction(u"Kokbok"_s)->trigger();
        CookbookWindow* w = cookbook();
        QTRY_VERIFY(w->isVisible());
        auto* search = in<QLineEdit>(w, u"Edit1"_s);
        auto* list = in<QListWidget>(w, u"ListBoxLivs"_s);
        // Enter right after the word: searched at once, the first item chosen.
        search->selectAll();
        QTest::keyClicks(search, u"banan"_s);
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(list->count() > 0);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->item(0)->text(), m_program->foodSearch().list().at(0).text);
        // A text with ":" becomes a text row of the recipe.
        search->selectAll();
        QTest::keyClicks(search, u"Garnering:"_s);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(cell(1, MealGridText::Name), u"Garnering:"_s);
        QVERIFY(m_program->recipeState().recipeChanged);
    }

    void closingWithChangesAsks()
    {
        m_window->menuAction(u"Kokbok"_s)->trigger();
        CookbookWindow* w = cookbook();
        QTRY_VERIFY(w->isVisible());
        QVERIFY(m_program->addCatalogueItemToMeal(u"Banan{5_53}"_s));
        m_program->recipeState().recipeChanged = true;
        m_dialogs.clear();
        m_dialogs.answers = {A::Yes};
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(m_dialogs.questions, QStringList{u"Spara receptet "_s});
        QVERIFY(m_program->registration().current(1).inUse());
        QVERIFY(!mainWindowUsable());
        m_dialogs.answers = {A::No};
        QVERIFY(w->close());
        QVERIFY(mainWindowUsable());
    }

    void mainWindowMayBeAllowed()
    {
        m_window->menuAction(u"Kokbok"_s)->trigger();
        CookbookWindow* w = cookbook();
        QTRY_VERIFY(w->isVisible());
        m_dialogs.answers = {A::Yes};
        click(w, u"Buttonx"_s);
        QVERIFY(mainWindowUsable());
        QVERIFY(w->close());
        // For the rest of the run the main window stays usable.
        m_window->menuAction(u"Kokbok"_s)->trigger();
        QTRY_VERIFY(w->isVisible());
        QVERIFY(mainWindowUsable());
    }

    void largeTableLoadsIntoCookbook()
    {
        m_window->menuAction(u"Kokbok"_s)->trigger();
        CookbookWindow* w = cookbook();
        QTRY_VERIFY(w->isVisible());
        m_program->recipeState().recipeChanged = true;
        click(w, u"Button2"_s);
        RecipeBrowserWindow* large = w->largeTable();
        QCOMPARE(large->objectName(), u"FormReceptTabStor"_s);
        QTRY_VERIFY(large->isVisible());
        m_dialogs.clear();
        m_dialogs.answers = {A::No};
        doubleClickRow(large->grid(), large->model()->rowOfTitle(u"Smoothie"_s));
        QCOMPARE(m_dialogs.questions, QStringList{u"Save recipe before loading?"_s});
        QCOMPARE(in<QLineEdit>(w, u"EditRubrik"_s)->text(), u"Smoothie"_s);
        QCOMPARE(cell(1, MealGridText::Name), u"Banan"_s);
    }

    void generalTableCopiesIntoMeal()
    {
        QAction* item = m_window->findChild<QAction*>(u"Receptallmnna1"_s);
        QVERIFY(item);
        // The registers and the recipe window are reachable from the menus:
        // storing a general recipe has no other way in.
        QVERIFY(item->isVisible());
        QVERIFY(m_window->findChild<QAction*>(u"Receptegna1"_s)->isVisible());
        QVERIFY(m_window->findChild<QAction*>(u"Recept1"_s)->isVisible());
        item->trigger();
        auto* w = m_window->findChild<RecipeBrowserWindow*>(u"FormReceptTab2"_s);
        QVERIFY(w);
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), u"Allmänna recept"_s);
        QCOMPARE(w->ingredientBox()->toPlainText(), u"Markera det recept du vill kolla."_s);
        // The register may hold shipped recipes as well: the row is found by its title.
        const int row = w->model()->rowOfTitle(u"Bananmjölk"_s);
        QVERIFY(row >= 0);
        w->grid()->scrollTo(w->model()->index(row, 1));
        const QRect r = w->grid()->visualRect(w->model()->index(row, 1));
        QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(w->methodBox()->toPlainText(), u"Mixa."_s);
        QCOMPARE(w->ingredientBox()->toPlainText(),
                 u"    250g    Banan\n    200g    Mjölk fett 3% berikad"_s);

        // Two portions: divided down to one on Yes; no marker rows.
        m_dialogs.answers = {A::Yes, A::No};
        click(w, u"Button1"_s);
        QCOMPARE(m_dialogs.questions,
                 (QStringList{u"Receptet är på 2   portioner. Vill du dela ner till en portion?"_s,
                              u"Ska receptets början och slut markeras i måltiden?"_s}));
        QCOMPARE(m_program->registration().current(1).code.toString(), u"5_53"_s);
        QCOMPARE(m_program->registration().current(1).grams, 125.0f);
        QCOMPARE(m_program->registration().current(2).grams, 100.0f);
        QCOMPARE(m_program->recipeState().recipe.sourceRegister, u"allm"_s);
    }

    // The general register moved through by keys: the boxes show the recipe
    // of the current row after every move, and "Kopiera markerat recept"
    // copies that recipe. Ordering by another column keeps it on view.
    void generalTableFollowsTheCurrentRowByKeys()
    {
        m_window->findChild<QAction*>(u"Receptallmnna1"_s)->trigger();
        auto* w = m_window->findChild<RecipeBrowserWindow*>(u"FormReceptTab2"_s);
        QTRY_VERIFY(w->isVisible());
        const int row = w->model()->rowOfTitle(u"Bananmjölk"_s);
        QVERIFY(row >= 0 && row + 1 < w->model()->rowCount());
        w->grid()->scrollTo(w->model()->index(row, 1));
        QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, {},
                          w->grid()->visualRect(w->model()->index(row, 1)).center());
        QCOMPARE(w->methodBox()->toPlainText(), u"Mixa."_s);

        w->grid()->setFocus();
        QTest::keyClick(w->grid(), Qt::Key_Down);
        const QString next = w->model()->titleAt(row + 1);
        const std::optional<RecipeRecord> shown = RecipeTable::find(m_program->tables(), u"recept2"_s, next);
        QVERIFY(shown);
        QCOMPARE(w->methodBox()->toPlainText(), shown->description);
        QVERIFY(w->ingredientBox()->toPlainText() !=
                u"    250g    Banan\n    200g    Mjölk fett 3% berikad"_s);

        // Ordered by group: the same recipe stays current and shown.
        QTest::mouseClick(w->grid()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(w->grid()->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
        QCOMPARE(w->model()->order(), RecipeListModel::Order(1));
        QCOMPARE(w->model()->titleAt(w->grid()->currentIndex().row()), next);
        QCOMPARE(w->methodBox()->toPlainText(), shown->description);

        m_dialogs.answers = {A::No, A::No};
        click(w, u"Button1"_s);
        QCOMPARE(m_program->recipeState().recipe.form.title, next);
        QCOMPARE(m_program->registration().current(1).code.toString(), shown->kodgram.section(u'!', 0, 0));
    }
};

QTEST_MAIN(TestCookbookWindow)
#include "tst_cookbook_window.moc"
