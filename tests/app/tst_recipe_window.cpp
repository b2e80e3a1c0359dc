#include "MainWindowStart.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "recipes/RecipePrinter.h"
#include "recipes/RecipeTable.h"
#include "recipes/RecipeWindow.h"
#include "registration/MealEditor.h"
#include "registration/MealGridText.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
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
        m_program->recipeState().recipe.form = {};
        m_program->clearRegistration();
        m_dialogs.clear();
        m_dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::No}; // divide by 4; no markers
        QVERIFY(m_program->loadRecipe(code));
        QCOMPARE(m_program->registration().current(1).grams, 120.0f);
        QCOMPARE(w->titleEdit()->text(), u"Bananmos"_s);
        // Divided down, the amounts in the meal make one portion, and the
        // window's portions say so (a print or save uses them together).
        QCOMPARE(w->portionsEdit()->text(), u"1"_s);
        QCOMPARE(w->methodEdit()->toPlainText(), u"Mosa bananerna."_s);

        // "Radera arbetsgång" empties the method only.
        QTest::mouseClick(w->findChild<QPushButton*>(u"ButtonClear"_s), Qt::LeftButton);
        QVERIFY(w->methodEdit()->toPlainText().isEmpty());
        QCOMPARE(m_program->recipeState().recipe.form.title, u"Bananmos"_s);

        // Deleting closes the window and removes the recipe from the list.
        m_dialogs.clear();
        m_dialogs.answers = {Dialogs::Answer::Yes};
        QTest::mouseClick(w->findChild<QPushButton*>(u"ButtonTaBort"_s), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QVERIFY(!RecipeTable::find(m_program->tables(), u"recept"_s, u"Bananmos"_s));
    }

    // "Skriv ut" to each output: 480 g banana for 4 portions printed for 8,
    // with the finished weight typed in the window (400 g, 800 g for 8).
    void printFromWindow()
    {
        m_window->findChild<QAction*>(u"Recept1"_s)->trigger();
        RecipeWindow* w = recipeWindow();
        QTRY_VERIFY(w->isVisible());
        QTest::keyClicks(w->titleEdit(), u"Bananmos"_s);
        QTest::keyClicks(w->portionsEdit(), u"4"_s);
        QTest::keyClicks(w->cookedWeightEdit(), u"400"_s);
        QCOMPARE(m_program->recipeState().recipe.form.cookedWeight, u"400"_s);
        QCOMPARE(w->weightChangeLabel()->text(), u"Rå vikt 480 g, färdig 400 g: viktförändring -17 %"_s);

        std::optional<ReportDocument> shown;
        w->printer()->showPreview = [&shown](const ReportDocument& d) { shown = d; };
        m_dialogs.inputs = {u"8"_s};
        w->findChild<QAction*>(u"SkrivPapper"_s)->trigger();
        QVERIFY(shown);
        QCOMPARE(shown->lines.at(0).group, u"Bananmos"_s);
        QVERIFY(shown->lines.at(0).text.endsWith(u"8 port."_s));
        QVERIFY(shown->lines.at(2).text.startsWith(u"Banan"_s));
        QVERIFY(shown->lines.at(2).text.contains(u"960 g"_s));

        // The files: the last answer is offered and taken.
        const QString pdf = m_folder.filePath(u"bananmos.pdf"_s);
        const QString rtf = m_folder.filePath(u"bananmos.rtf"_s);
        m_dialogs.clear();
        m_dialogs.inputs = {u"8"_s, u"8"_s};
        m_dialogs.fileNames = {pdf, rtf};
        w->printer()->showPreview = [](const ReportDocument&) { QFAIL("no preview for a file"); };
        w->findChild<QAction*>(u"SkrivPdf"_s)->trigger();
        w->findChild<QAction*>(u"SkrivWord"_s)->trigger();
        QCOMPARE(m_dialogs.inputInitials, (QStringList{u"8"_s, u"8"_s}));
        QCOMPARE(m_dialogs.messages.size(), 2);
        QProcess text;
        text.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
        QVERIFY(text.waitForFinished(30000));
        const QString pdfText = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& part : {u"Bananmos"_s, u"8 port."_s, u"960 g"_s, u"Färdig vikt"_s, u"800 g"_s})
            QVERIFY2(pdfText.contains(part), qPrintable(part + u" in\n"_s + pdfText));
        QFile word(rtf);
        QVERIFY(word.open(QIODevice::ReadOnly));
        const QByteArray wordText = word.readAll();
        QVERIFY(wordText.startsWith("{\\rtf1"));
        QVERIFY(wordText.contains("Bananmos"));
        QVERIFY(wordText.contains("960 g"));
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
