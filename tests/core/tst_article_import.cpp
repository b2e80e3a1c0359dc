#include "MealFixture.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/ArticleImport.h"
#include "catalogue/FoodCatalogue.h"
#include "tables/TableStore.h"

#include <QTest>

using namespace Qt::StringLiterals;
using ArticleImport::Target;

namespace
{

// A supplier's file as they come: ";"-separated, decimal commas, a column the
// tables have no field for, and the usual faults on some rows.
const QByteArray supplierFile =
    "Artikelnamn;EAN;Energi (kJ);Energi (kcal);Protein (g);Fett (g);Kolhydrater (g);"
    "Salt (g);Förpackning;Tillverkare\r\n"
    "Korv grill;7310000000017;1050;250;12,5;21;3;2,0;400 g;Charkfabriken\r\n"
    "Bulle;07310000000024;1400;;7;12,5;50;0,5;6 st;Bageriet\r\n"
    "Ost;7310000000031;mycket;350;25;28;0;1,5;500 g;Mejeriet\r\n"
    ";7310000000048;100;24;1;0;5;0;1 l;Mejeriet\r\n"
    "Yoghurt;7310000000055;300;72;-3;3;9;0,1;1 l;Mejeriet\r\n"
    "Juice;73100A;180;43;0,5;0;10;0;1 l;Fruktbolaget\r\n"
    "Korv grill igen;7310000000017;1050;250;12,5;21;3;2,0;400 g;Charkfabriken\r\n"
    "Kort rad;7310000000062;100\r\n"
    "Vatten;7310000000079;;;0;0;0;0;1 l;Källan\r\n"
    "\r\n";

std::unique_ptr<TestFolder> folderWith(const QList<std::pair<QString, QString>>& dabas = {})
{
    auto folder = std::make_unique<TestFolder>();
    makeFixtureDatabase(*folder, [&dabas](TableStore& s) {
        for (const auto& [code, name] : dabas)
            if (!FixtureDatabase::insert(s, u"dabas"_s, {{u"Kod"_s, code}, {u"Livsmedel"_s, name}}))
                return false;
        return true;
    });
    return folder;
}

} // namespace

// Importing a supplier's articles: the preview names every row that cannot be
// read, and the import writes all readable rows or nothing.
class TestArticleImport : public QObject
{
    Q_OBJECT

private slots:
    void previewNamesRejectedRows()
    {
        auto folder = folderWith({{u"dab7310000000017"_s, u"Gammal korv"_s}});
        TableStore store;
        QVERIFY(store.open(folder->filePath(u"velkora.db"_s)));
        const ArticleImport::Preview p = ArticleImport::read(supplierFile, Target::Commercial, store);
        QVERIFY2(p.ok(), qPrintable(p.error));
        QCOMPARE(p.records.size(), std::size_t(2));
        QCOMPARE(p.replacing, 1);
        const QStringList expected = {
            u"Rad 4: fält \"Energi (kJ)\": \"mycket\" är inget tal"_s,
            u"Rad 5: namnet saknas"_s,
            u"Rad 6: fält \"Protein (g)\": -3 är negativt; en mängd kan inte vara mindre än 0"_s,
            u"Rad 7: \"73100A\" är inget EAN-nummer (8-14 siffror)"_s,
            u"Rad 8: koden dab7310000000017 finns redan på rad 2"_s,
            u"Rad 9: 3 fält, rubrikraden har 10"_s,
            u"Rad 10: energi saknas"_s,
        };
        QStringList rejected;
        for (const ArticleImport::Rejected& r : p.rejected)
            rejected.append(u"Rad %1: %2"_s.arg(r.line).arg(r.reason));
        QCOMPARE(rejected, expected);
        const QStringList shown = ArticleImport::describe(p);
        QCOMPARE(shown.first(),
                 u"2 artiklar kan läsas in i tabellen dabas (1 av dem finns redan och ersätts)."_s);
        QCOMPARE(shown.mid(2), expected);

        // The readable rows, by hand: kcal from kJ and the other way round,
        // sodium from salt (1 g salt = 400 mg sodium), decimal commas.
        const QVariantList& korv = p.records[0];
        QCOMPARE(korv[TableLayout::Kod].toString(), u"dab7310000000017"_s);
        QCOMPARE(korv[TableLayout::Livsmedel].toString(), u"Korv grill"_s);
        QCOMPARE(korv[TableLayout::Grupp1].toString(), u"Charkfabriken"_s);
        QCOMPARE(korv[TableLayout::Ean].toString(), u"7310000000017"_s);
        QCOMPARE(korv[int(TableLayout::FirstNutrient) + Nutrient::Protein].toDouble(), 12.5);
        QCOMPARE(korv[int(TableLayout::FirstNutrient) + Nutrient::Sodium].toDouble(), 800.0);
        QVERIFY(korv[int(TableLayout::FirstNutrient) + Nutrient::Water].isNull()); // not in the file: unknown
        const QVariantList& bulle = p.records[1];
        QCOMPARE(bulle[TableLayout::Kod].toString(), u"dab07310000000024"_s);
        QCOMPARE(bulle[int(TableLayout::FirstNutrient) + Nutrient::EnergyKcal].toDouble(), 1400 / 4.184);
        QCOMPARE(bulle[int(TableLayout::FirstNutrient) + Nutrient::Fat].toDouble(), 12.5);
    }

