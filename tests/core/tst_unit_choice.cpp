#include "ScriptedDialogs.h"
#include "program/Program.h"
#include "registration/MealEditor.h"
#include "registration/MealGridText.h"
#include "registration/UnitWeightList.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Choosing a line of a meal row's unit list: the row then holds exactly one
// of that unit, weighed as the food's unit weights say.
class TestUnitChoice : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    static MealRow rowWith(const QString& unit, float weight)
    {
        MealRow r;
        r.code.set(u"1_1"_s);
        r.name.set(u"Mat"_s);
        r.unit.set(u"100g"_s);
        r.unitWeight = 100;
        r.grams = 250;
        r.units[0].name.set(unit);
        r.units[0].weight = weight;
        r.units[1].name.set(u"port"_s);
        r.units[1].weight = 120;
        r.waste = 12;
        return r;
    }

private slots:
    void chooseEachKindOfLine_data()
    {
        QTest::addColumn<QString>("unit"); // the food's unit 1
        QTest::addColumn<float>("weight"); // its weight
        QTest::addColumn<bool>("danish");
        QTest::addColumn<QString>("line");   // the line clicked
        QTest::addColumn<QString>("chosen"); // the row's unit afterwards
        QTest::addColumn<double>("grams");   // by hand
        // The unit itself.
        QTest::newRow("portion") << u"dl"_s << 60.0f << false << u"120 g/port"_s << u"port"_s << 120.0;
        QTest::newRow("dl") << u"dl"_s << 60.0f << false << u" 60 g/dl"_s << u"dl"_s << 60.0;
        // Derived from a dl: 60 / 6.6 = 9.0909 per tablespoon, 60 / 20 = 3 per teaspoon.
        QTest::newRow("dl -> msk") << u"dl"_s << 60.0f << false << u"9.1 g/msk"_s << u"msk"_s << 60.0 / 6.6;
        QTest::newRow("dl -> tsk") << u"dl"_s << 60.0f << false << u"  3 g/tsk"_s << u"tsk"_s << 3.0;
        QTest::newRow("dl -> spsk in Danish")
            << u"dl"_s << 60.0f << true << u"9.1 g/spsk"_s << u"spsk"_s << 60.0 / 6.6;
        // From a tablespoon: 15 x 6.6 = 99 per dl, 15 / 3 = 5 per teaspoon.
        QTest::newRow("msk -> dl") << u"msk"_s << 15.0f << false << u" 99 g/dl"_s << u"dl"_s << 99.0;
        QTest::newRow("msk -> tsk") << u"msk"_s << 15.0f << false << u"  5 g/tsk"_s << u"tsk"_s << 5.0;
        QTest::newRow("ssk -> dl") << u"ssk"_s << 14.0f << false << u" 92 g/dl"_s << u"dl"_s << 14.0 * 6.6;
        QTest::newRow("spsk -> tsk") << u"spsk"_s << 14.0f << true << u"4.7 g/tsk"_s << u"tsk"_s << 14.0 / 3;
        // From a teaspoon of 4.5 g: 90 per dl, 13.5 per tablespoon.
        QTest::newRow("tsk itself") << u"tsk"_s << 4.5f << false << u"4.5 g/tsk"_s << u"tsk"_s << 4.5;
        QTest::newRow("tsk -> dl") << u"tsk"_s << 4.5f << false << u" 90 g/dl"_s << u"dl"_s << 90.0;
        QTest::newRow("tsk -> msk") << u"tsk"_s << 4.5f << false << u" 14 g/msk"_s << u"msk"_s << 13.5;
        QTest::newRow("tsk -> spsk in Danish")
            << u"tsk"_s << 4.5f << true << u" 14 g/spsk"_s << u"spsk"_s << 13.5;
        // A raisin weighs 0.4 g, not 0.
        QTest::newRow("small piece") << u"st"_s << 0.4f << false << u"0.4 g/st"_s << u"st"_s << 0.4;
    }
    void chooseEachKindOfLine()
    {
        QFETCH(QString, unit);
        QFETCH(float, weight);
        QFETCH(bool, danish);
        QFETCH(QString, line);
        QFETCH(double, grams);
        ScriptedDialogs dialogs;
        Program program(m_dir.path(), dialogs);
        if (danish)
            program.settings().countryCode = u'D';
        Registration& reg = program.registration();
        reg.editCurrent(3) = rowWith(unit, weight);
        reg.currentRow = 3;
        QVERIFY2(program.mealEditor().unitWeightLines(3).contains(line),
                 qPrintable(program.mealEditor().unitWeightLines(3).join(u'|')));
        QVERIFY(program.mealEditor().chooseUnit(line));
        const MealRow& r = reg.current(3);
        QTEST(r.unit.toString(), "chosen");
        QCOMPARE(r.unitWeight, float(grams));
        QCOMPARE(r.grams, float(grams));
        QCOMPARE(r.count(), 1.0);
        QVERIFY(reg.modified);
        QCOMPARE(reg.currentColumn, int(MealGridText::Count));
    }

    // A unit the food has a weight of its own for is listed once, with that
    // weight: no second line derived from the dl. The list's line chosen, not
    // its text, decides the weight.
    void oneLinePerUnit_data()
    {
        QTest::addColumn<QStringList>("units"); // the food's units, "name=weight"
        QTest::addColumn<bool>("danish");
        QTest::addColumn<QStringList>("lines"); // the unit lines shown
        QTest::addColumn<int>("line");          // the line chosen (1 = the first unit line)
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<double>("grams");
        // Corn oil: 90 g per dl would give 13.64 g per tablespoon; the table says 13.5.
        QTest::newRow("oil: own msk after the dl")
            << QStringList{u"dl=90"_s, u"msk=13.5"_s} << false
            << QStringList{u" 90 g/dl"_s, u"4.5 g/tsk"_s, u" 14 g/msk"_s} << 3 << u"msk"_s << 13.5;
        QTest::newRow("oil: every unit its own")
            << QStringList{u"msk=13.5"_s, u"port=25"_s, u"dl=90"_s, u"tsk=4.5"_s} << false
            << QStringList{u" 14 g/msk"_s, u" 25 g/port"_s, u" 90 g/dl"_s, u"4.5 g/tsk"_s} << 1 << u"msk"_s
            << 13.5;
        QTest::newRow("Danish: own msk, no derived spsk")
            << QStringList{u"dl=90"_s, u"msk=13.5"_s} << true
            << QStringList{u" 90 g/dl"_s, u"4.5 g/tsk"_s, u" 14 g/msk"_s} << 3 << u"msk"_s << 13.5;
        QTest::newRow("tsk derived once, from the dl")
            << QStringList{u"dl=60"_s, u"msk=9"_s} << false
            << QStringList{u" 60 g/dl"_s, u"  3 g/tsk"_s, u"  9 g/msk"_s} << 2 << u"tsk"_s << 3.0;
        QTest::newRow("a unit stored twice")
            << QStringList{u"st=20"_s, u"port=120"_s, u"st=15"_s} << false
            << QStringList{u" 20 g/st"_s, u"120 g/port"_s} << 1 << u"st"_s << 20.0;
    }
    void oneLinePerUnit()
    {
        QFETCH(QStringList, units);
        QFETCH(bool, danish);
        QFETCH(QStringList, lines);
        QFETCH(int, line);
        ScriptedDialogs dialogs;
        Program program(m_dir.path(), dialogs);
        if (danish)
            program.settings().countryCode = u'D';
        Registration& reg = program.registration();
        MealRow row;
        row.code.set(u"1_1"_s);
        row.name.set(u"Olja"_s);
        row.unit.set(u"100g"_s);
        row.unitWeight = 100;
        row.grams = 100;
        for (qsizetype u = 0; u < units.size(); ++u) {
            row.units[std::size_t(u)].name.set(units[u].section(u'=', 0, 0));
            row.units[std::size_t(u)].weight = units[u].section(u'=', 1).toFloat();
        }
        reg.editCurrent(2) = row;
        reg.currentRow = 2;
        lines.prepend(u"Olja"_s);
        lines.append(u"Vikt avser ätlig del"_s);
        QCOMPARE(program.mealEditor().unitWeightLines(2), lines);
        QVERIFY(program.mealEditor().chooseUnitLine(line));
        QTEST(reg.current(2).unit.toString(), "chosen");
        QTEST(double(reg.current(2).unitWeight), "grams");
        QCOMPARE(reg.current(2).count(), 1.0);
        // The name line and a line past the end choose nothing.
        QVERIFY(!program.mealEditor().chooseUnitLine(0));
        QVERIFY(!program.mealEditor().chooseUnitLine(int(lines.size())));
    }

    void linesThatChooseNothing_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("food name") << u"Mat"_s;
        QTest::newRow("waste") << u" 12 % avfall"_s;
        QTest::newRow("edible part") << u"Vikt avser ätlig del"_s;
        QTest::newRow("extra text") << u"skalad"_s;
    }
    void linesThatChooseNothing()
    {
        QFETCH(QString, line);
        ScriptedDialogs dialogs;
        Program program(m_dir.path(), dialogs);
        Registration& reg = program.registration();
        MealRow r = rowWith(u"dl"_s, 60);
        r.extraText.set(u"skalad"_s);
        reg.editCurrent(1) = r;
        reg.currentRow = 1;
        reg.modified = false;
        QVERIFY(program.mealEditor().unitWeightLines(1).contains(line));
        QVERIFY(!program.mealEditor().chooseUnit(line));
        QCOMPARE(reg.current(1).grams, 250.0f);
        QCOMPARE(reg.current(1).unit.toString(), u"100g"_s);
        QVERIFY(!reg.modified);
    }
};

QTEST_GUILESS_MAIN(TestUnitChoice)
#include "tst_unit_choice.moc"
