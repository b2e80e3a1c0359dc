// The template the build ships: the database converted from the agency's
// tables and the norm table, and the text files, read back the way the
// program reads them. Expected values are copied from the source CSV files.
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/FoodRecord.h"
#include "catalogue/NutrientList.h"
#include "catalogue/Nutrients.h"
#include "norms/ActivityTable.h"
#include "program/Program.h"
#include "registration/FoodLookup.h"
#include "tables/TableStore.h"
#include "text/TextFile.h"

#include <QDir>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

class TestShippedData : public QObject
{
    Q_OBJECT
private:
    TableStore m_store;

    FoodRecord record(const QString& table, const QString& code)
    {
        const std::optional<FoodRecord> r = m_store.findByCode(table, code);
        if (!r)
            qFatal("%s has no record %s", qPrintable(table), qPrintable(code));
        return *r;
    }
    QVariant scalar(const QString& sql)
    {
        QSqlQuery q(m_store.database());
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0);
    }
    static QByteArray templateBytes(const QString& name)
    {
        return TextFile::readBytes(QDir(TestFolder::templatePath()).filePath(name)).value_or(QByteArray());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_store.open(QDir(TestFolder::templatePath()).filePath(u"velkora.db"_s)),
                 qPrintable(m_store.error()));
    }

    void tablesAndRecordCounts_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("count");
        QTest::newRow("national table 2025-10-29") << u"livtab100"_s << 2575;
        QTest::newRow("older edition 2022-05-24") << u"livtab2005"_s << 2333;
        QTest::newRow("own foods: reserved records") << u"egna"_s << 200;
        QTest::newRow("norms") << u"normer"_s << 24;
        QTest::newRow("norms per kg body weight") << u"normkroppsvikt"_s << 15;
        QTest::newRow("manufacturers") << u"fabrikant"_s << 0;
        QTest::newRow("commercial articles") << u"dabas"_s << 0;
        QTest::newRow("own recipes") << u"recept"_s << 0;
        QTest::newRow("general recipes: data/recipes/recept2.txt") << u"recept2"_s << 39;
    }
    void tablesAndRecordCounts()
    {
        QFETCH(QString, table);
        QFETCH(int, count);
        QVERIFY(m_store.hasTable(table));
        QCOMPARE(m_store.count(table), count);
    }

    void nutrientsAsInSource_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("value");
        const QString now = u"livtab100"_s;
        // 553 Banan, spread over the layout; iron is a real 0 in the source.
        QTest::newRow("banana kJ") << now << u"5_53"_s << int(Nutrient::EnergyKj) << 396.0f;
        QTest::newRow("banana kcal") << now << u"5_53"_s << int(Nutrient::EnergyKcal) << 95.0f;
        QTest::newRow("banana carbohydrate") << now << u"5_53"_s << int(Nutrient::Carbohydrate) << 21.3f;
        QTest::newRow("banana carotene") << now << u"5_53"_s << int(Nutrient::Carotene) << 20.0f;
        QTest::newRow("banana vitamin A") << now << u"5_53"_s << int(Nutrient::RetinolEquivalents) << 2.2f;
        QTest::newRow("banana thiamin") << now << u"5_53"_s << int(Nutrient::Thiamin) << 0.15f;
        QTest::newRow("banana vitamin C") << now << u"5_53"_s << int(Nutrient::AscorbicAcid) << 9.0f;
        QTest::newRow("banana B6") << now << u"5_53"_s << int(Nutrient::VitaminB6) << 0.31f;
        QTest::newRow("banana iron is a real 0") << now << u"5_53"_s << int(Nutrient::Iron) << 0.0f;
        QTest::newRow("banana potassium") << now << u"5_53"_s << int(Nutrient::Potassium) << 330.0f;
        QTest::newRow("banana monosaccharides")
            << now << u"5_53"_s << int(Nutrient::Monosaccharides) << 15.4f;
        QTest::newRow("banana fibre") << now << u"5_53"_s << int(Nutrient::Fibre) << 1.4f;
        QTest::newRow("banana folate") << now << u"5_53"_s << int(Nutrient::Folate) << 14.0f;
        QTest::newRow("banana iodine in extra1") << now << u"5_53"_s << int(Nutrient::Extra1) << 3.0f;
        QTest::newRow("banana vitamin K in extra2") << now << u"5_53"_s << int(Nutrient::Extra2) << 0.5f;
        QTest::newRow("banana added sugar in extra3") << now << u"5_53"_s << int(Nutrient::Extra3) << 0.0f;
        QTest::newRow("banana sucrose: no source")
            << now << u"5_53"_s << int(Nutrient::Sucrose) << MissingValue;
        QTest::newRow("banana amino acids: no source")
            << now << u"5_53"_s << int(Nutrient::FirstAminoAcid) << MissingValue;
        // 1 Nöt talg: the fat classes and single fatty acids; empty vitamin K.
        QTest::newRow("tallow carbohydrate is a real 0")
            << now << u"1_"_s << int(Nutrient::Carbohydrate) << 0.0f;
        QTest::newRow("tallow empty vitamin K") << now << u"1_"_s << int(Nutrient::Extra2) << MissingValue;
        QTest::newRow("tallow saturated") << now << u"1_"_s << int(Nutrient::Saturated) << 35.8f;
        QTest::newRow("tallow monounsaturated") << now << u"1_"_s << int(Nutrient::Monounsaturated) << 28.8f;
        QTest::newRow("tallow polyunsaturated") << now << u"1_"_s << int(Nutrient::Polyunsaturated) << 2.8f;
        QTest::newRow("tallow C16:0") << now << u"1_"_s << int(Nutrient::FaC16) << 20.2f;
        QTest::newRow("tallow C18:1") << now << u"1_"_s << int(Nutrient::FaC18_1) << 25.3f;
        QTest::newRow("tallow C18:3") << now << u"1_"_s << int(Nutrient::FaC18_3) << 0.3f;
        QTest::newRow("tallow cholesterol") << now << u"1_"_s << int(Nutrient::Cholesterol) << 109.0f;
        QTest::newRow("tallow niacin equivalents")
            << now << u"1_"_s << int(Nutrient::NiacinEquivalents) << 1.28f;
        QTest::newRow("tallow iodine is a real 0") << now << u"1_"_s << int(Nutrient::Extra1) << 0.0f;
        // The older edition is its own table: the same food lacks iodine there.
        QTest::newRow("2022 tallow iodine empty")
            << u"livtab2005"_s << u"1_"_s << int(Nutrient::Extra1) << MissingValue;
        QTest::newRow("2022 tallow kJ") << u"livtab2005"_s << u"1_"_s << int(Nutrient::EnergyKj) << 2746.0f;
        QTest::newRow("2022 banana vitamin C")
            << u"livtab2005"_s << u"5_53"_s << int(Nutrient::AscorbicAcid) << 9.0f;
    }
    void nutrientsAsInSource()
    {
        QFETCH(QString, table);
        QFETCH(QString, code);
        QFETCH(int, index);
        QFETCH(float, value);
        QCOMPARE(record(table, code).nutrients[std::size_t(index)], value);
    }

    void descriptiveFields()
    {
        const FoodRecord banana = record(u"livtab100"_s, u"5_53"_s);
        QCOMPARE(banana.name, u"Banan"_s);
        QCOMPARE(banana.group1, u"Frukt, bär"_s);
        QCOMPARE(banana.waste, std::optional<double>(37.0));
        // A banana is counted in pieces: its household units (Fineli) give
        // the primary unit, stored again as unit 1, and the portion.
        QCOMPARE(banana.portion, std::optional<double>(125.0));
        QCOMPARE(banana.unit, u"st"_s);
        QCOMPARE(banana.unitNames[0], u"st"_s);
        QCOMPARE(banana.unitWeights[0], std::optional<double>(125.0));
        QCOMPARE(banana.unitNames[1], u"port"_s);
        QVERIFY(!banana.unitWeights[2].has_value());
        // An apple with its peel: the piece as the edible part.
        QCOMPARE(record(u"livtab100"_s, u"5_88"_s).unitWeights[0], std::optional<double>(184.0));

        // A food without household units keeps the per-100-g default.
        const FoodRecord tallow = record(u"livtab100"_s, u"1_"_s);
        QCOMPARE(tallow.name, u"Nöt talg"_s);
        QCOMPARE(tallow.portion, std::optional<double>(100.0));
        QCOMPARE(tallow.unit, u"100g"_s);
        QVERIFY(!tallow.unitWeights[0].has_value());
        QCOMPARE(scalar(u"SELECT count(*) FROM livtab100 WHERE enhet1 IS NOT NULL"_s).toInt(), 751);
        // Every food with units is added in its default unit, stored again as unit 1.
        QCOMPARE(scalar(u"SELECT count(*) FROM livtab100 WHERE enhet1 IS NOT NULL "
                        "AND (Enhet IS NOT enhet1 OR Portionsstorlek IS NOT port1)"_s)
                     .toInt(),
                 0);
        // A drink with units comes in Fineli's portion (a milkshake's is 400 g),
        // one without units by the glass.
        const FoodRecord milkshake = record(u"livtab100"_s, u"1_22"_s);
        QCOMPARE(milkshake.group1, u"Dryck"_s);
        QCOMPARE(milkshake.portion, std::optional<double>(400.0));
        QCOMPARE(milkshake.unit, u"port"_s);
        const FoodRecord carrotJuice = record(u"livtab100"_s, u"3_01"_s);
        QCOMPARE(carrotJuice.group1, u"Dryck"_s);
        QCOMPARE(carrotJuice.portion, std::optional<double>(200.0));
        QCOMPARE(carrotJuice.unit, u"glas"_s);
        // 2769 has no group in the source.
        QVERIFY(record(u"livtab100"_s, u"2_769"_s).group1.isEmpty());
    }

    // The amount a food is added in: a piece where a piece is a serving, a
    // portion for whole vegetables and melons and for tiny pieces, a dl of
    // milk, a tablespoon of oil, a cup of coffee.
    void defaultAmounts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("grams");
        QTest::addColumn<QString>("otherUnit"); // a second unit the food keeps
        QTest::newRow("meatballs") << u"1_106"_s << u"st"_s << 20.0 << u"port"_s;
        QTest::newRow("white cabbage") << u"3_70"_s << u"port"_s << 60.0 << u"st"_s;
        QTest::newRow("broccoli") << u"3_25"_s << u"port"_s << 60.0 << QString();
        QTest::newRow("honeydew melon") << u"5_46"_s << u"port"_s << 150.0 << u"st"_s;
        QTest::newRow("raisins") << u"6_10"_s << u"port"_s << 40.0 << u"st"_s;
        QTest::newRow("milk") << u"1_23"_s << u"dl"_s << 100.0 << u"port"_s;
        QTest::newRow("corn oil") << u"3_4"_s << u"msk"_s << 13.5 << u"dl"_s;
        QTest::newRow("coffee") << u"1_957"_s << u"kopp"_s << 170.0 << u"port"_s;
        QTest::newRow("instant coffee") << u"1_956"_s << u"kopp"_s << 170.0 << u"dl"_s;
        QTest::newRow("espresso") << u"1_958"_s << u"port"_s << 40.0 << u"kopp"_s;
    }
    void defaultAmounts()
    {
        QFETCH(QString, code);
        QFETCH(QString, otherUnit);
        const FoodRecord food = record(u"livtab100"_s, code);
        QTEST(food.unit, "unit");
        QTEST(food.portion.value_or(0), "grams");
        QCOMPARE(food.unitNames[0], food.unit);
        if (!otherUnit.isEmpty())
            QVERIFY2(std::find(food.unitNames.begin() + 1, food.unitNames.end(), otherUnit) !=
                         food.unitNames.end(),
                     qPrintable(otherUnit));
    }

    void textsFitTheirFields()
    {
        // Food groups longer than the 30-character field lose whole list items.
        for (const QString& table : {u"livtab100"_s, u"livtab2005"_s}) {
            QVERIFY(scalar(u"SELECT max(length(Grupp1)) FROM %1"_s.arg(table)).toInt() <= 30);
            QCOMPARE(
                scalar(u"SELECT count(*) FROM %1 WHERE Grupp1 LIKE '%,' OR Grupp1 LIKE '%, '"_s.arg(table))
                    .toInt(),
                0);
            QVERIFY(scalar(u"SELECT max(length(Livsmedel)) FROM %1"_s.arg(table)).toInt() <= 100);
        }
        QVERIFY(scalar(u"SELECT count(*) FROM livtab100 WHERE Grupp1 = 'Quorn, sojaprotein'"_s).toInt() > 0);
    }

    void reservedOwnFoods()
    {
        QSqlQuery q(m_store.database());
        QVERIFY(q.exec(u"SELECT Kod, Livsmedel, \"Energi _kJ_ _kJ_\" FROM egna ORDER BY Kod"_s));
        int n = 0;
        while (q.next()) {
            ++n;
            QCOMPARE(q.value(0).toString(), u"egna%1"_s.arg(n, 3, 10, QLatin1Char('0')));
            QCOMPARE(q.value(1).toString(), u"RESERV"_s);
            QVERIFY(q.value(2).isNull());
        }
        QCOMPARE(n, 200);
    }

    void norms_data()
    {
        QTest::addColumn<QString>("nr");
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("value");
        QTest::newRow("18 energy") << u"18"_s << int(Nutrient::EnergyKj) << 8800.0f;
        QTest::newRow("18 kcal") << u"18"_s << int(Nutrient::EnergyKcal) << 2103.0f;
        QTest::newRow("18 water empty") << u"18"_s << int(Nutrient::Water) << MissingValue;
        QTest::newRow("18 vitamin A") << u"18"_s << int(Nutrient::RetinolEquivalents) << 700.0f;
        QTest::newRow("18 vitamin C") << u"18"_s << int(Nutrient::AscorbicAcid) << 75.0f;
        QTest::newRow("18 niacin empty, equivalents set") << u"18"_s << int(Nutrient::Niacin) << MissingValue;
        QTest::newRow("18 niacin equivalents") << u"18"_s << int(Nutrient::NiacinEquivalents) << 14.0f;
        QTest::newRow("18 iron") << u"18"_s << int(Nutrient::Iron) << 15.0f;
        QTest::newRow("18 saturated") << u"18"_s << int(Nutrient::Saturated) << 23.8f;
        QTest::newRow("18 fibre") << u"18"_s << int(Nutrient::Fibre) << 30.0f;
        QTest::newRow("18 C18:2") << u"18"_s << int(Nutrient::FaC18_2) << 5.9f;
        QTest::newRow("18 selenium") << u"18"_s << int(Nutrient::Selenium) << 50.0f;
        // Pregnancy: 8.8 MJ + the 2nd trimester's 329 kcal (1.38 MJ); lactation:
        // 8.8 + 2.0 MJ; added sugar at most 10 E% at 17 kJ/g.
        QTest::newRow("21 pregnant energy") << u"21"_s << int(Nutrient::EnergyKj) << 10200.0f;
        QTest::newRow("21 pregnant kcal") << u"21"_s << int(Nutrient::EnergyKcal) << 2438.0f;
        QTest::newRow("21 pregnant added sugar") << u"21"_s << int(Nutrient::Extra3) << 60.0f;
        QTest::newRow("21 pregnant iodine") << u"21"_s << int(Nutrient::Extra1) << 175.0f;
        QTest::newRow("22 lactating energy") << u"22"_s << int(Nutrient::EnergyKj) << 10800.0f;
        QTest::newRow("22 lactating added sugar") << u"22"_s << int(Nutrient::Extra3) << 63.5f;
        // The vitamin B6 values corrected after the second check of the sources.
        QTest::newRow("1 boys 10-13 B6") << u"1"_s << int(Nutrient::VitaminB6) << 1.3f;
        QTest::newRow("2 boys 14-17 B6") << u"2"_s << int(Nutrient::VitaminB6) << 1.6f;
        QTest::newRow("11 girls 10-13 B6") << u"11"_s << int(Nutrient::VitaminB6) << 1.1f;
        QTest::newRow("14 women B6 unchanged") << u"14"_s << int(Nutrient::VitaminB6) << 1.2f;
        QTest::newRow("22 lactating vitamin A") << u"22"_s << int(Nutrient::RetinolEquivalents) << 1100.0f;
    }
    void norms()
    {
        QFETCH(QString, nr);
        QFETCH(int, index);
        QFETCH(float, value);
        QCOMPARE(record(u"normer"_s, nr).nutrients[std::size_t(index)], value);
    }
    void normNames()
    {
        QCOMPARE(record(u"normer"_s, u"18"_s).name, u"Kvinnor 31-60 år, inaktiv (standard)"_s);
        QVERIFY(!m_store.findByCode(u"normer"_s, u"10"_s)); // row 10 is free
    }

    // Per kg body weight: the source's values, the energy computed by the
    // program's rule (17 kJ/g protein and carbohydrate, 37 kJ/g fat).
    void normsPerKg_data()
    {
        QTest::addColumn<QString>("nr");
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("value");
        QTest::newRow("1 protein") << u"1"_s << int(Nutrient::Protein) << 1.25f;
        QTest::newRow("1 water ml") << u"1"_s << int(Nutrient::Water) << 30.0f;
        // 17 x 1.25 + 37 x 0.85 + 17 x 3.06 = 104.72.
        QTest::newRow("1 kJ") << u"1"_s << int(Nutrient::EnergyKj) << 105.0f;
        QTest::newRow("1 kcal") << u"1"_s << int(Nutrient::EnergyKcal) << 25.0f;
        QTest::newRow("1 fibre empty") << u"1"_s << int(Nutrient::Fibre) << MissingValue;
        QTest::newRow("10 children: no water") << u"10"_s << int(Nutrient::Water) << MissingValue;
        QTest::newRow("14 athlete carbohydrate") << u"14"_s << int(Nutrient::Carbohydrate) << 6.0f;
        QTest::newRow("14 athlete kJ") << u"14"_s << int(Nutrient::EnergyKj) << 185.0f;
    }
    void normsPerKg()
    {
        QFETCH(QString, nr);
        QFETCH(int, index);
        QFETCH(float, value);
        QCOMPARE(record(u"normkroppsvikt"_s, nr).nutrients[std::size_t(index)], value);
    }

    // "aktiv.txt": every activity of the source in the program's layout.
    void activityTable()
    {
        const QByteArray bytes = templateBytes(u"aktiv.txt"_s);
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        QVERIFY2(!bytes.contains('\xC3'), "the file must be Windows-1252, not UTF-8");
        ActivityTable table;
        QVERIFY(table.read(QDir(TestFolder::templatePath()).filePath(u"aktiv.txt"_s)));
        QCOMPARE(int(table.activities().size()), 196);
        QCOMPARE(table.groups().size(), 13); // " Alla grupper" and the 12 groups
        QCOMPARE(table.activities().front().name, u"Sömn"_s);
        QCOMPARE(table.activities().front().factor, u"0.95"_s);
        QCOMPARE(table.activities().front().group, u"Vila och sömn"_s);
    }

    void nutrientNames()
    {
        const QByteArray bytes = templateBytes(u"nvnamn.txt"_s);
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        QVERIFY2(!bytes.contains('\xC3'), "the file must be code page 437, not UTF-8");
        const std::optional<NutrientList> list = NutrientList::parse(bytes);
        QVERIFY(list);
        for (int number = Nutrient::FirstNumber; number <= Nutrient::LastNumber; ++number) {
            const NutrientInfo& n = list->byNumber(number);
            QVERIFY2(!n.shortName.isEmpty() && n.shortName.size() <= 12, qPrintable(QString::number(number)));
            QVERIFY2(!n.unit.isEmpty(), qPrintable(QString::number(number)));
            // Nothing is cut: the label is the whole name and unit.
            QCOMPARE(n.label, n.shortName + u' ' + n.unit);
        }
        QCOMPARE(list->byNumber(36).shortName, u"Järn"_s);
        QCOMPARE(list->byNumber(41).shortName, u"Mättat"_s);
        QCOMPARE(list->byNumber(19).label, u"Protein g"_s);
        QCOMPARE(list->byNumber(84).label, u"Jod ug"_s);
        // The selection window shows its amino-acid heading only under this name.
        QVERIFY(list->byNumber(66).shortName.contains(u"ILE"_s));
    }

    void defaultSelection()
    {
        const QByteArray bytes = templateBytes(u"nvval.txt"_s);
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        const std::optional<NutrientList> names = NutrientList::parse(templateBytes(u"nvnamn.txt"_s));
        QVERIFY(names);
        QList<int> numbers;
        for (const QByteArray& line : TextFile::splitLines(bytes)) {
            bool ok = false;
            numbers.append(line.toInt(&ok));
            QVERIFY2(ok, line.constData());
            QVERIFY(numbers.last() >= Nutrient::FirstNumber && numbers.last() <= Nutrient::LastNumber);
            QVERIFY(numbers.size() == 1 || numbers.last() > numbers.at(numbers.size() - 2));
            QVERIFY(!names->byNumber(numbers.last()).shortName.isEmpty());
        }
        for (int wanted : {15, 16, 19, 20, 21, 24, 28, 34, 36, 38, 41, 48, 84})
            QVERIFY2(numbers.contains(wanted), qPrintable(QString::number(wanted)));
        QVERIFY(!numbers.contains(47)); // sucrose: the current table has no value for it
    }

    void settingsAndNoLeftovers()
    {
        const QByteArray cfg = templateBytes(u"velkora.cfg"_s);
        QVERIFY(cfg.contains("fallbackPassword=KORVBAN\r\n"));
        QVERIFY(cfg.contains("tableWord=KORVBAN\r\n"));
        // The half-built database of the converter never stays in the template.
        QCOMPARE(QDir(TestFolder::templatePath()).entryList(QDir::Files).filter(u".part"_s), QStringList());
    }

    // The foods numbered 1-9 carry the "_" that the typed-code rule adds, so
    // typing 6 into the search box finds food 6.
    void typedNumberFindsTheFood_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << u"1"_s << u"Nöt talg"_s;
        QTest::newRow("6") << u"6"_s << u"Matfettsblandning fett 60% berikad typ Bregott mellan"_s;
        QTest::newRow("553") << u"553"_s << u"Banan"_s;
    }
    void typedNumberFindsTheFood()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        TestFolder folder;
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        QVERIFY(program.addTypedCode(typed));
        QCOMPARE(program.registration().current(1).name.toString(), name);
    }

    // Every code of both national tables is what typing its number looks up.
    void everyCodeIsItsTypedNumber()
    {
        for (const QString& table : {u"livtab100"_s, u"livtab2005"_s}) {
            QSqlQuery q(m_store.database());
            QVERIFY(q.exec(u"SELECT Kod FROM %1"_s.arg(table)));
            int n = 0;
            while (q.next()) {
                const QString code = q.value(0).toString();
                QString number = code;
                number.remove(u'_');
                if (FoodLookup::normaliseTypedCode(number) != code)
                    QFAIL(qPrintable(u"%1: %2"_s.arg(table, code)));
                ++n;
            }
            QVERIFY(n > 2000);
        }
    }
};

QTEST_GUILESS_MAIN(TestShippedData)
#include "tst_shipped_data.moc"