    void commitWritesEveryReadableRow()
    {
        auto folder = folderWith({{u"dab7310000000017"_s, u"Gammal korv"_s}, {u"dab1"_s, u"Annan"_s}});
        TableStore store;
        QVERIFY(store.open(folder->filePath(u"velkora.db"_s)));
        const ArticleImport::Preview p = ArticleImport::read(supplierFile, Target::Commercial, store);
        QString error;
        QVERIFY2(ArticleImport::commit(store, p, error), qPrintable(error));
        QCOMPARE(store.count(u"dabas"_s), 3);
        QCOMPARE(store.findByCode(u"dabas"_s, u"dab7310000000017"_s)->name, u"Korv grill"_s);
        QCOMPARE(store.findByCode(u"dabas"_s, u"dab07310000000024"_s)->nutrients[Nutrient::EnergyKj],
                 1400.0f);
    }

    void manufacturerCodes()
    {
        auto folder = folderWith();
        TableStore store;
        QVERIFY(store.open(folder->filePath(u"velkora.db"_s)));
        const QByteArray file = "name,code,kcal,protein,fat,carbohydrate,www\n"
                                "Pizza,pz12,\"250,5\",10,9,30,https://example.org/pizza\n"
                                "Paj,,200,5,10,20,\n";
        const ArticleImport::Preview p = ArticleImport::read(file, Target::Manufacturers, store);
        QVERIFY2(p.ok(), qPrintable(p.error));
        QCOMPARE(p.records.size(), std::size_t(1));
        QCOMPARE(p.records[0][TableLayout::Kod].toString(), u"pz12"_s);
        QCOMPARE(p.records[0][int(TableLayout::FirstNutrient) + Nutrient::EnergyKj].toDouble(),
                 250.5 * 4.184);
        QCOMPARE(p.records[0][TableLayout::Www].toString(), u"https://example.org/pizza"_s);
        QCOMPARE(p.rejected.size(), std::size_t(1));
        QCOMPARE(p.rejected[0].reason, u"både kod och EAN-nummer saknas"_s);
    }

