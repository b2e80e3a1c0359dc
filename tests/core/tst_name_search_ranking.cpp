#include "FoodFixture.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/FoodCatalogue.h"
#include "catalogue/FoodGroupList.h"
#include "catalogue/FoodList.h"
#include "catalogue/NameSearch.h"
#include "catalogue/SearchSettingsFile.h"
#include "catalogue/SynonymList.h"
#include "lists/SmartSearchMemory.h"
#include "program/Program.h"
#include "tables/TableStore.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using FoodFixture::Food;

// Finding the food meant: "Enkla livsmedel först" (plain names first, words
// matched at word starts), the everyday-word list tried when nothing is
// found, and the delayed search of letters typed in the meal grid, which
// must never overtake a search the user has already moved on from.
class TestNameSearchRanking : public QObject
{
    Q_OBJECT

    FoodCatalogue m_catalogue;
    SmartSearchMemory m_smart;

    static void add(CatalogueSection& s, const QString& code, const QString& name)
    {
        CatalogueEntry e;
        e.set(code, name, u"port"_s, u"100"_s, QString());
        QVERIFY(s.append(std::move(e)));
    }

    // The national foods listed, up to the manufacturers' heading.
    static QStringList nationalHits(const FoodList& list)
    {
        QStringList out;
        for (const FoodListItem& i : list.items()) {
            if (i.text == SectionHeading::manufacturers().text)
                break;
            out.append(i.text);
        }
        return out;
    }

    struct Run {
        TestFolder folder;
        ScriptedDialogs dialogs;
        std::unique_ptr<Program> program;
        FoodSearch& search() { return program->foodSearch(); }
    };

    static std::unique_ptr<Run> start(const std::function<void(const TestFolder&)>& prepare = {})
    {
        auto run = std::make_unique<Run>();
        const bool filled = FoodFixture::editDatabase(run->folder.path(), [](TableStore& t) {
            FoodFixture::clear(t, u"livtab100"_s);
            return FoodFixture::addFoods(t, u"livtab100"_s,
                                         {Food{u"1_1"_s, u"Banan"_s}, Food{u"1_2"_s, u"Lax rökt"_s},
                                          Food{u"1_3"_s, u"Laxpudding"_s},
                                          Food{u"1_4"_s, u"Hårt bröd råg"_s}});
        });
        if (!filled)
            return nullptr;
        if (prepare)
            prepare(run->folder);
        run->program = std::make_unique<Program>(run->folder.path(), run->dialogs);
        if (!run->program->startUp())
            return nullptr;
        run->program->completeStartUp();
        return run;
    }

private slots:
    void initTestCase()
    {
        CatalogueSection& nat = m_catalogue.section(CatalogueSectionId::National);
        add(nat, u"1_1"_s, u"Potatis Asterix kokt m. skal"_s);
        add(nat, u"1_2"_s, u"Potatismos"_s);
        add(nat, u"1_3"_s, u"Potatis kokt"_s);
        add(nat, u"1_4"_s, u"Sötpotatis kokt"_s);
        add(nat, u"1_5"_s, u"Smör extrasaltat fett 80%"_s);
        add(nat, u"1_6"_s, u"Smör fett 80%"_s);
        add(nat, u"1_7"_s, u"Messmör"_s);
        add(nat, u"1_8"_s, u"Gris lägg kokt m. salt"_s);
        add(nat, u"1_9"_s, u"Ris långkornigt okokt"_s);
        add(nat, u"1_10"_s, u"Ris långkornigt kokt"_s);
        add(nat, u"1_11"_s, u"Ris kokt m. salt"_s);
        add(nat, u"1_12"_s, u"Hårt bröd fullkorn råg"_s);
        add(nat, u"1_13"_s, u"Mjölk fett 3%"_s);
        add(nat, u"1_14"_s, u"Filmjölk fett 3%"_s);
    }

