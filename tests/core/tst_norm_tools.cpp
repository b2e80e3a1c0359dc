#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/FoodRecord.h"
#include "diabetes/Ketogenic.h"
#include "files/RegistrationFiles.h"
#include "norms/NormTools.h"
#include "program/Program.h"
#include "tables/TableStore.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using Sex = AgeGroups::Sex;

namespace
{

// A started program on the shipped template (its norm rows) with the tools.
struct Setup {
    TestFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;
    NormTools* tools = nullptr;

    Setup()
    {
        program = std::make_unique<Program>(folder.path(), dialogs);
        program->startUp();
        tools = &program->normTools();
        dialogs.clear();
    }
    float rowValue(int nr, int index) const
    {
        const auto r = program->tables().findByCode(NormEditions::tableName(program->normEdition()),
                                                    QString::number(nr));
        return r ? std::max(0.0f, r->nutrients[std::size_t(index)]) : -2.0f;
    }
};

bool sameNorm(const Norm& a, const Norm& b)
{
    return a.kind == b.kind && a.caption == b.caption && a.active == b.active &&
           a.baseValues == b.baseValues && a.baseNumber == b.baseNumber;
}

} // namespace

class TestNormTools : public QObject
{
    Q_OBJECT

private slots:
    // Personal norm: energy from BMR per kg, BMI, age, work and leisure.
    void personalEnergy_data()
    {
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("height");
        QTest::addColumn<bool>("sick");
        QTest::addColumn<int>("work");
        QTest::addColumn<int>("leisure");
        QTest::addColumn<int>("sickLevel");
        QTest::addColumn<QString>("energy");
        QTest::addColumn<QString>("bmi");
        // 140 x 60 / 4.184 = 2007.6; BMI 22.0 and age 40 give no factor; -150 for sitting work.
        QTest::newRow("woman 40") << 0 << u"40"_s << u"60"_s << u"165"_s << false << 0 << 1 << 1
                                  << u"1858 kcal / 7772 kJ"_s << u"BMI 22.0"_s;
        QTest::newRow("woman 25: x 1.1") << 0 << u"25"_s << u"60"_s << u"165"_s << false << 0 << 1 << 1
                                         << u"2058 kcal / 8612 kJ"_s << u"BMI 22.0"_s;
        // 2676.9 x 1.1 + 500 + 300.
        QTest::newRow("man 30 heavy work") << 1 << u"30"_s << u"80"_s << u"180"_s << false << 3 << 3 << 1
                                           << u"3745 kcal / 15667 kJ"_s << u"BMI 24.7"_s;
        // BMI 18.5 is below 20 for a man: x 1.1, and +200 for regular activity.
        QTest::newRow("thin man") << 1 << u"40"_s << u"60"_s << u"180"_s << false << 1 << 2 << 1
                                  << u"2408 kcal / 10077 kJ"_s << u"BMI 18.5"_s;
        QTest::newRow("height 100") << 0 << u"40"_s << u"60"_s << u"100"_s << false << 0 << 1 << 1
                                    << u"- - - -  kcal /  kJ"_s << u"BMI - - -"_s;
        QTest::newRow("child of 11") << 0 << u"11"_s << u"40"_s << u"150"_s << false << 1 << 1 << 1
                                     << u"- - - -  kcal /  kJ"_s << u"BMI 17.8"_s;
        // Ill: 70 x 120 / 4.184 whatever the age, height, work and leisure.
        QTest::newRow("sick bedridden") << 0 << u"5"_s << u"70"_s << u"50"_s << true << 3 << 3 << 0
                                        << u"2008 kcal / 8400 kJ"_s << u"BMI - - -"_s;
        QTest::newRow("text weight") << 0 << u"40"_s << u"sextio"_s << u"165"_s << false << 0 << 1 << 1
                                     << u"- - - -  kcal /  kJ"_s << u"BMI - - -"_s;
    }
    void personalEnergy()
    {
        Setup s;
        PersonalNorm& p = s.tools->personal;
        QFETCH(int, sex);
        p.inputs().sex = sex == 1 ? Sex::Male : Sex::Female;
        QFETCH(QString, age);
        QFETCH(QString, weight);
        QFETCH(QString, height);
        QFETCH(bool, sick);
        QFETCH(int, work);
        QFETCH(int, leisure);
        QFETCH(int, sickLevel);
        p.inputs().age = age;
        p.inputs().weight = weight;
        p.inputs().height = height;
        p.inputs().sick = sick;
        p.inputs().work = work;
        p.inputs().leisure = leisure;
        p.inputs().sickLevel = sickLevel;
        const PersonalNorm::Display d = p.compute();
        QTEST(d.energyText, "energy");
        QTEST(d.bmiText, "bmi");
    }

    void personalBmiScale()
    {
        Setup s;
        PersonalNorm& p = s.tools->personal;
        p.inputs().weight = u"60"_s;
        p.inputs().height = u"165"_s;
        QCOMPARE(p.compute().bmiPosition, 341); // (22.04 - 18.5) x 297 / 16.5 + 277
        p.inputs().weight = u"150"_s;
        QCOMPARE(p.compute().bmiPosition, PersonalNorm::ScaleRight);
        p.inputs().weight = u"40"_s;
        QCOMPARE(p.compute().bmiPosition, PersonalNorm::ScaleLeft);
    }

    void personalTakeOver()
    {
        Setup s;
        PersonalNorm& p = s.tools->personal;
        p.inputs().age = u"40"_s;
        p.inputs().weight = u"60"_s;
        p.inputs().height = u"165"_s;
        p.inputs().leisure = 1;
        const float amino = s.program->norm.active[Nutrient::FirstAminoAcid];
        QVERIFY(p.takeOver());
        const Norm& n = s.program->norm;
        QCOMPARE(n.kind, u"personnorm"_s);
        QCOMPARE(n.caption, u"Kvinna 40 år, 60 kg.  1858 kcal/dag"_s);
        QCOMPARE(n.baseNumber, 14); // women 31-60
        QCOMPARE(qRound(n.active[Nutrient::EnergyKcal] * 10), 18576);
        QCOMPARE(qRound(n.active[Nutrient::EnergyKj]), 7772);
        // 15 % of 7772.4 kJ at 17 kJ/g, 30 % at 37 kJ/g, 55 % at 17 kJ/g.
        QCOMPARE(qRound(n.active[Nutrient::Protein] * 10), 686);
        QCOMPARE(qRound(n.active[Nutrient::Fat] * 10), 630);
        QCOMPARE(qRound(n.active[Nutrient::Carbohydrate] * 10), 2515);
        QCOMPARE(qRound(n.active[Nutrient::Saturated] * 10), 210); // 10 % at 37 kJ/g
        QCOMPARE(n.active[Nutrient::AscorbicAcid], s.rowValue(14, Nutrient::AscorbicAcid));
        QCOMPARE(n.active[Nutrient::FirstAminoAcid], amino); // beyond selenium: kept
        QVERIFY(s.program->registration().modified);
        QVERIFY(s.dialogs.messages.isEmpty());
    }