    void wholeFileFaults_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("Windows-1252")
            << QByteArray("namn;ean;kcal;protein;fett;kolhydrat\r\n"
                          "Ost;7310000000031;350;25;28;0\r\n"
                          "R\xE4ksallad;7310000000048;100;9;5;1\r\n")
            << u"Filen är inte i teckenkodningen UTF-8 (rad 3 kan inte läsas). Spara den "
               "som \"CSV UTF-8\" och importera igen."_s;
        QTest::newRow("missing columns")
            << QByteArray("namn;ean;kcal;protein\r\nOst;7310000000031;350;25\r\n")
            << u"Rad 1 (rubrikraden): kolumnen för fett, kolhydrat saknas."_s;
        QTest::newRow("no energy") << QByteArray("namn;ean;protein;fett;kolhydrat\r\n")
                                   << u"Rad 1 (rubrikraden): kolumnen för energi (kJ eller kcal) saknas."_s;
        QTest::newRow("two columns for one field")
            << QByteArray("namn;ean;kcal;protein;fett;Fett (g);kolhydrat\r\n")
            << u"Rad 1 (rubrikraden): kolumnerna \"fett\" och \"Fett (g)\" betyder båda fett."_s;
        QTest::newRow("empty file") << QByteArray() << u"Filen är tom: rubrikraden saknas."_s;
    }
    void wholeFileFaults()
    {
        QFETCH(QByteArray, file);
        auto folder = folderWith();
        TableStore store;
        QVERIFY(store.open(folder->filePath(u"velkora.db"_s)));
        const ArticleImport::Preview p = ArticleImport::read(file, Target::Commercial, store);
        QTEST(p.error, "error");
        QVERIFY(p.records.empty());
        QString error;
        QVERIFY(!ArticleImport::commit(store, p, error));
        QCOMPARE(store.count(u"dabas"_s), 0);
    }

    void nothingWrittenHalf()
    {
        // The table would hold more than the catalogue can list: nothing is written.
        auto folder = folderWith();
        TableStore store;
        QVERIFY(store.open(folder->filePath(u"velkora.db"_s)));
        QByteArray file = "namn;kod;kcal;protein;fett;kolhydrat\n";
        for (int i = 0; i <= ArticleImport::capacity(Target::Manufacturers); ++i)
            file += "Vara " + QByteArray::number(i) + ";f" + QByteArray::number(i) + ";100;1;1;1\n";
        const ArticleImport::Preview p = ArticleImport::read(file, Target::Manufacturers, store);
        QCOMPARE(int(p.records.size()), ArticleImport::capacity(Target::Manufacturers) + 1);
        QString error;
        QVERIFY(!ArticleImport::commit(store, p, error));
        QCOMPARE(error,
                 u"Tabellen fabrikant skulle få 2001 artiklar men rymmer högst 2000. Inget importerades."_s);
        QCOMPARE(store.count(u"fabrikant"_s), 0);

        // A failure in the middle of writing rolls every row back.
        ArticleImport::Preview broken = ArticleImport::read(supplierFile, Target::Commercial, store);
        broken.records[1][TableLayout::Kod] = QVariant(); // the primary key may not be empty
        QVERIFY(!ArticleImport::commit(store, broken, error));
        QVERIFY(error.startsWith(u"Rad 3: "_s));
        QCOMPARE(store.count(u"dabas"_s), 0);
    }

    void wholeCommand()
    {
        auto folder = folderWith();
        folder->write(u"leverans.csv"_s, supplierFile);
        TableStore store;
        QVERIFY(store.open(folder->filePath(u"velkora.db"_s)));
        ScriptedDialogs dialogs;
        FoodCatalogue catalogue;
        dialogs.fileNames = {folder->filePath(u"leverans.csv"_s)};
        dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Yes}; // fabrikant; import
        QCOMPARE(ArticleImport::run(store, dialogs, catalogue, folder->path()), 2);
        QCOMPARE(store.count(u"fabrikant"_s), 2);
        QVERIFY(store.findByCode(u"fabrikant"_s, u"fab7310000000017"_s));
        // The manufacturers' section lists them at once.
        QCOMPARE(catalogue.section(CatalogueSectionId::Manufacturers).count(), 2);
        QCOMPARE(dialogs.messages.last(), u"2 artiklar importerades till tabellen fabrikant."_s);
        QVERIFY(dialogs.questions.last().contains(u"Rad 9: 3 fält, rubrikraden har 10"_s));
    }
};

QTEST_GUILESS_MAIN(TestArticleImport)
#include "tst_article_import.moc"
