#include "catalogue/FoodCatalogue.h"
#include "catalogue/FoodList.h"
#include "catalogue/FoodListLine.h"
#include "catalogue/NameSearch.h"
#include "lists/SmartSearchMemory.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The name search and the group filter on a small catalogue whose every name
// is chosen to show one rule: prefix before contains, the two-word rule, the
// country marks, "RESERV", "UTGÅ" and the section order with its headings.
class TestNameSearch : public QObject
{
    Q_OBJECT

    FoodCatalogue m_catalogue;

    static void add(CatalogueSection& s, const QString& code, const QString& name, const QString& group = {})
    {
        CatalogueEntry e;
        e.set(code, name, u"port"_s, u"100"_s, group);
        QVERIFY(s.append(std::move(e)));
    }

    // Short names for the headings in the tables below.
    static QString expand(const QString& item)
    {
        static const QHash<QString, FoodListItem> headings = {
            {u"#LIV"_s, SectionHeading::national()},
            {u"#FAB"_s, SectionHeading::manufacturers()},
            {u"#EGNA"_s, SectionHeading::own()},
            {u"#DABAS"_s, SectionHeading::commercial()},
            {u"#DABASOFF"_s, SectionHeading::commercialOff()},
            {u"#RE"_s, SectionHeading::ownRecipes()},
            {u"#RA"_s, SectionHeading::generalRecipes()},
        };
        return headings.contains(item) ? headings.value(item).text : item;
    }

    static QStringList visible(const FoodList& list)
    {
        QStringList out;
        for (const FoodListItem& i : list.items())
            out.append(i.text);
        return out;
    }

private slots:
    void initTestCase()
    {
        using Id = CatalogueSectionId;
        CatalogueSection& nat = m_catalogue.section(Id::National);
        add(nat, u"1_1"_s, u"Filmjölk 3%"_s, u"Mjölkprodukter"_s);
        add(nat, u"1_2"_s, u"Kokt potatis"_s, u"Potatis"_s);
        add(nat, u"1_3"_s, u"Kokta ägg"_s, u"Ägg"_s);
        add(nat, u"1_4"_s, u"Mjölk 3%"_s, u"Mjölk"_s);
        add(nat, u"1_5"_s, u"Mjölk/DK sødmælk"_s, u"Mjölk"_s);
        add(nat, u"1_6"_s, u"Mjölk/NO helmelk"_s, u"Melk/No"_s);
        add(nat, u"1_7"_s, u"Mjölk UTGÅTT"_s, u"Mjölk"_s);
        add(nat, u"1_8"_s, u"Mjölkchoklad"_s, u"Godis"_s);
        add(nat, u"1_9"_s, u"Potatis kokt m skal"_s, u"Potatis"_s);
        add(nat, u"1_10"_s, u"Potatismos"_s, u"Potatis"_s);
        add(nat, u"1_11"_s, u"RESERV"_s);
        add(nat, u"1_12"_s, u"Torsk kokt"_s, u"Fisk"_s);
        add(nat, u"1_13"_s, u"Lax rökt"_s, u"Fisk och skaldjur"_s);
        add(nat, u"1_14"_s, u"Pilsner"_s, u"Öl"_s);
        add(nat, u"1_15"_s, u"Glögg"_s, u"Öl och vin"_s);
        add(nat, u"1_16"_s, u"Ålandspannkaka"_s, u"Bakverk"_s);
        CatalogueSection& fab = m_catalogue.section(Id::Manufacturers);
        add(fab, u"F1"_s, u"Choklad mjölk"_s);
        add(fab, u"F2"_s, u"Mjölk UTGÅ fabrikant"_s);
        add(fab, u"F3"_s, u"Mjölk/NO fabrikant"_s);
        add(fab, u"F4"_s, u"Mjölkdryck"_s);
        add(fab, u"F5"_s, u"RESERV"_s);
        CatalogueSection& own = m_catalogue.section(Id::Own);
        add(own, u"E1"_s, u"Min mjölk"_s);
        add(own, u"E2"_s, u"Mjölk UTGÅTT egen"_s);
        add(own, u"E3"_s, u"RESERV"_s);
        CatalogueSection& dab = m_catalogue.section(Id::Commercial);
        add(dab, u"dab7310865001234"_s, u"Lättmjölk 1l /ARLA"_s, u"ARLA"_s);
        add(dab, u"dab7310865001235"_s, u"Mjölk 1l /ARLA"_s, u"ARLA"_s);
        add(dab, u"dab7310865009999"_s, u"Yoghurt /SKÅNEMEJERIER"_s, u"SKÅNEMEJERIER"_s);
        add(m_catalogue.section(Id::OwnRecipes), u"receptegna0"_s, u"Mjölkgröt"_s);
        add(m_catalogue.section(Id::GeneralRecipes), u"receptallm0"_s, u"Pannkaka med mjölk"_s);
        add(m_catalogue.section(Id::GeneralRecipes), u"receptallm1"_s, u"RESERV"_s);
        m_catalogue.section(Id::OwnRecipes).padTo(2);
        m_catalogue.setRecipeCount(2);
    }

