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
Q_DECLARE_METATYPE(NormEdition)

class TestNorms : public QObject
{
    Q_OBJECT
private slots:
    void ageGroupRow_data()
    {
        QTest::addColumn<NormEdition>("edition");
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<Sex>("sex");
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("row"); // 0: no group
        const auto add = [](const char* name, NormEdition edition, Tool tool, Sex sex, int age, int row) {
            QTest::newRow(name) << edition << tool << sex << age << row;
        };
        constexpr NormEdition E12 = NormEdition::Nnr2012;
        add("personal 11 male", E12, Tool::PersonalNorm, Sex::Male, 11, 1);
        add("personal 10 none", E12, Tool::PersonalNorm, Sex::Male, 10, 0);
        add("personal 75 female", E12, Tool::PersonalNorm, Sex::Female, 75, 15);
        add("personal 76 female", E12, Tool::PersonalNorm, Sex::Female, 76, 16);
        add("personal child none", E12, Tool::PersonalNorm, Sex::Female, 4, 0);
        add("own energy 2 child", E12, Tool::OwnEnergyNorm, Sex::Male, 2, 24);
        add("own energy 9 child", E12, Tool::OwnEnergyNorm, Sex::Female, 9, 25);
        add("own energy 1 none", E12, Tool::OwnEnergyNorm, Sex::Female, 1, 0);
        add("own energy 31 female", E12, Tool::OwnEnergyNorm, Sex::Female, 31, 14);
        add("harris 74 male", E12, Tool::HarrisBenedict, Sex::Male, 74, 5);
        add("harris 75 male", E12, Tool::HarrisBenedict, Sex::Male, 75, 6);
        add("harris child none", E12, Tool::HarrisBenedict, Sex::Male, 8, 0);
        add("activities 110", E12, Tool::Activities, Sex::Female, 110, 16);
        add("activities 111 none", E12, Tool::Activities, Sex::Female, 111, 0);
        add("ketogenic man 0", E12, Tool::Ketogenic, Sex::Male, 0, 1);
        add("ketogenic man 14", E12, Tool::Ketogenic, Sex::Male, 14, 1);
        add("ketogenic woman 14", E12, Tool::Ketogenic, Sex::Female, 14, 12);
        add("ketogenic woman 75 none", E12, Tool::Ketogenic, Sex::Female, 75, 0);
        add("ketogenic man 75", E12, Tool::Ketogenic, Sex::Male, 75, 5);
        add("per kg 75 none", E12, Tool::NormPerKg, Sex::Male, 75, 0);
        add("per kg 5 child", E12, Tool::NormPerKg, Sex::Male, 5, 24);
        add("per kg 18 female", E12, Tool::NormPerKg, Sex::Female, 18, 13);
        // NNR 2023: 11-14, 15-17, 18-24, 25-50, 51-70, 71+ for every tool; children 4-6 and 7-10.
        constexpr NormEdition E23 = NormEdition::Nnr2023;
        for (Tool tool : {Tool::PersonalNorm, Tool::OwnEnergyNorm, Tool::HarrisBenedict, Tool::Activities,
                          Tool::Ketogenic, Tool::NormPerKg}) {
            const QByteArray t = QByteArray::number(int(tool));
            const std::pair<int, int> borders[] = {{11, 1}, {14, 1}, {15, 2}, {17, 2}, {18, 3}, {24, 3},
                                                   {25, 4}, {50, 4}, {51, 5}, {70, 5}, {71, 6}, {110, 6}};
            for (auto [age, group] : borders) {
                QTest::newRow(("2023 tool " + t + " man " + QByteArray::number(age)).constData())
                    << E23 << tool << Sex::Male << age << group;
                QTest::newRow(("2023 tool " + t + " woman " + QByteArray::number(age)).constData())
                    << E23 << tool << Sex::Female << age << 10 + group;
            }
            QTest::newRow(("2023 tool " + t + " 111 none").constData())
                << E23 << tool << Sex::Male << 111 << 0;
        }
        // Children's rows in the tools that have them; the others say the age is in no group.
        add("2023 own energy 3 none", E23, Tool::OwnEnergyNorm, Sex::Male, 3, 0);
        add("2023 own energy 4 child", E23, Tool::OwnEnergyNorm, Sex::Male, 4, 24);
        add("2023 own energy 6 child", E23, Tool::OwnEnergyNorm, Sex::Female, 6, 24);
        add("2023 own energy 7 child", E23, Tool::OwnEnergyNorm, Sex::Female, 7, 25);
        add("2023 per kg 10 child", E23, Tool::NormPerKg, Sex::Male, 10, 25);
        add("2023 ketogenic 5 child", E23, Tool::Ketogenic, Sex::Male, 5, 24);
        add("2023 ketogenic 0 none", E23, Tool::Ketogenic, Sex::Male, 0, 0);
        add("2023 personal 10 none", E23, Tool::PersonalNorm, Sex::Female, 10, 0);
        add("2023 harris 8 none", E23, Tool::HarrisBenedict, Sex::Male, 8, 0);
        add("2023 activities 10 none", E23, Tool::Activities, Sex::Male, 10, 0);
    }
    void ageGroupRow()
    {
        QFETCH(NormEdition, edition);
        QFETCH(Tool, tool);
        QFETCH(Sex, sex);
        QFETCH(int, age);
        QFETCH(int, row);
        QCOMPARE(AgeGroups::AgeGroupRow(tool, sex, age, edition).value_or(0), row);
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
        constexpr NormEdition E12 = NormEdition::Nnr2012;
        QVERIFY(!NormTable::chooseStartUpNorm(store, E12, norm)); // empty table
        QVERIFY(FixtureDatabase::insert(store, u"normer"_s,
                                        {{u"Nr"_s, 3}, {u"Norm"_s, u"Tre"_s}, {u"Protein _g_"_s, 60.0}}));
        QVERIFY(FixtureDatabase::insert(store, u"normer"_s,
                                        {{u"Nr"_s, 18},
                                         {u"Norm"_s, QString(100, u'N')},
                                         {u"Energi _kJ_ _kJ_"_s, 8800.0},
                                         {u"Protein _g_"_s, 77.6}}));
        QVERIFY(NormTable::chooseStartUpNorm(store, E12, norm));
        QCOMPARE(norm.baseNumber, 18);
        QCOMPARE(norm.baseName.size(), 80);
        QCOMPARE(norm.kind, u"standardnorm"_s);
        QCOMPARE(norm.caption, u"Norm (NNR 2012): "_s + QString(80, u'N'));
        QCOMPARE(norm.active[Nutrient::EnergyKj], 8800.0f);
        QCOMPARE(norm.active[Nutrient::Protein], 77.6f);
        // An empty cell gives no value: missing, which nothing divides by and nothing shows as 0.
        QVERIFY(Norm::isMissing(norm.active[Nutrient::Fat]));
        QVERIFY(norm.active[Nutrient::Fat] <= Norm::NoRequirement);
        QCOMPARE(norm.baseValues, norm.active);

        // A missing row falls back to the current row, then to the first one.
        QCOMPARE(NormTable::findRow(store, E12, 99, 18)->code, u"18"_s);
        QCOMPARE(NormTable::findRow(store, E12, 99)->code, u"3"_s);
        // The other edition's table is not there: nothing, not a row of this one.
        QVERIFY(!NormTable::findRow(store, NormEdition::Nnr2023, 18));
    }

