#include "FilesFixture.h"

#include "files/DayNamesForm.h"
#include "files/DietFormat.h"
#include "files/SideFiles.h"
#include "registration/TimeSlot.h"
#include "text/TextFile.h"

#include <QFile>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace Qt::StringLiterals;
using FilesFixture::Session;

namespace
{

MealRow& put(Registration& reg, int d, int m, int r, const QString& code, float grams,
             const QString& unit = {}, float unitWeight = 0, const QString& time = {})
{
    MealRow& row = reg.edit(d, m, r);
    row = MealRow();
    row.code.set(code);
    row.name.set(code);
    row.grams = grams;
    row.unit.set(unit);
    row.unitWeight = unitWeight;
    row.timeText.set(time);
    row.timeSlot = TimeSlot(time);
    return row;
}

// A current-layout file with the given body lines for day 0, meal 0 and
// every other meal empty.
QByteArray dietFile(const QStringList& firstMeal, const QStringList& tail = {})
{
    QStringList lines{u"199"_s, u"2026-01-05"_s, u"flera maltider"_s};
    for (int i = 0; i < 9; ++i)
        lines << u"reserv"_s;
    lines << firstMeal;
    for (int d = 0; d < 21; ++d)
        for (int m = 0; m < 9; ++m)
            lines << u"*%1/%2"_s.arg(d).arg(m);
    lines << tail;
    return lines.join(u"\r\n"_s).toLatin1() + "\r\n";
}

// The older fixed layout: 21 x 9 x 30 pairs; `rows` fills pairs of day 0, meal 0.
QByteArray olderFile(const QList<std::pair<QString, QString>>& rows, int pairsLeftOut = 0)
{
    QStringList lines;
    const int total = 21 * 9 * 30 - pairsLeftOut;
    for (int i = 0; i < total; ++i) {
        if (i < rows.size())
            lines << rows.at(i).first << rows.at(i).second;
        else
            lines << u"0"_s << u"0"_s;
    }
    return lines.join(u"\r\n"_s).toLatin1() + "\r\n";
}

QStringList fileLines(const QString& path)
{
    const auto lines = TextFile::readLines(path);
    return lines ? *lines : QStringList{u"<unreadable>"_s};
}

} // namespace

class TestRegistrationFiles : public QObject
{
    Q_OBJECT
private slots:
    // Rows 1, 4 and 9 close up; text rows, times, unit weights and the
    // carbohydrate texts survive; names and nutrients come from the tables.
    void roundTripClosesUpAndKeepsEveryField()
    {
        Session s;
        Registration& reg = s.reg();
        put(reg, 0, 0, 1, u"1_1"_s, 200, u"glas"_s, 200, u"07:30"_s);
        put(reg, 0, 0, 4, u"Obs: ingen frukost"_s, 0);
        put(reg, 0, 0, 9, u"1_2"_s, 35, u"skiva"_s, 12.6f);
        put(reg, 2, 5, 3, u"dab100"_s, 75, u"burk"_s, 150);
        put(reg, 20, 8, 199, u"E1"_s, 250, u"port"_s, 250);
        s.program->registrationFile().carbRatio[3] = u"12"_s;
        s.program->registrationFile().carbFactor[24] = u"1,5"_s;
        reg.modified = true;
        QVERIFY(s.files->save(s.path(u"vecka.diet"_s)));
        QVERIFY(!reg.modified);

        const QStringList lines = fileLines(s.path(u"vecka.diet"_s));
        QCOMPARE(lines.at(0), u"199"_s);
        QCOMPARE(lines.at(2), u"flera maltider"_s);
        QCOMPARE(lines.mid(3, 9), QStringList(9, u"reserv"_s));
        QCOMPARE(lines.mid(12, 7), (QStringList{u"1_1"_s, u"200.0/200@glas&07:30"_s, u"Obs: ingen frukost"_s,
                                                u"0.0/0@"_s, u"1_2"_s, u"35.0/13@skiva"_s, u"*0/0"_s}));
        QCOMPARE(lines.count(u"*kolhydratkvotmaltid/3/12/"_s), 1);
        QCOMPARE(lines.count(u"*kolhkvot/24/1,5/"_s), 1);
        QCOMPARE(lines.last(), u"*kolhkvot/24/1,5/"_s);
        qsizetype ends = 0;
        for (const QString& l : lines)
            ends += QRegularExpression(u"^\\*\\d+/\\d+$"_s).match(l).hasMatch() ? 1 : 0;
        QCOMPARE(ends, 189);

        s.program->registrationFile().carbRatio[3].clear();
        QVERIFY(s.files->open(s.path(u"vecka.diet"_s)));
        QCOMPARE(reg.at(0, 0, 1).code.toString(), u"1_1"_s);
        QCOMPARE(reg.at(0, 0, 1).name.toString(), u"Mjölk"_s);
        QCOMPARE(reg.at(0, 0, 1).timeText.toString(), u"07:30"_s);
        QCOMPARE(reg.at(0, 0, 1).timeSlot, 30);
        QCOMPARE(reg.at(0, 0, 1).pricePerKg, 11.5f);
        QCOMPARE(reg.at(0, 0, 1).units[0].name.toString(), u"msk"_s);
        QCOMPARE(reg.at(0, 0, 1).nutrients[4], 3.5f);
        QCOMPARE(reg.at(0, 0, 1).nutrients[3], MissingValue);
        QCOMPARE(reg.at(0, 0, 2).code.toString(), u"Obs: ingen frukost"_s);
        QCOMPARE(reg.at(0, 0, 2).name.toString(), u"Obs: ingen frukost"_s);
        QCOMPARE(reg.at(0, 0, 3).code.toString(), u"1_2"_s);
        QCOMPARE(reg.at(0, 0, 3).unitWeight, 13.0f); // the file's whole number, not the table's 30
        QCOMPARE(reg.at(0, 0, 3).grams, 35.0f);
        QVERIFY(!reg.at(0, 0, 4).inUse());
        // A commercial article takes unit and unit weight from its table.
        QCOMPARE(reg.at(2, 5, 1).unit.toString(), u"burk"_s);
        QCOMPARE(reg.at(2, 5, 1).unitWeight, 150.0f);
        QCOMPARE(reg.at(20, 8, 1).code.toString(), u"E1"_s);
        QCOMPARE(s.program->registrationFile().carbRatio[3], u"12"_s);
        QCOMPARE(s.program->registrationFile().carbFactor[24], u"1,5"_s);
        QVERIFY(!reg.modified);
        QVERIFY(s.program->registrationFile().windowTitle.startsWith(s.path(u"vecka.diet"_s) + u"   "_s));
        QVERIFY(s.program->registrationFile().windowTitle.contains(u"  /"_s + lines.at(1)));
        QVERIFY(s.program->totals().mealSum[0][0][0] > 0);

        // Read and saved again, the file is the same line for line (the date aside).
        QVERIFY(s.files->save(s.path(u"igen.diet"_s)));
        QCOMPARE(fileLines(s.path(u"igen.diet"_s)).mid(2), lines.mid(2));
    }

