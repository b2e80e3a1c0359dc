#include "FixtureDatabase.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/Program.h"
#include "program/ProgramFolder.h"
#include "tables/TableStore.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Start-up on a program folder: settings files and their fallbacks, the
// catalogue and nutrient names, and what happens when required files are
// missing or broken.
class TestStartup : public QObject
{
    Q_OBJECT

    static void addMinimalFiles(const TestFolder& folder)
    {
        folder.write(u"nvnamn.txt"_s, "15 Energi kJ,0\r\n19 Protein g,1\r\n");
        folder.write(u"velkora.cfg"_s, "fallbackPassword=KORVBAN\r\ntableWord=KORVBAN\r\n");
    }

private slots:
    void defaultsWithoutOptionalFiles()
    {
        TestFolder folder;
        // Without "velkora.cfg" too: the password and the table word stay
        // "KORVBAN", never empty (an empty input must not unlock a table).
        for (const QString& f :
             {u"country.txt"_s, u"initdir.txt"_s, u"losenord.txt"_s, u"velkora.ini"_s, u"velkora.cfg"_s})
            folder.remove(f);
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        QVERIFY(dialogs.messages.isEmpty());
        const StartupSettings& s = program.settings();
        QCOMPARE(s.countryCode, QChar(u'S'));
        QCOMPARE(s.shortBreakfastName, u"Frukost"_s);
        QCOMPARE(s.initialFolder, u"."_s);
        QCOMPARE(s.tablePassword, u"KORVBAN"_s);
        QCOMPARE(s.tableWord, u"KORVBAN"_s);
        QVERIFY(s.ownerText.isEmpty());
        QVERIFY(program.startUpInProgress());
        QCOMPARE(program.alcoholFactor, 2900);
        QCOMPARE(program.dayCurveNutrient, 16);
        QVERIFY(program.rightClickHintPending);
        QVERIFY(program.numbersWindowActive);
        QVERIFY(!program.registration().modified);
        for (bool included : program.registration().dayIncluded)
            QVERIFY(included);
        // The standard norm, row 18 of the shipped table.
        QCOMPARE(program.norm.baseNumber, 18);
        QCOMPARE(program.norm.kind, u"standardnorm"_s);
        QVERIFY(program.norm.caption.startsWith(u"Norm: Kvinnor 31-60"_s));
        program.completeStartUp();
        QVERIFY(!program.startUpInProgress());
        QVERIFY(program.filters().swedish && !program.filters().norwegian && !program.filters().danish);
        QCOMPARE(program.searchBoxText(), u"Sök"_s);
    }

