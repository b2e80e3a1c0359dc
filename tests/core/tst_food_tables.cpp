#include "FixtureDatabase.h"
#include "TestFolder.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/FoodGroupList.h"
#include "registration/FoodLookup.h"
#include "tables/TableStore.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

// Reading food records, finding them by code and loading the catalogue, on
// small fixture databases.
class TestFoodTables : public QObject
{
    Q_OBJECT

    TestFolder m_folder{false};
    TableStore m_store;

private slots:
    void initTestCase()
    {
        QVERIFY(FixtureDatabase::create(m_folder.path()));
        QVERIFY(m_store.open(m_folder.filePath(u"velkora.db"_s)));
        QVERIFY(FixtureDatabase::insert(m_store, u"livtab100"_s,
                                        {{u"Kod"_s, u"1_1"_s},
                                         {u"Livsmedel"_s, u"Mjölk standard"_s},
                                         {u"Portionsstorlek"_s, 200.0},
                                         {u"Enhet"_s, u"glas"_s},
                                         {u"Grupp1"_s, u"Mejeri"_s},
                                         {u"Protein _g_"_s, 3.4},
                                         {u"Fett _g_"_s, 0.0},
                                         {u"Avfall _%_"_s, 0.0}}));
        QVERIFY(FixtureDatabase::insert(
            m_store, u"livtab100"_s,
            {{u"Kod"_s, u"2_2"_s}, {u"Livsmedel"_s, u"Äpple"_s}, {u"Grupp1"_s, u"Frukt"_s}}));
        QVERIFY(FixtureDatabase::insert(
            m_store, u"livtab100"_s,
            {{u"Kod"_s, u"3_3"_s}, {u"Livsmedel"_s, u"banan"_s}, {u"Grupp1"_s, u"Frukt"_s}}));
        QVERIFY(FixtureDatabase::insert(m_store, u"livtab100"_s,
                                        {{u"Kod"_s, u"4_4"_s}, {u"Livsmedel"_s, u"Zucchini"_s}}));
        // The same code in two tables: the earlier table in the order wins.
        QVERIFY(FixtureDatabase::insert(
            m_store, u"fabrikant"_s,
            {{u"Kod"_s, u"F1"_s}, {u"Livsmedel"_s, u"Fabrikat"_s}, {u"prot g"_s, 5.0}}));
        QVERIFY(
            FixtureDatabase::insert(m_store, u"egna"_s, {{u"Kod"_s, u"F1"_s}, {u"Livsmedel"_s, u"Egen"_s}}));
        QVERIFY(FixtureDatabase::insert(
            m_store, u"dabas"_s,
            {{u"Kod"_s, u"dab7310865004703"_s}, {u"Livsmedel"_s, u"Dabasvara /Företag"_s}}));
        QVERIFY(FixtureDatabase::insert(m_store, u"livtab2005"_s,
                                        {{u"Kod"_s, u"9_9"_s}, {u"Livsmedel"_s, u"Gammal"_s}}));
        for (int i = 0; i < 3; ++i)
            QVERIFY(FixtureDatabase::insert(m_store, u"recept"_s,
                                            {{u"Rubrik"_s, u"Eget %1"_s.arg(3 - i)}, {u"GrundPort"_s, 4}}));
        for (int i = 0; i < 5; ++i)
            QVERIFY(FixtureDatabase::insert(m_store, u"recept2"_s, {{u"Rubrik"_s, u"Allm %1"_s.arg(i)}}));
    }

    void emptyFieldIsMissingAndZeroStaysZero()
    {
        const auto r = m_store.findByCode(u"livtab100"_s, u"1_1"_s);
        QVERIFY(r);
        QCOMPARE(r->name, u"Mjölk standard"_s);
        QCOMPARE(r->nutrients[Nutrient::Protein], 3.4f);
        QCOMPARE(r->nutrients[Nutrient::Fat], 0.0f);
        QCOMPARE(r->nutrients[Nutrient::Carbohydrate], MissingValue);
        QCOMPARE(r->portion, std::optional<double>(200.0));
        QCOMPARE(r->waste, std::optional<double>(0.0));
        const auto apple = m_store.findByCode(u"livtab100"_s, u"2_2"_s);
        QVERIFY(apple && !apple->portion && !apple->waste);
    }