    // Bad person data: the Part's message, or a clear one, and the norm stays.
    void personalRefused_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("message");
        const QString refused = u"Personuppgifter ej godkända."_s;
        QTest::newRow("age 10") << u"10"_s << u"60"_s << u"165"_s << refused;
        QTest::newRow("weight 19") << u"40"_s << u"19"_s << u"165"_s << refused;
        QTest::newRow("height 99") << u"40"_s << u"60"_s << u"99"_s << refused;
        QTest::newRow("weight text") << u"40"_s << u"abc"_s << u"165"_s << refused;
        QTest::newRow("negative weight") << u"40"_s << u"-60"_s << u"165"_s << refused;
        QTest::newRow("height 100: no energy") << u"40"_s << u"60"_s << u"100"_s << refused;
        QTest::newRow("age 115") << u"115"_s << u"60"_s << u"165"_s
                                 << u"Åldern 115 år ingår inte i någon åldersgrupp i normtabellen. "
                                    u"Kontrollera åldern; normen ändras inte."_s;
        QTest::newRow("age 200") << u"200"_s << u"60"_s << u"165"_s
                                 << u"Åldern 200 år är inte rimlig. Skriv en ålder mellan 0 och 120 år."_s;
        QTest::newRow("age 40.5") << u"40.5"_s << u"60"_s << u"165"_s << u"Skriv ålder som ett heltal."_s;
    }
    void personalRefused()
    {
        Setup s;
        QFETCH(QString, age);
        QFETCH(QString, weight);
        QFETCH(QString, height);
        PersonalNorm& p = s.tools->personal;
        p.inputs().age = age;
        p.inputs().weight = weight;
        p.inputs().height = height;
        const Norm before = s.program->norm;
        QVERIFY(!p.takeOver());
        QCOMPARE(s.dialogs.messages.size(), 1);
        QTEST(s.dialogs.messages.first(), "message");
        QVERIFY(sameNorm(s.program->norm, before));
    }

    // Own energy norm: 2180 kcal split 15/30/55 %.
    void ownNorm()
    {
        Setup s;
        OwnEnergyNorm& o = s.tools->own;
        QVERIFY(o.compute());
        QCOMPARE(o.inputs().sumText, u"100%"_s);
        QCOMPARE(o.inputs().gridRow.size(), 87);
        QCOMPARE(o.inputs().gridRow[Nutrient::EnergyKcal], u"2180"_s);
        QCOMPARE(o.inputs().gridRow[Nutrient::EnergyKj], u"9121"_s);      // 2180 x 4.184
        QCOMPARE(o.inputs().gridRow[Nutrient::Protein], u"80.5"_s);       // 9121.12 x 15 / 1700
        QCOMPARE(o.inputs().gridRow[Nutrient::Fat], u"74.0"_s);           // x 30 / 3700
        QCOMPARE(o.inputs().gridRow[Nutrient::Carbohydrate], u"295.1"_s); // x 55 / 1700
        QVERIFY(o.inputs().gridRow[86].isEmpty());
        o.inputs().cells[OwnEnergyNorm::ProteinPercent] = u"20"_s;
        QVERIFY(o.compute());
        QCOMPARE(o.inputs().sumText, u"105%"_s); // still accepted
        o.inputs().cells[OwnEnergyNorm::ProteinPercent] = u"15"_s;
        QVERIFY(o.compute());
        // The user's own adjustment of a cell counts.
        o.inputs().gridRow[Nutrient::AscorbicAcid] = u"123"_s;
        QVERIFY(o.accept());
        const Norm& n = s.program->norm;
        QCOMPARE(n.kind, u"egennorm"_s);
        QCOMPARE(n.caption, u"Norm: Kvinna  50 år 2180 kcal/dag"_s);
        QCOMPARE(n.active[Nutrient::AscorbicAcid], 123.0f);
        QCOMPARE(n.active[Nutrient::EnergyKcal], 2180.0f);
        QCOMPARE(s.program->instSettings().idealText(3), u"12.5"_s); // 30 x 0.4167
        QCOMPARE(s.program->instSettings().appliedIdeal()[0], 15.0);
    }

    void ownNormAge_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QStringList>("computeMessages");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("acceptMessage");
        const QString gap1 =
            u"Åldern 1 år ingår inte i någon åldersgrupp i normtabellen. Kontrollera åldern; normen ändras inte."_s;
        QTest::newRow("child 4: row 24") << u"4"_s << QStringList() << true << QString();
        QTest::newRow("age 1")
            << u"1"_s
            << QStringList{u"Vitamin och mineralberäkning stämmer endast för åldrar 2 år och uppåt"_s}
            << false << gap1;
        QTest::newRow("age text") << u"femtio"_s << QStringList{u"Skriv ålder som ett heltal."_s} << false
                                  << u"Skriv ålder som ett heltal."_s;
        QTest::newRow("age 50.5") << u"50.5"_s << QStringList{u"Skriv ålder som ett heltal."_s} << false
                                  << u"Skriv ålder som ett heltal."_s;
    }
    void ownNormAge()
    {
        Setup s;
        QFETCH(QString, age);
        OwnEnergyNorm& o = s.tools->own;
        o.inputs().cells[OwnEnergyNorm::Age] = age;
        o.compute();
        QTEST(s.dialogs.messages, "computeMessages");
        s.dialogs.clear();
        const Norm before = s.program->norm;
        QFETCH(bool, accepted);
        QCOMPARE(o.accept(), accepted);
        if (accepted) {
            QCOMPARE(s.program->norm.active[Nutrient::AscorbicAcid], s.rowValue(24, Nutrient::AscorbicAcid));
        } else {
            QTEST(s.dialogs.messages.value(0), "acceptMessage");
            QVERIFY(sameNorm(s.program->norm, before));
        }
    }

    void ownNormZeroEnergyRefused()
    {
        Setup s;
        s.tools->own.inputs().cells[OwnEnergyNorm::Kcal] = u"0"_s;
        s.tools->own.compute();
        const Norm before = s.program->norm;
        QVERIFY(!s.tools->own.accept());
        QCOMPARE(s.dialogs.messages,
                 QStringList{u"Skriv energiintaget per dag (kcal) som ett tal större än 0."_s});
        QVERIFY(sameNorm(s.program->norm, before));
    }

    void ownNormSavedAsRow()
    {
        Setup s;
        OwnEnergyNorm& o = s.tools->own;
        QVERIFY(o.compute());
        s.dialogs.inputs.push_back(std::nullopt); // cancelled: nothing
        QVERIFY(!o.saveAsNormRow());
        s.dialogs.inputs.push_back(u"Min norm"_s);
        QVERIFY(o.saveAsNormRow());
        QCOMPARE(
            s.dialogs.messages,
            QStringList{
                u"\"Min norm\"  är upplagd. Gå in under Normer/Standardnormer där finns den i slutet."_s});
        // The shipped table of the edition in force ends with row 25; the other edition is not touched.
        const auto row = s.program->tables().findByCode(u"normer2023"_s, u"26"_s);
        QVERIFY(!s.program->tables().findByCode(u"normer"_s, u"26"_s));
        QVERIFY(row);
        QCOMPARE(row->name, u"Min norm"_s);
        QCOMPARE(row->nutrients[Nutrient::EnergyKcal], 2180.0f);
        QCOMPARE(row->nutrients[Nutrient::Protein], 80.5f);
    }

    // Harris-Benedict.
    void harris_data()
    {
        QTest::addColumn<int>("sex");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<bool>("kj");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("bmi");
        // BMR 655.1 + 9.6 x 60 + 1.8 x 165 - 4.7 x 40 = 1340.1.
        QTest::newRow("woman kcal") << 0 << QStringList{u"40"_s, u"60"_s, u"165"_s, u"1.3"_s} << false
                                    << u"1742"_s << u"BMI 22.0"_s;
        QTest::newRow("woman kJ") << 0 << QStringList{u"40"_s, u"60"_s, u"165"_s, u"1,3"_s} << true
                                  << u"7289"_s << u"BMI 22.0"_s;
        // 66.5 + 13.7 x 80 + 5 x 180 - 6.8 x 40 = 1790.5.
        QTest::newRow("man") << 1 << QStringList{u"40"_s, u"80"_s, u"180"_s, u"1.5"_s} << false << u"2686"_s
                             << u"BMI 24.7"_s;
        QTest::newRow("factor 0.9") << 0 << QStringList{u"40"_s, u"60"_s, u"165"_s, u"0.9"_s} << false
                                    << u"- - -"_s << u"BMI 22.0"_s;
        QTest::newRow("factor 0.91") << 0 << QStringList{u"40"_s, u"60"_s, u"165"_s, u"0.91"_s} << false
                                     << u"1219"_s << u"BMI 22.0"_s;
        QTest::newRow("no factor") << 0 << QStringList{u"40"_s, u"60"_s, u"165"_s, QString()} << false
                                   << u"- - -"_s << u"BMI 22.0"_s;
        QTest::newRow("height 100") << 0 << QStringList{u"40"_s, u"60"_s, u"100"_s, u"1.3"_s} << false
                                    << u"- - -"_s << u"- - -"_s;
        QTest::newRow("age 9") << 0 << QStringList{u"9"_s, u"60"_s, u"165"_s, u"1.3"_s} << false << u"- - -"_s
                               << u"BMI 22.0"_s;
        QTest::newRow("age with decimals") << 0 << QStringList{u"40.5"_s, u"60"_s, u"165"_s, u"1.3"_s}
                                           << false << u"1739"_s << u"BMI 22.0"_s;
    }
    void harris()
    {
        Setup s;
        HarrisBenedict& h = s.tools->harris;
        QFETCH(int, sex);
        QFETCH(QStringList, cells);
        QFETCH(bool, kj);
        h.inputs().sex = sex == 1 ? Sex::Male : Sex::Female;
        h.inputs().unit = kj ? HarrisBenedict::Unit::Kj : HarrisBenedict::Unit::Kcal;
        for (int i = 0; i < 4; ++i)
            h.inputs().cells[std::size_t(i)] = cells[i];
        h.compute();
        QTEST(h.inputs().resultText, "result");
        QTEST(h.inputs().bmiText, "bmi");
    }

    void harrisAccepted()
    {
        Setup s;
        HarrisBenedict& h = s.tools->harris;
        h.inputs().cells = {u"40"_s, u"60"_s, u"165"_s, u"1.3"_s};
        const int baseNumber = s.program->norm.baseNumber;
        QVERIFY(h.accept());
        const Norm& n = s.program->norm;
        QCOMPARE(n.kind, u"harrisnorm"_s);
        QCOMPARE(n.caption, u"Norm: Harris Benedict, Kvinna  40 år 1742 kcal per dag"_s);
        QCOMPARE(n.active[Nutrient::EnergyKcal], 1742.0f);
        QCOMPARE(n.active[Nutrient::EnergyKj], float(1742 * 4.184));
        QCOMPARE(qRound(n.active[Nutrient::Protein] * 10), 643); // 15 % of 7288.9 kJ / 17
        QCOMPARE(n.active[Nutrient::AscorbicAcid], s.rowValue(14, Nutrient::AscorbicAcid));
        QCOMPARE(n.active[Nutrient::Saturated], s.rowValue(14, Nutrient::Saturated)); // as in the row
        QCOMPARE(n.baseNumber, baseNumber);
        // Switching the unit afterwards changes the display, not the norm.
        h.inputs().unit = HarrisBenedict::Unit::Kj;
        h.compute();
        QCOMPARE(h.inputs().resultText, u"7289"_s);
        QCOMPARE(n.active[Nutrient::EnergyKcal], 1742.0f);
        // In kJ the value is the kJ.
        QVERIFY(h.accept());
        QCOMPARE(n.active[Nutrient::EnergyKj], 7289.0f);
        QCOMPARE(n.caption, u"Norm: Harris Benedict, Kvinna  40 år 7289 kJ per dag"_s);
    }

    void harrisRefused_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("message");
        QTest::newRow("age 40.5") << QStringList{u"40.5"_s, u"60"_s, u"165"_s, u"1.3"_s}
                                  << u"Skriv ålder som ett heltal."_s;
        QTest::newRow("no factor") << QStringList{u"40"_s, u"60"_s, u"165"_s, QString()}
                                   << u"Uppgifterna ej korrekt ifyllda."_s;
        QTest::newRow("weight 0") << QStringList{u"40"_s, u"0"_s, u"165"_s, u"1.3"_s}
                                  << u"Uppgifterna ej korrekt ifyllda."_s;
        QTest::newRow("age 115")
            << QStringList{u"115"_s, u"60"_s, u"165"_s, u"1.3"_s}
            << u"Åldern 115 år ingår inte i någon åldersgrupp i normtabellen. Kontrollera "
               u"åldern; normen ändras inte."_s;
        QTest::newRow("age 200") << QStringList{u"200"_s, u"60"_s, u"165"_s, u"1.3"_s}
                                 << u"Åldern 200 år är inte rimlig. Skriv en ålder mellan 0 och 120 år."_s;
    }
    void harrisRefused()
    {
        Setup s;
        QFETCH(QStringList, cells);
        for (int i = 0; i < 4; ++i)
            s.tools->harris.inputs().cells[std::size_t(i)] = cells[i];
        const Norm before = s.program->norm;
        QVERIFY(!s.tools->harris.accept());
        QCOMPARE(s.dialogs.messages.size(), 1);
        QTEST(s.dialogs.messages.first(), "message");
        QVERIFY(sameNorm(s.program->norm, before));
    }

    // Activities: resting rate by sex, age and weight.
    void restingRate_data()
    {
        QTest::addColumn<int>("sex");
        QTest::addColumn<int>("age");
        QTest::addColumn<double>("weight");
        QTest::addColumn<double>("rate");
        QTest::newRow("woman 15, 55 kg") << 0 << 15 << 55.0 << 1417.0; // 12.2 x 55 + 746
        QTest::newRow("man 19, 70 kg") << 1 << 19 << 70.0 << 1750.0;   // 15.3 x 70 + 679
        QTest::newRow("man 18, 70 kg") << 1 << 18 << 70.0 << 1876.0;   // 17.5 x 70 + 651
        QTest::newRow("girl 2, 12 kg") << 0 << 2 << 12.0 << 681.0;     // 61.0 x 12 - 51
        QTest::newRow("boy 10, 30 kg") << 1 << 10 << 30.0 << 1176.0;   // 22.7 x 30 + 495
        QTest::newRow("woman 45, 70 kg") << 0 << 45 << 70.0 << 1438.0; // 8.7 x 70 + 829
        QTest::newRow("man 61, 80 kg") << 1 << 61 << 80.0 << 1567.0;   // 13.5 x 80 + 487
    }
    void restingRate()
    {
        QFETCH(int, sex);
        QFETCH(int, age);
        QFETCH(double, weight);
        const auto r = Activities::restingRateFor(sex == 1 ? Sex::Male : Sex::Female, age, weight);
        QVERIFY(r);
        QTEST(*r, "rate");
        QVERIFY(!Activities::restingRateFor(Sex::Male, 111, weight));
        QVERIFY(!Activities::restingRateFor(Sex::Male, -1, weight));
    }

    void activityDay()
    {
        Setup s;
        Activities& a = s.tools->activities;
        a.table.read(QString()); // no table: the line is the picker's text
        a.inputs().rows[1] = {u"Promenad (4)"_s, QString(), u"60"_s, QString(), u"4"_s};
        a.recompute();
        // 3 x 1417 / 1440 = 2.95 kcal per minute, 177 kcal in an hour.
        QCOMPARE(a.inputs().rows[1].perMinute, u"2.95"_s);
        QCOMPARE(a.inputs().rows[1].total, u"177"_s);
        QCOMPARE(a.display().bmrText, u"1417"_s);
        QCOMPARE(a.display().extraText, u"177"_s);
        QCOMPARE(a.display().minutesLeftText, u"1380"_s);
        QCOMPARE(a.expenditure(), 1594.0);
        const Norm& n = s.program->norm;
        QCOMPARE(n.kind, u"aktivnorm"_s);
        QCOMPARE(n.caption, u"Kvinna 15 år, 55 kg.  1594 kcal/dag"_s);
        QCOMPARE(n.baseNumber, 12); // girls 14-17
        QCOMPARE(n.active[Nutrient::EnergyKcal], 1594.0f);
        QCOMPARE(n.active[Nutrient::AscorbicAcid], s.rowValue(12, Nutrient::AscorbicAcid));
        // In kJ the same rows show energies x 4.184.
        a.inputs().unitKj = true;
        a.recompute();
        QCOMPARE(a.display().bmrText, u"5929"_s);
        QCOMPARE(a.kjRow(1).perMinute, u"12"_s);
        QCOMPARE(a.kjRow(1).total, u"741"_s);
        QCOMPARE(a.kjRow(1).minutes, u"60"_s);
        QCOMPARE(n.active[Nutrient::EnergyKcal], 1594.0f); // the norm is in kcal whatever the unit
    }

    void activityRows()
    {
        Setup s;
        Activities& a = s.tools->activities;
        a.inputs().rows[1] = {u"Vila (1)"_s, QString(), u"60"_s, QString(), u"1"_s};
        a.inputs().rows[2] = {u"Sömn (0.95)"_s, QString(), u"480"_s, QString(), u"0.95"_s};
        a.inputs().rows[3] = {u"Löpning (10)"_s, QString(), u"3"_s, QString(), u"10"_s};
        a.inputs().rows[4] = {u"Arbete (2)"_s, QString(), u"1000"_s, QString(), u"2"_s};
        a.recompute();
        QCOMPARE(a.inputs().rows[1].total, u"0"_s);       // factor 1 adds nothing
        QCOMPARE(a.inputs().rows[2].total, u"-24"_s);     // -0.05 x 1417 / 1440 = -0.05 per minute
        QCOMPARE(a.display().minutesLeftText, u"-103"_s); // more than a day: still accepted
        a.addMinutes(3, -5);
        QCOMPARE(a.inputs().rows[3].minutes, u"0"_s);
        a.addMinutes(3, 15);
        QCOMPARE(a.inputs().rows[3].minutes, u"15"_s);
        a.addMinutes(0, 15); // the title row
        a.addMinutes(9, 15); // an empty row
        QVERIFY(a.inputs().rows[9].minutes.isEmpty());
        a.removeRow(2);
        QCOMPARE(a.inputs().rows[2].text, u"Löpning (10)"_s);
        QCOMPARE(a.inputs().rows[3].text, u"Arbete (2)"_s);
        QVERIFY(a.inputs().rows[4].isEmpty());
    }

    void activityAdding()
    {
        Setup s;
        Activities& a = s.tools->activities;
        QVERIFY(!a.table.activities().empty()); // the shipped "aktiv.txt"
        const QString line = a.table.pickerLines(ActivityTable::AllGroups).first();
        QVERIFY(!a.addActivity(QString()));
        for (int i = 1; i <= Activities::Rows; ++i)
            QVERIFY(a.addActivity(line));
        QCOMPARE(a.inputs().rows[Activities::Rows].minutes, u"30"_s);
        QCOMPARE(a.inputs().currentRow, Activities::Rows);
        // The 40th does not fit: a message, and nothing is written past the grid.
        QVERIFY(!a.addActivity(line));
        QCOMPARE(s.dialogs.messages, QStringList{u"Alla 39 rader är upptagna. Ta bort en rad först."_s});
    }

    // An age or weight that gives no norm: a note in the window, the norm stays.
    void activityNoNorm_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("problem");
        QTest::newRow("age 5")
            << u"5"_s << u"20"_s
            << u"Åldern 5 år ingår inte i någon åldersgrupp i normtabellen. Kontrollera åldern; "
               u"normen ändras inte."_s;
        QTest::newRow("age 115")
            << u"115"_s << u"70"_s
            << u"Åldern 115 år ingår inte i någon åldersgrupp i normtabellen. Kontrollera "
               u"åldern; normen ändras inte."_s;
        QTest::newRow("age 200") << u"200"_s << u"70"_s
                                 << u"Åldern 200 år är inte rimlig. Skriv en ålder mellan 0 och 120 år."_s;
        QTest::newRow("weight 0") << u"40"_s << u"0"_s
                                  << u"Skriv vikten i kg som ett tal större än 0; normen ändras inte."_s;
        QTest::newRow("weight text") << u"40"_s << u"tung"_s
                                     << u"Skriv vikten i kg som ett tal större än 0; normen ändras inte."_s;
        QTest::newRow("age text") << u"gammal"_s << u"70"_s
                                  << u"Skriv åldern i hela år; normen ändras inte."_s;
    }
    void activityNoNorm()
    {
        Setup s;
        QFETCH(QString, age);
        QFETCH(QString, weight);
        const Norm before = s.program->norm;
        Activities& a = s.tools->activities;
        a.inputs().age = age;
        a.inputs().weight = weight;
        a.recompute();
        QTEST(a.display().problem, "problem");
        QVERIFY(sameNorm(s.program->norm, before));
        QVERIFY(s.dialogs.messages.isEmpty());
    }

    // "Spara aktivitetslista" and "Hämta aktivitetslista".
    void activityListFiles()
    {
        Setup s;
        Activities& a = s.tools->activities;
        a.inputs().rows[1] = {u"Dans (5)"_s, QString(), u"20"_s, QString(), u"5"_s};
        s.dialogs.fileNames = {s.folder.filePath(u"kalle.txt"_s)};
        QVERIFY(a.saveList());
        QCOMPARE(s.dialogs.fileRequests.first().title, u"Spara aktivitetslista"_s);
        QVERIFY(QFile::exists(s.folder.filePath(u"kalle.akt"_s))); // the extension is always ".akt"
        a.clearRows();
        a.inputs().age = u"70"_s;
        s.dialogs.fileNames = {s.folder.filePath(u"kalle.akt"_s)};
        QVERIFY(a.loadList());
        QCOMPARE(a.inputs().rows[1].text, u"Dans (5)"_s);
        QCOMPARE(a.inputs().age, u"15"_s);
        QCOMPARE(s.program->norm.kind, u"aktivnorm"_s);
        // A file that is no list, and a folder that cannot be written.
        s.folder.write(u"fel.akt"_s, "15\r\n");
        s.dialogs.fileNames = {s.folder.filePath(u"fel.akt"_s), s.folder.filePath(u"saknas/x.akt"_s)};
        QVERIFY(!a.loadList());
        QVERIFY(!a.saveList());
        QCOMPARE(s.dialogs.messages,
                 (QStringList{u"Kan ej öppna aktivitetslistan"_s, u"Kan ej spara aktiviteterna."_s}));
        QCOMPARE(a.inputs().rows[1].text, u"Dans (5)"_s); // a refused file changes nothing
    }

    void activityTable()
    {
        TestFolder folder(false);
        folder.write(u"aktiv.txt"_s, "0;Sport;Fotboll;7;\r\n"
                                     "0;vardag;St\xe5 still;1,3;\r\n"
                                     "0;Vardag;Ab;2;\r\n" // a name of two characters: left out
                                     "0;Sport;Badminton;5.5;\r\n"
                                     "0;Vardag\r\n"); // no name
        ActivityTable t;
        QVERIFY(t.read(folder.filePath(u"aktiv.txt"_s)));
        QCOMPARE(int(t.activities().size()), 3);
        QCOMPARE(t.groups(), (QStringList{u" Alla grupper"_s, u"Sport"_s, u"vardag"_s}));
        QCOMPARE(t.pickerLines(ActivityTable::AllGroups),
                 (QStringList{u"Badminton (5.5)"_s, u"Fotboll (7)"_s, u"Stå still (1,3)"_s}));
        QCOMPARE(t.pickerLines(u"VARDAG"_s), QStringList{u"Stå still (1,3)"_s});
        QCOMPARE(t.factorOfPickerLine(u"Fotboll (7)"_s), u"7"_s);

        // The editor writes every activity with a name longer than two characters.
        std::vector<ActivityTable::Activity> edited = t.activities();
        edited.push_back({u"Xy"_s, u"3"_s, u"Sport"_s});
        edited.push_back({u"Simning"_s, u"6"_s, u"Vatten"_s});
        QVERIFY(ActivityTable::write(folder.filePath(u"aktiv.txt"_s), edited));
        QFile f(folder.filePath(u"aktiv.txt"_s));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(),
                 QByteArray("0;Sport;Fotboll;7;\r\n0;vardag;St\xe5 still;1,3;\r\n0;Sport;Badminton;5.5;\r\n"
                            "0;Vatten;Simning;6;\r\n"));

        // At most 799 activities are read.
        QByteArray many;
        for (int i = 0; i < 900; ++i)
            many += "0;G;Aktivitet " + QByteArray::number(i) + ";2;\r\n";
        folder.write(u"aktiv.txt"_s, many);
        QVERIFY(t.read(folder.filePath(u"aktiv.txt"_s)));
        QCOMPARE(int(t.activities().size()), ActivityTable::MaxActivities);
    }

    // Norms per kg body weight.
    void perKgNorm()
    {
        Setup s;
        TableStore& store = s.program->tables();
        if (!store.hasTable(PerKgNorm::Table))
            QVERIFY(store.createFoodTable(PerKgNorm::Table));
        QSqlQuery q(store.database());
        QVERIFY(q.exec(
            u"INSERT INTO normkroppsvikt (\"Nr\", \"Norm\", \"Protein _g_\", \"Fett _g_\", "
            u"\"Kolhydrater _g_\", \"Tiamin _mg_\", \"Askorbinsyra _mg_\") VALUES (90, 'Testnorm', 1, 1, 4, "
            u"0.00001, 2)"_s));
        QVERIFY(PerKgNorm::computePerKgEnergy(store));
        const auto row = store.findByCode(PerKgNorm::Table, u"90"_s);
        QVERIFY(row);
        QCOMPARE(row->nutrients[Nutrient::EnergyKj], 122.0f);  // 17 + 37 + 68
        QCOMPARE(row->nutrients[Nutrient::EnergyKcal], 29.0f); // 122 x 0.239 = 29.2

        PerKgNorm& k = s.tools->perKg;
        QCOMPARE(k.activateCaption(), u"Aktivera vald norm."_s);
        k.inputs().weight = u"20"_s;
        k.inputs().age = u"5"_s; // children 2-5: row 24
        k.choose(90);
        QVERIFY(k.inputs().problem.isEmpty());
        QCOMPARE(k.activateCaption(), u"Aktivera norm: Testnorm"_s);
        QCOMPARE(k.inputs().gridRow[Nutrient::EnergyKj], u"2440"_s);
        QCOMPARE(k.inputs().gridRow[Nutrient::Protein], u"20.0"_s);
        QCOMPARE(k.inputs().gridRow[Nutrient::AscorbicAcid], u"40"_s);
        // 0.00001 per kg counts as missing: the standard norm's value stays.
        const float thiamin = s.rowValue(24, Nutrient::Thiamin);
        QCOMPARE(k.inputs().gridRow[Nutrient::Thiamin], QString::number(thiamin, 'f', 2));
        QCOMPARE(k.inputs().gridRow[Nutrient::Calcium],
                 QString::number(s.rowValue(24, Nutrient::Calcium), 'f', 0));

        QVERIFY(k.activate());
        const Norm& n = s.program->norm;
        QCOMPARE(n.kind, u"kgkroppsviktnorm"_s);
        QCOMPARE(n.caption, u"Norm per kg kroppsvikt: Testnorm   580 kcal/dag"_s);
        QCOMPARE(n.active[Nutrient::EnergyKj], 2440.0f);
        QCOMPARE(n.active, n.baseValues);
        QCOMPARE(s.dialogs.messages, QStringList{u"Normen Testnorm vald"_s});
    }

    void perKgAge_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("problem");
        QTest::newRow("age 75")
            << u"75"_s << u"70"_s
            << u"Åldern 75 år ingår inte i någon åldersgrupp i normtabellen. Kontrollera åldern; "
               u"normen ändras inte."_s;
        QTest::newRow("age 1")
            << u"1"_s << u"9"_s
            << u"Åldern 1 år ingår inte i någon åldersgrupp i normtabellen. Kontrollera åldern; "
               u"normen ändras inte."_s;
        QTest::newRow("age text") << u"x"_s << u"70"_s << u"Skriv ålder som ett heltal."_s;
        QTest::newRow("weight text") << u"40"_s << u"x"_s << u"Skriv vikten som ett heltal."_s;
        QTest::newRow("weight -3") << u"40"_s << u"-3"_s << u"Skriv vikten i kg som ett tal större än 0."_s;
    }
    void perKgAge()
    {
        Setup s;
        // Written for the age groups of NNR 2012 (75 falls in none; a girl of 10 takes row 11).
        QVERIFY(s.program->setNormEdition(NormEdition::Nnr2012));
        QFETCH(QString, age);
        QFETCH(QString, weight);
        PerKgNorm& k = s.tools->perKg;
        k.inputs().age = age;
        k.inputs().weight = weight;
        k.choose(1);
        QTEST(k.inputs().problem, "problem");
        const Norm before = s.program->norm;
        QVERIFY(!k.activate());
        QTEST(s.dialogs.messages.value(0), "problem");
        QVERIFY(sameNorm(s.program->norm, before));
    }

    // Ketogenic diet.
    void ketogenic_data()
    {
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("proteinPerKg");
        QTest::addColumn<QStringList>("perDay");
        QTest::addColumn<QStringList>("perMeal");
        QTest::addColumn<bool>("negative");
        // K = 1500, P = 30, 1500 / 40 = 37.5 units, C = 7.5, F = 150.
        QTest::newRow("ratio 4") << u"4"_s << u"1,5"_s
                                 << QStringList{u"1500.00"_s, u"150.00"_s, u"30.00"_s, u"7.50"_s}
                                 << QStringList{u"375.00"_s, u"37.50"_s, u"7.50"_s, u"1.88"_s} << false;
        // 1500 / 31 = 48.39 units.
        QTest::newRow("ratio 3") << u"3"_s << u"1.5"_s
                                 << QStringList{u"1500.00"_s, u"145.16"_s, u"30.00"_s, u"18.39"_s}
                                 << QStringList{u"375.00"_s, u"36.29"_s, u"7.50"_s, u"4.60"_s} << false;
        // 100 g protein is more than the 37.5 units allow.
        QTest::newRow("too much protein")
            << u"4"_s << u"5"_s << QStringList{u"1500.00"_s, u"150.00"_s, u"100.00"_s, u"-62.50"_s}
            << QStringList{u"375.00"_s, u"37.50"_s, u"25.00"_s, u"-15.63"_s} << true;
    }
    void ketogenic()
    {
        Setup s;
        // Written for the age groups of NNR 2012 (75 falls in none; a girl of 10 takes row 11).
        QVERIFY(s.program->setNormEdition(NormEdition::Nnr2012));
        Ketogenic& k = s.tools->ketogenic;
        QFETCH(QString, ratio);
        QFETCH(QString, proteinPerKg);
        k.inputs().cells = {u"10"_s, u"20"_s, u"75"_s, proteinPerKg, ratio, u"4"_s};
        QVERIFY(k.compute());
        QTEST(QStringList(k.inputs().perDay.begin(), k.inputs().perDay.end()), "perDay");
        QTEST(QStringList(k.inputs().perMeal.begin(), k.inputs().perMeal.end()), "perMeal");
        QTEST(k.carbohydrateNegative(), "negative");
        QCOMPARE(k.inputs().gridRow[Nutrient::EnergyKcal], u"1500"_s);
        QCOMPARE(k.inputs().gridRow[Nutrient::EnergyKj], u"6276"_s);
        QCOMPARE(k.inputs().gridRow[Nutrient::AscorbicAcid],
                 QString::number(s.rowValue(11, Nutrient::AscorbicAcid), 'f', 0));
        QVERIFY(k.apply());
        const Norm& n = s.program->norm;
        QCOMPARE(n.kind, u"ketogennorm"_s);
        QCOMPARE(n.caption, u"Ketogen norm: 4 måltider/dag, Kvinna  10 år, 1500.00 kcal/dag"_s);
        QCOMPARE(n.active[Nutrient::Carbohydrate],
                 k.inputs().gridRow[Nutrient::Carbohydrate].toFloat()); // even when negative
    }

    void ketogenicMealShares_data()
    {
        QTest::addColumn<QString>("meals");
        QTest::addColumn<QStringList>("shares");
        QTest::addColumn<bool>("warned");
        QTest::newRow("4") << u"4"_s << QStringList{u"25"_s, u"25"_s, u"25"_s, u"25"_s, u"0"_s} << false;
        QTest::newRow("3") << u"3"_s << QStringList{u"33"_s, u"33"_s, u"33"_s, u"0"_s, u"0"_s} << false;
        QTest::newRow("5") << u"5"_s << QStringList{u"20"_s, u"20"_s, u"20"_s, u"20"_s, u"20"_s} << false;
        QTest::newRow("0 counts as 1")
            << u"0"_s << QStringList{u"100"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s} << false;
        QTest::newRow("empty counts as 1")
            << QString() << QStringList{u"100"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s} << false;
        QTest::newRow("6") << u"6"_s << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s} << true;
        QTest::newRow("2.5") << u"2,5"_s << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s} << true;
    }
    void ketogenicMealShares()
    {
        Setup s;
        InstSettings& settings = s.program->instSettings();
        for (int m = 5; m < 9; ++m)
            settings.setMealShareText(m, u"7"_s);
        Ketogenic& k = s.tools->ketogenic;
        QFETCH(QString, meals);
        k.inputs().cells = {u"10"_s, u"20"_s, u"75"_s, u"1.5"_s, u"4"_s, meals};
        QVERIFY(k.compute());
        QVERIFY(k.apply());
        QStringList shares;
        for (int m = 0; m < 5; ++m)
            shares.append(settings.mealShareText(m));
        QTEST(shares, "shares");
        QCOMPARE(settings.mealShareText(8), u"7"_s); // snacks 3-6 as they were
        QFETCH(bool, warned);
        QCOMPARE(s.dialogs.messages.size(), warned ? 1 : 0);
    }

    void ketogenicAge()
    {
        Setup s;
        // Written for the age groups of NNR 2012 (75 falls in none; a girl of 10 takes row 11).
        QVERIFY(s.program->setNormEdition(NormEdition::Nnr2012));
        Ketogenic& k = s.tools->ketogenic;
        QVERIFY(!k.compute()); // the age cell starts empty
        QCOMPARE(s.dialogs.messages, QStringList{u"Skriv ålder som ett heltal."_s});
        s.dialogs.clear();
        k.inputs().cells = {u"200"_s, u"20"_s, u"75"_s, u"1.5"_s, u"4"_s, u"4"_s};
        QVERIFY(k.compute());
        const Norm before = s.program->norm;
        QVERIFY(!k.apply());
        QCOMPARE(s.dialogs.messages.size(), 1);
        QVERIFY(sameNorm(s.program->norm, before));
        // No weight, no energy per kg or no ratio: no norm.
        for (const auto& [cell, text] :
             {std::pair{Ketogenic::Weight, u"0"_s}, std::pair{Ketogenic::KcalPerKg, u"x"_s},
              std::pair{Ketogenic::Ratio, u"-1"_s}}) {
            k.inputs().cells = {u"10"_s, u"20"_s, u"75"_s, u"1.5"_s, u"4"_s, u"4"_s};
            k.inputs().cells[cell] = text;
            QVERIFY(k.compute());
            s.dialogs.clear();
            QVERIFY(!k.apply());
            QCOMPARE(s.dialogs.messages.size(), 1);
            QVERIFY(s.dialogs.messages.first().endsWith(u"som ett tal större än 0; normen ändras inte."_s));
            QVERIFY(sameNorm(s.program->norm, before));
        }
        // Girls of 0-13 and boys of 0-14 use the youngest group.
        k.inputs().cells[Ketogenic::Age] = u"0"_s;
        QVERIFY(k.compute());
        QCOMPARE(k.inputs().gridRow[Nutrient::AscorbicAcid],
                 QString::number(s.rowValue(11, Nutrient::AscorbicAcid), 'f', 0));
    }

    // Saving a registration writes the side file of the tool that produced
    // its norm; opening it gives the tool its inputs and the norm back.
    void sideFileRoundTrip_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("lines");
        for (const auto& [ext, lines] :
             {std::pair{u".pers"_s, 20}, std::pair{u".enorm"_s, 103}, std::pair{u".harris"_s, 15},
              std::pair{u".akt"_s, 120}, std::pair{u".kropp"_s, 100}, std::pair{u".ketogen"_s, 104}})
            QTest::newRow(qPrintable(ext)) << ext << lines;
    }
    void sideFileRoundTrip()
    {
        QFETCH(QString, extension);
        Setup s;
        NormTools& t = *s.tools;
        // Inputs of one person, and the norm they give.
        if (extension == u".pers"_s) {
            t.personal.inputs() = {u"40"_s, u"60"_s, u"165"_s, Sex::Male, false, 2, 3, u"150"_s, 2, u"190"_s};
            QVERIFY(t.personal.takeOver());
        } else if (extension == u".enorm"_s) {
            t.own.inputs().sex = Sex::Male;
            t.own.inputs().cells = {u"2500"_s, u"35"_s, u"20"_s, u"30"_s, u"50"_s};
            QVERIFY(t.own.compute());
            t.own.inputs().gridRow[Nutrient::Iron] = u"17.5"_s;
            QVERIFY(t.own.accept());
        } else if (extension == u".harris"_s) {
            t.harris.inputs().sex = Sex::Male;
            t.harris.inputs().cells = {u"40"_s, u"80"_s, u"180"_s, u"1.5"_s};
            QVERIFY(t.harris.accept());
        } else if (extension == u".akt"_s) {
            t.activities.inputs().age = u"30"_s;
            t.activities.inputs().weight = u"70"_s;
            t.activities.inputs().sex = Sex::Male;
            t.activities.inputs().rows[1] = {u"Cykling (8)"_s, QString(), u"45"_s, QString(), u"8"_s};
            t.activities.recompute();
        } else if (extension == u".kropp"_s) {
            t.perKg.inputs().weight = u"20"_s;
            t.perKg.inputs().age = u"7"_s;
            t.perKg.inputs().sex = Sex::Male;
            t.perKg.choose(10);
            t.perKg.inputs().gridRow[Nutrient::Iron] = u"9.9"_s;
            QVERIFY(t.perKg.activate());
        } else {
            t.ketogenic.inputs().cells = {u"8"_s, u"25"_s, u"70"_s, u"1.2"_s, u"3"_s, u"3"_s};
            QVERIFY(t.ketogenic.compute());
            QVERIFY(t.ketogenic.apply());
        }
        const NormTools* tools = s.tools;
        const QStringList saved = (extension == u".pers"_s)     ? tools->personal.save()
                                  : (extension == u".enorm"_s)  ? tools->own.save()
                                  : (extension == u".harris"_s) ? tools->harris.save()
                                  : (extension == u".akt"_s)    ? tools->activities.save()
                                  : (extension == u".kropp"_s)  ? tools->perKg.save()
                                                                : tools->ketogenic.save();
        QTEST(int(saved.size()), "lines");
        const Norm norm = s.program->norm;

        RegistrationFiles files(*s.program);
        const QString name = s.folder.filePath(u"person.diet"_s);
        QVERIFY(files.save(name));
        const std::optional<QStringList> written =
            TextFile::readLines(s.folder.filePath(u"person"_s + extension));
        QVERIFY(written);
        QCOMPARE(*written, saved);

        // Another person in every tool, another norm, then the file again.
        Setup other;
        NormTools& u = *other.tools;
        u.personal.inputs().age = u"70"_s;
        u.own.inputs().cells[OwnEnergyNorm::Kcal] = u"1000"_s;
        u.harris.inputs().cells[HarrisBenedict::Age] = u"70"_s;
        u.activities.inputs().rows[5] = {u"Golf (4.8)"_s, u"1.00"_s, u"120"_s, u"100"_s, u"4.8"_s};
        u.perKg.inputs().weight = u"99"_s;
        u.ketogenic.inputs().cells[Ketogenic::Weight] = u"99"_s;
        for (const QString& f : QDir(s.folder.path()).entryList({u"person.*"_s}))
            QVERIFY(QFile::copy(s.folder.filePath(f), other.folder.filePath(f)));
        RegistrationFiles otherFiles(*other.program);
        QVERIFY(otherFiles.openByName(other.folder.filePath(u"person.diet"_s)));
        const QStringList read = (extension == u".pers"_s)     ? u.personal.save()
                                 : (extension == u".enorm"_s)  ? u.own.save()
                                 : (extension == u".harris"_s) ? u.harris.save()
                                 : (extension == u".akt"_s)    ? u.activities.save()
                                 : (extension == u".kropp"_s)  ? u.perKg.save()
                                                               : u.ketogenic.save();
        QCOMPARE(read, saved);
        const Norm& opened = other.program->norm;
        QCOMPARE(opened.kind, norm.kind);
        QCOMPARE(opened.caption, norm.caption);
        for (int i = 0; i < Nutrient::Count; ++i)
            QVERIFY2(qAbs(opened.active[std::size_t(i)] - norm.active[std::size_t(i)]) <=
                         0.001f * qMax(1.0f, norm.active[std::size_t(i)]),
                     qPrintable(QString::number(i)));
        QVERIFY(other.dialogs.messages.isEmpty() || extension == u".ketogen"_s);
    }

    // Side files of older versions and broken ones.
    void olderAndBrokenSideFiles()
    {
        Setup s;
        NormTools& t = *s.tools;
        // An older own-norm file: 66 grid cells and no dummy lines.
        QStringList older = {u"Man"_s, u"2000"_s, u"40"_s, u"15"_s, u"30"_s, u"55"_s};
        for (int i = 0; i < 66; ++i)
            older.append(QString::number(i));
        QVERIFY(t.own.load(older));
        QCOMPARE(t.own.inputs().sex, Sex::Male);
        QCOMPARE(t.own.inputs().gridRow[65], u"65"_s);
        QVERIFY(t.own.inputs().gridRow[66].isEmpty());
        QVERIFY(!t.own.load(older.mid(0, 40)));
        // Anything but "Man" is a woman.
        older[0] = u"man"_s;
        QVERIFY(t.own.load(older));
        QCOMPARE(t.own.inputs().sex, Sex::Female);
        // A personal-norm file whose choices are no whole numbers, or out of range.
        QStringList pers = t.personal.save();
        pers[4] = u"x"_s;
        QVERIFY(!t.personal.load(pers));
        pers[4] = u"4"_s;
        QVERIFY(!t.personal.load(pers));
        // The saved illness level wins over "Special" that the special BMR chooses.
        pers = t.personal.save();
        pers[7] = u"1"_s;
        pers[8] = u"0"_s;
        QVERIFY(t.personal.load(pers));
        QVERIFY(t.personal.inputs().sick);
        QCOMPARE(t.personal.inputs().sickLevel, 0);
        // An activity list with a sex that is no number; a short list fills only its rows.
        QVERIFY(!t.activities.load({u"15"_s, u"55"_s, u"kvinna"_s}));
        t.activities.inputs().rows[7].text = u"Kvar (3)"_s;
        QVERIFY(t.activities.load({u"15"_s, u"55"_s, u"0"_s, u"Dans (5)"_s, u"20"_s, u"5"_s}));
        QCOMPARE(t.activities.inputs().rows[1].text, u"Dans (5)"_s);
        QVERIFY(t.activities.inputs().rows[7].isEmpty());
        // A ".kropp" always has 87 cells.
        QVERIFY(!t.perKg.load(QStringList(50, u"1"_s)));
    }

    // Opening a ketogenic registration applies the norm read with it; a
    // missing ".ketogen" leaves the norm of the ".norm" file.
    void ketogenicAppliedOnOpen()
    {
        Setup s;
        RegistrationFiles files(*s.program);
        s.tools->ketogenic.inputs().cells = {u"8"_s, u"25"_s, u"70"_s, u"1.2"_s, u"3"_s, u"3"_s};
        QVERIFY(s.tools->ketogenic.compute());
        QVERIFY(s.tools->ketogenic.apply());
        QVERIFY(files.save(s.folder.filePath(u"k.diet"_s)));
        s.program->instSettings().setMealShareText(0, u"10"_s);
        QVERIFY(files.openByName(s.folder.filePath(u"k.diet"_s)));
        QCOMPARE(s.program->instSettings().mealShareText(0), u"33"_s);
        QVERIFY(QFile::remove(s.folder.filePath(u"k.ketogen"_s)));
        s.program->instSettings().setMealShareText(0, u"10"_s);
        QVERIFY(files.openByName(s.folder.filePath(u"k.diet"_s)));
        QCOMPARE(s.program->instSettings().mealShareText(0), u"10"_s);
        QCOMPARE(s.program->norm.kind, u"ketogennorm"_s);
        QCOMPARE(s.program->norm.active[Nutrient::EnergyKcal], 1750.0f);
    }

    // The tables' word: "Ange lösenord", masked, compared in upper case.
    void tableWord()
    {
        Setup s;
        s.program->settings().tableWord = u"KORVBAN"_s;
        s.dialogs.inputs = {u"korvban"_s, u"fel"_s, std::nullopt};
        QVERIFY(s.tools->perKg.unlock());
        QVERIFY(!s.tools->perKg.unlock());
        QVERIFY(!s.tools->perKg.unlock());
        QCOMPARE(s.dialogs.messages, QStringList{u"Fel lösenord!"_s});
        QCOMPARE(s.dialogs.inputPrompts.value(0), u"Ange lösenord|LÖSENORD"_s);
        // Without a word set nothing unlocks, not even an empty answer.
        s.program->settings().tableWord.clear();
        s.dialogs.inputs = {QString()};
        QVERIFY(!s.tools->perKg.unlock());
    }
};

QTEST_GUILESS_MAIN(TestNormTools)
#include "tst_norm_tools.moc"
