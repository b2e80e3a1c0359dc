// The converter's parts on small sources: the CSV reader, the column mapping
// and record conversion, the code page 437 writer and the checks of the text
// files, and the whole build with its all-or-nothing replacement of the
// template's database.
#include "ColumnMapping.h"
#include "CsvReader.h"
#include "RowConversion.h"
#include "TemplateBuilder.h"
#include "TextFiles.h"
#include "catalogue/NutrientList.h"
#include "catalogue/Nutrients.h"
#include "norms/NormEdition.h"
#include "recipes/RecipeTable.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"
#include "text/Cp1252.h"
#include "text/OemText.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

using Rows = QList<QStringList>;

// A food source in the sources' layout: every column "0" unless given.
QByteArray foodCsv(const QList<QHash<QString, QString>>& foods, QStringList header = {})
{
    if (header.isEmpty())
        header = ColumnMapping::Food::expectedHeader();
    QByteArray out = header.join(u',').toUtf8() + '\n';
    for (const QHash<QString, QString>& food : foods) {
        QStringList cells;
        for (const QString& column : header)
            cells.append(food.value(column, u"0"_s));
        out += cells.join(u',').toUtf8() + '\n';
    }
    return out;
}

Csv::Table parsed(const QByteArray& csv)
{
    QString error;
    std::optional<Csv::Table> t = Csv::parse(csv, error);
    if (!t)
        qFatal("fixture does not parse: %s", qPrintable(error));
    return *t;
}

QByteArray nutrientNameSource()
{
    QByteArray out = "* comment with åäö\n";
    for (int n = Nutrient::FirstNumber; n <= Nutrient::LastNumber; ++n)
        out += QByteArray::number(n) + " N" + QByteArray::number(n) + " mg,1\n";
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A complete, small source folder.
void writeDataFolder(const QString& dir)
{
    const QByteArray foods = foodCsv({
        {{u"number"_s, u"553"_s}, {u"name"_s, u"Banan"_s}, {u"group"_s, u"\"Frukt, bär\""_s}},
        {{u"number"_s, u"1"_s}, {u"name"_s, u"Nöt talg"_s}, {u"vitamin_k_ug"_s, QString()}},
    });
    writeFile(dir + u"/slv/foods.csv"_s, foods);
    writeFile(dir + u"/slv-2022/foods.csv"_s, foods);
    QStringList normRow = {u"18"_s, u"\"Kvinnor 31-60 år, inaktiv (standard)\""_s, u"8800"_s};
    while (normRow.size() < ColumnMapping::Norm::expectedHeader().size())
        normRow.append(QString());
    writeFile(dir + u"/norms/normer.csv"_s, ColumnMapping::Norm::expectedHeader().join(u',').toUtf8() + '\n' +
                                                normRow.join(u',').toUtf8() + '\n');
    // NNR 2023: one row and where each of its values comes from.
    QStringList row2023 = {
        u"14"_s, u"\"Kvinnor 25-50 år, inaktiv\""_s, u"9000"_s, QString(), QString(), QString(), u"79.4"_s};
    while (row2023.size() < ColumnMapping::Norm::expectedHeader().size())
        row2023.append(QString());
    writeFile(dir + u"/norms-2023/normer_2023.csv"_s,
              ColumnMapping::Norm::expectedHeader().join(u',').toUtf8() + '\n' + row2023.join(u',').toUtf8() +
                  '\n');
    writeFile(dir + u"/norms-2023/normer_2023_sources.csv"_s,
              "Nr,column,status\n14,energy_kj,secondary\n14,protein_g,rule\n");
    writeFile(dir + u"/text/nvnamn.txt"_s, nutrientNameSource());
    writeFile(dir + u"/text/nvval.txt"_s, "15\n19\n");
    writeFile(dir + u"/text/velkora.cfg"_s, "fallbackPassword=KORVBAN\n");
    writeFile(dir + u"/text/synonymer.txt"_s, "# ord\nknäckebröd = Hårt bröd\n");
    writeFile(dir + u"/norms-per-kg/normkroppsvikt.csv"_s,
              "Nr;Norm;protein_g_per_kg;fat_g_per_kg;carbohydrate_g_per_kg;fibre_g_per_kg;water_ml_per_kg\n"
              "3;Barn 2\xE2\x80\x93"
              "5 \xC3\xA5r;1;1;4;;30\n");
    writeFile(dir + u"/activities/aktiv.csv"_s, "group;name;factor;compendium_code\n"
                                                "Vila och s\xC3\xB6mn;S\xC3\xB6mn;0.95;07030\n"
                                                "Sport;Fotboll;7.0;15610\n");
    writeFile(dir + u"/text/livsgrupper.txt"_s, "1;Mjölk, ost, ägg;Mejeri\n10;okänt\n");
    writeFile(dir + u"/text/handbok.html"_s,
              "<html><head><meta charset=\"utf-8\"></head>\n<p>Måltid</p>\n</html>\n");
}

// One recipe block of the recipe source with the given title, portions and
// ingredient lines, and a one-line method.
QByteArray recipeBlock(const QString& title, const QString& portions, const QStringList& ingredients)
{
    QString out = u"recept: "_s + title + u"\nportioner: "_s + portions + u'\n';
    for (const QString& i : ingredients)
        out += u"ingrediens: "_s + i + u'\n';
    return (out + u"arbetsgång:\nBlanda.\n"_s).toUtf8();
}

} // namespace