    void plainNamesFirst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("simple");
        QTest::addColumn<QStringList>("national");
        // Unticked, the order is the documented one: catalogue order within
        // each pass, a word matching anywhere.
        QTest::newRow("potatis, as specified")
            << u"potatis"_s << false
            << QStringList{u"Potatis Asterix kokt m. skal"_s, u"Potatismos"_s, u"Potatis kokt"_s,
                           u"Sötpotatis kokt"_s};
        // Ticked: the plain boiled potatoes first; POTATIS inside SÖTPOTATIS no longer matches.
        QTest::newRow("potatis, plain first")
            << u"potatis"_s << true
            << QStringList{u"Potatis kokt"_s, u"Potatis Asterix kokt m. skal"_s, u"Potatismos"_s};
        QTest::newRow("smör, as specified")
            << u"smör"_s << false
            << QStringList{u"Smör extrasaltat fett 80%"_s, u"Smör fett 80%"_s, u"Messmör"_s};
        QTest::newRow("smör, plain first")
            << u"smör"_s << true << QStringList{u"Smör fett 80%"_s, u"Smör extrasaltat fett 80%"_s};
        // KOKT inside OKOKT and RIS inside GRIS match only while unticked.
        QTest::newRow("ris kokt, as specified")
            << u"ris kokt"_s << false
            << QStringList{u"Ris kokt m. salt"_s, u"Gris lägg kokt m. salt"_s, u"Ris långkornigt okokt"_s,
                           u"Ris långkornigt kokt"_s};
        QTest::newRow("ris kokt, plain first")
            << u"ris kokt"_s << true << QStringList{u"Ris kokt m. salt"_s, u"Ris långkornigt kokt"_s};
        // Each typed word at a word start, in any order; "3%" is the word 3.
        QTest::newRow("words in any order")
            << u"kokt ris"_s << true << QStringList{u"Ris långkornigt kokt"_s, u"Ris kokt m. salt"_s};
        QTest::newRow("a number with its sign") << u"mjölk 3%"_s << true << QStringList{u"Mjölk fett 3%"_s};
        QTest::newRow("unticked finds the word inside")
            << u"mjölk 3%"_s << false << QStringList{u"Mjölk fett 3%"_s, u"Filmjölk fett 3%"_s};
    }
    void plainNamesFirst()
    {
        QFETCH(QString, text);
        QFETCH(bool, simple);
        QFETCH(QStringList, national);
        SearchFilters filters;
        filters.simpleFirst = simple;
        FoodList out;
        const int n = NameSearch::run(m_catalogue, filters, m_smart, text, out);
        QCOMPARE(nationalHits(out), national);
        QCOMPARE(n, national.size());
    }

    void synonymFile()
    {
        SynonymList s;
        s.parse({u"# comment = not a pair"_s, u""_s, u"knäckebröd = Hårt bröd"_s, u"  ris  kokt=Ris kokt  "_s,
                 u"no equals sign"_s, u"= no key"_s, u"tom ="_s, u"Knäckebröd = second pair of a key"_s,
                 QString(81, u'x') + u"=too long"_s});
        QCOMPARE(s.size(), 2);
        QCOMPARE(s.tableNameFor(u"KNÄCKEBRÖD"_s), u"HÅRT BRÖD"_s);
        // A whole phrase first, then word by word; nothing when no word is known.
        QCOMPARE(s.rewrite(u"RIS KOKT"_s), u"RIS KOKT"_s);
        QCOMPARE(s.rewrite(u"KNÄCKEBRÖD  FULLKORN"_s), u"HÅRT BRÖD FULLKORN"_s);
        QCOMPARE(s.rewrite(u"LAX"_s), QString());
        QCOMPARE(s.rewrite(QString()), QString());
    }

    void synonymsOnlyWhenNothingIsFound()
    {
        SynonymList s;
        s.parse({u"knäckebröd = Hårt bröd"_s, u"potatis = Sötpotatis"_s, u"keso = cottage cheese"_s});
        const SearchFilters filters;
        FoodList out;
        QCOMPARE(NameSearch::run(m_catalogue, filters, m_smart, u"Knäckebröd"_s, out, &s), 1);
        QCOMPARE(nationalHits(out), QStringList{u"Hårt bröd fullkorn råg"_s});
        // A word that finds foods is not replaced.
        NameSearch::run(m_catalogue, filters, m_smart, u"potatis"_s, out, &s);
        QCOMPARE(nationalHits(out).size(), 4);
        // The table name finds nothing either: the no-hit line names what was typed.
        QCOMPARE(NameSearch::run(m_catalogue, filters, m_smart, u"keso"_s, out, &s), 0);
        QCOMPARE(out.items().back().text, u"Ingen träff på  KESO"_s);
    }

    // The shipped list: enough pairs, each word finding nothing in the
    // national table by itself (otherwise it is never consulted) and its
    // table name finding at least one food.
    void shippedSynonymsReachTheTable()
    {
        const QString folder = TestFolder::templatePath();
        SynonymList s;
        QVERIFY(s.read(QDir(folder).filePath(QString::fromLatin1(SynonymList::FileName))));
        QVERIFY2(s.size() >= 50, qPrintable(QString::number(s.size())));
        TableStore tables;
        QVERIFY(tables.open(QDir(folder).filePath(QString::fromLatin1(TableStore::DatabaseFileName))));
        FoodCatalogue catalogue;
        FoodGroupList groups;
        CatalogueLoader::loadNational(tables, catalogue, groups);
        const SearchFilters filters;
        for (auto it = s.pairs().cbegin(); it != s.pairs().cend(); ++it) {
            FoodList out;
            QVERIFY2(NameSearch::run(catalogue, filters, m_smart, it.key(), out) == 0, qPrintable(it.key()));
            QVERIFY2(NameSearch::run(catalogue, filters, m_smart, it.key(), out, &s) > 0,
                     qPrintable(it.key() + u" -> "_s + it.value()));
        }
    }

    void settingAndListComeFromTheProgramFolder()
    {
        auto run = start([](const TestFolder& f) {
            QVERIFY(SearchSettingsFile::writeSimpleFirst(
                f.filePath(QString::fromLatin1(SearchSettingsFile::FileName)), true));
            f.write(u"synonymer.txt"_s, "kn\xe4\x63kebr\xf6\x64 = H\xe5rt br\xf6\x64\r\n");
        });
        QVERIFY(run);
        QVERIFY(run->program->filters().simpleFirst);
        FoodSearch& s = run->search();
        QCOMPARE(s.synonyms().size(), 1);
        s.setSearchText(u"knäckebröd"_s);
        run->program->enterInSearchBox();
        QCOMPARE(s.list().at(0).text, u"Hårt bröd råg"_s);
        // The word as typed stays in the box.
        QCOMPARE(s.searchText(), u"knäckebröd"_s);

        const QString path = run->folder.filePath(QString::fromLatin1(SearchSettingsFile::FileName));
        QVERIFY(SearchSettingsFile::writeSimpleFirst(path, false));
        QVERIFY(!SearchSettingsFile::readSimpleFirst(path));
        QVERIFY(!SearchSettingsFile::readSimpleFirst(run->folder.filePath(u"missing.txt"_s)));
    }

    void defaultStartIsAsSpecified()
    {
        auto run = start();
        QVERIFY(run);
        QVERIFY(!run->program->filters().simpleFirst);
        QVERIFY(run->dialogs.messages.isEmpty());
    }

    // Letters typed in the grid start the delayed search; Enter comes first
    // and the user moves to the second hit. The late timer must not search
    // again and put the selection back on the first hit.
    void enterCallsOffTheDelayedSearch()
    {
        auto run = start();
        QVERIFY(run);
        FoodSearch& s = run->search();
        QSignalSpy cancelled(&s, &FoodSearch::typeAheadCancelled);
        s.startTypeAhead(u"l"_s);
        QVERIFY(s.typeAheadPending());
        s.setSearchText(u"lax"_s);
        run->program->enterInSearchBox();
        QVERIFY(!s.typeAheadPending());
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(s.list().at(0).text, u"Lax rökt"_s);
        s.setCurrentRow(1);
        s.searchAfterTyping(); // the timer firing late
        QCOMPARE(s.currentRow(), 1);
        QCOMPARE(s.currentItem().text, u"Laxpudding"_s);

        // Without another search in between, the delayed search runs.
        s.startTypeAhead(u"ba"_s);
        s.searchAfterTyping();
        QCOMPARE(s.list().at(0).text, u"Banan"_s);
        QVERIFY(!s.typeAheadPending());
        // Lists shown by the buttons call it off too.
        s.startTypeAhead(u"la"_s);
        s.showRecentFoods();
        QVERIFY(!s.typeAheadPending());
    }
};

QTEST_GUILESS_MAIN(TestNameSearchRanking)
#include "tst_name_search_ranking.moc"