    void headingsHaveTheirExactTexts()
    {
        QCOMPARE(SectionHeading::national().text, u"           --- LIVSMEDELSVERKET ---"_s);
        QCOMPARE(SectionHeading::national().line, u" --- LIVSMEDELSVERKET ---"_s);
        QCOMPARE(SectionHeading::manufacturers().text, u"           --- FABRIKANTER (+ = wwwinfo) ---"_s);
        QCOMPARE(SectionHeading::manufacturers().line, u" --- FABRIKANTER ---"_s);
        QCOMPARE(SectionHeading::own().text, QString(25, u' ') + u"--- EGNA VÄRDEN ---"_s);
        QCOMPARE(SectionHeading::own().line, u" --- EGNA VÄRDEN ---"_s);
        QCOMPARE(SectionHeading::commercial().text, QString(25, u' ') + u"--- DABAS ---"_s);
        QCOMPARE(SectionHeading::commercial().line, u" --- DABAS ---"_s);
        QCOMPARE(SectionHeading::commercialOff().text, QString(25, u' ') + u"--- DABAS EJ AKTIVERAD ---"_s);
        QCOMPARE(SectionHeading::commercialOff().line, u"         --- DABAS EJ AKTIVERAD ---"_s);
        QCOMPARE(SectionHeading::ownRecipes().text, QString(25, u' ') + u"--- RECEPT EGNA ---"_s);
        QCOMPARE(SectionHeading::ownRecipes().line, u" --- RECEPT EGNA---"_s);
        QCOMPARE(SectionHeading::generalRecipes().text, QString(25, u' ') + u"--- RECEPT ALLMÄNNA ---"_s);
        QCOMPARE(SectionHeading::generalRecipes().line, u" --- RECEPT ALLMÄNNA---"_s);
        // Headings carry no code: picking one adds nothing.
        for (const FoodListItem& h : {SectionHeading::national(), SectionHeading::commercialOff()})
            QVERIFY(FoodListLine::codeOf(h.line).isEmpty());
    }

