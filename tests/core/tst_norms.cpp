#include "FixtureDatabase.h"
#include "TestFolder.h"
#include "norms/AgeGroups.h"
#include "norms/EnergyDistribution.h"
#include "norms/NormTable.h"
#include "tables/TableStore.h"

#include <QTest>

using namespace Qt::StringLiterals;
using AgeGroups::Sex;
using AgeGroups::Tool;

Q_DECLARE_METATYPE(Tool)
Q_DECLARE_METATYPE(Sex)

class TestNorms : public QObject
{
    Q_OBJECT
private slots:
    void ageGroupRow_data()
    {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<Sex>("sex");
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("row"); // 0: no group
        QTest::newRow("personal 11 male") << Tool::PersonalNorm << Sex::Male << 11 << 1;
        QTest::newRow("personal 10 none") << Tool::PersonalNorm << Sex::Male << 10 << 0;
        QTest::newRow("personal 75 female") << Tool::PersonalNorm << Sex::Female << 75 << 15;
        QTest::newRow("personal 76 female") << Tool::PersonalNorm << Sex::Female << 76 << 16;
        QTest::newRow("personal child none") << Tool::PersonalNorm << Sex::Female << 4 << 0;
        QTest::newRow("own energy 2 child") << Tool::OwnEnergyNorm << Sex::Male << 2 << 24;
        QTest::newRow("own energy 9 child") << Tool::OwnEnergyNorm << Sex::Female << 9 << 25;
        QTest::newRow("own energy 1 none") << Tool::OwnEnergyNorm << Sex::Female << 1 << 0;
        QTest::newRow("own energy 31 female") << Tool::OwnEnergyNorm << Sex::Female << 31 << 14;
        QTest::newRow("harris 74 male") << Tool::HarrisBenedict << Sex::Male << 74 << 5;
        QTest::newRow("harris 75 male") << Tool::HarrisBenedict << Sex::Male << 75 << 6;
        QTest::newRow("harris child none") << Tool::HarrisBenedict << Sex::Male << 8 << 0;
        QTest::newRow("activities 110") << Tool::Activities << Sex::Female << 110 << 16;
        QTest::newRow("activities 111 none") << Tool::Activities << Sex::Female << 111 << 0;
        QTest::newRow("ketogenic man 0") << Tool::Ketogenic << Sex::Male << 0 << 1;
        QTest::newRow("ketogenic man 14") << Tool::Ketogenic << Sex::Male << 14 << 1;
        QTest::newRow("ketogenic woman 14") << Tool::Ketogenic << Sex::Female << 14 << 12;
        QTest::newRow("ketogenic woman 75 none") << Tool::Ketogenic << Sex::Female << 75 << 0;
        QTest::newRow("ketogenic man 75") << Tool::Ketogenic << Sex::Male << 75 << 5;
        QTest::newRow("per kg 75 none") << Tool::NormPerKg << Sex::Male << 75 << 0;
        QTest::newRow("per kg 5 child") << Tool::NormPerKg << Sex::Male << 5 << 24;
        QTest::newRow("per kg 18 female") << Tool::NormPerKg << Sex::Female << 18 << 13;
    }
    void ageGroupRow()
    {
        QFETCH(Tool, tool);
        QFETCH(Sex, sex);
        QFETCH(int, age);
        QFETCH(int, row);
        QCOMPARE(AgeGroups::AgeGroupRow(tool, sex, age).value_or(0), row);
    }

    void energyDistribution()
    {
        NutrientValues n{};
        n[Nutrient::Protein] = 100;      // 1700 * 100 = 170000
        n[Nutrient::Fat] = 50;           // 3700 * 50 = 185000
        n[Nutrient::Carbohydrate] = 250; // 1700 * 250 = 425000
        n[Nutrient::Fibre] = 25;         // 800 * 25 = 20000, counted with carbohydrate
        IdealEnergyDistribution d;
        QVERIFY(EnergyDistribution::updateFromNorm(n, d));
        // E = 800000
        QCOMPARE(d.percent[0], 21.25f);
        QCOMPARE(d.percent[1], 23.125f);
        QCOMPARE(d.percent[2], 55.625f);
        QCOMPARE(d.percent[3], float(23.125 * 0.4167));
        QCOMPARE(d.percent[4], float(23.125 * 0.25));
        QCOMPARE(d.percent[5], float(23.125 * 0.3333));
    }

