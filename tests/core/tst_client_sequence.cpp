// A dietitian sees one client after another. These tests follow the user's
// commands in sequence (open, new, add, save, open again) and check that
// nothing of one person reaches the next and nothing typed is lost without
// a question.
#include "FilesFixture.h"

#include "files/RecoveryCopy.h"
#include "files/SideFiles.h"
#include "norms/NormTools.h"
#include "registration/MealEditor.h"
#include "registration/MealGridText.h"
#include "registration/TimeSlot.h"
#include "text/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace Qt::StringLiterals;
using FilesFixture::Session;

namespace
{

QStringList fileLines(const QString& path)
{
    return TextFile::readLines(path).value_or(QStringList());
}

// Client A: rows on two days, an information text, glucose and insulin
// rows, carbohydrate ratios, a day name, day 2 left out of the sums, and
// an undo copy.
void recordClientA(Session& s)
{
    Program& p = *s.program;
    QVERIFY(p.addTypedCode(u"11"_s)); // Mjölk into day 1, breakfast
    p.mealEditor().selectDay(1);
    QVERIFY(p.addTypedCode(u"12"_s)); // Bröd into day 2
    p.mealEditor().selectDay(0);
    RegistrationFileState& f = p.registrationFile();
    f.infoLines = {u"Anna, diabetes typ 1"_s};
    f.glucose[0][0] = {u"07:00"_s, u"6.1"_s};
    f.insulin[0][0] = {u"07:05"_s, u"4"_s};
    f.carbRatio[1] = u"10"_s;
    f.carbFactor[8] = u"1,2"_s;
    f.toolLines.insert(u".akt"_s, {u"40"_s});
    p.registration().dayNames[0] = u"Måndag"_s;
    p.registration().dayIncluded[1] = false;
    p.registration().takeUndoCopy();
}

void verifyFresh(Program& p)
{
    const Registration& reg = p.registration();
    for (int d = 0; d < Registration::Days; ++d) {
        QVERIFY(reg.dayIncluded[std::size_t(d)]);
        QCOMPARE(reg.dayNames[std::size_t(d)], u"Dag %1"_s.arg(d + 1));
        for (int m = 0; m < Registration::Meals; ++m)
            QCOMPARE(reg.rowsInUse(d, m), 0);
    }
    const RegistrationFileState& f = reg.file;
    QVERIFY(f.infoLines.isEmpty());
    QVERIFY(f.glucose[0][0].time.isEmpty());
    QVERIFY(f.insulin[0][0].value.isEmpty());
    QVERIFY(f.carbRatio[1].isEmpty());
    QVERIFY(f.carbFactor[8].isEmpty());
    QVERIFY(f.toolLines.isEmpty());
    QVERIFY(f.fileName.isEmpty());
    QVERIFY(f.windowTitle.isEmpty());
    QVERIFY(f.registrationTitle.isEmpty());
    QVERIFY(!reg.hasUndoCopy());
    QVERIFY(!reg.modified);
}

QStringList annasPersonLines()
{
    return {u"Kvinna"_s, u"52"_s, u"78"_s, u"164"_s};
}

// Every file of a folder with its bytes.
QMap<QString, QByteArray> filesOf(const QString& folder)
{
    QMap<QString, QByteArray> out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files))
        out.insert(name, TextFile::readBytes(dir.filePath(name)).value_or(QByteArray()));
    return out;
}

// Two file sets written by the same writer hold the same lines, the date of
// the ".diet" file (its second line) aside.
void compareFileSets(const QString& before, const QString& after)
{
    QMap<QString, QByteArray> a = filesOf(before);
    QMap<QString, QByteArray> b = filesOf(after);
    QCOMPARE(b.keys(), a.keys());
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        QList<QByteArray> x = TextFile::splitLines(it.value());
        QList<QByteArray> y = TextFile::splitLines(b.value(it.key()));
        if (it.key().endsWith(u".diet"_s) && x.size() > 1 && y.size() > 1)
            x[1] = y[1];
        QVERIFY2(x == y, qPrintable(it.key()));
    }
}