class TestMkdata : public QObject
{
    Q_OBJECT
private slots:
    // --- CSV reader -------------------------------------------------------

    void csvFields_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("plain") << QByteArray("a,b\n1,2\n") << Rows{{u"1"_s, u"2"_s}};
        QTest::newRow("quoted comma")
            << QByteArray("a,b\n\"Fett, olja\",2\n") << Rows{{u"Fett, olja"_s, u"2"_s}};
        QTest::newRow("doubled quote")
            << QByteArray("a,b\n\"say \"\"hi\"\"\",x\n") << Rows{{u"say \"hi\""_s, u"x"_s}};
        QTest::newRow("line break inside quotes") << QByteArray("a,b\n\"two\nlines\",x\n3,4\n")
                                                  << Rows{{u"two\nlines"_s, u"x"_s}, {u"3"_s, u"4"_s}};
        QTest::newRow("CR LF") << QByteArray("a,b\r\n1,2\r\n") << Rows{{u"1"_s, u"2"_s}};
        QTest::newRow("empty fields kept")
            << QByteArray("a,b,c\n,,\n") << Rows{{QString(), QString(), QString()}};
        QTest::newRow("empty quoted field") << QByteArray("a,b\n\"\",1\n") << Rows{{QString(), u"1"_s}};
        QTest::newRow("no final line end") << QByteArray("a,b\n1,2") << Rows{{u"1"_s, u"2"_s}};
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                       "a,b\n1,2\n")
                                         << Rows{{u"1"_s, u"2"_s}};
        QTest::newRow("UTF-8 letters")
            << QByteArray("a,b\nN\xC3\xB6t,\xC3\xA5\n") << Rows{{u"Nöt"_s, u"å"_s}};
        QTest::newRow("header only") << QByteArray("a,b\n") << Rows{};
    }
    void csvFields()
    {
        QFETCH(QByteArray, csv);
        QFETCH(Rows, rows);
        const Csv::Table t = parsed(csv);
        QCOMPARE(t.header.first(), u"a"_s);
        QCOMPARE(Rows(t.rows.begin(), t.rows.end()), rows);
    }

    void csvLineNumbersCountQuotedLineBreaks()
    {
        const Csv::Table t = parsed("a,b\n\"x\ny\",1\n2,3\n");
        QCOMPARE(t.lineNumbers, (std::vector<int>{2, 4}));
    }

    void csvErrors_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("message");
        QTest::newRow("unclosed quote")
            << QByteArray("a,b\n\"open,1\n") << u"line 2: a quoted field is not closed"_s;
        QTest::newRow("text after closing quote")
            << QByteArray("a,b\n\"x\"y,1\n") << u"line 2: text after the closing"_s;
        QTest::newRow("quote inside a plain field")
            << QByteArray("a,b\nx\"y,1\n") << u"line 2: a quote inside"_s;
        QTest::newRow("short row") << QByteArray("a,b\n1,2\n1\n")
                                   << u"line 3: 1 fields where the header has 2"_s;
        QTest::newRow("long row") << QByteArray("a,b\n1,2,3\n")
                                  << u"line 2: 3 fields where the header has 2"_s;
        QTest::newRow("not UTF-8") << QByteArray("a,b\nN\xF6t,1\n") << u"not UTF-8"_s;
        QTest::newRow("empty file") << QByteArray() << u"no header"_s;
    }
    void csvErrors()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, message);
        QString error;
        QVERIFY(!Csv::parse(csv, error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    // --- cells and texts ----------------------------------------------------

    void numberCell_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QVariant>("value");
        const QVariant empty(QMetaType::fromType<double>());
        QTest::newRow("empty is unknown") << QString() << true << empty;
        QTest::newRow("blank is unknown") << u"  "_s << true << empty;
        QTest::newRow("zero stays zero") << u"0"_s << true << QVariant(0.0);
        QTest::newRow("decimals") << u"1.28"_s << true << QVariant(1.28);
        QTest::newRow("decimal comma") << u"1,28"_s << false << QVariant();
        QTest::newRow("unit after the number") << u"12 g"_s << false << QVariant();
        QTest::newRow("below a limit") << u"<0.1"_s << false << QVariant();
        QTest::newRow("negative") << u"-1"_s << false << QVariant();
        QTest::newRow("not a number") << u"nan"_s << false << QVariant();
    }
    void numberCell()
    {
        QFETCH(QString, cell);
        QFETCH(bool, valid);
        QFETCH(QVariant, value);
        QString error;
        const std::optional<QVariant> v = RowConversion::numberCell(cell, error);
        QCOMPARE(v.has_value(), valid);
        if (!valid) {
            QVERIFY(error.contains(cell));
            return;
        }
        QCOMPARE(v->isNull(), value.isNull());
        if (!value.isNull())
            QCOMPARE(v->toDouble(), value.toDouble());
    }

    void fitText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("fitted");
        QTest::newRow("fits") << u"Frukt, bär"_s << 30 << u"Frukt, bär"_s;
        QTest::newRow("exactly the length") << u"abcde"_s << 5 << u"abcde"_s;
        QTest::newRow("drops list items")
            << u"Quorn, sojaprotein, vegetariska produkter"_s << 30 << u"Quorn, sojaprotein"_s;
        QTest::newRow("keeps what fits") << u"Flingor, frukostflingor, müsli, gröt, välling"_s << 30
                                         << u"Flingor, frukostflingor, müsli"_s;
        QTest::newRow("one long word is cut") << u"Måltidsersättningspreparat"_s << 10 << u"Måltidsers"_s;
    }
    void fitText()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, fitted);
        QCOMPARE(RowConversion::fitText(text, length), fitted);
    }

    // --- food and norm records ---------------------------------------------

    void foodColumnsMappedByName_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("index");
        QTest::newRow("kJ") << u"energy_kj"_s << int(Nutrient::EnergyKj);
        QTest::newRow("vitamin A as retinol equivalents")
            << u"retinol_equivalents_ug"_s << int(Nutrient::RetinolEquivalents);
        QTest::newRow("beta-carotene") << u"beta_carotene_ug"_s << int(Nutrient::Carotene);
        QTest::newRow("vitamin E") << u"vitamin_e_mg"_s << int(Nutrient::Tocopherol);
        QTest::newRow("vitamin C") << u"vitamin_c_mg"_s << int(Nutrient::AscorbicAcid);
        QTest::newRow("niacin equivalents") << u"niacin_equivalents_mg"_s << int(Nutrient::NiacinEquivalents);
        QTest::newRow("saturated") << u"fa_saturated_g"_s << int(Nutrient::Saturated);
        QTest::newRow("fibre") << u"fibre_g"_s << int(Nutrient::Fibre);
        QTest::newRow("C4-C10") << u"fa_4_0_10_0_g"_s << int(Nutrient::FaC4C10);
        QTest::newRow("EPA") << u"fa_20_5_epa_g"_s << int(Nutrient::FaC20_5);
        QTest::newRow("DHA") << u"fa_22_6_dha_g"_s << int(Nutrient::FaC22_6);
        QTest::newRow("selenium") << u"selenium_ug"_s << int(Nutrient::Selenium);
        QTest::newRow("iodine in extra1") << u"iodine_ug"_s << int(Nutrient::Extra1);
        QTest::newRow("vitamin K in extra2") << u"vitamin_k_ug"_s << int(Nutrient::Extra2);
        QTest::newRow("added sugar in extra3") << u"added_sugar_g"_s << int(Nutrient::Extra3);
    }
    void foodColumnsMappedByName()
    {
        QFETCH(QString, column);
        QFETCH(int, index);
        // The header in reverse order and a different value in every column:
        // each field must receive the value of the column of its name, and
        // the columns without a field must leave no trace.
        QStringList header = ColumnMapping::Food::expectedHeader();
        std::reverse(header.begin(), header.end());
        QHash<QString, QString> food = {{u"number"_s, u"7"_s}, {u"name"_s, u"x"_s}, {u"group"_s, u"g"_s}};
        for (int i = 0; i < int(header.size()); ++i) {
            if (!food.contains(header.at(i)))
                food.insert(header.at(i), QString::number(1000 + i));
        }
        QString error;
        const auto records = RowConversion::foodRecords(parsed(foodCsv({food}, header)), error);
        QVERIFY2(records, qPrintable(error));
        const RowConversion::Record& r = records->front();
        QCOMPARE(r.at(Nutrient::FirstFieldPosition + index).toDouble(), food.value(column).toDouble());
        for (const QString& unused : ColumnMapping::Food::unused())
            QVERIFY2(!r.contains(QVariant(food.value(unused).toDouble())), qPrintable(unused));
        QVERIFY(r.at(Nutrient::FirstFieldPosition + Nutrient::Sucrose).isNull());
        for (int a = Nutrient::FirstAminoAcid; a <= Nutrient::LastAminoAcid; ++a)
            QVERIFY(r.at(Nutrient::FirstFieldPosition + a).isNull());
    }

    void foodRecordFields()
    {
        QString error;
        const auto records = RowConversion::foodRecords(
            parsed(
                foodCsv({{{u"number"_s, u"553"_s},
                          {u"name"_s, u"Banan"_s},
                          {u"waste_pct"_s, u"37"_s},
                          {u"iodine_ug"_s, QString()},
                          {u"group"_s, QString()}},
                         {{u"number"_s, u"7"_s}, {u"name"_s, u"Apelsinjuice"_s}, {u"group"_s, u"Dryck"_s}}})),
            error);
        QVERIFY2(records, qPrintable(error));
        QCOMPARE(records->size(), std::size_t(2));
        const RowConversion::Record& banana = records->at(0);
        QCOMPARE(banana.at(TableLayout::Kod).toString(), u"5_53"_s);
        QCOMPARE(banana.at(TableLayout::Livsmedel).toString(), u"Banan"_s);
        QVERIFY(banana.at(TableLayout::Grupp1).isNull());
        QCOMPARE(banana.at(TableLayout::Avfall).toDouble(), 37.0);
        QCOMPARE(banana.at(TableLayout::Portionsstorlek).toDouble(), 100.0);
        QCOMPARE(banana.at(TableLayout::Enhet).toString(), u"100g"_s);
        QVERIFY(banana.at(Nutrient::FirstFieldPosition + Nutrient::Extra1).isNull());
        QVERIFY(!banana.at(Nutrient::FirstFieldPosition + Nutrient::Protein).isNull()); // a source 0
        QVERIFY(banana.at(TableLayout::Port1).isNull());
        const RowConversion::Record& juice = records->at(1);
        QCOMPARE(juice.at(TableLayout::Kod).toString(), u"7_"_s);
        QCOMPARE(juice.at(TableLayout::Portionsstorlek).toDouble(), 200.0);
        QCOMPARE(juice.at(TableLayout::Enhet).toString(), u"glas"_s);
    }

    void foodSourceErrors_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("message");
        QStringList missing = ColumnMapping::Food::expectedHeader();
        missing.removeAll(u"iodine_ug"_s);
        QStringList extra = ColumnMapping::Food::expectedHeader();
        extra.append(u"copper_mg"_s);
        QTest::newRow("missing column") << foodCsv({}, missing) << u"missing columns: iodine_ug"_s;
        QTest::newRow("new column") << foodCsv({}, extra) << u"unexpected columns: copper_mg"_s;
        QTest::newRow("repeated number") << foodCsv({{{u"number"_s, u"5"_s}, {u"name"_s, u"a"_s}},
                                                     {{u"number"_s, u"5"_s}, {u"name"_s, u"b"_s}}})
                                         << u"line 3: food number 5 already appears on line 2"_s;
        QTest::newRow("number zero") << foodCsv({{{u"number"_s, u"0"_s}, {u"name"_s, u"a"_s}}})
                                     << u"line 2, column number"_s;
        QTest::newRow("number with letters")
            << foodCsv({{{u"number"_s, u"5a"_s}, {u"name"_s, u"a"_s}}}) << u"\"5a\" is not a food number"_s;
        QTest::newRow("no name") << foodCsv({{{u"number"_s, u"5"_s}, {u"name"_s, QString()}}})
                                 << u"the food has no name"_s;
        QTest::newRow("bad nutrient cell")
            << foodCsv({{{u"number"_s, u"5"_s}, {u"name"_s, u"a"_s}, {u"iron_mg"_s, u"\"0,3\""_s}}})
            << u"line 2, column iron_mg: \"0,3\" is not a number"_s;
        QTest::newRow("bad waste cell")
            << foodCsv({{{u"number"_s, u"5"_s}, {u"name"_s, u"a"_s}, {u"waste_pct"_s, u"ca 10"_s}}})
            << u"column waste_pct"_s;
    }
    void foodSourceErrors()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, message);
        QString error;
        QVERIFY(!RowConversion::foodRecords(parsed(csv), error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    void normColumnsMappedByName()
    {
        // Columns swapped against the layout order still land by name.
        QStringList header = ColumnMapping::Norm::expectedHeader();
        header.swapItemsAt(header.indexOf(u"energy_kj"_s), header.indexOf(u"selenium_ug"_s));
        QHash<QString, QString> values = {{u"Nr"_s, u"18"_s},
                                          {u"Norm"_s, u"Standard"_s},
                                          {u"energy_kj"_s, u"8800"_s},
                                          {u"selenium_ug"_s, u"50"_s},
                                          {u"extra1"_s, u"150"_s}};
        QStringList row;
        for (const QString& c : header)
            row.append(values.value(c));
        QString error;
        const auto records = RowConversion::normRecords(
            parsed(header.join(u',').toUtf8() + '\n' + row.join(u',').toUtf8() + '\n'), error);
        QVERIFY2(records, qPrintable(error));
        const RowConversion::Record& r = records->front();
        QCOMPARE(r.at(TableLayout::Kod).toInt(), 18);
        QCOMPARE(r.at(TableLayout::Livsmedel).toString(), u"Standard"_s);
        QCOMPARE(r.at(Nutrient::FirstFieldPosition + Nutrient::EnergyKj).toDouble(), 8800.0);
        QCOMPARE(r.at(Nutrient::FirstFieldPosition + Nutrient::Selenium).toDouble(), 50.0);
        QCOMPARE(r.at(Nutrient::FirstFieldPosition + Nutrient::Extra1).toDouble(), 150.0);
        QVERIFY(r.at(Nutrient::FirstFieldPosition + Nutrient::Water).isNull());
    }

    void reservedOwnFoods()
    {
        const auto records = RowConversion::reservedOwnFoods(200);
        QCOMPARE(records.size(), std::size_t(200));
        QCOMPARE(records.front().at(TableLayout::Kod).toString(), u"egna001"_s);
        QCOMPARE(records.at(99).at(TableLayout::Kod).toString(), u"egna100"_s);
        QCOMPARE(records.back().at(TableLayout::Kod).toString(), u"egna200"_s);
        QCOMPARE(records.back().at(TableLayout::Livsmedel).toString(), u"RESERV"_s);
    }

    // --- text files ---------------------------------------------------------

    void encodeOem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << u"Protein g,1"_s << QByteArray("Protein g,1");
        QTest::newRow("the nine letters")
            << u"ÄÅÖäåö°èé"_s << QByteArray("\x8E\x8F\x99\x84\x86\x94\xF8\x8A\x82");
        QTest::newRow("other Latin-1 stays Windows-1252") << u"ü µ"_s << QByteArray("\xFC \xB5");
    }
    void encodeOem()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QString error;
        const std::optional<QByteArray> encoded = TextFiles::encodeOem(text, error);
        QVERIFY2(encoded, qPrintable(error));
        QCOMPARE(*encoded, bytes);
        // What the program reads back is what was written.
        QCOMPARE(Cp1252::decode(ConvertOemText(*encoded)), text);
    }

    void encodeOemRefuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ø would be read as °") << u"Smørrebrød"_s;
        QTest::newRow("„ would be read as ä") << u"„x"_s;
        QTest::newRow("Š would be read as è") << u"Škoda"_s;
        QTest::newRow("not in Windows-1252") << u"Łódź"_s;
    }
    void encodeOemRefuses()
    {
        QFETCH(QString, text);
        QString error;
        QVERIFY(!TextFiles::encodeOem(text, error));
        QVERIFY(error.contains(u"cannot be written"_s));
    }

    void nutrientNamesReadByTheProgram()
    {
        QString error;
        const std::optional<QByteArray> bytes = TextFiles::nutrientNames(nutrientNameSource(), error);
        QVERIFY2(bytes, qPrintable(error));
        QVERIFY(bytes->startsWith("* comment with \x86\x84\x94\r\n"));
        const std::optional<NutrientList> list = NutrientList::parse(*bytes);
        QVERIFY(list);
        QCOMPARE(list->byNumber(15).label, u"N15 mg"_s);
        QCOMPARE(list->byNumber(86).decimals, 1);
    }

    void nutrientNameErrors_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing nutrient")
            << QByteArray("40 N40 mg,1\n") << QByteArray() << u"no name for nutrient 40"_s;
        QTest::newRow("named twice") << QByteArray("40 N40 mg,1\n") << QByteArray("39 N40 mg,1\n")
                                     << u"nutrient 39 was already named"_s;
        QTest::newRow("number outside 15-86")
            << QByteArray("40 N40 mg,1\n") << QByteArray("14 N40 mg,1\n") << u"outside 15-86"_s;
        QTest::newRow("name over 12 characters")
            << QByteArray("40 N40 mg,1\n") << QByteArray("40 Zinkinnehall1 mg,1\n") << u"line 27"_s;
        QTest::newRow("unit over 2 characters")
            << QByteArray("40 N40 mg,1\n") << QByteArray("40 N40 mcg,1\n") << u"not of the form"_s;
        QTest::newRow("no decimals") << QByteArray("40 N40 mg,1\n") << QByteArray("40 N40 mg\n")
                                     << u"not of the form"_s;
        QTest::newRow("letter the program misreads")
            << QByteArray("40 N40 mg,1\n") << QByteArray("40 S\xC3\xB8l mg,1\n") << u"cannot be written"_s;
    }
    void nutrientNameErrors()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, message);
        QByteArray source = nutrientNameSource();
        QVERIFY(source.contains(from));
        source.replace(from, to);
        QString error;
        QVERIFY(!TextFiles::nutrientNames(source, error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    void nutrientSelection_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("ascending, CR LF") << QByteArray("15\n19\n84\n") << QByteArray("15\r\n19\r\n84\r\n");
        QTest::newRow("blank lines dropped") << QByteArray("15\r\n\r\n20\r\n") << QByteArray("15\r\n20\r\n");
        QTest::newRow("not ascending") << QByteArray("19\n15\n") << QByteArray();
        QTest::newRow("repeated") << QByteArray("19\n19\n") << QByteArray();
        QTest::newRow("not a nutrient") << QByteArray("14\n") << QByteArray();
        QTest::newRow("not a number") << QByteArray("kJ\n") << QByteArray();
    }
    void nutrientSelection()
    {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, written);
        QString error;
        const std::optional<QByteArray> out = TextFiles::nutrientSelection(source, error);
        QCOMPARE(out.value_or(QByteArray()), written);
        QCOMPARE(error.isEmpty(), !written.isEmpty());
    }

    // --- the whole build ----------------------------------------------------

    void buildsTemplate()
    {
        QTemporaryDir data;
        QTemporaryDir out;
        writeDataFolder(data.path());
        QString error;
        QVERIFY2(TemplateBuilder::build(data.path(), out.path(), error), qPrintable(error));

        TableStore store;
        QVERIFY(store.open(out.filePath(u"velkora.db"_s)));
        QCOMPARE(store.count(u"livtab100"_s), 2);
        QCOMPARE(store.count(u"livtab2005"_s), 2);
        QCOMPARE(store.count(u"egna"_s), TemplateBuilder::ReservedOwnFoods);
        QCOMPARE(store.count(u"normer"_s), 1);
        for (const QString& t : {u"fabrikant"_s, u"dabas"_s, u"recept"_s, u"recept2"_s}) {
            QVERIFY(store.hasTable(t));
            QCOMPARE(store.count(t), 0);
        }
        const std::optional<FoodRecord> tallow = store.findByCode(u"livtab100"_s, u"1_"_s);
        QVERIFY(tallow);
        QCOMPARE(tallow->nutrients[Nutrient::Extra2], MissingValue);
        QCOMPARE(tallow->nutrients[Nutrient::Carbohydrate], 0.0f);
        QCOMPARE(store.findByCode(u"livtab100"_s, u"5_53"_s)->group1, u"Frukt, bär"_s);
        QCOMPARE(store.findByCode(u"normer"_s, u"18"_s)->nutrients[Nutrient::EnergyKj], 8800.0f);
        // Both editions of the norms, and the sources of the newer one's values.
        QCOMPARE(store.count(u"normer2023"_s), 1);
        const std::optional<FoodRecord> nnr2023 = store.findByCode(u"normer2023"_s, u"14"_s);
        QVERIFY(nnr2023);
        QCOMPARE(nnr2023->nutrients[Nutrient::Protein], 79.4f);
        QCOMPARE(nnr2023->nutrients[Nutrient::EnergyKcal], MissingValue);
        QCOMPARE(NormEditions::cellsToCheck(store, NormEdition::Nnr2023),
                 (QSet<NormEditions::Cell>{{14, int(Nutrient::EnergyKj)}})); // the rule is not marked
        // Per kg: the source's amounts, water in ml as grams, the energy computed.
        const std::optional<FoodRecord> perKg = store.findByCode(u"normkroppsvikt"_s, u"3"_s);
        QVERIFY(perKg);
        QCOMPARE(perKg->name, u"Barn 2–5 år"_s);
        QCOMPARE(perKg->nutrients[Nutrient::Water], 30.0f);
        QCOMPARE(perKg->nutrients[Nutrient::Fibre], MissingValue);
        QCOMPARE(perKg->nutrients[Nutrient::EnergyKj], 122.0f); // 17 + 37 + 68
        QCOMPARE(perKg->nutrients[Nutrient::EnergyKcal], 29.0f);
        QCOMPARE(readFile(out.filePath(u"aktiv.txt"_s)), QByteArray("0;Vila och s\xF6mn;S\xF6mn;0.95;\r\n"
                                                                    "0;Sport;Fotboll;7.0;\r\n"));

        QCOMPARE(readFile(out.filePath(u"nvval.txt"_s)), QByteArray("15\r\n19\r\n"));
        QCOMPARE(readFile(out.filePath(u"velkora.cfg"_s)), QByteArray("fallbackPassword=KORVBAN\r\n"));
        QCOMPARE(readFile(out.filePath(u"synonymer.txt"_s)),
                 QByteArray("# ord\r\nkn\xe4\x63kebr\xf6\x64 = H\xe5rt br\xf6\x64\r\n"));
        QVERIFY(NutrientList::parse(readFile(out.filePath(u"nvnamn.txt"_s))));
        // The food-group mapping, in Windows-1252 like every other text file.
        QCOMPARE(readFile(out.filePath(u"livsgrupper.txt"_s)),
                 QByteArray("1;Mj\xf6lk, ost, \xe4gg;Mejeri\r\n10;ok\xe4nt\r\n"));
        // The manual stays UTF-8, as its page says.
        QCOMPARE(
            readFile(out.filePath(u"handbok.html"_s)),
            QByteArray("<html><head><meta charset=\"utf-8\"></head>\r\n<p>M\xc3\xa5ltid</p>\r\n</html>\r\n"));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 8);
    }

    // The general recipes: every field as the source gives it, the ingredients
    // encoded as the program stores a meal (an ingredient without a unit of its
    // own carries the food's unit and portion), comments, CR LF and a
    // byte-order mark read as by every other source.
    void recipesStoredAsTheProgramStoresThem()
    {
        QTemporaryDir data;
        QTemporaryDir out;
        writeDataFolder(data.path());
        writeFile(data.filePath(u"recipes/recept2.txt"_s), "\xEF\xBB\xBF# general recipes\r\n"
                                                           "\r\n"
                                                           "recept: Bananer i talg\r\n"
                                                           "grupp1: Efterrätter\r\n"
                                                           "grupp2: Frukt och bär\r\n"
                                                           "portioner: 3\r\n"
                                                           "ingrediens: 5_53 | 120 | Banan | skiva 40\r\n"
                                                           "# a comment between the ingredients\r\n"
                                                           "ingrediens: 1_ | 10 | Nöt talg\r\n"
                                                           "arbetsgång:\r\n"
                                                           "Skiva bananerna.\r\n"
                                                           "Tips: stek dem i talgen.\r\n"
                                                           "\r\n"
                                                           "\r\n"
                                                           "recept: Banan\n"
                                                           "portioner: 1\n"
                                                           "ingrediens: 5_53 | 100 | Banan\n"
                                                           "arbetsgång: Skala bananen.\n");
        QString error;
        QVERIFY2(TemplateBuilder::build(data.path(), out.path(), error), qPrintable(error));
        TableStore store;
        QVERIFY(store.open(out.filePath(u"velkora.db"_s)));
        QCOMPARE(store.count(u"recept2"_s), 2);
        QCOMPARE(store.count(u"recept"_s), 0);

        const std::optional<RecipeRecord> r = RecipeTable::find(store, u"recept2"_s, u"Bananer i talg"_s);
        QVERIFY(r);
        QCOMPARE(r->kodgram, u"5_53!120/40@skiva;1_!10/100@100g;0!0/0@port;"_s);
        QCOMPARE(r->group1, u"Efterrätter"_s);
        QCOMPARE(r->group2, u"Frukt och bär"_s);
        QCOMPARE(r->portions, std::optional<int>(3));
        QCOMPARE(r->description, u"Skiva bananerna.\nTips: stek dem i talgen."_s);
        const std::optional<RecipeRecord> plain = RecipeTable::find(store, u"recept2"_s, u"Banan"_s);
        QVERIFY(plain);
        QCOMPARE(plain->kodgram, u"5_53!100/100@100g;0!0/0@port;"_s);
        QCOMPARE(plain->description, u"Skala bananen."_s);
        QCOMPARE(plain->group1, QString());
    }

    void failedBuildKeepsPreviousTemplate_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // empty: the file is removed
        QTest::addColumn<QString>("message");
        QTest::newRow("missing norm source")
            << u"norms/normer.csv"_s << QByteArray() << u"normer.csv: cannot be read"_s;
        QTest::newRow("norm cell not a number")
            << u"norms/normer.csv"_s
            << (ColumnMapping::Norm::expectedHeader().join(u',').toUtf8() + "\n18,x,9 MJ" +
                QByteArray(ColumnMapping::Norm::expectedHeader().size() - 3, ',') + "\n")
            << u"normer.csv: line 2, column energy_kj"_s;
        // Every value of the NNR 2023 table has exactly one known source.
        const QString sources = u"norms-2023/normer_2023_sources.csv"_s;
        QTest::newRow("norm source: unknown status")
            << sources << QByteArray("Nr,column,status\n14,energy_kj,guess\n14,protein_g,rule\n")
            << u"normer_2023_sources.csv: line 2: unknown status \"guess\""_s;
        QTest::newRow("norm source: unknown column")
            << sources << QByteArray("Nr,column,status\n14,energy,table\n")
            << u"line 2: unknown column \"energy\""_s;
        QTest::newRow("norm source: a norm the table does not have")
            << sources << QByteArray("Nr,column,status\n15,energy_kj,table\n")
            << u"line 2: \"15\" is not a norm number of the table"_s;
        QTest::newRow("norm source: a source for an empty cell")
            << sources
            << QByteArray("Nr,column,status\n14,energy_kj,table\n14,protein_g,rule\n14,energy_kcal,rule\n")
            << u"line 4: norm 14 has no value in column energy_kcal"_s;
        QTest::newRow("norm source: a value without its source")
            << sources << QByteArray("Nr,column,status\n14,energy_kj,table\n")
            << u"norm 14, column protein_g: the value has no source"_s;
        QTest::newRow("norm source: a cell twice")
            << sources
            << QByteArray("Nr,column,status\n14,energy_kj,table\n14,protein_g,rule\n14,energy_kj,rule\n")
            << u"line 4: norm 14, column energy_kj already appears on line 2"_s;
        QTest::newRow("older table: wrong column count")
            << u"slv-2022/foods.csv"_s << QByteArray("number,name\n1,a,b\n") << u"line 2: 3 fields"_s;
        QTest::newRow("per-kg norm: unknown column")
            << u"norms-per-kg/normkroppsvikt.csv"_s << QByteArray("Nr;Norm;protein_g\n1;A;1\n")
            << u"normkroppsvikt.csv: "_s;
        QTest::newRow("activity name too short")
            << u"activities/aktiv.csv"_s << QByteArray("group;name;factor;compendium_code\nSport;Go;3;1\n")
            << u"aktiv.csv: line 2: the activity name \"Go\" is too short"_s;
        QTest::newRow("activity factor with a comma")
            << u"activities/aktiv.csv"_s
            << QByteArray("group;name;factor;compendium_code\nSport;Golf;4,8;1\n")
            << u"aktiv.csv: line 2, column factor"_s;
        QTest::newRow("broken nutrient names") << u"text/nvnamn.txt"_s << QByteArray("15 Energi kJ,0\n")
                                               << u"nvnamn.txt: no name for nutrient 16"_s;

        // The recipe source: each refusal names the line and what is wrong.
        const QString recipes = u"recipes/recept2.txt"_s;
        const QString banana = u"5_53 | 120 | Banan"_s;
        QTest::newRow("recipe: code not in the national table")
            << recipes << recipeBlock(u"Smoothie"_s, u"2"_s, {banana, u"9_99 | 10 | Honung"_s})
            << u"recept2.txt: line 4: recipe \"Smoothie\": the food code 9_99 is not in the national table"_s;
        QTest::newRow("recipe: the agency's number instead of the code")
            << recipes << recipeBlock(u"Smoothie"_s, u"2"_s, {u"553 | 120 | Banan"_s})
            << u"line 3: recipe \"Smoothie\": the food code 553 is not in the national table (the table "
               "writes its codes with \"_\" after the first digit, as 1_234)"_s;
        QTest::newRow("recipe: name is not the table's name for the code")
            << recipes << recipeBlock(u"Smoothie"_s, u"2"_s, {u"1_ | 10 | Banan"_s})
            << u"line 3: recipe \"Smoothie\": food 1_ is \"Nöt talg\" in the national table, not \"Banan\""_s;
        QTest::newRow("recipe: title used twice, in another case")
            << recipes
            << recipeBlock(u"Bananmos"_s, u"1"_s, {banana}) + '\n' +
                   recipeBlock(u"BANANMOS"_s, u"1"_s, {banana})
            << u"line 7: the title \"BANANMOS\" is used twice (also on line 1)"_s;
        QTest::newRow("recipe: title longer than 80 characters")
            << recipes << recipeBlock(QString(81, u'a'), u"1"_s, {banana})
            << u"line 1: the title \"%1\" is longer than 80 characters"_s.arg(QString(81, u'a'));
        QTest::newRow("recipe: title with the field separator")
            << recipes << recipeBlock(u"Banan; mosad"_s, u"1"_s, {banana})
            << u"line 1: the title \"Banan; mosad\" contains \";\""_s;
        QTest::newRow("recipe: no portions")
            << recipes << recipeBlock(u"Bananmos"_s, u"0"_s, {banana})
            << u"line 2: the portions \"0\" are not a whole number of at least 1"_s;
        QTest::newRow("recipe: negative portions")
            << recipes << recipeBlock(u"Bananmos"_s, u"-2"_s, {banana})
            << u"line 2: the portions \"-2\" are not a whole number of at least 1"_s;
        QTest::newRow("recipe: grams with a decimal comma")
            << recipes << recipeBlock(u"Bananmos"_s, u"1"_s, {u"5_53 | 12,5 | Banan"_s})
            << u"line 3: the grams \"12,5\" are not a whole number of at least 1"_s;
        QTest::newRow("recipe: unit without its weight")
            << recipes << recipeBlock(u"Bananmos"_s, u"1"_s, {u"5_53 | 120 | Banan | st"_s})
            << u"line 3: the unit \"st\" is not a unit name and its whole grams per unit"_s;
        QTest::newRow("recipe: no ingredient") << recipes << recipeBlock(u"Bananmos"_s, u"1"_s, {})
                                               << u"line 1: the recipe \"Bananmos\" has no ingredient"_s;
        QTest::newRow("recipe: no method")
            << recipes << QByteArray("recept: Bananmos\nportioner: 1\ningrediens: 5_53 | 120 | Banan\n")
            << u"line 1: the recipe \"Bananmos\" has no method"_s;
        QTest::newRow("recipe: two recipes without a blank line between")
            << recipes
            << recipeBlock(u"Bananmos"_s, u"1"_s, {banana}) + recipeBlock(u"Mos"_s, u"1"_s, {banana})
            << u"line 6: \"recept:\" inside a recipe; recipes are separated by a blank line"_s;
        QTest::newRow("recipe: ingredient after the method")
            << recipes << recipeBlock(u"Bananmos"_s, u"1"_s, {banana}) + "ingrediens: 1_ | 10 | Nöt talg\n"
            << u"line 6: \"ingrediens:\" inside the method; the method is the last part of a recipe"_s;
        QTest::newRow("recipe: unknown key") << recipes << QByteArray("recept: Bananmos\nportion: 1\n")
                                             << u"line 2: unknown key \"portion:\""_s;
        QTest::newRow("recipe: not UTF-8")
            << recipes << QByteArray("recept: Sm\xf6rgr\xf6t\n") << u"recept2.txt: the text is not UTF-8"_s;
        QTest::newRow("manual without its character set")
            << u"text/handbok.html"_s << QByteArray("<html><p>M\xc3\xa5ltid</p></html>\n")
            << u"handbok.html: the page does not declare <meta charset=\"utf-8\">"_s;
        QTest::newRow("manual not UTF-8")
            << u"text/handbok.html"_s << QByteArray("<meta charset=\"utf-8\"><p>M\xe5ltid</p>\n")
            << u"handbok.html: the file is not UTF-8 text"_s;
    }
    void failedBuildKeepsPreviousTemplate()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir data;
        QTemporaryDir out;
        writeDataFolder(data.path());
        QString error;
        QVERIFY2(TemplateBuilder::build(data.path(), out.path(), error), qPrintable(error));
        const QByteArray previousDb = readFile(out.filePath(u"velkora.db"_s));
        const QByteArray previousSelection = readFile(out.filePath(u"nvval.txt"_s));

        writeFile(data.filePath(u"text/nvval.txt"_s), "15\n");
        if (content.isEmpty())
            QVERIFY(QFile::remove(data.filePath(file)));
        else
            writeFile(data.filePath(file), content);
        QVERIFY(!TemplateBuilder::build(data.path(), out.path(), error));
        QVERIFY2(error.contains(message), qPrintable(error));

        QCOMPARE(readFile(out.filePath(u"velkora.db"_s)), previousDb);
        QCOMPARE(readFile(out.filePath(u"nvval.txt"_s)), previousSelection);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 8); // no half-built file left
    }
};

QTEST_GUILESS_MAIN(TestMkdata)
#include "tst_mkdata.moc"