    void foodLineCarriesCode()
    {
        const CatalogueEntry& e = m_catalogue.section(CatalogueSectionId::National).at(3);
        QCOMPARE(e.listLine, u"Mjölk 3%{1_4}100@port"_s);
        QCOMPARE(FoodListLine::codeOf(e.listLine), u"1_4"_s);
        QCOMPARE(FoodListLine::codeOf(u"Odd {name}{X1}5@g"_s), u"name"_s); // the first braces win
        QCOMPARE(FoodListLine::codeOf(u"no code"_s), QString());
        QCOMPARE(FoodListLine::codeOf(u"}broken{"_s), QString());
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("switches"); // S N D = countries, U = discontinued, B = DABAS
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("count");

        QTest::newRow("prefix before contains, every section in order")
            << u"mjölk"_s << u"S"_s
            << QStringList{u"Mjölk 3%"_s,           u"Mjölkchoklad"_s, u"Filmjölk 3%"_s,       u"#FAB"_s,
                           u"Mjölk/NO fabrikant"_s, u"Mjölkdryck"_s,   u"Choklad mjölk"_s,     u"#EGNA"_s,
                           u"Mjölk UTGÅTT egen"_s,  u"Min mjölk"_s,    u"#DABASOFF"_s,         u"#RE"_s,
                           u"Mjölkgröt"_s,          u"#RA"_s,          u"Pannkaka med mjölk"_s}
            << 10;
        QTest::newRow("lower and upper case Swedish letters match")
            << u"MJÖLKCHOK"_s << u"S"_s
            << QStringList{u"Mjölkchoklad"_s, u"#FAB"_s, u"#EGNA"_s, u"#DABASOFF"_s, u"#RE"_s, u"#RA"_s} << 1;
        QTest::newRow("two words in any order, pass 2 only when not a prefix")
            << u"kokt potatis"_s << u"S"_s
            << QStringList{u"Kokt potatis"_s, u"Potatis kokt m skal"_s, u"#FAB"_s,
                           u"#EGNA"_s,        u"#DABASOFF"_s,           u"#RE"_s,
                           u"#RA"_s}
            << 2;
        QTest::newRow("Norwegian only: no Swedish or Danish national foods, other sections unchanged")
            << u"mjölk/"_s << u"N"_s << QStringList{u"Mjölk/NO helmelk"_s,
                                                    u"#FAB"_s,
                                                    u"Mjölk/NO fabrikant"_s,
                                                    u"#EGNA"_s,
                                                    u"#DABASOFF"_s,
                                                    u"#RE"_s,
                                                    u"#RA"_s}
            << 2;
        QTest::newRow("Danish and Swedish")
            << u"mjölk"_s << u"SD"_s
            << QStringList{u"Mjölk 3%"_s, u"Mjölk/DK sødmælk"_s,   u"Mjölkchoklad"_s, u"Filmjölk 3%"_s,
                           u"#FAB"_s,     u"Mjölk/NO fabrikant"_s, u"Mjölkdryck"_s,   u"Choklad mjölk"_s,
                           u"#EGNA"_s,    u"Mjölk UTGÅTT egen"_s,  u"Min mjölk"_s,    u"#DABASOFF"_s,
                           u"#RE"_s,      u"Mjölkgröt"_s,          u"#RA"_s,          u"Pannkaka med mjölk"_s}
            << 11;
        QTest::newRow("discontinued shown in national and manufacturers")
            << u"mjölk u"_s << u"SU"_s << QStringList{u"Mjölk UTGÅTT"_s,
                                                      u"#FAB"_s,
                                                      u"Mjölk UTGÅ fabrikant"_s,
                                                      u"#EGNA"_s,
                                                      u"Mjölk UTGÅTT egen"_s,
                                                      u"#DABASOFF"_s,
                                                      u"#RE"_s,
                                                      u"#RA"_s}
            << 3;
        QTest::newRow("RESERV never in the prefix pass")
            << u"reserv"_s << u"S"_s
            << QStringList{u"#FAB"_s, u"#EGNA"_s, u"#DABASOFF"_s, u"#RE"_s, u"#RA"_s, u"RESERV"_s} << 1;
        QTest::newRow("RESERV found by its inner letters in the contains pass")
            << u"serv"_s << u"S"_s
            << QStringList{u"RESERV"_s,    u"#FAB"_s, u"RESERV"_s, u"#EGNA"_s, u"RESERV"_s,
                           u"#DABASOFF"_s, u"#RE"_s,  u"#RA"_s,    u"RESERV"_s}
            << 4;
        QTest::newRow("DABAS ticked lists the commercial section")
            << u"mjölk 1l"_s << u"SB"_s
            << QStringList{u"#FAB"_s, u"#EGNA"_s, u"#DABAS"_s, u"Mjölk 1l /ARLA"_s, u"Lättmjölk 1l /ARLA"_s,
                           u"#RE"_s,  u"#RA"_s}
            << 2;
        QTest::newRow("company search")
            << u"/skånemejerier"_s << u"SB"_s
            << QStringList{u"#FAB"_s, u"#EGNA"_s, u"#DABAS"_s, u"Yoghurt /SKÅNEMEJERIER"_s,
                           u"#RE"_s,  u"#RA"_s}
            << 1;
        QTest::newRow("no hit") << u"zzz"_s << u"S"_s
                                << QStringList{u"#FAB"_s, u"#EGNA"_s, u"#DABASOFF"_s,
                                               u"#RE"_s,  u"#RA"_s,   u"Ingen träff på  ZZZ"_s}
                                << 0;
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(QString, switches);
        QFETCH(QStringList, expected);
        QFETCH(int, count);
        SearchFilters f;
        f.swedish = switches.contains(u'S');
        f.norwegian = switches.contains(u'N');
        f.danish = switches.contains(u'D');
        f.showDiscontinued = switches.contains(u'U');
        f.dabas = switches.contains(u'B');
        SmartSearchMemory smart;
        FoodList list;
        list.setMode(u"favorit"_s);
        QCOMPARE(NameSearch::run(m_catalogue, f, smart, text, list), count);
        QStringList want;
        for (const QString& e : expected)
            want.append(expand(e));
        QCOMPARE(visible(list), want);
        QCOMPARE(list.mode(), u"namn"_s);
        // Every food's hidden line names it and carries its code.
        for (const FoodListItem& i : list.items()) {
            if (FoodListLine::hasCode(i.line))
                QVERIFY(i.line.startsWith(i.text + u'{'));
        }
    }