    void countryCodes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("longName");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("swedish");
        QTest::addColumn<bool>("norwegian");
        QTest::addColumn<bool>("danish");
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("S") << QByteArray("S\r\n") << u"Frukost"_s << u"Frukost"_s << 1 << true << false
                           << false << u"Sök"_s << false;
        QTest::newRow("lower-case d") << QByteArray("d\r\n") << u"M-mad"_s << u"Morgenmad"_s << 3 << false
                                      << false << true << u"Sök"_s << false;
        QTest::newRow("E") << QByteArray("E") << u"B-fast"_s << u"BreakFast"_s << 2 << true << false << false
                           << u"Find"_s << false;
        QTest::newRow("N") << QByteArray("N\r\nD\r\n") << u"Frukost"_s << u"Frukost"_s << 4 << false << true
                           << false << u"Sök"_s << false;
        QTest::newRow("X") << QByteArray("X\r\n") << u"Frukost"_s << u"Frukost"_s << 1 << true << false
                           << false << u"Sök"_s << true;
        QTest::newRow("unknown code keeps S") << QByteArray("Q\r\n") << u"Frukost"_s << u"Frukost"_s << 1
                                              << true << false << false << u"Sök"_s << false;
    }
    void countryCodes()
    {
        QFETCH(QByteArray, file);
        TestFolder folder;
        folder.write(u"country.txt"_s, file);
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        program.completeStartUp();
        const StartupSettings& s = program.settings();
        QTEST(s.shortBreakfastName, "shortName");
        QTEST(s.longBreakfastName, "longName");
        QTEST(s.languageNumber(), "language");
        QTEST(program.filters().swedish, "swedish");
        QTEST(program.filters().norwegian, "norwegian");
        QTEST(program.filters().danish, "danish");
        QTEST(program.searchBoxText(), "searchText");
        QTEST(s.countryChoiceHidden(), "hidden");
    }

    void passwordIsLastLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("password");
        QTest::newRow("three lines") << QByteArray("ett\r\ntva\r\ntre\r\n") << u"tre"_s;
        QTest::newRow("no line end") << QByteArray("ett\r\ntva") << u"tva"_s;
        QTest::newRow("star line counts") << QByteArray("ett\r\n*stjarna\r\n") << u"*stjarna"_s;
        QTest::newRow("ULVE") << QByteArray("ULVE\r\n") << u"ULVE"_s;
    }
    void passwordIsLastLine()
    {
        QFETCH(QByteArray, file);
        TestFolder folder;
        folder.write(u"losenord.txt"_s, file);
        const StartupSettings s = StartupSettings::read(folder.path());
        QTEST(s.tablePassword, "password");
    }

    void ownerTextAndInitialFolder()
    {
        TestFolder folder;
        folder.write(u"velkora.ini"_s, "Dietistmottagningen V\x84st\r\nandra raden\r\n");
        folder.write(u"initdir.txt"_s, "/home/dietist/ber\r\n");
        const StartupSettings s = StartupSettings::read(folder.path());
        QCOMPARE(s.ownerText, u"Dietistmottagningen Väst"_s);
        QCOMPARE(s.initialFolder, u"/home/dietist/ber"_s);
    }

    void missingDatabaseEndsStartUpWithMessage()
    {
        TestFolder folder(false);
        addMinimalFiles(folder);
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(!program.startUp());
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().contains(u"velkora.db"_s));
    }

    void missingNutrientNamesEndsStartUp()
    {
        TestFolder folder;
        folder.remove(u"nvnamn.txt"_s);
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(!program.startUp());
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().contains(u"nvnamn.txt"_s));
    }

    void malformedNutrientNamesEndsStartUp()
    {
        TestFolder folder;
        folder.write(u"nvnamn.txt"_s, "15 Energi kJ,0\r\nxx Fel,1\r\n");
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(!program.startUp());
        QCOMPARE(dialogs.messages, QStringList{u"Fel i namnfilen nvnamn.txt"_s});
    }

    void overfullTableIsReportedOnce()
    {
        TestFolder folder(false);
        addMinimalFiles(folder);
        QVERIFY(FixtureDatabase::create(folder.path()));
        {
            TableStore store;
            QVERIFY(store.open(folder.filePath(u"velkora.db"_s)));
            store.database().transaction();
            for (int i = 0; i < 2003; ++i)
                FixtureDatabase::insert(
                    store, u"egna"_s,
                    {{u"Kod"_s, u"e%1"_s.arg(i, 4, 10, QChar(u'0'))}, {u"Livsmedel"_s, u"RESERV"_s}});
            store.database().commit();
        }
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        QCOMPARE(program.catalogue().section(CatalogueSectionId::Own).count(), 2001);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().contains(u"egna: 2 poster av 2003"_s));
    }

    void closingAsksOnlyWhenModified_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("questions");
        QTest::newRow("unmodified") << false << int(Dialogs::Answer::Cancel) << true << 0;
        QTest::newRow("cancel keeps running") << true << int(Dialogs::Answer::Cancel) << false << 1;
        QTest::newRow("no closes") << true << int(Dialogs::Answer::No) << true << 1;
        QTest::newRow("yes without a save stays open") << true << int(Dialogs::Answer::Yes) << false << 1;
    }
    void closingAsksOnlyWhenModified()
    {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        TestFolder folder;
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        program.registration().modified = modified;
        dialogs.answers.push_back(Dialogs::Answer(answer));
        QTEST(program.shutDown(), "closes");
        QTEST(int(dialogs.questions.size()), "questions");
        if (!dialogs.questions.isEmpty())
            QCOMPARE(dialogs.questions.first(), u"Vill du spara denna beräkning innan en ny startas?"_s);
        QCOMPARE(program.registration().modified, modified);
    }

    void closingSavesWhenAskedTo()
    {
        TestFolder folder;
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        program.registration().modified = true;
        int saves = 0;
        program.onSaveRegistration = [&] { return ++saves > 0; };
        dialogs.answers.push_back(Dialogs::Answer::Yes);
        QVERIFY(program.shutDown());
        QCOMPARE(saves, 1);
    }

    void folderChoice()
    {
        QCOMPARE(ProgramFolder::resolve({u"velkora"_s, u"--folder"_s, u"/tmp/a"_s}, u"/tmp/b"_s),
                 u"/tmp/a"_s);
        QCOMPARE(ProgramFolder::resolve({u"velkora"_s, u"--folder=/tmp/c"_s}, u"/tmp/b"_s), u"/tmp/c"_s);
        QCOMPARE(ProgramFolder::resolve({u"velkora"_s}, u"/tmp/b"_s), u"/tmp/b"_s);
        QCOMPARE(ProgramFolder::resolve({u"velkora"_s}, QString()), ProgramFolder::userDefault());
    }

    void folderCreatedFromTemplateOnlyOnFirstUse()
    {
        TestFolder parent(false);
        const QString folder = parent.filePath(u"ny/mapp"_s);
        QString error;
        QVERIFY(ProgramFolder::prepare(folder, TestFolder::templatePath(), &error));
        QVERIFY(QFile::exists(folder + u"/velkora.db"_s));
        QVERIFY(QFile::exists(folder + u"/nvnamn.txt"_s));
        // A file the user removed is not brought back on the next start.
        QFile::remove(folder + u"/nvval.txt"_s);
        QVERIFY(ProgramFolder::prepare(folder, TestFolder::templatePath(), &error));
        QVERIFY(!QFile::exists(folder + u"/nvval.txt"_s));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