    void energyDistributionUnchangedWithoutEnergy_data()
    {
        QTest::addColumn<float>("protein");
        QTest::newRow("all zero") << 0.0f;
        QTest::newRow("E below 5") << 0.002f; // 3.4
    }
    void energyDistributionUnchangedWithoutEnergy()
    {
        QFETCH(float, protein);
        NutrientValues n{};
        n[Nutrient::Protein] = protein;
        IdealEnergyDistribution d;
        d.percent[0] = 42;
        const IdealEnergyDistribution before = d;
        QVERIFY(!EnergyDistribution::updateFromNorm(n, d));
        QCOMPARE(d, before);
    }

    void energyConsistency_data()
    {
        QTest::addColumn<float>("kj");
        QTest::addColumn<float>("kcal");
        QTest::addColumn<bool>("warns");
        QTest::newRow("8400/2000 agrees") << 8400.0f << 2000.0f << false;
        QTest::newRow("9000/2000 warns") << 9000.0f << 2000.0f << true;
        QTest::newRow("exactly 400 off") << 8820.0f << 2000.0f << false;
        QTest::newRow("kcal too high") << 8000.0f << 2000.0f << true;
    }
    void energyConsistency()
    {
        QFETCH(float, kj);
        QFETCH(float, kcal);
        QFETCH(bool, warns);
        NutrientValues n{};
        n[Nutrient::EnergyKj] = kj;
        n[Nutrient::EnergyKcal] = kcal;
        const auto w = EnergyDistribution::energyConsistencyWarning(n);
        QCOMPARE(w.has_value(), warns);
        if (w && kj == 9000.0f)
            QVERIFY(w->startsWith(
                u"För stor skillnad mellan kJ (9000) och kcal (2000). Om du ändrat normen kolla den, "
                "kontakta annars "_s));
    }

    void startUpNormAndFallbackRows()
    {
        TestFolder folder(false);
        QVERIFY(FixtureDatabase::create(folder.path()));
        TableStore store;
        QVERIFY(store.open(folder.filePath(u"velkora.db"_s)));
        Norm norm;
        QVERIFY(!NormTable::chooseStartUpNorm(store, norm)); // empty table
        QVERIFY(FixtureDatabase::insert(store, u"normer"_s,
                                        {{u"Nr"_s, 3}, {u"Norm"_s, u"Tre"_s}, {u"Protein _g_"_s, 60.0}}));
        QVERIFY(FixtureDatabase::insert(store, u"normer"_s,
                                        {{u"Nr"_s, 18},
                                         {u"Norm"_s, QString(100, u'N')},
                                         {u"Energi _kJ_ _kJ_"_s, 8800.0},
                                         {u"Protein _g_"_s, 77.6}}));
        QVERIFY(NormTable::chooseStartUpNorm(store, norm));
        QCOMPARE(norm.baseNumber, 18);
        QCOMPARE(norm.baseName.size(), 80);
        QCOMPARE(norm.kind, u"standardnorm"_s);
        QCOMPARE(norm.caption, u"Norm: "_s + QString(80, u'N'));
        QCOMPARE(norm.active[Nutrient::EnergyKj], 8800.0f);
        QCOMPARE(norm.active[Nutrient::Protein], 77.6f);
        QCOMPARE(norm.active[Nutrient::Fat], 0.0f); // empty cell: no requirement
        QCOMPARE(norm.baseValues, norm.active);

        // A missing row falls back to the current row, then to the first one.
        QCOMPARE(NormTable::findRow(store, 99, 18)->code, u"18"_s);
        QCOMPARE(NormTable::findRow(store, 99)->code, u"3"_s);
    }

    void shippedStartUpNorm()
    {
        TableStore store;
        QVERIFY(store.open(TestFolder::templatePath() + u"/velkora.db"_s));
        Norm norm;
        QVERIFY(NormTable::chooseStartUpNorm(store, norm));
        QCOMPARE(norm.baseNumber, 18);
        QCOMPARE(norm.active[Nutrient::EnergyKj], 8800.0f);
        QCOMPARE(norm.active[Nutrient::Extra1], 150.0f); // iodine
        QCOMPARE(norm.active[Nutrient::Extra3], 51.8f);  // added sugar, 10 E%
        QVERIFY(!EnergyDistribution::energyConsistencyWarning(norm.active));
    }
};

QTEST_GUILESS_MAIN(TestNorms)
#include "tst_norms.moc"