    void smartFoodsComeFirst_data()
    {
        QTest::addColumn<QStringList>("memory"); // keyword, then codes
        QTest::addColumn<bool>("smartOn");
        QTest::addColumn<QStringList>("expected");

        const QStringList plain{u"Mjölk 3%"_s, u"Mjölkchoklad"_s, u"Filmjölk 3%"_s, u"#FAB"_s};
        QTest::newRow("remembered national foods first, in slot order, then the heading and all again")
            << QStringList{u"MJÖLK"_s, u"1_8"_s, u"F4"_s, u"1_1"_s} << true
            << QStringList{u"Mjölkchoklad"_s, u"Filmjölk 3%"_s, u"#LIV"_s} + plain;
        QTest::newRow("switch off: memory ignored") << QStringList{u"MJÖLK"_s, u"1_8"_s} << false << plain;
        QTest::newRow("only codes of other sections: no heading")
            << QStringList{u"MJÖLK"_s, u"F4"_s, u"receptegna0"_s} << true << plain;
        QTest::newRow("other keyword") << QStringList{u"MJÖL"_s, u"1_8"_s} << true << plain;
    }

    void smartFoodsComeFirst()
    {
        QFETCH(QStringList, memory);
        QFETCH(bool, smartOn);
        QFETCH(QStringList, expected);
        SmartSearchMemory smart;
        for (qsizetype i = 1; i < memory.size(); ++i)
            QVERIFY(smart.remember(memory.first(), memory[i]));
        SearchFilters f;
        f.smart = smartOn;
        FoodList list;
        NameSearch::run(m_catalogue, f, smart, u"mjölk"_s, list);
        QStringList want;
        for (const QString& e : expected)
            want.append(expand(e));
        QCOMPARE(visible(list).mid(0, want.size()), want);
    }

    void smartSearchNeedsTwoCharacters()
    {
        SmartSearchMemory smart;
        smart.remember(u"M"_s, u"1_4"_s);
        SearchFilters f;
        f.smart = true;
        FoodList list;
        NameSearch::run(m_catalogue, f, smart, u"m"_s, list);
        QCOMPARE(list.at(0).text, u"Mjölk 3%"_s); // the ordinary prefix pass, no heading before it
        QVERIFY(!visible(list).contains(SectionHeading::national().text));
    }

    void groupFilter_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("contains from 3 characters")
            << u"Fisk"_s << QStringList{u"Torsk kokt"_s, u"Lax rökt"_s};
        QTest::newRow("upper-cased comparison") << u"fisk och"_s << QStringList{u"Lax rökt"_s};
        QTest::newRow("under 3 characters must equal") << u"Öl"_s << QStringList{u"Pilsner"_s};
        QTest::newRow("switches ignored: Danish and discontinued listed")
            << u"Mjölk"_s
            << QStringList{u"Filmjölk 3%"_s, u"Mjölk 3%"_s, u"Mjölk/DK sødmælk"_s, u"Mjölk UTGÅTT"_s};
        QTest::newRow("Norwegian group") << u"Melk/No"_s << QStringList{u"Mjölk/NO helmelk"_s};
    }

    void groupFilter()
    {
        QFETCH(QString, group);
        QFETCH(QStringList, expected);
        FoodList list;
        QCOMPARE(NameSearch::byGroup(m_catalogue, group, list), expected.size());
        QCOMPARE(visible(list), expected);
    }
};

QTEST_GUILESS_MAIN(TestNameSearch)
#include "tst_name_search.moc"
