// The data tool's catalogue work: the shipped household units put into the
// national table, and a new edition of the national table for a program
// folder in use, tested on the 2022 and 2025 editions the project ships.
#include "CsvReader.h"
#include "EditionUpdate.h"
#include "HouseholdUnits.h"
#include "RowConversion.h"
#include "TableWriter.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"
#include "text/Cp1252.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

const QString dataDir = QStringLiteral(VELKORA_SOURCE_DIR "/data");

std::vector<RowConversion::Record> edition(const QString& folder)
{
    QString error;
    const std::optional<Csv::Table> t = Csv::readFile(dataDir + u'/' + folder + u"/foods.csv"_s, error);
    if (!t)
        qFatal("%s", qPrintable(error));
    std::optional<std::vector<RowConversion::Record>> r = RowConversion::foodRecords(*t, error);
    if (!r)
        qFatal("%s", qPrintable(error));
    return *r;
}

QVariant field(const TableStore& store, const QString& table, const QString& code, const QString& name)
{
    QSqlQuery q(store.database());
    q.prepare(
        u"SELECT %1 FROM %2 WHERE \"Kod\" = ?"_s.arg(TableLayout::quoted(name), TableLayout::quoted(table)));
    q.addBindValue(code);
    return q.exec() && q.next() ? q.value(0) : QVariant(u"<none>"_s);
}

} // namespace