// Dialogs that keep a question open for a while, the event loop running
// (the copy's timer fires meanwhile), and can die there.
class SlowDialogs : public ScriptedDialogs
{
public:
    explicit SlowDialogs(int waitMs) : m_waitMs(waitMs) {}
    bool killWhenAsked = false;
    Answer askYesNo(const QString& text) override
    {
        QTest::qWait(m_waitMs);
#ifdef Q_OS_UNIX
        if (killWhenAsked)
            std::raise(SIGKILL);
#endif
        return ScriptedDialogs::askYesNo(text);
    }

private:
    int m_waitMs;
};

#ifdef Q_OS_UNIX
// Runs this test program again as a child that plays `step` in `folder`
// and is killed there.
void runChild(const QString& folder, const QString& step)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"VELKORA_RECOVERY_CHILD"_s, folder);
    env.insert(u"VELKORA_RECOVERY_STEP"_s, step);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(120000));
    QVERIFY2(child.exitStatus() == QProcess::CrashExit,
             qPrintable(u"child %1 ended with %2"_s.arg(step).arg(child.exitCode())));
}
#endif

} // namespace

class TestClientSequence : public QObject
{
    Q_OBJECT

private slots:
    // Open A, "Ny beräkning", add a food, save as B: B's files hold B only;
    // opening A again gives A whole.
    void newCalculationStartsFromNothing()
    {
        Session s;
        Program& p = *s.program;
        recordClientA(s);
        QVERIFY(s.files->save(s.path(u"A.diet"_s)));
        QVERIFY(s.files->open(s.path(u"A.diet"_s)));
        QCOMPARE(p.registrationFile().infoLines, QStringList{u"Anna, diabetes typ 1"_s});
        p.registration().dayIncluded[1] = false;
        p.registration().takeUndoCopy();

        QVERIFY(p.newCalculation());
        verifyFresh(p);
        // "Ångra" cannot bring A's rows back into the new registration.
        p.mealEditor().undo();
        QCOMPARE(p.registration().rowsInUse(0, 0), 0);
        // Every day counts again in the period sums.
        QVERIFY(p.totals().countedDays == 0);

        QVERIFY(p.addTypedCode(u"13"_s)); // Smör
        QVERIFY(p.registration().modified);
        QVERIFY(s.files->save(s.path(u"B.diet"_s)));
        QVERIFY(!QFile::exists(s.path(u"B.txt"_s)));
        QVERIFY(!QFile::exists(s.path(u"B.dnamn"_s)));
        const QStringList b = fileLines(s.path(u"B.diet"_s));
        QVERIFY(!b.join(u'\n').contains(u"*glukos"_s));
        QVERIFY(!b.join(u'\n').contains(u"*insulin"_s));
        QVERIFY(b.contains(u"*kolhydratkvotmaltid/1//"_s));
        QVERIFY(b.contains(u"*kolhkvot/8//"_s));
        QVERIFY(p.registrationFile().windowTitle.startsWith(s.path(u"B.diet"_s)));

        QVERIFY(s.files->open(s.path(u"A.diet"_s)));
        // The per-meal quick lists are A's foods now: the breakfast list has
        // Mjölk and Bröd (day 2), nothing of B's Smör.
        const FoodPairList& breakfast = p.userLists().mealList(UserLists::MealType::Breakfast);
        QCOMPARE(breakfast.size(), 2);
        QCOMPARE(breakfast.items()[0].text, u"Bröd"_s);
        QCOMPARE(breakfast.items()[1].line, u"Mjölk{1_1}200@glas"_s);
        QVERIFY(p.userLists().mealList(UserLists::MealType::Lunch).isEmpty());
        QCOMPARE(p.registration().at(0, 0, 1).code.toString(), u"1_1"_s);
        QCOMPARE(p.registration().at(1, 0, 1).code.toString(), u"1_2"_s);
        QCOMPARE(p.registration().rowsInUse(0, 0), 1);
        QCOMPARE(p.registrationFile().glucose[0][0].value, u"6.1"_s);
        QCOMPARE(p.registration().dayNames[0], u"Måndag"_s);
        QVERIFY(p.registration().dayIncluded[1]);
        QVERIFY(!p.registration().modified);
    }

    // Starting afresh empties rows that only carried a time, so the next
    // client's first food does not take the last client's time.
    void timesOnEmptyRowsDoNotCarryOver()
    {
        Session s;
        Program& p = *s.program;
        QVERIFY(p.addTypedCode(u"11"_s));
        p.registration().setTimeFrom(1, u"07:30"_s);
        s.dialogs.answers = {Dialogs::Answer::No};
        QVERIFY(p.newCalculation());
        QVERIFY(p.addTypedCode(u"12"_s));
        QVERIFY(p.registration().at(0, 0, 1).timeText.isEmpty());
        QVERIFY(p.registration().at(0, 0, 2).timeText.isEmpty());
    }

