#include "MainWindowStart.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"

#include "files/FileCommands.h"
#include "files/RecoveryCopy.h"
#include "program/DesktopStart.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "registration/Registration.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The program started as a file manager starts it, `velkora FILE.diet`: a
// fresh program folder from the template, the main window, and the file
// opened with its side files as "Hämta beräkning" opens it.
class TestDesktopStart : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QString m_file;

    // The program's own folder: the template lies beside it, as in the build.
    static QString applicationDir() { return QFileInfo(TestFolder::templatePath()).absolutePath(); }

    static QTableWidget* grid(const DesktopStart& start)
    {
        return start.mainWindow()->findChild<QTableWidget*>(u"StringGridMaltid"_s);
    }

    void verifyOpened(const DesktopStart& start)
    {
        Program& program = *start.program();
        QVERIFY(start.mainWindow()->isVisible());
        QVERIFY2(start.mainWindow()->windowTitle().startsWith(m_file + u"   "_s),
                 qPrintable(start.mainWindow()->windowTitle()));
        QCOMPARE(program.registrationFile().fileName, m_file);
        // The breakfast rows of the file, shown in the meal grid.
        QTRY_COMPARE(grid(start)->item(0, 0)->text(), m_firstFood);
        QCOMPARE(grid(start)->item(0, 3)->text(), u"250"_s);
        QCOMPARE(grid(start)->item(1, 3)->text(), u"120"_s);
        // The day names come from the side file beside it.
        QCOMPARE(program.registration().dayNames[0], u"Måndag"_s);
        QVERIFY(!program.registration().modified);
    }

    QString m_firstFood;

    // Where the copy of an unsaved registration is kept.
    QString copyFolder() const { return m_folder + u'/' + QString::fromUtf16(RecoveryCopy::FolderName); }

private slots:
    void init()
    {
        qunsetenv("VELKORA_TEMPLATE");
        m_dir = std::make_unique<QTemporaryDir>();
        m_folder = m_dir->filePath(u"program"_s);
        QVERIFY(QDir(m_dir->path()).mkdir(u"klienter"_s));
        m_file = m_dir->filePath(u"klienter/klient.diet"_s);

        // A dietitian's first start: a breakfast and a day name recorded and
        // saved, then the program closed.
        ScriptedDialogs dialogs;
        DesktopStart start(dialogs);
        QVERIFY(start.start(m_folder, applicationDir()));
        QVERIFY(QFile::exists(m_folder + u"/velkora.db"_s)); // made from the template
        start.openRequested(QString());
        Program& program = *start.program();
        QVERIFY(MainWindowStart::addFood(program, u"Havregrynsgröt fullkorn{6_77}"_s, 1, u"250"_s));
        QVERIFY(MainWindowStart::addFood(program, u"Banan{5_53}"_s, 2, u"120"_s));
        m_firstFood = program.registration().at(0, 0, 1).name.toString();
        QVERIFY(!m_firstFood.isEmpty());
        program.registration().dayNames[0] = u"Måndag"_s;
        program.dayNamesConfirmed = true;
        dialogs.fileNames = {m_file};
        start.mainWindow()->menuAction(u"Spara Beräkning"_s)->trigger();
        QVERIFY(QFile::exists(m_file));
        QVERIFY(QFile::exists(m_dir->filePath(u"klienter/klient.dnamn"_s)));
        QCOMPARE(dialogs.messages, QStringList());
    }

    void startedWithAFileShowsItsRowsAndTitle()
    {
        ScriptedDialogs dialogs;
        DesktopStart start(dialogs);
        QVERIFY(start.start(m_folder, applicationDir()));
        QVERIFY(QTest::qWaitForWindowExposed(start.mainWindow()));
        start.openRequested(m_file);
        verifyOpened(start);
        // Nothing was modified, so nothing was asked.
        QCOMPARE(dialogs.questions, QStringList());
        QCOMPARE(dialogs.messages, QStringList());
    }

    // A registration the last run left unsaved is offered first; once
    // restored it is modified, so opening the file asks to save it.
    void aRestoredRegistrationIsOfferedToBeSavedFirst()
    {
        QStringList copies;
        {
            ScriptedDialogs dialogs;
            DesktopStart start(dialogs);
            QVERIFY(start.start(m_folder, applicationDir()));
            start.openRequested(QString());
            QVERIFY(MainWindowStart::addFood(*start.program(), u"Banan{5_53}"_s, 1, u"80"_s));
            start.program()->recalculateAll();
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copyFolder() + u"/osparad.bak"_s), 5000);
            // The run ends as a crash would: the copy stays.
            QVERIFY(QDir().mkpath(m_dir->filePath(u"kept"_s)));
            for (const QString& name : QDir(copyFolder()).entryList(QDir::Files)) {
                QVERIFY(QFile::copy(copyFolder() + u'/' + name, m_dir->filePath(u"kept/"_s + name)));
                copies << name;
            }
            start.program()->registration().modified = false;
        }
        QVERIFY(!copies.isEmpty());
        QVERIFY(QDir().mkpath(copyFolder()));
        for (const QString& name : copies)
            QVERIFY(QFile::rename(m_dir->filePath(u"kept/"_s + name), copyFolder() + u'/' + name));

        ScriptedDialogs dialogs;
        dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::No};
        DesktopStart start(dialogs);
        QVERIFY(start.start(m_folder, applicationDir()));
        start.openRequested(m_file);
        QCOMPARE(dialogs.questions.size(), 2);
        QVERIFY(dialogs.questions[0].startsWith(u"Återställ osparad beräkning"_s));
        QCOMPARE(dialogs.questions[1], u"Vill du spara denna beräkning innan en ny startas?"_s);
        verifyOpened(start);
    }

    void aFileThatCannotBeReadLeavesAnEmptyRegistration()
    {
        ScriptedDialogs dialogs;
        DesktopStart start(dialogs);
        QVERIFY(start.start(m_folder, applicationDir()));
        const QString missing = m_dir->filePath(u"klienter/saknas.diet"_s);
        start.openRequested(missing);
        QCOMPARE(dialogs.messages,
                 QStringList{u"Kan ej öppna beräkningen\n"_s + QDir::toNativeSeparators(missing)});
        QVERIFY(start.mainWindow()->isVisible());
        QCOMPARE(start.program()->registration().at(0, 0, 1).name.toString(), QString());
        QCOMPARE(grid(start)->item(0, 0)->text(), QString());
    }

    void aFolderThatCannotBeMadeIsReported()
    {
        ScriptedDialogs dialogs;
        DesktopStart start(dialogs);
        const QString folder = m_dir->filePath(u"ingen-mapp"_s);
        QVERIFY(QFile::copy(m_file, folder)); // a file where the folder should be
        QVERIFY(!start.start(folder, applicationDir()));
        QVERIFY(!start.error().isEmpty());
        QVERIFY(!start.mainWindow());
    }
};

QTEST_MAIN(TestDesktopStart)
#include "tst_desktop_start.moc"