    void wholeDayRegistration()
    {
        Session s;
        s.reg().wholeDay = true;
        put(s.reg(), 1, 0, 1, u"1_2"_s, 60);
        QVERIFY(s.files->save(s.path(u"h.diet"_s)));
        QCOMPARE(fileLines(s.path(u"h.diet"_s)).at(2), u"heldagsberakning"_s);
        s.reg().wholeDay = false;
        s.program->instSettings().splitIntoMeals = true;
        QVERIFY(s.files->open(s.path(u"h.diet"_s)));
        QVERIFY(s.reg().wholeDay);
        QVERIFY(!s.program->instSettings().splitIntoMeals);
    }

    void glucoseRowsOfDayThree()
    {
        Session s;
        auto& g = s.program->registrationFile().glucose[3];
        g[0] = {u"07:00"_s, u"5.1"_s};
        g[1] = {u"09:00"_s, u"7.9"_s};
        g[4] = {u"12:00"_s, u"6.2"_s};
        g[6] = {QString(), u"8.0"_s}; // a value typed before its time
        s.program->registrationFile().insulin[0][0] = {u"07:05"_s, u"4"_s};
        QVERIFY(s.files->save(s.path(u"g.diet"_s)));
        const QStringList lines = fileLines(s.path(u"g.diet"_s));
        QStringList glucose;
        for (const QString& l : lines)
            if (l.startsWith(u"*glukos"_s))
                glucose << l;
        QCOMPARE(glucose, (QStringList{u"*glukos/3/07:00/5.1/"_s, u"*glukos/3/09:00/7.9/"_s,
                                       u"*glukos/3/12:00/6.2/"_s, u"*glukos/3//8.0/"_s}));
        QVERIFY(lines.contains(u"*insulin/0/07:05/4/"_s));

        s.program->registrationFile().glucose[3].fill({});
        QVERIFY(s.files->open(s.path(u"g.diet"_s)));
        const auto& back = s.program->registrationFile().glucose[3];
        QCOMPARE(back[0].time, u"07:00"_s);
        QCOMPARE(back[1].value, u"7.9"_s);
        QCOMPARE(back[2].time, u"12:00"_s);
        QCOMPARE(back[3].value, u"8.0"_s);
        QVERIFY(back[4].time.isEmpty());
        QCOMPARE(s.program->registrationFile().insulin[0][0].value, u"4"_s);
    }