    // Every way a row enters a meal marks the registration modified, so
    // the save question guards it.
    void everyAddedRowAsksBeforeItIsLost_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("typed code, Enter on the untyped grams") << 0;
        QTest::newRow("text row") << 1;
        QTest::newRow("food-list item") << 2;
    }
    void everyAddedRowAsksBeforeItIsLost()
    {
        QFETCH(int, how);
        Session s;
        Program& p = *s.program;
        switch (how) {
        case 0:
            QVERIFY(p.addTypedCode(u"11"_s));
            p.mealEditor().commitCell(1, MealGridText::Grams, u"200"_s, MealEditor::CommitKey::Enter, false);
            break;
        case 1:
            QVERIFY(p.addTextRow(u"Obs: åt ute"_s));
            break;
        default:
            QVERIFY(p.addCatalogueItemToMeal(u"Mjölk{1_1}200@glas"_s));
            break;
        }
        QVERIFY(p.registration().modified);
        s.dialogs.answers = {Dialogs::Answer::Cancel};
        QVERIFY(!p.newCalculation());
        QCOMPARE(s.dialogs.questions, QStringList{u"Vill du spara denna beräkning innan en ny startas?"_s});
        QCOMPARE(p.registration().rowsInUse(0, 0), 1);
        s.dialogs.answers = {Dialogs::Answer::Cancel};
        QVERIFY(!p.shutDown());
    }

    // A row added by code or as text keeps the time set on the rows above,
    // as a food from the list does.
    void addedRowsKeepTheTimeAbove_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("typed code") << 0;
        QTest::newRow("text row") << 1;
        QTest::newRow("food-list item") << 2;
    }
    void addedRowsKeepTheTimeAbove()
    {
        QFETCH(int, how);
        Session s;
        Program& p = *s.program;
        QVERIFY(p.addTypedCode(u"11"_s));
        p.mealEditor().commitCell(1, MealGridText::Time, u"12:15"_s, MealEditor::CommitKey::Enter);
        switch (how) {
        case 0:
            QVERIFY(p.addTypedCode(u"12"_s));
            break;
        case 1:
            QVERIFY(p.addTextRow(u"Obs: kaffe"_s));
            break;
        default:
            QVERIFY(p.addCatalogueItemToMeal(u"Bröd{1_2}30@skiva"_s));
            break;
        }
        QCOMPARE(p.registration().at(0, 0, 2).timeText.toString(), u"12:15"_s);
        QCOMPARE(p.registration().at(0, 0, 2).timeSlot, TimeSlot(u"12:15"_s));
    }

    // The recent list opens B while A is modified: "Ja" saves A to A's own
    // file, never over B; "Avbryt" changes nothing, and the next save asks
    // for a name.
    void openFromRecentListSavesToTheOwnFile()
    {
        Session s;
        Program& p = *s.program;
        QVERIFY(p.addTypedCode(u"12"_s));
        QVERIFY(s.files->save(s.path(u"B.diet"_s)));
        QVERIFY(p.newCalculation());
        QVERIFY(p.addTypedCode(u"11"_s));
        QVERIFY(s.files->save(s.path(u"A.diet"_s)));
        QVERIFY(p.addTypedCode(u"13"_s)); // A changed again

        s.dialogs.clear();
        s.dialogs.answers = {Dialogs::Answer::Cancel};
        QVERIFY(!s.files->openByName(s.path(u"B.diet"_s)));
        QCOMPARE(p.registration().rowsInUse(0, 0), 2);
        QVERIFY(p.registration().modified);
        s.dialogs.fileNames = {s.path(u"A2"_s)};
        QVERIFY(s.files->save());
        QCOMPARE(s.dialogs.fileRequests.size(), 1); // asked, not written to B
        QCOMPARE(fileLines(s.path(u"B.diet"_s)).count(u"1_2"_s), 1);

        QVERIFY(p.addTypedCode(u"14"_s));
        s.dialogs.clear();
        s.dialogs.answers = {Dialogs::Answer::Yes};
        QVERIFY(s.files->openByName(s.path(u"B.diet"_s)));
        QVERIFY(s.dialogs.fileRequests.isEmpty());
        const QStringList a2 = fileLines(s.path(u"A2.diet"_s));
        QVERIFY(a2.contains(u"1_4"_s)); // saved to its own file
        const QStringList b = fileLines(s.path(u"B.diet"_s));
        QVERIFY(!b.contains(u"1_1"_s));
        QCOMPARE(p.registration().at(0, 0, 1).code.toString(), u"1_2"_s);
    }

    // The overwrite question is about the ".diet" file actually written.
    void saveAsksBeforeReplacingTheDietFile()
    {
        Session s;
        Program& p = *s.program;
        s.folder.write(u"Anna.diet"_s, "199\r\nAnnas rader\r\n");
        QVERIFY(p.addTypedCode(u"11"_s));
        s.dialogs.fileNames = {s.path(u"Anna"_s)};
        s.dialogs.answers = {Dialogs::Answer::No};
        QVERIFY(!s.files->save());
        QVERIFY(!s.dialogs.fileRequests.at(0).confirmOverwrite);
        QCOMPARE(s.dialogs.questions, QStringList{u"Filen %1 finns redan. Vill du ersätta den?"_s.arg(
                                          QDir::toNativeSeparators(s.path(u"Anna.diet"_s)))});
        QCOMPARE(fileLines(s.path(u"Anna.diet"_s)), (QStringList{u"199"_s, u"Annas rader"_s}));
        QVERIFY(p.registration().modified);

        s.dialogs.clear();
        s.dialogs.fileNames = {s.path(u"Anna"_s)};
        s.dialogs.answers = {Dialogs::Answer::Yes};
        QVERIFY(s.files->save());
        QVERIFY(fileLines(s.path(u"Anna.diet"_s)).contains(u"1_1"_s));
        // Saving again to its own file asks nothing.
        s.dialogs.clear();
        s.dialogs.fileNames = {s.path(u"Anna.diet"_s)};
        QVERIFY(s.files->save());
        QVERIFY(s.dialogs.questions.isEmpty());
    }

    // "Byt alla" with an entry that is no food of the tables is refused.
    void replaceAllNeedsAFood_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("section heading") << u"--- Livsmedelsverket ---"_s;
        QTest::newRow("no hit") << u"Inget livsmedel hittades"_s;
        QTest::newRow("recipe") << u"Kladdkaka{receptegna3}100@port"_s;
    }
    void replaceAllNeedsAFood()
    {
        QFETCH(QString, line);
        Session s;
        Program& p = *s.program;
        QVERIFY(p.addTypedCode(u"11"_s));
        p.mealEditor().selectDay(3);
        QVERIFY(p.addTypedCode(u"11"_s));
        s.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::Yes};
        s.files->replaceAll(1, line, line);
        QCOMPARE(s.dialogs.messages.size(), 1);
        QVERIFY(s.dialogs.messages[0].startsWith(u"Markera både vilken rad"_s));
        QCOMPARE(p.registration().at(0, 0, 1).code.toString(), u"1_1"_s);
        QCOMPARE(p.registration().at(3, 0, 1).code.toString(), u"1_1"_s);
    }

    // A text row is kept whole or refused; a file's rows that cannot be read
    // are counted and named.
    void textRowsAndUnknownCodes()
    {
        Session s;
        Program& p = *s.program;
        const QString longText = QString(90, u'x') + u": lång"_s;
        QVERIFY(!p.addTextRow(longText));
        QCOMPARE(s.dialogs.messages, QStringList{MealEditor::textRowTooLongMessage()});
        QCOMPARE(p.registration().rowsInUse(0, 0), 0);

        const QString star = u"*Obs: "_s + QString(74, u'y'); // 80 characters, a leading "*"
        QVERIFY(p.addTextRow(star));
        QVERIFY(p.addTextRow(u" inledande blank: ja"_s));
        QVERIFY(s.files->save(s.path(u"t.diet"_s)));
        QVERIFY(s.files->open(s.path(u"t.diet"_s)));
        QCOMPARE(p.registration().at(0, 0, 1).code.toString(), star);
        QCOMPARE(p.registration().at(0, 0, 2).code.toString(), u" inledande blank: ja"_s);

        QStringList lines = fileLines(s.path(u"t.diet"_s));
        lines.insert(12, u"9_99"_s);
        lines.insert(13, u"100.0/100@g"_s);
        lines.insert(12, longText);
        lines.insert(13, u"0.0/0@"_s);
        QVERIFY(TextFile::writeLines(s.path(u"u.diet"_s), lines));
        s.dialogs.clear();
        QVERIFY(s.files->open(s.path(u"u.diet"_s)));
        QCOMPARE(s.dialogs.messages.size(), 1);
        QVERIFY(s.dialogs.messages[0].contains(
            u"1 rader har livsmedelsnummer som inte finns i tabellerna: 9_99."_s));
        QVERIFY(s.dialogs.messages[0].contains(u"1 textrader var längre än 80 tecken."_s));
        QCOMPARE(p.registration().rowsInUse(0, 0), 2);
    }

