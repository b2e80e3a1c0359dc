#include "MainWindowStart.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "recipes/RecipeTable.h"
#include "recipes/RecipeWindow.h"
#include "registration/MealEditor.h"
#include "registration/MealGridText.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The recipe window as a user reaches it from the file menu: a meal stored
// as a recipe, listed at once, loaded back into the window; the meal divided.
class TestRecipeWindow : public QObject
{
    Q_OBJECT

    TestFolder m_folder;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindow> m_window;

    RecipeWindow* recipeWindow() const { return m_window->findChild<RecipeWindow*>(u"FormRecept"_s); }

private slots:
    void init()
    {
        QVERIFY(MainWindowStart::start(m_folder.path(), m_dialogs, m_program, m_window));
        QVERIFY(MainWindowStart::addFood(*m_program, u"Banan{5_53}"_s, 1, u"480"_s));
        m_dialogs.clear();
    }
    void cleanup() { MainWindowStart::stop(m_program, m_window); }

    void storeAndLoadThroughWindow()
    {
        QAction* open = m_window->findChild<QAction*>(u"Recept1"_s);
        QVERIFY(open);
        open->trigger();
        RecipeWindow* w = recipeWindow();
        QVERIFY(w);
        QTRY_VERIFY(w->isVisible());
        QTest::keyClicks(w->titleEdit(), u"Bananmos"_s);
        QTest::keyClicks(w->portionsEdit(), u"4"_s);
        w->methodEdit()->setPlainText(u"Mosa bananerna."_s);
        QTest::mouseClick(w->findChild<QPushButton*>(u"ButtonSpara"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs.messages, QStringList{u"Bananmos upplagt i egna receptregistret"_s});
        const std::optional<RecipeRecord> rec =
            RecipeTable::find(m_program->tables(), u"recept"_s, u"Bananmos"_s);
        QVERIFY(rec);
        QCOMPARE(rec->kodgram.section(u'!', 0, 0), u"5_53"_s);
        QCOMPARE(rec->description, u"Mosa bananerna."_s);

        // Listed at once; loading it fills the window again.
        QString code;
        for (const CatalogueEntry& e :
             m_program->catalogue().section(CatalogueSectionId::OwnRecipes).entries())
            if (e.name == u"Bananmos"_s)
                code = e.code;
        QVERIFY(!code.isEmpty());
        w->titleEdit()->clear();
        m_program->recipeState().form = {};
        m_program->clearRegistration();
        m_dialogs.clear();
        m_dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::No}; // divide by 4; no markers
        QVERIFY(m_program->loadRecipe(code));
        QCOMPARE(m_program->registration().current(1).grams, 120.0f);
        QCOMPARE(w->titleEdit()->text(), u"Bananmos"_s);
        QCOMPARE(w->portionsEdit()->text(), u"4"_s);
        QCOMPARE(w->methodEdit()->toPlainText(), u"Mosa bananerna."_s);

        // "Radera arbetsgång" empties the method only.
        QTest::mouseClick(w->findChild<QPushButton*>(u"ButtonClear"_s), Qt::LeftButton);
        QVERIFY(w->methodEdit()->toPlainText().isEmpty());
        QCOMPARE(m_program->recipeState().form.title, u"Bananmos"_s);

        // Deleting closes the window and removes the recipe from the list.
        m_dialogs.clear();
        m_dialogs.answers = {Dialogs::Answer::Yes};
        QTest::mouseClick(w->findChild<QPushButton*>(u"ButtonTaBort"_s), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QVERIFY(!RecipeTable::find(m_program->tables(), u"recept"_s, u"Bananmos"_s));
    }

    void divideFromMenu()
    {
        m_dialogs.inputs = {u"4"_s};
        m_dialogs.answers = {Dialogs::Answer::Yes};
        m_window->menuAction(u"Dividera ner ett recept"_s)->trigger();
        QCOMPARE(m_program->registration().current(1).grams, 120.0f);
    }
};

QTEST_MAIN(TestRecipeWindow)
#include "tst_recipe_window.moc"