    // How one row's code and amount line are decoded.
    void decodeRow_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("wantCode"); // empty: the slot stays empty
        QTest::addColumn<QString>("unit");
        QTest::addColumn<float>("unitWeight");
        QTest::addColumn<float>("grams");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("slot");
        QTest::newRow("unit, no time")
            << u"1_1"_s << u"150.0/120@port"_s << u"1_1"_s << u"port"_s << 120.f << 150.f << QString() << 96;
        QTest::newRow("time") << u"1_1"_s << u"150.0/120@port&12:50"_s << u"1_1"_s << u"port"_s << 120.f
                              << 150.f << u"12:50"_s << 51;
        QTest::newRow("time with comma") << u"1_1"_s << u"150.0/120@port&8,30"_s << u"1_1"_s << u"port"_s
                                         << 120.f << 150.f << u"8,30"_s << 34;
        QTest::newRow("grams only: table unit")
            << u"1_2"_s << u"60"_s << u"1_2"_s << u"skiva"_s << 30.f << 60.f << QString() << 96;
        QTest::newRow("empty unit fields: table unit")
            << u"1_2"_s << u"60.0/@"_s << u"1_2"_s << u"skiva"_s << 30.f << 60.f << QString() << 96;
        QTest::newRow("article number")
            << u"12345"_s << u"100.0/0@"_s << u"1_1"_s << u"glas"_s << 0.f << 100.f << QString() << 96;
        QTest::newRow("older national table")
            << u"2005_1"_s << u"40.0/25@bit"_s << u"2005_1"_s << u"bit"_s << 25.f << 40.f << QString() << 96;
        QTest::newRow("manufacturer: table unit")
            << u"F1"_s << u"60.0/99@påse"_s << u"F1"_s << u"st"_s << 60.f << 60.f << QString() << 96;
        QTest::newRow("dabas: table unit") << u"dab100"_s << u"60.0/99@påse&10:00"_s << u"dab100"_s
                                           << u"burk"_s << 150.f << 60.f << u"10:00"_s << 40;
        QTest::newRow("text row") << u"Lunch: ute"_s << u"2.5/3@st&11.15"_s << u"Lunch: ute"_s << u"st"_s
                                  << 3.f << 2.5f << u"11.15"_s << 45;
        QTest::newRow("unknown code dropped")
            << u"9_999"_s << u"100.0/0@"_s << QString() << QString() << 0.f << 0.f << QString() << 96;
        QTest::newRow("empty row code")
            << u"0"_s << u"100.0/0@"_s << QString() << QString() << 0.f << 0.f << QString() << 96;
    }
    void decodeRow()
    {
        QFETCH(QString, code);
        QFETCH(QString, amount);
        QFETCH(QString, wantCode);
        Session s;
        s.folder.write(u"x.diet"_s, dietFile({code, amount}));
        QVERIFY(s.files->open(s.path(u"x.diet"_s)));
        const MealRow& row = s.reg().at(0, 0, 1);
        if (wantCode.isEmpty()) {
            QVERIFY(!row.inUse());
            // A row left out is counted and named, never dropped silently.
            if (code != u"0"_s) {
                QCOMPARE(s.dialogs.messages.size(), 1);
                QVERIFY(s.dialogs.messages[0].contains(code));
            }
            return;
        }
        QCOMPARE(row.code.toString(), wantCode);
        QTEST(row.unit.toString(), "unit");
        QTEST(row.unitWeight, "unitWeight");
        QTEST(row.grams, "grams");
        QTEST(row.timeText.toString(), "time");
        QTEST(int(row.timeSlot), "slot");
    }

    // Rows beyond 199 in a meal and meals after the 21st day have no place:
    // they are left out, counted and reported; the rest is read.
    void overfullFileIsReadWithinTheRegistration()
    {
        Session s;
        QStringList meal;
        for (int i = 0; i < 250; ++i)
            meal << u"1_2"_s << u"10.0/30@skiva"_s;
        // After the last meal end, a further block of three rows and an end.
        const QStringList tail{u"1_1"_s, u"1.0/0@"_s, u"1_1"_s,  u"1.0/0@"_s,
                               u"1_1"_s, u"1.0/0@"_s, u"*21/0"_s};
        s.folder.write(u"big.diet"_s, dietFile(meal, tail));
        QVERIFY(s.files->open(s.path(u"big.diet"_s)));
        QCOMPARE(s.reg().rowsInUse(0, 0), 199);
        QVERIFY(s.reg().at(0, 0, 199).inUse());
        QCOMPARE(s.dialogs.messages.size(), 1);
        QVERIFY(s.dialogs.messages.first().contains(u"54 rader fick inte plats"_s));
    }

    // A day holds twenty glucose and twenty insulin rows: a file with 22
    // glucose readings on day 3 keeps the first twenty and says how many were
    // left out; rows for a day beyond the 21st and empty rows past the end
    // are handled the same way (only rows with content are counted).
    void glucoseAndInsulinRowsBeyondTheGrid()
    {
        Session s;
        QStringList tail;
        for (int i = 0; i < 22; ++i)
            tail << u"*glukos/3/%1:00/%2/"_s.arg(i).arg(5.0 + i / 10.0, 0, 'f', 1);
        for (int i = 0; i < 20; ++i)
            tail << u"*insulin/0/%1:30/%2/"_s.arg(i).arg(i + 1);
        tail << u"*insulin/0///"_s << u"*insulin/25/08:00/4/"_s;
        s.folder.write(u"glukos22.diet"_s, dietFile({u"1_1"_s, u"10.0/0@"_s}, tail));
        QVERIFY(s.files->open(s.path(u"glukos22.diet"_s)));
        const auto& day3 = s.program->registrationFile().glucose[3];
        QCOMPARE(day3[0].time, u"0:00"_s);
        QCOMPARE(day3[19].time, u"19:00"_s);
        QCOMPARE(day3[19].value, u"6.9"_s);
        QCOMPARE(s.program->registrationFile().insulin[0][19].value, u"20"_s);
        QCOMPARE(s.dialogs.messages,
                 QStringList{u"Alla rader i filen kunde inte läsas in och har utelämnats:\n"
                             "2 rader med blodsockervärden fick inte plats (högst 20 rader per dag i "
                             "tabellen Blodsocker).\n"
                             "1 rad med insulindos fick inte plats (högst 20 rader per dag i tabellen "
                             "Insulin)."_s});
    }

    void malformedCurrentLayout_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("first line not a number") << QByteArray("abc\r\n1_1\r\n10\r\n");
        QTest::newRow("glucose day not a number")
            << dietFile({u"1_1"_s, u"10.0/0@"_s}, {u"*glukos/x/07:00/5/"_s});
        QTest::newRow("empty file") << QByteArray();
    }
    void malformedCurrentLayout()
    {
        QFETCH(QByteArray, bytes);
        Session s;
        s.folder.write(u"bad.diet"_s, bytes);
        QVERIFY(!s.files->open(s.path(u"bad.diet"_s)));
        // The message names the file.
        QCOMPARE(s.dialogs.messages, QStringList{u"Kan ej öppna beräkningen\n"_s +
                                                 QDir::toNativeSeparators(s.path(u"bad.diet"_s))});
    }

    // The older layout: slot 0 filled, empty table fields read as 0, unknown
    // codes reported one by one; saving moves slot 0 to row 1.
    void olderLayout()
    {
        Session s;
        s.folder.write(u"old.diet"_s,
                       olderFile({{u"0"_s, u"0"_s}, {u"1_4"_s, u"150"_s}, {u"7_7"_s, u"10"_s}}));
        // The first line is "0": read as the older layout.
        s.folder.write(u"old2.diet"_s, olderFile({{u"0"_s, u"0"_s}}));
        QByteArray slotZero = olderFile({{u"0"_s, u"0"_s}});
        QVERIFY(s.files->open(s.path(u"old.diet"_s)));
        QCOMPARE(s.reg().at(0, 0, 1).code.toString(), u"1_4"_s);
        QCOMPARE(s.reg().at(0, 0, 1).grams, 150.0f);
        QCOMPARE(s.reg().at(0, 0, 1).nutrients[0], 0.0f); // empty field: 0 here, not missing
        QCOMPARE(s.reg().at(0, 0, 1).unit.toString(), u"glas"_s);
        QCOMPARE(s.dialogs.messages, QStringList{u"dag=1 maltid=1 rad=3 Livsmedel med nr 7_7 finns ej."_s});
        QCOMPARE(s.program->registrationFile().windowTitle,
                 s.path(u"old.diet"_s) + u"   "_s + s.program->norm.caption);
    }

    void olderLayoutSlotZeroMovesToRowOne()
    {
        Session s;
        // The first pair is a food: the file then starts with its code, so
        // this layout is only recognised when that code reads as 0. A meal
        // other than the first shows the slot-0 rule.
        QList<std::pair<QString, QString>> rows;
        for (int i = 0; i < 30; ++i)
            rows << std::pair{u"0"_s, u"0"_s};
        rows << std::pair{u"1_2"_s, u"45"_s}; // day 0, meal 1, slot 0
        s.folder.write(u"old.diet"_s, olderFile(rows));
        QVERIFY(s.files->open(s.path(u"old.diet"_s)));
        QCOMPARE(s.reg().at(0, 1, 0).code.toString(), u"1_2"_s);
        QVERIFY(!s.reg().at(0, 1, 1).inUse());
        QVERIFY(s.files->save(s.path(u"ny.diet"_s)));
        QVERIFY(s.files->open(s.path(u"ny.diet"_s)));
        QCOMPARE(s.reg().at(0, 1, 1).code.toString(), u"1_2"_s);
        QCOMPARE(s.reg().at(0, 1, 1).grams, 45.0f);
    }

    void olderLayoutCutShort()
    {
        Session s;
        s.folder.write(u"old.diet"_s, olderFile({{u"0"_s, u"0"_s}, {u"1_1"_s, u"10"_s}}, 100));
        s.files->open(s.path(u"old.diet"_s));
        QCOMPARE(s.dialogs.messages, QStringList{u"Kan ej öppna beräkningen\n"_s +
                                                 QDir::toNativeSeparators(s.path(u"old.diet"_s))});
        QCOMPARE(s.reg().at(0, 0, 1).code.toString(), u"1_1"_s); // what was read stays
    }

    // ".txt", ".dnamn", ".norm" and the tool files, written and read.
    void sideFiles()
    {
        Session s;
        Program& p = *s.program;
        put(s.reg(), 0, 0, 1, u"1_1"_s, 100, u"glas"_s, 200);
        p.registrationFile().infoLines = {u"Patient A"_s, u"vecka 2"_s};
        p.norm.kind = u"aktivnorm"_s;
        p.norm.caption = u"Aktivitetsnorm 9000 kJ"_s;
        p.norm.active.fill(1.5f);
        p.norm.active[0] = 2180.0f;
        p.toolSideFiles().takeLines(u".akt"_s, {u"40"_s, u"70"_s, u"1"_s}, p.registrationFile().toolLines);
        p.registration().dayNames[2] = u"Tisdag"_s;
        QVERIFY(s.files->save(s.path(u"a.diet"_s)));
        QCOMPARE(fileLines(s.path(u"a.txt"_s)), (QStringList{u"Patient A"_s, u"vecka 2"_s}));
        // Day names of its own are saved with a registration even before the
        // user confirmed day names in this run.
        QCOMPARE(fileLines(s.path(u"a.dnamn"_s)).value(2), u"Tisdag"_s);
        const QStringList norm = fileLines(s.path(u"a.norm"_s));
        QCOMPARE(norm.size(), 84);
        QCOMPARE(norm.mid(0, 10), QStringList(10, u"reserv"_s));
        QCOMPARE(norm.at(10), u"aktivnorm"_s);
        QCOMPARE(norm.at(11), u"Aktivitetsnorm 9000 kJ"_s);
        QCOMPARE(norm.at(12), u"2180.000"_s);
        QCOMPARE(norm.at(83), u"1.500"_s);
        // The activity tool took the lines in; the file is written from its inputs.
        QCOMPARE(fileLines(s.path(u"a.akt"_s)).mid(0, 3), (QStringList{u"40"_s, u"70"_s, u"1"_s}));
        for (const QString& ext : {u".enorm"_s, u".harris"_s, u".pers"_s, u".kropp"_s, u".ketogen"_s})
            QVERIFY(!QFile::exists(s.path(u"a"_s + ext)));

        // Confirmed day names are written from then on.
        DayNamesForm form;
        form.fill(p.registration());
        form.setCell(1, 3, u"Onsdag"_s);
        form.confirm(p.registration(), p.dayNamesConfirmed, p.dialogs(), p.language());
        QVERIFY(s.files->save(s.path(u"a.diet"_s)));
        const QStringList names = fileLines(s.path(u"a.dnamn"_s));
        QCOMPARE(names.size(), 21);
        QCOMPARE(names.at(2), u"Onsdag"_s);

        // Opening takes everything back.
        p.norm.kind.clear();
        p.norm.caption.clear();
        p.norm.active.fill(100);
        p.registrationFile().toolLines.clear();
        QVERIFY(s.files->open(s.path(u"a.diet"_s)));
        QCOMPARE(p.registrationFile().infoLines, (QStringList{u"Patient A"_s, u"vecka 2"_s}));
        QCOMPARE(p.registration().dayNames[2], u"Onsdag"_s);
        QCOMPARE(p.norm.kind, u"aktivnorm"_s);
        QCOMPARE(p.norm.caption, u"Aktivitetsnorm 9000 kJ"_s);
        QCOMPARE(p.norm.baseName, u"Aktivitetsnorm 9000 kJ"_s);
        QCOMPARE(p.norm.active[0], 2180.0f);
        QCOMPARE(p.norm.baseValues[71], 1.5f);
        QCOMPARE(p.toolSideFiles().linesFor(u".akt"_s, p.registrationFile().toolLines).mid(0, 3),
                 (QStringList{u"40"_s, u"70"_s, u"1"_s}));
    }

    // Each tool's file goes through the tool's own pair of functions once it
    // has registered, and by norm kind only.
    void toolHooks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("saveError");
        QTest::newRow("akt") << u"aktivnorm"_s << u".akt"_s << u"Kan ej spara aktiviteterna."_s;
        QTest::newRow("enorm") << u"egennorm"_s << u".enorm"_s << u"Kan ej spara egna normuppgifter"_s;
        QTest::newRow("harris") << u"harrisnorm"_s << u".harris"_s
                                << u"Kan ej spara uppgifterna för Harris Benedicts formel"_s;
        QTest::newRow("pers") << u"personnorm"_s << u".pers"_s << u"Kan ej spara persondata"_s;
        QTest::newRow("kropp") << u"kgkroppsviktnorm"_s << u".kropp"_s
                               << u"Kan ej spara egna normuppgifter per kg kroppsvikt"_s;
        QTest::newRow("ketogen") << u"ketogennorm"_s << u".ketogen"_s << u"Kan ej spara egna normuppgifter"_s;
    }
    void toolHooks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, ext);
        QFETCH(QString, saveError);
        Session s;
        Program& p = *s.program;
        QStringList got;
        int afterOpen = 0;
        ToolSideFiles::Tool* tool = p.toolSideFiles().byExtension(ext);
        QVERIFY(tool);
        QCOMPARE(tool->saveError, saveError);
        tool->write = [] { return QStringList{u"Man"_s, u"42"_s}; };
        tool->read = [&](const QStringList& lines) {
            got = lines;
            return true;
        };
        tool->afterOpen = [&] { ++afterOpen; };
        p.norm.kind = kind;
        QVERIFY(s.files->save(s.path(u"t.diet"_s)));
        QCOMPARE(fileLines(s.path(u"t"_s + ext)), (QStringList{u"Man"_s, u"42"_s}));
        QVERIFY(s.files->open(s.path(u"t.diet"_s)));
        QCOMPARE(got, (QStringList{u"Man"_s, u"42"_s}));
        // ".kropp" is read with the norm; the others after it.
        QCOMPARE(afterOpen, ext == u".kropp"_s ? 0 : 1);
    }

    // A tool file that its tool refuses: ".akt" is reported and the opening
    // goes on; ".pers" ends the opening before the rows are read.
    void refusedToolFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<bool>("rowsRead");
        QTest::addColumn<QString>("message");
        QTest::newRow("akt") << u"aktivnorm"_s << u".akt"_s << true << u"Kan ej öppna aktivitetslistan"_s;
        QTest::newRow("harris") << u"harrisnorm"_s << u".harris"_s << true << QString();
        QTest::newRow("pers") << u"personnorm"_s << u".pers"_s << false << u"Kan ej läsa filen "_s;
        QTest::newRow("ketogen") << u"ketogennorm"_s << u".ketogen"_s << false << u"Kan ej läsa filen "_s;
    }
    void refusedToolFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, ext);
        QFETCH(bool, rowsRead);
        QFETCH(QString, message);
        Session s;
        Program& p = *s.program;
        put(s.reg(), 0, 0, 1, u"1_1"_s, 100);
        p.norm.kind = kind;
        QVERIFY(s.files->save(s.path(u"t.diet"_s)));
        QVERIFY(TextFile::writeLines(s.path(u"t"_s + ext), {u"x"_s}));
        p.toolSideFiles().byExtension(ext)->read = [](const QStringList&) { return false; };
        s.dialogs.clear();
        s.files->open(s.path(u"t.diet"_s));
        QCOMPARE(s.reg().at(0, 0, 1).inUse(), rowsRead);
        if (message.isEmpty())
            QVERIFY(s.dialogs.messages.isEmpty());
        else
            QVERIFY(s.dialogs.messages.value(0).startsWith(message));
    }

    // The per-kg norm's file is read within the norm step: when its tool
    // refuses it, the norm's values stay unread.
    void refusedPerKgFileLeavesNormValues()
    {
        Session s;
        Program& p = *s.program;
        p.norm.kind = u"kgkroppsviktnorm"_s;
        p.norm.caption = u"Per kg"_s;
        p.norm.active.fill(7.0f);
        QVERIFY(s.files->save(s.path(u"k.diet"_s)));
        QVERIFY(TextFile::writeLines(s.path(u"k.kropp"_s), {u"x"_s}));
        p.norm.active.fill(100.0f);
        p.toolSideFiles().byExtension(u".kropp"_s)->read = [](const QStringList&) { return false; };
        QVERIFY(s.files->open(s.path(u"k.diet"_s)));
        QCOMPARE(p.norm.caption, u"Per kg"_s);
        QCOMPARE(p.norm.active[0], 100.0f);
        QVERIFY(s.dialogs.messages.isEmpty());
    }

    // A registration saved with an empty information text over a name that
    // has a ".txt" of another registration (or of the text the user just
    // emptied) does not take that text back when opened; nor does it take
    // day names that are not its own.
    void staleSideFilesDoNotReturn()
    {
        Session s;
        s.folder.write(u"b.txt"_s, "gammal text\r\n");
        s.folder.write(u"b.dnamn"_s, "Annas dag\r\n");
        QVERIFY(s.files->save(s.path(u"b.diet"_s)));
        QVERIFY(!QFile::exists(s.path(u"b.txt"_s)));
        QVERIFY(!QFile::exists(s.path(u"b.dnamn"_s)));
        QVERIFY(s.files->open(s.path(u"b.diet"_s)));
        QVERIFY(s.program->registrationFile().infoLines.isEmpty());
        QCOMPARE(s.program->registration().dayNames[0], u"Dag 1"_s);
    }

    // The dialogs: titles, filter, folder; the name gets ".diet"; a
    // cancelled dialog writes nothing; the recent list hears of each name.
    void saveAndOpenDialogs()
    {
        Session s;
        // The recent-file list.
        auto used = [&] { return s.program->userLists().recentFiles.names(); };
        s.folder.write(u"initdir.txt"_s, "reg\r\n");
        s.program->settings().initialFolder = u"reg"_s;
        put(s.reg(), 0, 0, 1, u"1_1"_s, 100);
        s.dialogs.fileNames.push_back(s.path(u"kalle.txt"_s));
        QVERIFY(s.files->save());
        QCOMPARE(s.dialogs.fileRequests.size(), 1);
        QCOMPARE(s.dialogs.fileRequests[0].title, u"Save registration"_s);
        QCOMPARE(s.dialogs.fileRequests[0].filter, u"velkora (*.diet)"_s);
        QCOMPARE(s.dialogs.fileRequests[0].folder, s.path(u"reg"_s));
        QCOMPARE(s.dialogs.fileRequests[0].fileName, QString()); // a new registration has no name yet
        QVERIFY(QFile::exists(s.path(u"kalle.diet"_s)));
        QCOMPARE(used(), QStringList{s.path(u"kalle.diet"_s)});
        QCOMPARE(s.program->registrationFile().windowTitle,
                 s.path(u"kalle.diet"_s) + u"   "_s + s.program->norm.caption);

        // Cancelled: nothing written, nothing used.
        QVERIFY(!s.files->save());
        QCOMPARE(used().size(), 1);

        s.dialogs.fileNames.push_back(s.path(u"kalle.diet"_s));
        QVERIFY(s.files->open());
        QCOMPARE(s.dialogs.fileRequests.last().title, u"Open registration"_s);
        QCOMPARE(used(), QStringList{s.path(u"kalle.diet"_s)}); // moved to the top, not listed twice
        QCOMPARE(s.reg().at(0, 0, 1).code.toString(), u"1_1"_s);

        // "Spara beräkning" on the opened registration proposes its own file.
        s.dialogs.fileNames.push_back(s.path(u"kalle.diet"_s));
        QVERIFY(s.files->save());
        QCOMPARE(s.dialogs.fileRequests.last().title, u"Save registration"_s);
        QCOMPARE(s.dialogs.fileRequests.last().fileName, s.path(u"kalle.diet"_s));
    }

    // Opening asks to save a changed registration: Cancel keeps it, No and
    // a cancelled dialog leave an empty registration, Yes saves first.
    void openAsksToSave()
    {
        Session s;
        put(s.reg(), 0, 0, 1, u"1_1"_s, 100);
        s.reg().modified = true;
        s.dialogs.answers = {Dialogs::Answer::Cancel};
        QVERIFY(!s.files->open());
        QCOMPARE(s.dialogs.questions, QStringList{u"Vill du spara denna beräkning innan en ny startas?"_s});
        QVERIFY(s.reg().at(0, 0, 1).inUse());
        QVERIFY(s.dialogs.fileRequests.isEmpty());

        s.dialogs.answers = {Dialogs::Answer::Yes};
        s.dialogs.fileNames = {s.path(u"sparad.diet"_s), QString()};
        QVERIFY(!s.files->open());
        QVERIFY(QFile::exists(s.path(u"sparad.diet"_s)));
        QVERIFY(!s.reg().at(0, 0, 1).inUse());
        QVERIFY(!s.reg().modified);

        put(s.reg(), 0, 0, 1, u"1_1"_s, 100);
        s.reg().modified = true;
        s.dialogs.answers = {Dialogs::Answer::No};
        s.dialogs.fileNames = {QString()};
        QVERIFY(!s.files->open());
        QVERIFY(!s.reg().at(0, 0, 1).inUse());
    }

    // Closing the program with Yes saves; a save that was not done keeps
    // the program open.
    void shutDownYesSaves()
    {
        Session s;
        put(s.reg(), 0, 0, 1, u"1_1"_s, 100);
        s.reg().modified = true;
        s.dialogs.answers = {Dialogs::Answer::Yes};
        s.dialogs.fileNames = {QString()};
        QVERIFY(!s.program->shutDown());
        s.dialogs.answers = {Dialogs::Answer::Yes};
        s.dialogs.fileNames = {s.path(u"slut.diet"_s)};
        QVERIFY(s.program->shutDown());
        QVERIFY(QFile::exists(s.path(u"slut.diet"_s)));
    }

