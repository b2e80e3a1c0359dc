#include "FixtureDatabase.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/Program.h"
#include "program/ProgramFolder.h"
#include "tables/TableStore.h"
#include "text/TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

// Start-up on a program folder: settings files and their fallbacks, the
// catalogue and nutrient names, and what happens when required files are
// missing or broken.
Q_DECLARE_METATYPE(NormEdition)

class TestStartup : public QObject
{
    Q_OBJECT

    static void writeBytes(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    static QByteArray readBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString listPath(const QString& folder)
    {
        return QDir(folder).filePath(QString::fromUtf16(ProgramFolder::OfferedList));
    }
    static QStringList offeredNames(const QString& folder)
    {
        QStringList names;
        for (const QString& line : TextFile::readLines(listPath(folder)).value_or(QStringList()))
            if (!line.startsWith(u'#'))
                names << line;
        return names;
    }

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
        QVERIFY(program.norm.caption.startsWith(u"Norm (NNR 2023): Kvinnor 25-50"_s));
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

    // A folder made before NNR 2023 shipped: its database gets the new
    // edition's tables beside its own (an edited `normer` stays as it is), it
    // keeps NNR 2012 and is told once that NNR 2023 is there.
    void existingFolderKeepsNnr2012AndIsToldOnce()
    {
        TestFolder folder;
        folder.write(u"velkora.cfg"_s, "fallbackPassword=KORVBAN\r\ntableWord=ORD\r\n");
        {
            TableStore store;
            QVERIFY(store.open(folder.filePath(u"velkora.db"_s)));
            QSqlQuery q(store.database());
            QVERIFY(q.exec(u"DROP TABLE \"normer2023\""_s));
            QVERIFY(q.exec(u"DROP TABLE \"normer2023kallor\""_s));
            QVERIFY(q.exec(u"UPDATE \"normer\" SET \"Norm\" = 'Vår egen standard' WHERE \"Nr\" = 18"_s));
        }
        QString error;
        QVERIFY2(ProgramFolder::prepare(folder.path(), TestFolder::templatePath(), &error),
                 qPrintable(error));
        {
            TableStore store;
            QVERIFY(store.open(folder.filePath(u"velkora.db"_s)));
            QCOMPARE(store.count(u"normer2023"_s), 24);
            QCOMPARE(store.count(u"normer2023kallor"_s), 677);
            QCOMPARE(store.findByCode(u"normer"_s, u"18"_s)->name, u"Vår egen standard"_s);
        }

        const QString told = u"Nordiska näringsrekommendationer 2023 (NNR 2023) finns nu i programmet."_s;
        for (bool first : {true, false}) {
            ScriptedDialogs dialogs;
            Program program(folder.path(), dialogs);
            QVERIFY(program.startUp());
            QCOMPARE(program.normEdition(), NormEdition::Nnr2012);
            QCOMPARE(program.norm.caption, u"Norm (NNR 2012): Vår egen standard"_s);
            QCOMPARE(dialogs.messages.size(), first ? 1 : 0);
            if (first)
                QVERIFY2(dialogs.messages.first().startsWith(told), qPrintable(dialogs.messages.first()));
            QCOMPARE(readBytes(folder.filePath(u"velkora.cfg"_s)),
                     QByteArray("fallbackPassword=KORVBAN\r\ntableWord=ORD\r\nNormtabell=NNR 2012\r\n"));
        }
    }

    // The edition named in "velkora.cfg"; one whose table the database lacks
    // falls back to NNR 2012 rather than to no norm at all.
    void normEditionFromSettings_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("dropNewest");
        QTest::addColumn<NormEdition>("edition");
        QTest::newRow("NNR 2023") << QByteArray("Normtabell=NNR 2023") << false << NormEdition::Nnr2023;
        QTest::newRow("written loosely")
            << QByteArray("Normtabell = nnr2012 ") << false << NormEdition::Nnr2012;
        QTest::newRow("NNR 2023 without its table")
            << QByteArray("Normtabell=NNR 2023") << true << NormEdition::Nnr2012;
    }
    void normEditionFromSettings()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, dropNewest);
        QFETCH(NormEdition, edition);
        TestFolder folder;
        folder.write(u"velkora.cfg"_s, line + "\r\n");
        if (dropNewest) {
            TableStore store;
            QVERIFY(store.open(folder.filePath(u"velkora.db"_s)));
            QVERIFY(QSqlQuery(store.database()).exec(u"DROP TABLE \"normer2023\""_s));
        }
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        QCOMPARE(program.normEdition(), edition);
        QCOMPARE(program.norm.baseNumber, 18);
        QVERIFY(program.norm.caption.startsWith(NormEditions::captionPrefix(edition)));
        QVERIFY(dialogs.messages.isEmpty());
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

    // Creating the folder never leaves half a folder: a copy that fails part
    // of the way (a full disk) leaves nothing at the folder's place, or, for a
    // folder the user made, a marked folder; the next start completes it.
    void interruptedCreationIsCompletedNextStart_data()
    {
        QTest::addColumn<bool>("existsEmpty");
        QTest::newRow("new folder, built beside its place") << false;
        QTest::newRow("empty folder the user made, filled in place") << true;
    }
    void interruptedCreationIsCompletedNextStart()
    {
        QFETCH(bool, existsEmpty);
        TestFolder parent(false);
        const QString folder = parent.filePath(u"Velkora"_s);
        if (existsEmpty)
            QVERIFY(QDir().mkdir(folder));
        const QDir shippedDir(TestFolder::templatePath());
        const QStringList shipped = shippedDir.entryList(QDir::Files, QDir::Name);
        QVERIFY(shipped.size() >= 3);
        int copies = 0;
        ProgramFolder::setCopyFunction([&](const QString& from, const QString& to, QString& reason) {
            if (++copies == 3) {
                QFile(to).open(QIODevice::WriteOnly); // the cut-off start of the file
                reason = u"Enheten är full"_s;
                return false;
            }
            return QFile::copy(from, to);
        });
        QString error;
        const bool prepared = ProgramFolder::prepare(folder, TestFolder::templatePath(), &error);
        ProgramFolder::setCopyFunction({});
        QVERIFY(!prepared);
        QCOMPARE(error, u"Filen %1 kan inte kopieras till programmappen %2 (Enheten är full)."_s.arg(
                            shippedDir.filePath(shipped.at(2)), folder));
        QVERIFY(!QFileInfo::exists(folder + u".part"_s));
        if (existsEmpty)
            QVERIFY(QFile::exists(QDir(folder).filePath(QString::fromUtf16(ProgramFolder::IncompleteMark))));
        else
            QVERIFY(!QFileInfo::exists(folder));

        QVERIFY2(ProgramFolder::prepare(folder, TestFolder::templatePath(), &error), qPrintable(error));
        // Every shipped file, and the list that names them as offered.
        QStringList expected = shipped;
        expected << QString::fromUtf16(ProgramFolder::OfferedList);
        expected.sort();
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        for (const QString& name : shipped)
            QCOMPARE(QFileInfo(QDir(folder).filePath(name)).size(),
                     QFileInfo(shippedDir.filePath(name)).size());
        ScriptedDialogs dialogs;
        Program program(folder, dialogs);
        QVERIFY(program.startUp());
    }

    // What earlier attempts left: the ".part" folder of an attempt cut off
    // before its rename is replaced; a folder an earlier version left without
    // its database gets the missing files and keeps the ones it has; a folder
    // in use is left alone even without a database.
    void remainsOfEarlierAttempts()
    {
        TestFolder parent(false);
        QString error;
        const QString cutOff = parent.filePath(u"A"_s);
        QVERIFY(QDir().mkpath(cutOff + u".part/rest"_s));
        QVERIFY2(ProgramFolder::prepare(cutOff, TestFolder::templatePath(), &error), qPrintable(error));
        QVERIFY(QFile::exists(cutOff + u"/velkora.db"_s));
        QVERIFY(!QFileInfo::exists(cutOff + u"/rest"_s));
        QVERIFY(!QFileInfo::exists(cutOff + u".part"_s));

        const QString half = parent.filePath(u"B"_s);
        QVERIFY(QDir().mkdir(half));
        QFile nv(half + u"/nvnamn.txt"_s);
        QVERIFY(nv.open(QIODevice::WriteOnly));
        nv.write("15 Energi kJ,0\r\n");
        nv.close();
        QVERIFY2(ProgramFolder::prepare(half, TestFolder::templatePath(), &error), qPrintable(error));
        QVERIFY(QFile::exists(half + u"/velkora.db"_s));
        QVERIFY(QFile::exists(half + u"/nvval.txt"_s));
        QCOMPARE(QFileInfo(half + u"/nvnamn.txt"_s).size(), 16);

        const QString used = parent.filePath(u"C"_s);
        QVERIFY(QDir().mkdir(used));
        QFile fav(used + u"/favoriter.txt"_s);
        QVERIFY(fav.open(QIODevice::WriteOnly));
        fav.close();
        QVERIFY2(ProgramFolder::prepare(used, TestFolder::templatePath(), &error), qPrintable(error));
        QVERIFY(!QFile::exists(used + u"/velkora.db"_s));
    }

    // A folder made from an earlier template (its first four files, what the
    // user changed, added and removed, no list of offered files) gets every
    // file the template gained since, once: nothing it has is replaced, and
    // a file removed after that stays removed. A file the template gains
    // later still arrives.
    void earlierFolderIsCompletedFromTemplate()
    {
        TestFolder parent(false);
        const QString folder = parent.filePath(u"Velkora"_s);
        const QDir shippedDir(TestFolder::templatePath());
        QVERIFY(QDir().mkdir(folder));
        for (const QString& name : ProgramFolder::FirstTemplateFiles)
            QVERIFY(QFile::copy(shippedDir.filePath(name), folder + u'/' + name));
        const QByteArray ownCfg = "fallbackPassword=EGET\r\n";
        writeBytes(folder + u"/velkora.cfg"_s, ownCfg);
        QFile::remove(folder + u"/nvval.txt"_s); // removed by the user
        writeBytes(folder + u"/favoriter.txt"_s, "Banan\r\n");
        writeBytes(folder + u"/sprak.skv"_s, "egen\r\n"); // a file of the user's under a later template name

        QString error;
        QVERIFY2(ProgramFolder::prepare(folder, TestFolder::templatePath(), &error), qPrintable(error));
        const QStringList later = {u"synonymer.txt"_s, u"livsgrupper.txt"_s,   u"info.txt"_s,
                                   u"aktiv.txt"_s,     u"sprak_svenska.skv"_s, u"sprak_engelska.skv"_s,
                                   u"handbok.html"_s};
        for (const QString& name : later) {
            QVERIFY2(shippedDir.exists(name), qPrintable(name));
            QCOMPARE(readBytes(folder + u'/' + name), readBytes(shippedDir.filePath(name)));
        }
        QCOMPARE(readBytes(folder + u"/velkora.cfg"_s), ownCfg);
        QCOMPARE(readBytes(folder + u"/sprak.skv"_s), QByteArray("egen\r\n"));
        QCOMPARE(readBytes(folder + u"/favoriter.txt"_s), QByteArray("Banan\r\n"));
        QVERIFY(!QFile::exists(folder + u"/nvval.txt"_s));
        const QStringList offered = offeredNames(folder);
        for (const QString& name : shippedDir.entryList(QDir::Files))
            QVERIFY2(offered.contains(name), qPrintable(name));

        // Offered once: what the user removes now stays removed.
        QFile::remove(folder + u"/synonymer.txt"_s);
        const QDateTime listWritten = QFileInfo(listPath(folder)).lastModified();
        QVERIFY2(ProgramFolder::prepare(folder, TestFolder::templatePath(), &error), qPrintable(error));
        QVERIFY(!QFile::exists(folder + u"/synonymer.txt"_s));
        QVERIFY(!QFile::exists(folder + u"/nvval.txt"_s));
        QCOMPARE(QFileInfo(listPath(folder)).lastModified(), listWritten); // nothing new: not rewritten

        // A template that gained a file brings that file alone.
        TestFolder newer(false);
        for (const QString& name : shippedDir.entryList(QDir::Files))
            QVERIFY(QFile::copy(shippedDir.filePath(name), newer.filePath(name)));
        newer.write(u"nytt.txt"_s, "ny\r\n");
        QVERIFY2(ProgramFolder::prepare(folder, newer.path(), &error), qPrintable(error));
        QCOMPARE(readBytes(folder + u"/nytt.txt"_s), QByteArray("ny\r\n"));
        QVERIFY(!QFile::exists(folder + u"/synonymer.txt"_s));
        QVERIFY(offeredNames(folder).contains(u"nytt.txt"_s));

        ScriptedDialogs dialogs;
        Program program(folder, dialogs);
        QVERIFY(program.startUp());
    }

    // A copy that fails while completing names the file and leaves the list
    // as it was, so the next start tries again; a folder that is not a
    // program folder (no database) is never completed.
    void failedCompletionIsRetried()
    {
        TestFolder parent(false);
        const QString folder = parent.filePath(u"Velkora"_s);
        const QDir shippedDir(TestFolder::templatePath());
        QVERIFY(QDir().mkdir(folder));
        for (const QString& name : ProgramFolder::FirstTemplateFiles)
            QVERIFY(QFile::copy(shippedDir.filePath(name), folder + u'/' + name));
        ProgramFolder::setCopyFunction([](const QString& from, const QString& to, QString& reason) {
            if (from.endsWith(u"handbok.html"_s)) {
                reason = u"Enheten är full"_s;
                return false;
            }
            return QFile::copy(from, to);
        });
        QString error;
        const bool prepared = ProgramFolder::prepare(folder, TestFolder::templatePath(), &error);
        ProgramFolder::setCopyFunction({});
        QVERIFY(!prepared);
        QCOMPARE(error, u"Filen %1 kan inte kopieras till programmappen %2 (Enheten är full)."_s.arg(
                            shippedDir.filePath(u"handbok.html"_s), folder));
        QVERIFY(!QFile::exists(listPath(folder)));
        QVERIFY(!QFile::exists(folder + u"/handbok.html"_s));

        QVERIFY2(ProgramFolder::prepare(folder, TestFolder::templatePath(), &error), qPrintable(error));
        QCOMPARE(readBytes(folder + u"/handbok.html"_s), readBytes(shippedDir.filePath(u"handbok.html"_s)));
        QVERIFY(offeredNames(folder).contains(u"handbok.html"_s));

        const QString other = parent.filePath(u"Annat"_s);
        QVERIFY(QDir().mkdir(other));
        writeBytes(other + u"/favoriter.txt"_s, "");
        QVERIFY2(ProgramFolder::prepare(other, TestFolder::templatePath(), &error), qPrintable(error));
        QCOMPARE(QDir(other).entryList(QDir::Files), QStringList{u"favoriter.txt"_s});
    }

    // A parent folder that cannot be written: a clear message, nothing made.
    void readOnlyParent()
    {
        TestFolder parent(false);
        const QString locked = parent.filePath(u"låst"_s);
        QVERIFY(QDir().mkdir(locked));
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        const auto unlock = qScopeGuard(
            [&] { QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        if (QFileInfo(locked).isWritable())
            QSKIP("this user can write into a read-only folder (root)");
        const QString folder = locked + u"/Velkora"_s;
        QString error;
        QVERIFY(!ProgramFolder::prepare(folder, TestFolder::templatePath(), &error));
        QCOMPARE(error, u"Programmappen %1 kan inte skapas."_s.arg(folder));
        QVERIFY(QDir(locked).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