    void shippedStartUpNorm_data()
    {
        QTest::addColumn<NormEdition>("edition");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<float>("kj");
        QTest::addColumn<float>("calcium");
        QTest::newRow("NNR 2012") << NormEdition::Nnr2012
                                  << u"Norm (NNR 2012): Kvinnor 31-60 år, inaktiv (standard)"_s << 8800.0f
                                  << 800.0f;
        QTest::newRow("NNR 2023") << NormEdition::Nnr2023
                                  << u"Norm (NNR 2023): Kvinnor 25-50 år, inaktiv (standard)"_s << 9000.0f
                                  << 950.0f;
    }
    void shippedStartUpNorm()
    {
        QFETCH(NormEdition, edition);
        QFETCH(QString, caption);
        QFETCH(float, kj);
        QFETCH(float, calcium);
        TableStore store;
        QVERIFY(store.open(TestFolder::templatePath() + u"/velkora.db"_s));
        Norm norm;
        QVERIFY(NormTable::chooseStartUpNorm(store, edition, norm));
        QCOMPARE(norm.baseNumber, 18);
        QCOMPARE(norm.caption, caption);
        QCOMPARE(norm.active[Nutrient::EnergyKj], kj);
        QCOMPARE(norm.active[Nutrient::Calcium], calcium);
        QVERIFY(!EnergyDistribution::energyConsistencyWarning(norm.active));
        if (edition == NormEdition::Nnr2012) {
            QCOMPARE(norm.active[Nutrient::Extra1], 150.0f); // iodine
            QCOMPARE(norm.active[Nutrient::Extra3], 51.8f);  // added sugar, 10 E%
        }
    }

    // Ages 15-17 of NNR 2023 have no energy: the caption says it is missing, never "0 kcal".
    void missingEnergyIsNotZero()
    {
        TableStore store;
        QVERIFY(store.open(TestFolder::templatePath() + u"/velkora.db"_s));
        for (int nr : {2, 12}) {
            Norm norm;
            NormTable::LoadNormRow(*NormTable::findRow(store, NormEdition::Nnr2023, nr), norm);
            for (int i : {int(Nutrient::EnergyKj), int(Nutrient::EnergyKcal), int(Nutrient::Protein)})
                QVERIFY(Norm::isMissing(norm.active[std::size_t(i)]));
            QCOMPARE(norm.active[Nutrient::Calcium], 1150.0f); // what the row gives stays
            const QString caption =
                NormTable::choiceCaption(norm, NormEdition::Nnr2023, u"energibehov saknas"_s);
            QVERIFY2(caption.endsWith(u"15-17 år   energibehov saknas"_s), qPrintable(caption));
            QVERIFY(!caption.contains(u"kcal"_s));
        }
    }
};

QTEST_GUILESS_MAIN(TestNorms)
#include "tst_norms.moc"