#ifdef Q_OS_UNIX
    // A write that fails part-way (here: a file-size limit, which holds for
    // every user) shows the message and leaves the previous file whole; the
    // registration stays marked as changed.
    void failedSaveKeepsOldFile()
    {
        Session s;
        s.folder.write(u"v.diet"_s, "199\r\ngammal\r\n");
        for (int r = 1; r <= 199; ++r)
            put(s.reg(), 0, 0, r, u"1_1"_s, 100, u"glas"_s, 200, u"07:30"_s);
        s.reg().modified = true;
        const bool saved =
            FilesFixture::withFileSizeLimit(2048, [&] { return s.files->save(s.path(u"v.diet"_s)); });
        QVERIFY(!saved);
        QCOMPARE(s.dialogs.messages.size(), 1);
        QVERIFY(s.dialogs.messages[0].startsWith(u"Kan ej spara beräkningen\n"_s +
                                                 QDir::toNativeSeparators(s.path(u"v.diet"_s))));
        QCOMPARE(fileLines(s.path(u"v.diet"_s)), (QStringList{u"199"_s, u"gammal"_s}));
        QVERIFY(s.reg().modified);
        QVERIFY(s.program->registrationFile().windowTitle.isEmpty());
    }
#endif

    void replaceAll()
    {
        Session s;
        Registration& reg = s.reg();
        put(reg, 0, 0, 1, u"1_1"_s, 100, u"glas"_s, 200);
        put(reg, 3, 2, 5, u"1_1"_s, 50, u"glas"_s, 200);
        put(reg, 3, 2, 6, u"1_2"_s, 30, u"skiva"_s, 30);
        reg.edit(0, 0, 1).name.set(u"Mjölk"_s);

        // Nothing chosen in the food list.
        s.files->replaceAll(1, QString(), QString());
        QCOMPARE(s.dialogs.messages.size(), 1);
        QVERIFY(s.dialogs.messages[0].startsWith(u"Markera både vilken rad"_s));

        s.dialogs.clear();
        s.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::No};
        s.files->replaceAll(1, u"Smör"_s, u"Smör{1_3}5@tsk"_s);
        QCOMPARE(s.dialogs.questions.size(), 2);
        QCOMPARE(s.dialogs.questions[1], u"Want to change all \"Mjölk\"   to   \"Smör\""_s);
        QCOMPARE(reg.at(3, 2, 5).code.toString(), u"1_1"_s);

        s.dialogs.clear();
        s.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::Yes};
        s.files->replaceAll(1, u"Smör"_s, u"Smör{1_3}5@tsk"_s);
        QCOMPARE(reg.at(0, 0, 1).code.toString(), u"1_3"_s);
        QCOMPARE(reg.at(0, 0, 1).name.toString(), u"Smör"_s); // read afresh from the table
        QCOMPARE(reg.at(3, 2, 1).name.toString(), u"Smör"_s); // rows 5 and 6 closed up
        QCOMPARE(reg.at(3, 2, 2).code.toString(), u"1_2"_s);
        QVERIFY(reg.modified);
        QVERIFY(s.dialogs.fileRequests.isEmpty());
    }

    // Open A, "Byt alla", save: the scratch file never becomes the
    // registration's name or a recent entry, nothing of it is left beside
    // the user's files or in the temporary folder, and the save goes to A.
    void replaceAllLeavesNoScratchFile()
    {
        Session s;
        const QDir temp = QDir::temp();
        const QStringList scratchFilter{u"velkora-bytalla-*"_s};
        const QStringList tempBefore = temp.entryList(scratchFilter, QDir::Dirs | QDir::Files);
        put(s.reg(), 0, 0, 1, u"1_1"_s, 100, u"glas"_s, 200).name.set(u"Mjölk"_s);
        put(s.reg(), 2, 0, 1, u"1_1"_s, 50, u"glas"_s, 200);
        s.program->registrationFile().infoLines = {u"Kalles anteckningar"_s};
        s.reg().dayNames[0] = u"Måndag"_s;
        QVERIFY(s.files->save(s.path(u"A.diet"_s)));
        QVERIFY(s.files->open(s.path(u"A.diet"_s)));
        const RegistrationFileState opened = s.program->registrationFile();
        const QStringList recentBefore = s.program->userLists().recentFiles.names();

        s.dialogs.clear();
        s.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::Yes};
        s.files->replaceAll(1, u"Smör"_s, u"Smör{1_3}5@tsk"_s);
        QCOMPARE(s.dialogs.messages, QStringList());
        QCOMPARE(s.reg().at(2, 0, 1).name.toString(), u"Smör"_s);
        QCOMPARE(s.reg().dayNames[0], u"Måndag"_s);
        const RegistrationFileState& after = s.program->registrationFile();
        QCOMPARE(after.fileName, opened.fileName);
        QCOMPARE(after.windowTitle, opened.windowTitle);
        QCOMPARE(after.registrationTitle, opened.registrationTitle);
        QCOMPARE(after.infoLines, QStringList{u"Kalles anteckningar"_s});
        QCOMPARE(s.program->userLists().recentFiles.names(), recentBefore);
        QVERIFY(s.reg().modified);
        QCOMPARE(QDir(s.folder.path()).entryList({u"bytalla*"_s}, QDir::Files), QStringList());
        QCOMPARE(temp.entryList(scratchFilter, QDir::Dirs | QDir::Files), tempBefore);

        // The save goes to A, with the dialog proposing it.
        s.dialogs.fileNames = {s.path(u"A.diet"_s)};
        QVERIFY(s.files->save());
        QCOMPARE(s.dialogs.fileRequests.last().fileName, s.path(u"A.diet"_s));
        QVERIFY(fileLines(s.path(u"A.diet"_s)).contains(u"1_3"_s));
        QCOMPARE(QDir(s.folder.path()).entryList({u"bytalla*"_s}, QDir::Files), QStringList());
    }

    void deleteRegistrations()
    {
        Session s;
        for (const char* f : {"a.diet", "a.txt", "a.norm", "a.akt", "a.dnamn", "b.diet", "c.diet"})
            s.folder.write(QString::fromLatin1(f), "x\r\n");
        s.dialogs.fileNames = {s.path(u"a.diet"_s), s.path(u"b.diet"_s), QString()};
        s.files->deleteRegistrations();
        QCOMPARE(s.dialogs.fileRequests.size(), 3);
        QCOMPARE(s.dialogs.fileRequests[0].title, u"Välj beräkning som du vill radera."_s);
        for (const char* f : {"a.diet", "a.txt", "a.norm", "a.akt", "a.dnamn", "b.diet"})
            QVERIFY2(!QFile::exists(s.path(QString::fromLatin1(f))), f);
        QVERIFY(QFile::exists(s.path(u"c.diet"_s)));
        QCOMPARE(s.dialogs.messages,
                 (QStringList{QDir::toNativeSeparators(s.path(u"a.diet"_s)) + u" borttagen"_s,
                              QDir::toNativeSeparators(s.path(u"b.diet"_s)) + u" borttagen"_s}));
    }

    void dayNamesForm()
    {
        Session s;
        DayNamesForm form;
        s.reg().dayNames[6] = u"Söndag"_s;
        form.fill(s.reg());
        QCOMPARE(form.cell(0, 0), u"Dag nr"_s);
        QCOMPARE(form.cell(1, 0), u"Nytt namn"_s);
        QCOMPARE(form.cell(0, 21), u"Dag 21"_s);
        QCOMPARE(form.cell(1, 7), u"Söndag"_s);
        for (int n = 1; n <= 21; ++n)
            form.setCell(1, n, QString());
        form.setCell(1, 3, u"Tre"_s);
        form.setCell(1, 5, u"Fem"_s);
        QVERIFY(!s.program->dayNamesConfirmed);
        form.confirm(s.reg(), s.program->dayNamesConfirmed, s.dialogs, s.program->language());
        QVERIFY(s.program->dayNamesConfirmed);
        QCOMPARE(s.dialogs.messages, QStringList{u"Nya dagsnamn klara"_s});
        const auto& names = s.reg().dayNames;
        QCOMPARE(names[0], u"Dag 1"_s);
        QCOMPARE(names[2], u"Tre"_s);
        QCOMPARE(names[3], u"Dag 4"_s);
        QCOMPARE(names[4], u"Fem"_s);
        QCOMPARE(names[20], u"Dag 21"_s);
    }

    // A text row typed with a leading "*" would end the meal when read
    // back; it is kept as a row.
    void textRowStartingWithStar()
    {
        Session s;
        put(s.reg(), 0, 0, 1, u"*Obs: allergi"_s, 0);
        put(s.reg(), 0, 0, 2, u"1_1"_s, 100);
        QVERIFY(s.files->save(s.path(u"s.diet"_s)));
        QVERIFY(s.files->open(s.path(u"s.diet"_s)));
        QVERIFY(s.reg().at(0, 0, 1).isTextRow());
        QCOMPARE(s.reg().at(0, 0, 2).code.toString(), u"1_1"_s);
        QVERIFY(!s.reg().at(0, 1, 1).inUse());
    }
};

QTEST_GUILESS_MAIN(TestRegistrationFiles)
#include "tst_registration_files.moc"
