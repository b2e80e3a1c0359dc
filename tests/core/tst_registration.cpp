#include "ScriptedDialogs.h"
#include "program/Program.h"
#include "registration/MealEditor.h"
#include "registration/MealGridText.h"
#include "registration/TimeSlot.h"
#include "registration/UnitWeightList.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

MealRow namedRow(const QString& name, float grams = 100, float unitWeight = 0)
{
    MealRow r;
    r.code.set(name);
    r.name.set(name);
    r.grams = grams;
    r.unitWeight = unitWeight;
    return r;
}

// Fills rows first..last of the current meal with rows named R<n>.
void fill(Registration& reg, int first, int last)
{
    for (int r = first; r <= last; ++r)
        reg.editCurrent(r) = namedRow(u"R%1"_s.arg(r));
}

QString nameAt(const Registration& reg, int row)
{
    return reg.current(row).name.toString();
}

} // namespace

// Editing the meals the way the meal grid and its buttons do, with the
// row limits a full meal brings.
class TestRegistration : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void timeSlot_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("slot");
        QTest::newRow("point") << u"8.30"_s << 34;
        QTest::newRow("colon") << u"8:30"_s << 34;
        QTest::newRow("comma") << u"8,30"_s << 34;
        QTest::newRow("one digit of minutes is tens") << u"8.5"_s << 35;
        QTest::newRow("8.05") << u"8.05"_s << 32;
        QTest::newRow("quarter past twelve") << u"12:15"_s << 49;
        QTest::newRow("last slot") << u"23.59"_s << 95;
        QTest::newRow("hours above 23 count as 0") << u"24.00"_s << 0;
        QTest::newRow("minutes of 60 or more add nothing") << u"8.75"_s << 32;
        QTest::newRow("leading blanks") << u"  7"_s << 28;
        QTest::newRow("empty") << QString() << 96;
        QTest::newRow("not a number") << u"frukost"_s << 96;
        QTest::newRow("negative hours are no time") << u"-1.00"_s << 96;
        QTest::newRow("negative minutes are no time") << u"-0.30"_s << 96;
    }
    void timeSlot()
    {
        QFETCH(QString, text);
        QFETCH(int, slot);
        QCOMPARE(TimeSlot(text), slot);
    }

    void newRowIsEmpty()
    {
        const MealRow r;
        QVERIFY(!r.inUse());
        QCOMPARE(r.code.toString(), u"0"_s);
        QCOMPARE(r.timeSlot, NoTimeSlot);
        // Texts are cut to their field lengths.
        MealRow t;
        t.name.set(QString(100, u'x'));
        t.timeText.set(u"12.345"_s);
        QCOMPARE(t.name.size(), 80);
        QCOMPARE(t.timeText.toString(), u"12.34"_s);
    }

    void deleteRow_data()
    {
        QTest::addColumn<int>("rowsInUse");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("probe");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3 rows, delete 2: row 3 moves up") << 3 << 2 << 2 << u"R3"_s;
        QTest::newRow("3 rows, delete 2: row 3 empty") << 3 << 2 << 3 << QString();
        QTest::newRow("full meal, delete 199") << 199 << 199 << 199 << QString();
        QTest::newRow("full meal, delete 199 keeps 198") << 199 << 199 << 198 << u"R198"_s;
        QTest::newRow("full meal, delete 5: row 5 holds 6") << 199 << 5 << 5 << u"R6"_s;
        QTest::newRow("full meal, delete 5: row 198 holds 199") << 199 << 5 << 198 << u"R199"_s;
        QTest::newRow("full meal, delete 5: row 199 empty") << 199 << 5 << 199 << QString();
    }
    void deleteRow()
    {
        QFETCH(int, rowsInUse);
        QFETCH(int, deleted);
        QFETCH(int, probe);
        QFETCH(QString, expected);
        ScriptedDialogs dialogs;
        Program program(m_dir.path(), dialogs);
        Registration& reg = program.registration();
        fill(reg, 1, rowsInUse);
        reg.currentRow = deleted;
        program.mealEditor().deleteCurrentRow();
        QCOMPARE(nameAt(reg, probe), expected);
        QCOMPARE(reg.current(probe).inUse(), !expected.isEmpty());
        QVERIFY(reg.modified);
        // The rows before the deletion are the undo copy.
        program.mealEditor().undo();
        QCOMPARE(reg.rowsInUse(0, 0), rowsInUse);
    }

    void insertNeverPushesOutRow199()
    {
        Registration reg;
        fill(reg, 1, 5);
        QVERIFY(reg.insertRoom(3));
        QVERIFY(!reg.current(3).inUse());
        QCOMPARE(nameAt(reg, 4), u"R3"_s);
        QCOMPARE(nameAt(reg, 6), u"R5"_s);
        fill(reg, 1, 199);
        QVERIFY(!reg.insertRoom(3));
        QCOMPARE(nameAt(reg, 3), u"R3"_s);
        QCOMPARE(nameAt(reg, 199), u"R199"_s);
    }

    void pasteMealFillsOnlyFreeRows()
    {
        ScriptedDialogs dialogs;
        Program program(m_dir.path(), dialogs);
        Registration& reg = program.registration();
        fill(reg, 1, 4);
        program.mealEditor().copyMeal();
        QCOMPARE(dialogs.messages.last(), u"Måltiden är nu lagrad och kan klistras in i en annan måltid."_s);
        reg.currentMeal = 1;
        fill(reg, 1, 197);
        reg.editCurrent(50) = MealRow(); // a free row inside the meal
        program.mealEditor().pasteMeal();
        QCOMPARE(nameAt(reg, 50), u"R1"_s);
        QCOMPARE(nameAt(reg, 198), u"R2"_s);
        QCOMPARE(nameAt(reg, 199), u"R3"_s);
        QCOMPARE(nameAt(reg, 197), u"R197"_s);
        QVERIFY(dialogs.messages.last().contains(u"1 rader klistrades inte in"_s));

        // A full meal takes nothing and loses nothing.
        dialogs.clear();
        program.mealEditor().pasteMeal();
        QCOMPARE(dialogs.messages, QStringList{MealEditor::mealFullMessage()});
        QCOMPARE(nameAt(reg, 199), u"R3"_s);
    }

    void pasteMealWithEmptyClipboard()
    {
        ScriptedDialogs dialogs;
        Program program(m_dir.path(), dialogs);
        program.mealEditor().pasteMeal();
        QCOMPARE(dialogs.messages, QStringList{u"Ingen måltid finns att kopiera"_s});
        program.mealEditor().pasteDay();
        QCOMPARE(dialogs.messages.last(), u"Ingen dag finns att klistra in"_s);
        QVERIFY(!program.registration().modified);
    }

    void undoTwiceAfterPaste()
    {
        ScriptedDialogs dialogs;
        Program program(m_dir.path(), dialogs);
        Registration& reg = program.registration();
        fill(reg, 1, 2);
        program.mealEditor().copyMeal();
        reg.currentMeal = 2;
        reg.editCurrent(1) = namedRow(u"Egen"_s);
        program.mealEditor().pasteMeal();
        QCOMPARE(reg.rowsInUse(0, 2), 3);
        program.mealEditor().undo();
        QCOMPARE(reg.rowsInUse(0, 2), 1);
        QCOMPARE(nameAt(reg, 1), u"Egen"_s);
        QCOMPARE(program.totals().mealSum[0][2][0], 0.0f);
        program.mealEditor().undo();
        QCOMPARE(reg.rowsInUse(0, 2), 3);
        QCOMPARE(nameAt(reg, 3), u"R2"_s);
    }

    void pasteDayAsks()
    {
        ScriptedDialogs dialogs;
        Program program(m_dir.path(), dialogs);
        Registration& reg = program.registration();
        reg.currentMeal = 4;
        fill(reg, 1, 3);
        program.mealEditor().copyDay();
        QCOMPARE(dialogs.messages.last(), u"Dagen är nu lagrad och kan klistras in i en annan dag."_s);
        reg.currentDay = 6;
        dialogs.answers = {Dialogs::Answer::No};
        program.mealEditor().pasteDay();
        QCOMPARE(dialogs.questions.last(), u"Hela dag 7 kommer nu att ersättas, är det ok?"_s);
        QCOMPARE(reg.rowsInUse(6, 4), 0);
        dialogs.answers = {Dialogs::Answer::Yes};
        program.mealEditor().pasteDay();
        QCOMPARE(reg.rowsInUse(6, 4), 3);
        QVERIFY(reg.modified);
    }

    void commitCells()
    {
        ScriptedDialogs dialogs;
        Program program(m_dir.path(), dialogs);
        Registration& reg = program.registration();
        MealEditor& ed = program.mealEditor();
        reg.editCurrent(1) = namedRow(u"Bröd"_s, 40, 120);
        reg.editCurrent(2) = namedRow(u"Smör"_s, 10, 0);
        ed.commitCell(1, MealGridText::Count, u"2"_s, MealEditor::CommitKey::Enter);
        QCOMPARE(reg.current(1).grams, 240.0f);
        QVERIFY(reg.modified);
        QCOMPARE(reg.currentColumn, int(MealGridText::Time));
        ed.commitCell(2, MealGridText::Count, u"2"_s, MealEditor::CommitKey::Arrow);
        QCOMPARE(reg.current(2).grams, 0.0f);
        ed.commitCell(2, MealGridText::Grams, u"12,5"_s, MealEditor::CommitKey::Enter);
        QCOMPARE(reg.current(2).grams, 12.5f);
        ed.commitCell(2, MealGridText::Grams, u"12 g"_s, MealEditor::CommitKey::Arrow);
        QCOMPARE(reg.current(2).grams, 0.0f);
        ed.commitCell(2, MealGridText::Grams, u"7"_s, MealEditor::CommitKey::Arrow);
        // Enter in the grams column took the undo copy (before 12.5 g: 0 g);
        // the arrows took none, or "Ångra" would bring back 12.5 g.
        ed.undo();
        QCOMPARE(reg.current(2).grams, 0.0f);
        ed.undo();
        QCOMPARE(reg.current(2).grams, 7.0f);
        QVERIFY(dialogs.messages.isEmpty());
        // Passing through a count cell without typing keeps the grams: the
        // count shown (0.3) is rounded and would give 36 g.
        reg.editCurrent(3) = namedRow(u"Ost"_s, 40, 120);
        ed.commitCell(3, MealGridText::Count, MealGridText::cell(reg.current(3), MealGridText::Count),
                      MealEditor::CommitKey::Arrow, false);
        QCOMPARE(reg.current(3).grams, 40.0f);
        ed.commitCell(1, MealGridText::Name, u"x"_s, MealEditor::CommitKey::Enter);
        ed.commitCell(1, MealGridText::Unit, u"x"_s, MealEditor::CommitKey::Arrow);
        QCOMPARE(dialogs.messages, QStringList(2, u"Du kan inte ändra i denna kolumn"_s));
        QCOMPARE(nameAt(reg, 1), u"Bröd"_s);
    }

    void timeGoesToLaterRows()
    {
        ScriptedDialogs dialogs;
        Program program(m_dir.path(), dialogs);
        Registration& reg = program.registration();
        fill(reg, 1, 5);
        reg.setTimeFrom(1, u"7.00"_s);
        program.mealEditor().commitCell(2, MealGridText::Time, u"12:15"_s, MealEditor::CommitKey::Enter);
        QCOMPARE(reg.current(1).timeText.toString(), u"7.00"_s);
        for (int r : {2, 5, 199}) {
            QCOMPARE(reg.current(r).timeText.toString(), u"12:15"_s);
            QCOMPARE(reg.current(r).timeSlot, 49);
        }
        QCOMPARE(MealGridText::cell(reg.current(5), MealGridText::Time), u"12:15"_s);
        program.mealEditor().commitCell(3, MealGridText::Time, u"-8.00"_s, MealEditor::CommitKey::Enter);
        QCOMPARE(reg.current(3).timeText.toString(), u"-8.00"_s);
        QCOMPARE(reg.current(3).timeSlot, NoTimeSlot);
    }

    void plusAndMinus()
    {
        ScriptedDialogs dialogs;
        Program program(m_dir.path(), dialogs);
        Registration& reg = program.registration();
        reg.editCurrent(1) = namedRow(u"Smör"_s, 5, 0);
        reg.editCurrent(2) = namedRow(u"Bröd"_s, 10, 120);
        reg.currentRow = 1;
        program.mealEditor().plus();
        QCOMPARE(reg.current(1).grams, 15.0f);
        reg.currentRow = 2;
        program.mealEditor().plus();
        QCOMPARE(reg.current(2).grams, 22.0f);
        program.mealEditor().minus();
        QCOMPARE(reg.current(2).grams, 10.0f);
        QVERIFY(dialogs.questions.isEmpty());
        // Step 12 against 10 g: asks, and No keeps the row.
        dialogs.answers = {Dialogs::Answer::No};
        program.mealEditor().minus();
        QCOMPARE(dialogs.questions, QStringList{u"Vill du ta bort denna rad?"_s});
        QCOMPARE(nameAt(reg, 2), u"Bröd"_s);
        dialogs.answers = {Dialogs::Answer::Yes};
        program.mealEditor().minus();
        QVERIFY(!reg.current(2).inUse());
        QCOMPARE(reg.rowsInUse(0, 0), 1);
    }

    void textRows()
    {
        ScriptedDialogs dialogs;
        Program program(m_dir.path(), dialogs);
        Registration& reg = program.registration();
        fill(reg, 1, 2);
        QVERIFY(program.addTextRow(u"Kaffe: svart"_s));
        QCOMPARE(reg.current(3).code.toString(), u"Kaffe: svart"_s);
        QVERIFY(reg.current(3).isTextRow());
        QCOMPARE(reg.current(3).grams, 0.0f);
        fill(reg, 1, 199);
        QVERIFY(!program.addTextRow(u"Te:"_s));
        QCOMPARE(dialogs.messages, QStringList{MealEditor::mealFullMessage()});
        QCOMPARE(nameAt(reg, 199), u"R199"_s);
    }

    void unitWeightList()
    {
        MealRow r = namedRow(u"Mjöl"_s);
        r.units[0].name.set(u"dl"_s);
        r.units[0].weight = 60;
        r.units[1].name.set(u"tsk"_s);
        r.units[1].weight = 3;
        r.units[2].name.set(u"port"_s);
        r.units[2].weight = 120;
        r.waste = 12;
        r.extraText.set(u"siktat"_s);
        // One line per unit: the flour's own teaspoon, no second one derived
        // from its dl, and no dl or tablespoon derived again from the teaspoon.
        const QStringList expected = {
            u"Mjöl"_s,       u" 60 g/dl"_s,     u"9.1 g/msk"_s, u"  3 g/tsk"_s,
            u"120 g/port"_s, u" 12 % avfall"_s, u"siktat"_s,    u"Vikt avser ätlig del"_s};
        QCOMPARE(UnitWeightList::lines(r, false), expected);
        QCOMPARE(UnitWeightList::lines(r, true).at(2), u"9.1 g/spsk"_s);

        ScriptedDialogs dialogs;
        Program program(m_dir.path(), dialogs);
        Registration& reg = program.registration();
        reg.editCurrent(1) = r;
        reg.currentRow = 1;
        QVERIFY(!program.mealEditor().chooseUnit(u"Mjöl"_s));
        QVERIFY(!program.mealEditor().chooseUnit(u" 12 % avfall"_s));
        QVERIFY(!program.mealEditor().chooseUnit(u"Vikt avser ätlig del"_s));
        QVERIFY(!program.mealEditor().chooseUnit(u"siktat"_s));
        QCOMPARE(reg.current(1).grams, 100.0f);
        QVERIFY(program.mealEditor().chooseUnit(u" 60 g/dl"_s));
        QCOMPARE(reg.current(1).unit.toString(), u"dl"_s);
        QCOMPARE(reg.current(1).unitWeight, 60.0f);
        QCOMPARE(reg.current(1).grams, 60.0f);
        QCOMPARE(reg.currentColumn, int(MealGridText::Count));
    }

    void gridTexts_data()
    {
        QTest::addColumn<float>("grams");
        QTest::addColumn<float>("unitWeight");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("gramsText");
        QTest::newRow("one portion") << 120.0f << 120.0f << u"1.0"_s << u"120"_s;
        QTest::newRow("small amount") << 9.5f << 0.0f << u"-"_s << u"9.5"_s;
        QTest::newRow("just above 9.9") << 9.96f << 4.98f << u"2.0"_s << u"10"_s;
        QTest::newRow("nothing") << 0.0f << 120.0f << u"-"_s << u"-"_s;
    }
    void gridTexts()
    {
        QFETCH(float, grams);
        QFETCH(float, unitWeight);
        QFETCH(QString, count);
        QFETCH(QString, gramsText);
        QLocale::setDefault(QLocale::c());
        const MealRow r = namedRow(u"x"_s, grams, unitWeight);
        QCOMPARE(MealGridText::cell(r, MealGridText::Count), count);
        QCOMPARE(MealGridText::cell(r, MealGridText::Grams), gramsText);
        QCOMPARE(MealGridText::cell(MealRow(), MealGridText::Name), QString());
    }

    void newCalculationAsksWhileModified()
    {
        ScriptedDialogs dialogs;
        Program program(m_dir.path(), dialogs);
        Registration& reg = program.registration();
        fill(reg, 1, 3);
        reg.modified = true;
        reg.currentDay = 4;
        dialogs.answers = {Dialogs::Answer::Cancel};
        QVERIFY(!program.newCalculation());
        QCOMPARE(reg.rowsInUse(0, 0), 3);
        QCOMPARE(reg.currentDay, 4);
        QVERIFY(reg.modified);
        reg.currentDay = 0;
        // Yes with nothing that can save: the registration is kept.
        dialogs.answers = {Dialogs::Answer::Yes};
        QVERIFY(!program.newCalculation());
        QCOMPARE(reg.rowsInUse(0, 0), 3);
        dialogs.answers = {Dialogs::Answer::No};
        QVERIFY(program.newCalculation());
        QCOMPARE(dialogs.questions.last(), u"Vill du spara denna beräkning innan en ny startas?"_s);
        QCOMPARE(reg.rowsInUse(0, 0), 0);
        QVERIFY(!reg.modified);
        QCOMPARE(reg.dayNames[20], u"Dag 21"_s);
        // Unmodified: no question.
        dialogs.clear();
        QVERIFY(program.newCalculation());
        QVERIFY(dialogs.questions.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRegistration)
#include "tst_registration.moc"
