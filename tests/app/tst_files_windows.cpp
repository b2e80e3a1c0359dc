#include "../core/FilesFixture.h"

#include "files/DayNamesDialog.h"
#include "files/FileCommands.h"
#include "files/StatisticsWindow.h"
#include "program/MainWindow.h"
#include "text/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The file commands of the main window, driven through its menu items,
// buttons and windows.
class TestFilesWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindow> m_window;

    void put(int d, int m, int r, const QString& code, float grams)
    {
        MealRow& row = m_program->registration().edit(d, m, r);
        row = MealRow();
        row.code.set(code);
        row.name.set(code);
        row.grams = grams;
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        FilesFixture::build(*m_folder);
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_program = std::make_unique<Program>(m_folder->path(), *m_dialogs);
        QVERIFY(m_program->startUp());
        m_window = std::make_unique<MainWindow>(*m_program);
        m_program->completeStartUp();
        m_window->show();
    }
    void cleanup()
    {
        m_window.reset();
        m_program.reset();
    }

    void saveAndOpenFromTheMenu()
    {
        put(0, 0, 1, u"1_1"_s, 150);
        m_program->registration().modified = true;
        const QString name = m_folder->filePath(u"kalle.diet"_s);
        m_dialogs->fileNames = {name};
        m_window->menuAction(u"Spara Beräkning"_s)->trigger();
        QVERIFY(QFile::exists(name));
        QVERIFY(m_window->windowTitle().startsWith(name + u"   "_s));
        QVERIFY(!m_program->registration().modified);

        m_dialogs->fileNames = {name};
        m_window->menuAction(u"Hämta beräkning"_s)->trigger();
        QCOMPARE(m_dialogs->fileRequests.last().title, u"Open registration"_s);
        QCOMPARE(m_program->registration().at(0, 0, 1).name.toString(), u"Mjölk"_s);
        // The title begins with the registration title: the file and the date it was saved.
        QVERIFY(
            m_window->windowTitle().startsWith(m_program->registrationFile().registrationTitle + u"   "_s));
        QVERIFY(m_window->windowTitle().endsWith(u" kcal/Frukost"_s));
        QVERIFY(m_program->registrationFile().registrationTitle.startsWith(name + u"   "_s));
    }

    void dayNamesWindow()
    {
        m_window->menuAction(u"Namnge dagar"_s)->trigger();
        auto* w = m_window->findChild<DayNamesDialog*>();
        QVERIFY(w);
        QTRY_VERIFY(w->isVisible());
        QTableWidget* grid = w->findChild<QTableWidget*>(u"StringGrid1"_s);
        QCOMPARE(grid->item(0, 1)->text(), u"Nytt namn"_s);
        QCOMPARE(grid->item(2, 0)->text(), u"Dag 2"_s);
        grid->item(2, 1)->setText(u"Tisdag"_s);
        QTest::mouseClick(w->findChild<QPushButton*>(u"Button1"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages, QStringList{u"Nya dagsnamn klara"_s});
        QCOMPARE(m_program->registration().dayNames[1], u"Tisdag"_s);
        QVERIFY(m_program->dayNamesConfirmed);
        QVERIFY(w->isVisible());
    }

    void statisticsWindow()
    {
        QTemporaryDir dir;
        for (const QString& n : {u"a.diet"_s, u"a.dnamn"_s, u"b.diet"_s})
            QVERIFY(QFile::copy(TestFolder::testDataPath(u"statistics/"_s + n), dir.filePath(n)));
        m_window->menuAction(u"Utskrift till statistikfil"_s)->trigger();
        auto* w = m_window->findChild<StatisticsWindow*>();
        QTRY_VERIFY(w->isVisible());
        w->chooseFolder(dir.path());
        auto* files = w->findChild<QListWidget*>(u"ListBox1"_s);
        QCOMPARE(files->count(), 2);
        auto* nv = w->findChild<QListWidget*>(u"ListBoxNv"_s);
        QVERIFY(!nv->isVisible());
        QTest::mouseClick(w->findChild<QRadioButton*>(u"rgrupp2_3"_s), Qt::LeftButton);
        QTRY_VERIFY(nv->isVisible());
        QCOMPARE(nv->currentItem()->text(), u"Protein"_s);
        QVERIFY(m_dialogs->messages.last().startsWith(u"I den röda rutan"_s));
        QTest::mouseClick(w->findChild<QRadioButton*>(u"rgrupp2_1"_s), Qt::LeftButton);
        QTRY_VERIFY(!nv->isVisible());
        m_program->selection().clear();
        for (int n : {15, 16, 19, 20})
            m_program->selection().set(n, true);
        QTest::mouseClick(w->findChild<QPushButton*>(u"Button2"_s), Qt::LeftButton);
        QVERIFY(m_dialogs->messages.last().startsWith(u"När programmet slutat jobba"_s));
        QCOMPARE(m_dialogs->beeps, 1);
        auto* done = w->findChild<QLineEdit*>(u"EditKlart"_s);
        QTRY_VERIFY(done->isVisible());
        QCOMPARE(done->text(), u"Statistics for 2 files are stored in the file STATISTIK.SKV"_s);
        QCOMPARE(*TextFile::readLines(dir.filePath(u"statistik.skv"_s)),
                 *TextFile::readLines(TestFolder::testDataPath(u"statistics/kind1.skv"_s)));
        w->hide();
        QVERIFY(!done->isVisible());
    }

    // "Skapa statistikfil" without a click in the folder list runs over the
    // folder highlighted, the registration folder.
    void statisticsWithoutAClickedFolder()
    {
        for (const QString& n : {u"a.diet"_s, u"b.diet"_s})
            QVERIFY(QFile::copy(TestFolder::testDataPath(u"statistics/"_s + n), m_folder->filePath(n)));
        m_window->menuAction(u"Utskrift till statistikfil"_s)->trigger();
        auto* w = m_window->findChild<StatisticsWindow*>();
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(w->findChild<QListWidget*>(u"ListBox1"_s)->count(), 2);
        QTest::mouseClick(w->findChild<QPushButton*>(u"Button2"_s), Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(m_folder->filePath(u"statistik.skv"_s)));
        QVERIFY(w->findChild<QLineEdit*>(u"EditKlart"_s)->isVisible());
    }

    // A modified registration has a recovery copy within seconds; saving
    // removes it at once.
    void recoveryCopyFollowsChanges()
    {
        const QString copy = m_folder->filePath(u"osparad/osparad.bak"_s);
        QVERIFY(m_program->addTypedCode(u"11"_s));
        m_program->recalculateAll();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy), 5000);
        QVERIFY(TextFile::readLines(copy)->contains(u"1_1"_s));
        m_dialogs->fileNames = {m_folder->filePath(u"klient.diet"_s)};
        m_window->menuAction(u"Spara Beräkning"_s)->trigger();
        QVERIFY(!QFile::exists(copy));
        QVERIFY(!QFile::exists(m_folder->filePath(u"osparad"_s)));
    }

    void replaceAllButtonNeedsAChoice()
    {
        QTest::mouseClick(m_window->findChild<QPushButton*>(u"ButtonBytAlla"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages.size(), 1);
        QVERIFY(m_dialogs->messages[0].startsWith(u"Markera både vilken rad"_s));
    }

    void closingWithYesSaves()
    {
        put(0, 0, 1, u"1_1"_s, 150);
        m_program->registration().modified = true;
        m_dialogs->answers = {Dialogs::Answer::Yes};
        m_dialogs->fileNames = {m_folder->filePath(u"slut.diet"_s)};
        QVERIFY(m_window->close());
        QVERIFY(QFile::exists(m_folder->filePath(u"slut.diet"_s)));
    }
};

QTEST_MAIN(TestFilesWindows)
#include "tst_files_windows.moc"