class TestCatalogueData : public QObject
{
    Q_OBJECT

private slots:
    void householdUnitsFaults_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("error");
        const QByteArray header = "food_number;unit;grams;source\n";
        QTest::newRow("header") << QByteArray("food;unit;grams\n")
                                << u"line 1: the header must be food_number;unit;grams;source"_s;
        // A glass is the portion of a drink under another name, not a unit of its own.
        QTest::newRow("unknown unit") << header + "5;glas;200;x\n" << u"line 2: unknown unit \"glas\""_s;
        QTest::newRow("comma") << header + "5;dl;9,5;x\n" << u"line 2: \"9,5\" is not a weight in grams"_s;
        QTest::newRow("zero") << header + "5;dl;0;x\n" << u"line 2: \"0\" is not a weight in grams"_s;
        QTest::newRow("twice") << header + "5;dl;95;x\n5;dl;90;y\n"
                               << u"line 3: food 5 has the unit dl twice"_s;
        QTest::newRow("food number") << header + "x5;dl;95;x\n" << u"line 2: \"x5\" is not a food number"_s;
        QTest::newRow("fields") << header + "5;dl;95\n" << u"line 2: 3 fields instead of 4"_s;
    }
    void householdUnitsFaults()
    {
        QFETCH(QByteArray, source);
        QString error;
        QVERIFY(!HouseholdUnits::parse(source, error));
        QTEST(error, "error");
    }

    void defaultUnitFaults_data()
    {
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<QString>("error");
        const QByteArray header = "food_number;unit;grams;rule\n";
        QTest::newRow("header") << QByteArray("food_number;unit;grams;source\n")
                                << u"line 1: the header must be food_number;unit;grams;rule"_s;
        QTest::newRow("rule") << header + "553;st;125;H\n" << u"line 2: \"H\" is not a rule (A-G)"_s;
        QTest::newRow("twice") << header + "553;st;125;B\n553;portion;120;F\n"
                               << u"line 3: food 553 has a second default unit"_s;
        QTest::newRow("unit the food lacks") << header + "553;skiva;20;A\n"
                                             << u"food 553: the default unit skiva is not one of its units"_s;
        QTest::newRow("weight differs") << header + "553;st;120;B\n"
                                        << u"food 553: the default st weighs 120 g, the unit 125 g"_s;
        QTest::newRow("food without a default")
            << QByteArray(header) << u"food 553 has units but no default unit"_s;
        QTest::newRow("food without units") << header + "553;st;125;B\n12;dl;103;C\n"
                                            << u"food 12 has a default unit but no units"_s;
    }
    void defaultUnitFaults()
    {
        QFETCH(QByteArray, defaults);
        QString error;
        const std::optional<HouseholdUnits::Table> units =
            HouseholdUnits::parse("food_number;unit;grams;source\n553;st;125;a\n553;portion;120;a\n", error);
        QVERIFY2(units, qPrintable(error));
        const std::optional<HouseholdUnits::Defaults> parsed = HouseholdUnits::parseDefaults(defaults, error);
        if (parsed) {
            std::vector<RowConversion::Record> records = edition(u"slv"_s);
            QVERIFY(!HouseholdUnits::apply(*units, *parsed, records, error));
        }
        QTEST(error, "error");
    }

    // The default amount of a food added to a meal is its default unit, stored
    // as the primary unit and again as unit 1; the other units follow in slot
    // order, a fifth unit (the teaspoon, derived from a dl) being left out.
    void defaultAmountFromTheDefaultUnit_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("grams");
        QTest::addColumn<QStringList>("unitSlots");
        QTest::newRow("banana: a piece") << u"5_53"_s << u"st"_s << 125.0
                                         << QStringList{u"st=125"_s, u"port=120"_s, u"dl=60"_s, u"msk=9"_s};
        QTest::newRow("oil: volumes only, a tablespoon")
            << u"3_4"_s << u"msk"_s << 13.5 << QStringList{u"msk=13.5"_s, u"dl=90"_s, u"="_s, u"="_s};
        QTest::newRow("white cabbage: a portion, not the head")
            << u"3_70"_s << u"port"_s << 60.0 << QStringList{u"port=60"_s, u"st=1200"_s, u"="_s, u"="_s};
        QTest::newRow("milk: a dl") << u"1_23"_s << u"dl"_s << 100.0
                                    << QStringList{u"dl=100"_s, u"port=200"_s, u"msk=15"_s, u"="_s};
        QTest::newRow("coffee: the portion is a cup")
            << u"1_957"_s << u"kopp"_s << 170.0
            << QStringList{u"kopp=170"_s, u"port=170"_s, u"dl=100"_s, u"="_s};
        QTest::newRow("espresso: the portion is not the cup")
            << u"1_958"_s << u"port"_s << 40.0
            << QStringList{u"port=40"_s, u"kopp=30"_s, u"dl=100"_s, u"="_s};
        QTest::newRow("no units: per 100 g")
            << u"1_"_s << u"100g"_s << 100.0 << QStringList{u"="_s, u"="_s, u"="_s, u"="_s};
    }
    void defaultAmountFromTheDefaultUnit()
    {
        QFETCH(QString, code);
        QString error;
        std::optional<HouseholdUnits::Table> units =
            HouseholdUnits::parse("food_number;unit;grams;source\n"
                                  "553;dl;60;a\n553;tsk;3;a\n553;portion;120;a\n553;msk;9;a\n553;st;125;a\n"
                                  "34;msk;13.5;a\n34;dl;90;a\n"
                                  "370;st;1200;a\n370;portion;60;a\n"
                                  "123;portion;200;a\n123;dl;100;a\n123;msk;15;a\n"
                                  "1957;portion;170;a\n1957;dl;100;a\n"
                                  "1958;portion;40;a\n1958;dl;100;a\n",
                                  error);
        QVERIFY2(units, qPrintable(error));
        const std::optional<HouseholdUnits::Table> cups =
            HouseholdUnits::parse("food_number;unit;grams;source\n1957;kopp;170;a\n1958;kopp;30;a\n", error);
        QVERIFY2(cups, qPrintable(error));
        QVERIFY2(HouseholdUnits::merge(*units, *cups, error), qPrintable(error));
        const std::optional<HouseholdUnits::Defaults> defaults =
            HouseholdUnits::parseDefaults("food_number;unit;grams;rule\n553;st;125;B\n34;msk;13.5;D\n"
                                          "370;portion;60;F\n123;dl;100;C\n1957;portion;170;F\n"
                                          "1958;portion;40;F\n",
                                          error);
        QVERIFY2(defaults, qPrintable(error));
        std::vector<RowConversion::Record> records = edition(u"slv"_s);
        QVERIFY2(HouseholdUnits::apply(*units, *defaults, records, error), qPrintable(error));
        const auto r = std::find_if(records.begin(), records.end(), [&code](const RowConversion::Record& r) {
            return r.at(TableLayout::Kod).toString() == code;
        });
        QVERIFY(r != records.end());
        QTEST(r->at(TableLayout::Enhet).toString(), "unit");
        QTEST(r->at(TableLayout::Portionsstorlek).toDouble(), "grams");
        QStringList unitSlots;
        for (int u = 0; u < 4; ++u)
            unitSlots.append(r->at(TableLayout::Enhet1 + 2 * u).toString() + u'=' +
                             r->at(TableLayout::Port1 + 2 * u).toString());
        QTEST(unitSlots, "unitSlots");

        // A cup given in both files, and units of a food the table lacks.
        QVERIFY(!HouseholdUnits::merge(*units, *cups, error));
        QCOMPARE(error, u"food 1957 has the unit kopp twice"_s);
        QVERIFY(!HouseholdUnits::apply(
            *HouseholdUnits::parse("food_number;unit;grams;source\n99999;dl;1;a\n", error),
            *HouseholdUnits::parseDefaults("food_number;unit;grams;rule\n99999;dl;1;G\n", error), records,
            error));
        QCOMPARE(error, u"food 99999 has units but is not in the food table"_s);
    }

    // The shipped units, with the three cups, fit the shipped table; the common
    // foods Fineli cannot cover stay without units.
    void shippedHouseholdUnitsAreValid()
    {
        QString error;
        std::optional<HouseholdUnits::Table> units =
            HouseholdUnits::readFile(dataDir + u"/units/units.csv"_s, error);
        QVERIFY2(units, qPrintable(error));
        QCOMPARE(units->size(), 751);
        const std::optional<HouseholdUnits::Table> cups =
            HouseholdUnits::readFile(dataDir + u"/units/units_new_names.csv"_s, error);
        QVERIFY2(cups, qPrintable(error));
        QVERIFY2(HouseholdUnits::merge(*units, *cups, error), qPrintable(error));
        qsizetype rows = 0;
        for (const std::vector<HouseholdUnits::Unit>& list : std::as_const(*units))
            rows += qsizetype(list.size());
        QCOMPARE(rows, 1872 + 3);
        const std::optional<HouseholdUnits::Defaults> defaults =
            HouseholdUnits::readDefaultsFile(dataDir + u"/units/default_units.csv"_s, error);
        QVERIFY2(defaults, qPrintable(error));
        std::vector<RowConversion::Record> records = edition(u"slv"_s);
        QVERIFY2(HouseholdUnits::apply(*units, *defaults, records, error), qPrintable(error));

        QFile common(dataDir + u"/units/common_foods.csv"_s);
        QVERIFY(common.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = common.readAll().trimmed().split('\n');
        QCOMPARE(lines.first(),
                 QByteArray("food_number;slv_name;units_before;units_after;default_unit;default_grams"));
        int covered = 0;
        int uncovered = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> cells = lines[i].split(';');
            QCOMPARE(cells.size(), 6);
            const bool hasUnits = units->contains(cells[0].toInt());
            QCOMPARE(hasUnits, cells[3] == "1");
            (hasUnits ? covered : uncovered)++;
        }
        QCOMPARE(covered, 367);
        QCOMPARE(uncovered, 33);
    }

    void newEditionOnTheShippedEditions()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath(u"velkora.db"_s);
        {
            // A program folder whose national table is the 2022 edition, with
            // a standard weight the user stored and an own food.
            TableStore store;
            QVERIFY(store.create(db));
            QString error;
            std::vector<RowConversion::Record> older = edition(u"slv-2022"_s);
            for (RowConversion::Record& r : older) {
                if (r.at(TableLayout::Kod).toString() == u"8_3"_s) {
                    r[TableLayout::Enhet1] = u"skiva"_s;
                    r[TableLayout::Port1] = 20.0;
                }
            }
            QVERIFY2(TableWriter::writeFoodTable(store, u"livtab100"_s, older, error), qPrintable(error));
            QVERIFY2(TableWriter::writeFoodTable(store, u"livtab2005"_s, {}, error), qPrintable(error));
            RowConversion::Record own = RowConversion::reservedOwnFoods(1).front();
            own[TableLayout::Livsmedel] = u"Mormors bullar"_s;
            QVERIFY2(TableWriter::writeFoodTable(store, u"egna"_s, {own}, error), qPrintable(error));
            QVERIFY(TableWriter::writeRecipeTable(store, u"recept"_s, error));
        }
        const QString report = dir.filePath(u"rapport.txt"_s);
        EditionUpdate::Summary s;
        QString error;
        QVERIFY2(EditionUpdate::run(db, dataDir + u"/slv/foods.csv"_s, report, s, error), qPrintable(error));
        // Counted independently from the two CSV files.
        QCOMPARE(s.oldCount, 2333);
        QCOMPARE(s.newCount, 2575);
        QCOMPARE(s.added, 267);
        QCOMPARE(s.removed, 25);
        QCOMPARE(s.renamed, 91);
        QCOMPARE(s.foodsWithChangedNutrients, 1002);
        QCOMPARE(s.changedValues, 7296);

        TableStore store;
        QVERIFY(store.open(db));
        QCOMPARE(store.count(u"livtab100"_s), 2575);
        QCOMPARE(store.count(u"livtab2005"_s), 2333);
        QCOMPARE(field(store, u"egna"_s, u"egna001"_s, u"Livsmedel"_s).toString(), u"Mormors bullar"_s);
        QVERIFY(store.hasTable(u"recept"_s));
        // The older values live on in livtab2005; the user's unit goes with the code.
        QCOMPARE(field(store, u"livtab2005"_s, u"8_3"_s, u"Fett _g_"_s).toDouble(), 8.0);
        QCOMPARE(field(store, u"livtab100"_s, u"8_3"_s, u"Fett _g_"_s).toDouble(), 7.1);
        QCOMPARE(field(store, u"livtab100"_s, u"8_3"_s, u"enhet1"_s).toString(), u"skiva"_s);
        QCOMPARE(field(store, u"livtab100"_s, u"8_3"_s, u"port1"_s).toDouble(), 20.0);

        QFile f(report);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = Cp1252::decode(f.readAll());
        QVERIFY(text.contains(u"\r\nTillkomna livsmedel: 267\r\n"_s));
        QVERIFY(text.contains(u"\r\nBorttagna livsmedel: 25\r\n"_s));
        QVERIFY(text.contains(
            u"\r\n  5_6  Rödbetssallad m. gräddfil  ->  Rödbetssallad m. gräddfil hemlagad\r\n"_s));
        QVERIFY(text.contains(u"\r\n  8_3  Mjukost smältost fett 8%\r\n"_s));
        // 8 -> 7.1 is -11.25 %; protein 18.1 -> 16 is -11.6 %.
        QVERIFY(text.contains(u"\r\n      Fett _g_: 8 -> 7.1 (-11.3 %)\r\n"_s));
        QVERIFY(text.contains(u"\r\n      Protein _g_: 18.1 -> 16 (-11.6 %)\r\n"_s));
        QVERIFY(text.contains(u"Näringsvärden som ändrats mer än 10 %: 7296 värden i 1002 livsmedel"_s));
    }

    void malformedEditionChangesNothing()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath(u"velkora.db"_s);
        {
            TableStore store;
            QVERIFY(store.create(db));
            QString error;
            QVERIFY(TableWriter::writeFoodTable(store, u"livtab100"_s, edition(u"slv-2022"_s), error));
        }
        QFile bad(dir.filePath(u"foods.csv"_s));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("number,name\n1,Talg\n");
        bad.close();
        EditionUpdate::Summary s;
        QString error;
        QVERIFY(!EditionUpdate::run(db, bad.fileName(), dir.filePath(u"r.txt"_s), s, error));
        QVERIFY(!error.isEmpty());
        TableStore store;
        QVERIFY(store.open(db));
        QCOMPARE(store.count(u"livtab100"_s), 2333);
        QVERIFY(!store.hasTable(u"livtab2005"_s));
        QVERIFY(!QFile::exists(dir.filePath(u"r.txt"_s)));
    }
};

QTEST_GUILESS_MAIN(TestCatalogueData)
#include "tst_catalogue_data.moc"
