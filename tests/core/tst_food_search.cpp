#include "FoodFixture.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/FoodListLine.h"
#include "program/Program.h"
#include "tables/TableStore.h"
#include "text/TextFile.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using FoodFixture::Food;

// The search side as the user drives it through the program: start-up, the
// search box, the switches, DABAS, the pop-up menu and the lists kept between
// runs, on a program folder whose food tables hold a small fixture.
class TestFoodSearch : public QObject
{
    Q_OBJECT

    struct Run {
        TestFolder folder;
        ScriptedDialogs dialogs;
        std::unique_ptr<Program> program;
        FoodSearch& search() { return program->foodSearch(); }
    };

    static bool fillFixture(TableStore& s)
    {
        using FoodFixture::addFoods;
        for (const QString& t : {u"livtab100"_s, u"fabrikant"_s, u"egna"_s, u"dabas"_s})
            FoodFixture::clear(s, t);
        return addFoods(s, u"livtab100"_s,
                        {
                            Food{u"1_100"_s, u"Banan"_s, u"Frukt och bär"_s},
                            Food{u"1_101"_s, u"Bananchips"_s, u"Snacks"_s},
                            Food{u"1_102"_s, u"Mjölk 3%"_s, u"Mjölk"_s},
                            Food{u"1_103"_s, u"Müsli naturell"_s, u"Flingor"_s},
                            Food{u"1_104"_s, u"Müsli med frukt"_s, u"Flingor"_s},
                            Food{u"5_53"_s, u"Lax rökt"_s, u"Fisk"_s},
                            Food{u"2_1"_s, u"Brunost/NO"_s, u"Ost/No"_s},
                        }) &&
               addFoods(s, u"fabrikant"_s,
                        {
                            Food{u"F1"_s, u"Proteinbar"_s, {}, u"www.example.se/bar"_s},
                            Food{u"F2"_s, u"Sportdryck"_s, {}, u"javascript:alert(1)"_s},
                            Food{u"F3"_s, u"Vitamintablett"_s, {}, u"file:///etc/passwd"_s},
                            Food{u"F4"_s, u"Energigel"_s, {}, u"https://example.se/gel?id=4"_s},
                        }) &&
               addFoods(s, u"dabas"_s,
                        {
                            Food{u"dab7310865001234"_s, u"Mjölk 1l /ARLA"_s, u"ARLA"_s},
                            Food{u"dab731086500"_s, u"Yoghurt /SKÅNEMEJERIER"_s, u"SKÅNEMEJERIER"_s},
                        });
    }

    static std::unique_ptr<Run> start(const QByteArray& countryFile = {})
    {
        auto run = std::make_unique<Run>();
        if (!FoodFixture::editDatabase(run->folder.path(), fillFixture))
            return nullptr;
        if (!countryFile.isEmpty())
            run->folder.write(u"country.txt"_s, countryFile);
        run->program = std::make_unique<Program>(run->folder.path(), run->dialogs);
        if (!run->program->startUp())
            return nullptr;
        run->program->completeStartUp();
        return run;
    }

    static QStringList visible(const FoodSearch& s)
    {
        QStringList out;
        for (const FoodListItem& i : s.list().items())
            out.append(i.text);
        return out;
    }

private slots:
    void startUpListsBanana()
    {
        auto run = start();
        QVERIFY(run);
        const FoodSearch& s = run->search();
        QCOMPARE(visible(s).mid(0, 3),
                 (QStringList{u"Banan"_s, u"Bananchips"_s, SectionHeading::manufacturers().text}));
        QCOMPARE(s.list().at(0).line, u"Banan{1_100}100@port"_s);
        QCOMPARE(s.list().mode(), u"namn"_s);
        QCOMPARE(s.currentRow(), 0);
        QCOMPARE(s.searchText(), u"Sök"_s);
        QCOMPARE(s.groupItems().first(), u" Livsmedelsgrupper"_s);
        QVERIFY(s.groupItems().contains(u"Bröd"_s));
        QVERIFY(!s.groupItems().contains(u"Ost/No"_s)); // Norwegian groups only with "Norsk mat"
        QVERIFY(run->dialogs.messages.isEmpty());
    }