#ifdef Q_OS_UNIX
    // A failed ".diet" write leaves the side files, the recent list and the
    // titles as they were, and says which file and why.
    void failedSaveWritesNoSideFiles()
    {
        Session s;
        Program& p = *s.program;
        for (int r = 0; r < 150; ++r)
            QVERIFY(p.addTypedCode(u"11"_s));
        p.registrationFile().infoLines = {u"text"_s};
        const QStringList recentBefore = p.userLists().recentFiles.toLines();
        const bool saved =
            FilesFixture::withFileSizeLimit(2048, [&] { return s.files->save(s.path(u"f.diet"_s)); });
        QVERIFY(!saved);
        for (const char16_t* ext : {u".diet", u".txt", u".norm", u".dnamn"})
            QVERIFY2(!QFile::exists(s.path(u"f"_s + QString::fromUtf16(ext))),
                     qPrintable(QString::fromUtf16(ext)));
        QCOMPARE(p.userLists().recentFiles.toLines(), recentBefore);
        QCOMPARE(s.dialogs.messages.size(), 1);
        const QStringList parts = s.dialogs.messages[0].split(u'\n');
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[0], u"Kan ej spara beräkningen"_s);
        QCOMPARE(parts[1], QDir::toNativeSeparators(s.path(u"f.diet"_s)));
        QVERIFY(!parts[2].isEmpty());
        QVERIFY(p.registration().modified);
    }

    // The program is killed after the copy of a modified registration was
    // written; the next start offers it and restores it, modified, with
    // everything the registration held: rows, day names, information text,
    // the norm and the norm tool's inputs. The restored registration writes
    // the very file set the killed one would have written.
    void recoveryCopySurvivesAKill()
    {
        Session s;
        s.files.reset();
        s.program.reset();
        runChild(s.folder.path(), u"record"_s);
        if (QTest::currentTestFailed())
            return;

        s.program = std::make_unique<Program>(s.folder.path(), s.dialogs);
        QVERIFY(s.program->startUp());
        s.program->completeStartUp();
        s.files = std::make_unique<RegistrationFiles>(*s.program);
        RecoveryCopy copy(s.folder.path(), *s.files, s.dialogs, s.program->language());
        QVERIFY(copy.pendingSince().has_value());
        s.dialogs.answers = {Dialogs::Answer::Yes};
        QVERIFY(copy.offerRestore());
        QVERIFY(s.dialogs.questions.at(0).startsWith(u"Återställ osparad beräkning från "_s));
        Registration& reg = s.program->registration();
        QCOMPARE(reg.at(0, 0, 1).code.toString(), u"1_1"_s);
        QCOMPARE(reg.at(0, 0, 1).grams, 150.0f);
        QCOMPARE(reg.dayNames[0], u"Måndag"_s);
        QCOMPARE(reg.file.infoLines, QStringList{u"Anna"_s});
        QCOMPARE(reg.file.fileName, s.path(u"Anna.diet"_s));
        QCOMPARE(s.program->norm.kind, u"personnorm"_s);
        QCOMPARE(s.program->norm.active[Nutrient::EnergyKj], 8400.0f);
        const PersonalNorm::Inputs& anna = s.program->normTools().personal.inputs();
        QCOMPARE(QStringList({anna.sex == AgeGroups::Sex::Female ? u"Kvinna"_s : u"Man"_s, anna.age,
                              anna.weight, anna.height}),
                 annasPersonLines());
        QVERIFY(reg.modified);
        QVERIFY(!QFile::exists(s.path(u"Anna.diet"_s))); // never written over the user's file
        QVERIFY(QDir().mkpath(s.path(u"after"_s)));
        QVERIFY(s.files->writeFileSet(s.path(u"after/Anna.diet"_s)));
        compareFileSets(s.path(u"before"_s), s.path(u"after"_s));

        // "Ja" to the save question at close writes Anna's norm, not the
        // standard norm of the start; the copy goes with the save.
        s.dialogs.fileNames = {s.path(u"Anna.diet"_s)};
        QVERIFY(s.files->saveToOwnFile());
        QCOMPARE(fileLines(s.path(u"Anna.norm"_s)), fileLines(s.path(u"before/Anna.norm"_s)));
        QCOMPARE(fileLines(s.path(u"Anna.pers"_s)), fileLines(s.path(u"before/Anna.pers"_s)));
        QCOMPARE(fileLines(s.path(u"Anna.pers"_s)).mid(0, 4), annasPersonLines());
        QVERIFY(!copy.pendingSince().has_value());
    }

    // Killed right after a save: the copy went with the save, so the next
    // start offers nothing older than the saved file.
    void savingRemovesTheCopyAtOnce()
    {
        TestFolder folder;
        FilesFixture::build(folder);
        runChild(folder.path(), u"save"_s);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QFile::exists(folder.filePath(u"Anna.diet"_s)));
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        RegistrationFiles files(program);
        RecoveryCopy copy(folder.path(), files, dialogs, program.language());
        QVERIFY(!copy.pendingSince().has_value());
        QVERIFY(!copy.offerRestore());
        QVERIFY(dialogs.questions.isEmpty());
    }

    // Killed while the restore question is open, after the copy's timer
    // has fired more than once: the copy is exactly as the crash left it.
    // Answered "Ja" after the same wait, the restore works.
    void nothingTouchesTheCopyWhileTheQuestionIsOpen()
    {
        TestFolder folder;
        FilesFixture::build(folder);
        runChild(folder.path(), u"record"_s);
        if (QTest::currentTestFailed())
            return;
        const QString copyFolder = folder.filePath(QString::fromUtf16(RecoveryCopy::FolderName));
        const QMap<QString, QByteArray> left = filesOf(copyFolder);
        QVERIFY(left.contains(QString::fromUtf16(RecoveryCopy::DietName)));

        runChild(folder.path(), u"ask"_s);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(filesOf(copyFolder), left);

        SlowDialogs dialogs(RecoveryCopy::DelayMs + 1500);
        dialogs.answers = {Dialogs::Answer::Yes};
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        program.completeStartUp();
        RegistrationFiles files(program);
        RecoveryCopy copy(folder.path(), files, dialogs, program.language());
        QObject::connect(&program, &Program::titleRefresh, [&copy] { copy.noteChange(); });
        program.recalculateAll();
        QVERIFY(copy.awaitingAnswer());
        QVERIFY(copy.offerRestore());
        QCOMPARE(dialogs.messages, QStringList());
        QCOMPARE(program.registration().at(0, 0, 1).grams, 150.0f);
        // From now on the copy follows the restored registration.
        QTRY_VERIFY_WITH_TIMEOUT(filesOf(copyFolder).value(QString::fromUtf16(RecoveryCopy::NoteName)) !=
                                     left.value(QString::fromUtf16(RecoveryCopy::NoteName)),
                                 3 * RecoveryCopy::DelayMs);
    }

    // A copy older than its file is never offered as the newer one: the
    // question names the file and both times.
    void restoreQuestionComparesWithTheFile_data()
    {
        QTest::addColumn<int>("fileAgeSeconds"); // the file's time against the copy's; 0: no file
        QTest::addColumn<QString>("says");
        QTest::newRow("file saved after the copy")
            << 60 << u"Kopian är ÄLDRE än filen %1, som sparades %2."_s;
        QTest::newRow("file saved before the copy")
            << -60 << u"Kopian är nyare än filen %1, som sparades %2."_s;
        QTest::newRow("file gone") << 0 << u"Filen %1 finns inte längre."_s;
    }
    void restoreQuestionComparesWithTheFile()
    {
        QFETCH(int, fileAgeSeconds);
        QFETCH(QString, says);
        TestFolder folder;
        FilesFixture::build(folder);
        runChild(folder.path(), u"record"_s);
        if (QTest::currentTestFailed())
            return;
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        RegistrationFiles files(program);
        RecoveryCopy copy(folder.path(), files, dialogs, program.language());
        const std::optional<RecoveryCopy::Pending> pending = copy.pending();
        QVERIFY(pending);
        const QString anna = folder.filePath(u"Anna.diet"_s);
        QCOMPARE(pending->fileName, anna);
        const QDateTime fileTime = pending->written.addSecs(fileAgeSeconds);
        if (fileAgeSeconds != 0) {
            folder.write(u"Anna.diet"_s, "199\r\n");
            QFile f(anna);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(fileTime, QFileDevice::FileModificationTime));
        }
        const auto time = [](const QDateTime& t) {
            return QLocale::system().toString(t, u"yyyy-MM-dd HH:mm:ss"_s);
        };
        const QString expected =
            u"Återställ osparad beräkning från %1?\n\n"_s.arg(time(pending->written)) +
            (fileAgeSeconds == 0 ? says.arg(QDir::toNativeSeparators(anna))
                                 : says.arg(QDir::toNativeSeparators(anna), time(fileTime)));
        QVERIFY(copy.offerRestore() == false); // answered No
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY2(dialogs.questions[0].startsWith(expected), qPrintable(dialogs.questions[0]));
        QVERIFY(!copy.pendingSince().has_value()); // "Nej" gives the copy up
    }
