#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/FoodRecord.h"
#include "norms/NormChoice.h"
#include "program/Program.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestNormChoice : public QObject
{
    Q_OBJECT

    static FoodRecord normRow(float kj, float kcal)
    {
        FoodRecord r;
        r.code = u"7"_s;
        r.name = u"Testnorm"_s;
        r.nutrients = allMissing();
        r.nutrients[Nutrient::EnergyKj] = kj;
        r.nutrients[Nutrient::EnergyKcal] = kcal;
        r.nutrients[Nutrient::Protein] = 100;      // 170000
        r.nutrients[Nutrient::Fat] = 50;           // 185000
        r.nutrients[Nutrient::Carbohydrate] = 250; // 425000
        r.nutrients[Nutrient::Fibre] = 25;         // 20000
        return r;
    }

private slots:
    void choosingARow_data()
    {
        QTest::addColumn<float>("kj");
        QTest::addColumn<QString>("previousKind");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("consistent") << 8400.0f << u"standardnorm"_s
                                    << QStringList{u"Vald Norm (NNR 2023): Testnorm   2000 kcal/dag"_s};
        QTest::newRow("kJ and kcal disagree")
            << 9000.0f << u"standardnorm"_s
            << QStringList{
                   u"För stor skillnad mellan kJ (9000) och kcal (2000). Om du ändrat normen kolla den, "
                   "kontakta annars Velkoras support."_s,
                   u"Vald Norm (NNR 2023): Testnorm   2000 kcal/dag"_s};
        QTest::newRow("after a ketogenic norm")
            << 8400.0f << u"ketogennorm"_s
            << QStringList{u"Vald Norm (NNR 2023): Testnorm   2000 kcal/dag"_s,
                           u"Om du räknat på ketogen kost bör du kolla måltidsfördelningen under "
                           u"Arkiv/Inställningar, "
                           "de kan ha ändrats."_s};
    }
    void choosingARow()
    {
        QFETCH(float, kj);
        QFETCH(QString, previousKind);
        TestFolder folder;
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        program.norm.kind = previousKind;
        NormChoice::chooseRow(program.normHost(), normRow(kj, 2000));
        QTEST(dialogs.messages, "messages");
        QCOMPARE(program.norm.kind, u"standarnorm"_s);
        QCOMPARE(program.norm.baseNumber, 7);
        QCOMPARE(program.norm.active[Nutrient::Protein], 100.0f);
        // Empty: no value given. Nothing is divided by it, and it shows as missing rather than as 0.
        QVERIFY(Norm::isMissing(program.norm.active[Nutrient::Water]));
        QVERIFY(program.norm.active[Nutrient::Water] <= Norm::NoRequirement);
        // E = 800000: protein 21.25 %, fat 23.125 %, carbohydrate with fibre 55.625 %.
        const auto& ideal = program.instSettings().appliedIdeal();
        QCOMPARE(ideal[0], double(21.25f));
        QCOMPARE(program.instSettings().idealText(0), u"21"_s);
        QCOMPARE(program.instSettings().idealText(1), u"23"_s);
        QCOMPARE(program.instSettings().idealText(2), u"56"_s);
        QCOMPARE(program.instSettings().idealText(3), u"9.6"_s); // 23.125 x 0.4167
    }

    void unlocking_data()
    {
        QTest::addColumn<QByteArray>("passwordFile");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("ULVE asks nothing")
            << QByteArray("ULVE\r\n") << QStringList{} << true << 0 << QStringList{};
        QTest::newRow("typed in lower case")
            << QByteArray("HEMLIG\r\n") << QStringList{u"hemlig"_s} << true << 1 << QStringList{};
        QTest::newRow("wrong password") << QByteArray("HEMLIG\r\n") << QStringList{u"fel"_s} << false << 1
                                        << QStringList{u"Fel lösenord!"_s};
        QTest::newRow("cancelled") << QByteArray("HEMLIG\r\n") << QStringList{} << false << 1
                                   << QStringList{};
    }
    void unlocking()
    {
        QFETCH(QByteArray, passwordFile);
        QFETCH(QStringList, typed);
        TestFolder folder;
        folder.write(u"losenord.txt"_s, passwordFile);
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        for (const QString& t : typed)
            dialogs.inputs.push_back(t);
        QTEST(NormChoice::unlockEditing(program.dialogs(), program.settings().tablePassword), "unlocked");
        QTEST(int(dialogs.inputPrompts.size()), "prompts");
        QTEST(dialogs.messages, "messages");
        for (const QString& prompt : dialogs.inputPrompts) {
            QCOMPARE(prompt, u"Ange lösenord|LÖSENORD"_s); // the caption never shows the password
            QVERIFY(!prompt.contains(u"HEMLIG"_s));
        }
    }
};

QTEST_GUILESS_MAIN(TestNormChoice)
#include "tst_norm_choice.moc"