    void commercialNamesReadByPosition()
    {
        const auto r = m_store.findByCode(u"fabrikant"_s, u"F1"_s);
        QVERIFY(r);
        QCOMPARE(r->nutrients[Nutrient::Protein], 5.0f);
    }

    void lookupOrders_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("purpose");
        QTest::addColumn<QString>("table");
        const int add = 0;
        const int ingredient = 1;
        QTest::newRow("national first") << u"1_1"_s << add << u"livtab100"_s;
        QTest::newRow("manufacturer before own") << u"F1"_s << add << u"fabrikant"_s;
        QTest::newRow("commercial") << u"dab7310865004703"_s << add << u"dabas"_s;
        QTest::newRow("older edition not for meals") << u"9_9"_s << add << QString();
        QTest::newRow("older edition for ingredients") << u"9_9"_s << ingredient << u"livtab2005"_s;
        QTest::newRow("unknown") << u"nix"_s << ingredient << QString();
        QTest::newRow("case matters") << u"f1"_s << add << QString();
    }
    void lookupOrders()
    {
        QFETCH(QString, code);
        QFETCH(int, purpose);
        QFETCH(QString, table);
        const QStringList& order = purpose == 0 ? FoodLookup::addOrder() : FoodLookup::recipeOrder();
        const auto found = FoodLookup::find(m_store, order, code);
        QCOMPARE(found ? found->table : QString(), table);
    }

    void nationalSectionInSwedishNameOrderWithGroups()
    {
        FoodCatalogue catalogue;
        FoodGroupList groups;
        QCOMPARE(CatalogueLoader::loadNational(m_store, catalogue, groups), 4);
        const CatalogueSection& s = catalogue.section(CatalogueSectionId::National);
        // Case does not matter, and Ä sorts after Z as in a Swedish dictionary.
        QCOMPARE(s.at(0).name, u"banan"_s);
        QCOMPARE(s.at(1).name, u"Mjölk standard"_s);
        QCOMPARE(s.at(2).name, u"Zucchini"_s);
        QCOMPARE(s.at(3).name, u"Äpple"_s);
        QCOMPARE(s.at(1).code, u"1_1"_s);
        QCOMPARE(s.at(1).portion, u"200"_s);
        QCOMPARE(s.at(1).unit, u"glas"_s);
        QCOMPARE(s.at(1).upperName, u"MJÖLK STANDARD"_s);
        QCOMPARE(groups.all(), QStringList({u" Livsmedelsgrupper"_s, u"Bröd"_s, u"Frukt"_s, u"Mejeri"_s}));
    }

    void recipeCodesAndSharedCount()
    {
        FoodCatalogue catalogue;
        CatalogueLoader::loadRecipes(m_store, catalogue);
        QCOMPARE(catalogue.recipeCount(), 5);
        const CatalogueSection& own = catalogue.section(CatalogueSectionId::OwnRecipes);
        const CatalogueSection& general = catalogue.section(CatalogueSectionId::GeneralRecipes);
        QCOMPARE(own.count(), 5); // padded to the shared count with empty entries
        QCOMPARE(own.at(0).code, u"receptegna0"_s);
        QCOMPARE(own.at(0).name, u"Eget 1"_s); // title order, not insertion order
        QCOMPARE(own.at(0).portion, u"4"_s);
        QCOMPARE(own.at(2).code, u"receptegna2"_s);
        QVERIFY(own.at(3).code.isEmpty());
        QCOMPARE(general.at(4).code, u"receptallm4"_s);
    }

    void commercialLoadsOnDemandWithProgress()
    {
        FoodCatalogue catalogue;
        QVERIFY(!catalogue.commercialLoaded());
        int last = 0;
        QCOMPARE(CatalogueLoader::loadCommercial(m_store, catalogue, [&](int n) { last = n; }), 1);
        QCOMPARE(last, 1);
        QVERIFY(catalogue.commercialLoaded());
        QCOMPARE(catalogue.section(CatalogueSectionId::Commercial).at(0).group, QString());
    }

    void sectionCapacityIsNeverExceeded()
    {
        CatalogueSection s(2);
        CatalogueEntry e;
        e.set(u"a"_s, u"A"_s, {}, {}, {});
        QVERIFY(s.append(e));
        QVERIFY(s.append(e));
        QVERIFY(!s.append(e));
        QVERIFY(!s.append(e));
        QCOMPARE(s.count(), 2);
        QCOMPARE(s.leftOut(), 2);
        s.padTo(10);
        QCOMPARE(s.count(), 2);
    }

    void entryTextsAreCut()
    {
        CatalogueEntry e;
        e.set(QString(30, u'k'), QString(120, u'n'), QString(20, u'u'), u"123456789"_s, QString(40, u'g'));
        QCOMPARE(e.code.size(), 22);
        QCOMPARE(e.name.size(), 80);
        QCOMPARE(e.unit.size(), 16);
        QCOMPARE(e.portion, u"12345678"_s);
        QCOMPARE(e.group.size(), 30);
    }

    // The key lookup of a table is prepared once and kept: it must see every
    // write, let the table be dropped and rebuilt under it, and follow the
    // store to another database file without a stale statement.
    void keptLookupFollowsTablesAndConnection()
    {
        QTest::failOnWarning(QRegularExpression(u"still in use"_s));
        TestFolder first(false);
        TestFolder second(false);
        QVERIFY(FixtureDatabase::create(first.path()));
        QVERIFY(FixtureDatabase::create(second.path()));
        TableStore store;
        QVERIFY(store.open(second.filePath(u"velkora.db"_s)));
        QVERIFY(
            FixtureDatabase::insert(store, u"livtab100"_s, {{u"Kod"_s, u"1_1"_s}, {u"Livsmedel"_s, u"C"_s}}));
        QVERIFY(store.open(first.filePath(u"velkora.db"_s)));
        QVERIFY(
            FixtureDatabase::insert(store, u"livtab100"_s, {{u"Kod"_s, u"1_1"_s}, {u"Livsmedel"_s, u"A"_s}}));
        auto nameOf = [&store](const QString& code) {
            const std::optional<FoodRecord> r = store.findByCode(u"livtab100"_s, code);
            return r ? r->name : u"(none)"_s;
        };
        QCOMPARE(nameOf(u"1_1"_s), u"A"_s);
        QCOMPARE(nameOf(u"2_2"_s), u"(none)"_s);

        QSqlQuery q(store.database());
        QVERIFY(q.exec(u"UPDATE livtab100 SET Livsmedel = 'A2' WHERE Kod = '1_1'"_s));
        QCOMPARE(nameOf(u"1_1"_s), u"A2"_s);
        // The kept statement holds no lock: the table can be dropped under it.
        QVERIFY2(q.exec(u"DROP TABLE livtab100"_s), qPrintable(q.lastError().text()));
        QCOMPARE(nameOf(u"1_1"_s), u"(none)"_s);
        QVERIFY(store.createFoodTable(u"livtab100"_s));
        QVERIFY(
            FixtureDatabase::insert(store, u"livtab100"_s, {{u"Kod"_s, u"1_1"_s}, {u"Livsmedel"_s, u"B"_s}}));
        QCOMPARE(nameOf(u"1_1"_s), u"B"_s);

        q = QSqlQuery();
        QVERIFY(store.open(second.filePath(u"velkora.db"_s)));
        QCOMPARE(nameOf(u"1_1"_s), u"C"_s);
        store.close();
        QCOMPARE(nameOf(u"1_1"_s), u"(none)"_s);
    }

    void missingTablesLoadNothing()
    {
        TestFolder empty(false);
        TableStore store;
        QVERIFY(!store.open(empty.filePath(u"velkora.db"_s)));
        empty.write(u"velkora.db"_s, "not a database at all, just text");
        QVERIFY(!store.open(empty.filePath(u"velkora.db"_s)));
    }
};

QTEST_GUILESS_MAIN(TestFoodTables)
#include "tst_food_tables.moc"