#endif
};

#ifdef Q_OS_UNIX
// The children of the recovery tests: each plays one run of the program in
// `folder` and is killed at the point that matters.
//   record: Anna's registration, with a personal norm and its inputs, has
//           a copy (and, in "before", the file set a save would write).
//   save:   the same, saved to its file, killed right after the save.
//   ask:    a start that finds the copy, killed while the question is open
//           after the copy's timer has fired.
static int recoveryChild(const QString& folder, const QString& step)
{
    SlowDialogs dialogs(step == u"ask"_s ? RecoveryCopy::DelayMs + 1500 : 0);
    dialogs.killWhenAsked = step == u"ask"_s;
    Program program(folder, dialogs);
    if (!program.startUp())
        return 2;
    program.completeStartUp();
    RegistrationFiles files(program);
    RecoveryCopy copy(folder, files, dialogs, program.language());
    QObject::connect(&program, &Program::titleRefresh, [&copy] { copy.noteChange(); });
    if (step == u"ask"_s) {
        program.recalculateAll();
        copy.offerRestore();
        return 4; // never reached: killed in the question
    }
    program.addTypedCode(u"11"_s);
    program.mealEditor().commitCell(1, MealGridText::Grams, u"150"_s, MealEditor::CommitKey::Enter);
    program.registration().dayNames[0] = u"Måndag"_s;
    program.registrationFile().infoLines = {u"Anna"_s};
    program.registrationFile().fileName = QDir(folder).filePath(u"Anna.diet"_s);
    program.norm.kind = u"personnorm"_s;
    program.norm.caption = u"Personlig norm, kvinna 52 år"_s;
    program.norm.active[Nutrient::EnergyKj] = 8400;
    program.norm.active[Nutrient::Protein] = 75;
    // Anna's personal-norm inputs, as the personal norm window holds them.
    PersonalNorm::Inputs& anna = program.normTools().personal.inputs();
    anna.sex = AgeGroups::Sex::Female;
    anna.age = u"52"_s;
    anna.weight = u"78"_s;
    anna.height = u"164"_s;
    anna.used = true; // her own inputs, as after "Ta över"
    program.registration().modified = true;
    if (!copy.update())
        return 3;
    if (step == u"save"_s) {
        if (!copy.pendingSince())
            return 5;
        if (!files.save(QDir(folder).filePath(u"Anna.diet"_s)))
            return 6;
    } else if (!QDir().mkpath(QDir(folder).filePath(u"before"_s)) ||
               !files.writeFileSet(QDir(folder).filePath(u"before/Anna.diet"_s))) {
        return 7;
    }
    std::raise(SIGKILL);
    return 4;
}
#endif

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
#ifdef Q_OS_UNIX
    const QString childFolder = qEnvironmentVariable("VELKORA_RECOVERY_CHILD");
    if (!childFolder.isEmpty())
        return recoveryChild(childFolder, qEnvironmentVariable("VELKORA_RECOVERY_STEP"));
#endif
    TestClientSequence t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_client_sequence.moc"