    void norwegianStartShowsNorwegianGroups()
    {
        auto run = start("N\r\n");
        QVERIFY(run);
        QVERIFY(run->search().groupItems().contains(u"Ost/No"_s));
        QVERIFY(!run->search().groupItems().contains(u"Fisk"_s));
        run->search().setCountry(FoodSearch::Country::Swedish, true);
        QVERIFY(run->search().groupItems().contains(u"Fisk"_s));
    }

    // Enter in the search box as the user meets it: the first row of the
    // current meal, the message, the list and the focus afterwards.
    void enterInSearchBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("firstRow"); // name of the meal's first row afterwards
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("firstEntry");
        QTest::addColumn<int>("focus"); // -1 none, 0 search box, 1 list

        const QString banan = u"Banan"_s;
        QTest::newRow("text row") << u"Kl 8: frukost"_s << u"Kl 8: frukost"_s << QString() << banan << -1;
        QTest::newRow("one character")
            << u"m"_s << QString() << u"Minst två tecken behövs för att söka"_s << banan << -1;
        QTest::newRow("typed code found") << u"1100"_s << banan << QString() << banan << -1;
        QTest::newRow("code not found: name search")
            << u"mjölk"_s << QString() << QString() << u"Mjölk 3%"_s << 1;
        // The word stays in the box to be corrected (the window selects it).
        QTest::newRow("no hit keeps the word")
            << u"xyz"_s << QString() << QString() << SectionHeading::manufacturers().text << 0;
    }

    void enterInSearchBox()
    {
        QFETCH(QString, text);
        QFETCH(QString, firstRow);
        QFETCH(QString, message);
        QFETCH(QString, firstEntry);
        QFETCH(int, focus);
        auto run = start();
        QVERIFY(run);
        QSignalSpy focusSpy(&run->search(), &FoodSearch::focusRequested);
        run->search().setSearchText(text);
        run->program->enterInSearchBox();
        QCOMPARE(run->program->registration().current(Registration::FirstRow).name.toString(), firstRow);
        QCOMPARE(run->dialogs.messages.join(u'|'), message);
        QCOMPARE(run->search().list().at(0).text, firstEntry);
        QCOMPARE(run->search().searchText(), text);
        if (focus < 0) {
            QCOMPARE(focusSpy.size(), 0);
        } else {
            QCOMPARE(focusSpy.size(), 1);
            QCOMPARE(focusSpy.first().first().value<SearchFocus>(),
                     focus == 0 ? SearchFocus::SearchBox : SearchFocus::FoodList);
            QCOMPARE(run->search().lastSearch(), text);
        }
    }

    void searchByNameDialog()
    {
        auto run = start();
        QVERIFY(run);
        run->dialogs.inputs = {u"mj"_s, u"x"_s, std::nullopt};
        run->search().askAndSearchByName();
        QCOMPARE(run->dialogs.inputPrompts.first(),
                 u"Skriv ett ord att söka på (t.ex. soppa)|Sökord+ENTER"_s);
        QCOMPARE(run->search().list().at(0).text, u"Mjölk 3%"_s);
        QCOMPARE(run->search().lastSearch(), u"mj"_s);
        run->search().askAndSearchByName();
        QCOMPARE(run->dialogs.messages, QStringList{u"Minst två tecken behövs för att söka"_s});
        run->search().askAndSearchByName();
        QCOMPARE(run->dialogs.messages.size(), 1);
        QCOMPARE(run->search().list().at(0).text, u"Mjölk 3%"_s);
    }

    void discontinuedQuestion_data()
    {
        QTest::addColumn<bool>("before");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("after");
        QTest::newRow("yes") << false << int(Dialogs::Answer::Yes) << true;
        QTest::newRow("no") << true << int(Dialogs::Answer::No) << false;
        QTest::newRow("cancel keeps on") << true << int(Dialogs::Answer::Cancel) << true;
        QTest::newRow("cancel keeps off") << false << int(Dialogs::Answer::Cancel) << false;
    }

    void discontinuedQuestion()
    {
        QFETCH(bool, before);
        QFETCH(int, answer);
        QFETCH(bool, after);
        auto run = start();
        QVERIFY(run);
        run->program->filters().showDiscontinued = before;
        run->dialogs.answers = {Dialogs::Answer(answer)};
        run->search().setSearchText(u"banan"_s);
        run->search().chooseDiscontinued();
        QCOMPARE(run->dialogs.questions, QStringList{u"Visa också artiklar som UTGÅTT"_s});
        QCOMPARE(run->program->filters().showDiscontinued, after);
        QCOMPARE(run->search().lastSearch(), u"banan"_s); // searched again
    }

    void groupSelectorAndSearchReset()
    {
        auto run = start();
        QVERIFY(run);
        FoodSearch& s = run->search();
        const int fish = int(s.groupItems().indexOf(u"Fisk"_s));
        QVERIFY(fish > 0);
        s.setSearchText(u"banan"_s);
        s.chooseGroup(fish);
        QCOMPARE(visible(s), QStringList{u"Lax rökt"_s});
        QCOMPARE(s.searchText(), QString());
        QCOMPARE(s.groupIndex(), fish);
        s.chooseGroup(0); // the caption lists nothing new
        QCOMPARE(visible(s), QStringList{u"Lax rökt"_s});
        s.nameSearch(u"banan"_s);
        QCOMPARE(s.groupIndex(), 0);
    }

    void dabasLoadsOnFirstUse()
    {
        auto run = std::make_unique<Run>();
        QVERIFY(FoodFixture::editDatabase(run->folder.path(), [](TableStore& s) {
            QList<Food> articles;
            for (int i = 0; i < 25001; ++i)
                articles.append(Food{u"dab%1"_s.arg(7310000000000LL + i),
                                     u"Artikel %1 /FÖRETAG%2"_s.arg(i).arg(i % 7),
                                     u"FÖRETAG%1"_s.arg(i % 7)});
            return FoodFixture::addFoods(s, u"dabas"_s, articles);
        }));
        run->program = std::make_unique<Program>(run->folder.path(), run->dialogs);
        QVERIFY(run->program->startUp());
        run->program->completeStartUp();
        FoodSearch& s = run->search();
        QSignalSpy loadSpy(&s, &FoodSearch::commercialLoadRequested);
        s.setSearchText(u"artikel 2499"_s);
        run->program->enterInSearchBox();
        QVERIFY(visible(s).contains(SectionHeading::commercialOff().text));

        s.clickDabas(true);
        QCOMPARE(run->dialogs.messages, QStringList{FoodSearch::dabasWarning()});
        QCOMPARE(loadSpy.size(), 1);
        QCOMPARE(run->dialogs.statusTexts, QStringList{u"0 products. Wait!!!"_s});
        QVERIFY(!run->program->catalogue().commercialLoaded());

        s.loadCommercialNow();
        QCOMPARE(run->program->catalogue().section(CatalogueSectionId::Commercial).count(), 25001);
        const QStringList& st = run->dialogs.statusTexts;
        QVERIFY(st.contains(u"500 products. Wait!!!"_s));
        QVERIFY(st.contains(u"25000 products. Wait!!!"_s));
        QCOMPARE(st.at(st.size() - 2), u"25001 products. Wait!!!"_s);
        QCOMPARE(st.last(), QString());
        QVERIFY(s.companySelectorVisible());
        QCOMPARE(s.companyItems().size(), 8);
        QCOMPARE(s.companyItems().first(), u"  Select company"_s);
        QCOMPARE(s.companyItems().at(1), u"FÖRETAG0"_s);
        // The list searched again with the articles in it.
        const QStringList v = visible(s);
        const qsizetype heading = v.indexOf(SectionHeading::commercial().text);
        QVERIFY(heading > 0);
        QCOMPARE(v.at(heading + 1), u"Artikel 2499 /FÖRETAG0"_s);
        QCOMPARE(v.at(heading + 2), u"Artikel 24990 /FÖRETAG0"_s);

        s.chooseCompany(3);
        QCOMPARE(visible(s).count(u"Artikel 2 /FÖRETAG2"_s), 1);
        int ofCompany = 0;
        for (int i = 0; i < 25001; ++i)
            ofCompany += i % 7 == 2 ? 1 : 0;
        QCOMPARE(s.list().size(), 5 + ofCompany); // five headings and every article of the company

        // Loaded once: the next clicks only show or hide the company selector.
        s.clickDabas(false);
        QVERIFY(!s.companySelectorVisible());
        QCOMPARE(loadSpy.size(), 1);
        QVERIFY(visible(s).contains(SectionHeading::commercialOff().text));
    }

    void productPages_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("url");
        QTest::newRow("DABAS article, 13 digits padded to 14")
            << u"Mjölk 1l /ARLA"_s
            << u"https://www.dabas.com/PublicDb/PublicArticle.aspx?typ=PB&GTIN=07310865001234"_s;
        QTest::newRow("DABAS article, short number")
            << u"Yoghurt /SKÅNEMEJERIER"_s
            << u"https://www.dabas.com/PublicDb/PublicArticle.aspx?typ=PB&GTIN=00000731086500"_s;
        QTest::newRow("national food: the agency's number is the code without _")
            << u"Lax rökt"_s
            << u"https://soknaringsinnehall.livsmedelsverket.se/Naringssok/Naringsamnen.aspx?livsmedelsId=553"_s;
        QTest::newRow("manufacturer address without scheme")
            << u"Proteinbar"_s << u"http://www.example.se/bar"_s;
        QTest::newRow("manufacturer https address") << u"Energigel"_s << u"https://example.se/gel?id=4"_s;
        QTest::newRow("script address never opened") << u"Sportdryck"_s << QString();
        QTest::newRow("file address never opened") << u"Vitamintablett"_s << QString();
        QTest::newRow("heading has no page") << SectionHeading::manufacturers().text << QString();
    }

    void productPages()
    {
        QFETCH(QString, entry);
        QFETCH(QString, url);
        auto run = start();
        QVERIFY(run);
        FoodSearch& s = run->search();
        run->program->filters().dabas = true;
        run->program->loadCommercialSection();
        s.nameSearch(entry.trimmed().left(3) == u"---"_s ? u"proteinbar"_s : entry);
        const int row = int(visible(s).indexOf(entry));
        QVERIFY(row >= 0);
        s.openPopupAt(row);
        s.openProductPage();
        if (url.isEmpty()) {
            QVERIFY(run->dialogs.openedUrls.isEmpty());
        } else {
            QCOMPARE(run->dialogs.openedUrls.size(), 1);
            QCOMPARE(run->dialogs.openedUrls.first().toString(QUrl::FullyEncoded), url);
        }
    }

    void favouritesFromThePopupMenu()
    {
        auto run = start();
        QVERIFY(run);
        FoodSearch& s = run->search();
        s.nameSearch(u"müsli"_s);
        QVERIFY(!s.openPopupAt(0)); // remove offered only while the favourites are shown
        QCOMPARE(s.popupCode(), u"1_104"_s);
        s.addPopupToFavourites();
        s.openPopupAt(2); // a heading is not a food
        s.addPopupToFavourites();
        s.openPopupAt(1);
        s.addPopupToFavourites();
        s.addPopupToFavourites();
        s.showFavourites();
        QCOMPARE(s.list().mode(), u"favorit"_s);
        QCOMPARE(visible(s), (QStringList{u"Müsli med frukt"_s, u"Müsli naturell"_s}));
        QVERIFY(s.openPopupAt(0));
        s.removePopupFavourite();
        QCOMPARE(visible(s), QStringList{u"Müsli naturell"_s});
        QCOMPARE(s.currentRow(), 0);
    }

    void smartSearchLearnsFromAddedFoods()
    {
        auto run = start();
        QVERIFY(run);
        FoodSearch& s = run->search();
        s.setSmart(true);
        s.setSearchText(u"musli"_s);
        run->program->enterInSearchBox();
        QCOMPARE(visible(s).last(), u"Ingen träff på  MUSLI"_s);
        QCOMPARE(s.searchText(), u"musli"_s); // kept for correcting
        // The user found the foods another way and added them while "musli" stood in the box.
        s.setSearchText(u"musli"_s);
        run->program->recordFoodAdded(u"Müsli naturell"_s, u"Müsli naturell{1_103}100@port"_s, 0);
        run->program->recordFoodAdded(u"Müsli med frukt"_s, u"Müsli med frukt{1_104}100@port"_s, 3);
        run->program->recordFoodAdded(u"Gröt"_s, u"Gröt{receptegna0}2@"_s, 0);
        QCOMPARE(run->program->userLists().smartSearch.codesFor(u"MUSLI"_s),
                 (QStringList{u"1_103"_s, u"1_104"_s}));
        run->program->enterInSearchBox();
        QCOMPARE(visible(s).mid(0, 3),
                 (QStringList{u"Müsli naturell"_s, u"Müsli med frukt"_s, SectionHeading::national().text}));
        // The recent lists got every item, recipes included.
        QCOMPARE(run->program->userLists().recentFoods.size(), 3);
        s.showMealFoods(0);
        QCOMPARE(visible(s), (QStringList{u"Gröt"_s, u"Müsli naturell"_s}));
        s.showRecentFoods();
        QCOMPARE(s.list().mode(), u"senaste"_s);
        QCOMPARE(s.list().size(), 3);
    }

    void listsAreReadAtStartAndWrittenAtShutdown()
    {
        auto run = std::make_unique<Run>();
        run->folder.write(u"senaste.txt"_s, "Banan\r\nBanan{1_100}100@port\r\n");
        run->folder.write(u"favoriter.txt"_s, "Lax r\xF6kt\r\nLax r\xF6kt{5_53}100@port\r\n");
        run->folder.write(u"senasteFiler.txt"_s, "C:\\a.diet\r\n");
        run->program = std::make_unique<Program>(run->folder.path(), run->dialogs);
        QVERIFY(run->program->startUp());
        QCOMPARE(run->search().list().mode(), u"senaste"_s);
        QCOMPARE(run->search().list().at(0).text, u"Banan"_s);
        run->program->completeStartUp();
        QCOMPARE(run->program->userLists().favourites.items().front().text, u"Lax rökt"_s);
        run->program->userLists().recentFiles.noteSaved(u"C:\\b.diet"_s);
        run->program->userLists().smartSearch.remember(u"LAX"_s, u"5_53"_s);
        QVERIFY(run->program->shutDown());
        QCOMPARE(*TextFile::readLines(run->folder.filePath(u"senasteFiler.txt"_s)),
                 (QStringList{u"C:\\b.diet"_s, u"C:\\a.diet"_s}));
        QCOMPARE(TextFile::readLines(run->folder.filePath(u"smartSoek.txt"_s))->size(), 18009);
        QCOMPARE(TextFile::readLines(run->folder.filePath(u"smartSoek.txt"_s))->first(), u"LAX"_s);
    }
};

QTEST_GUILESS_MAIN(TestFoodSearch)
#include "tst_food_search.moc"
