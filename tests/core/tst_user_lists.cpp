#include "TestFolder.h"
#include "lists/UserLists.h"
#include "text/TextFile.h"

#include <QFile>
#include <QTest>
#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

// The user's lists: their order and limits, and their files, which must load
// whatever they hold and be written back exactly.
class TestUserLists : public QObject
{
    Q_OBJECT

    static QStringList names(const FoodPairList& list)
    {
        QStringList out;
        for (const FoodListItem& i : list.items())
            out.append(i.text);
        return out;
    }

    static QString line(const QString& name, const QString& code)
    {
        return name + u'{' + code + u"}100@port"_s;
    }

private slots:
    void pairListKeepsOneEntryPerNameInNameOrder()
    {
        FoodPairList list;
        QVERIFY(list.add(u"Smör"_s, line(u"Smör"_s, u"1_1"_s)));
        QVERIFY(list.add(u"Äpple"_s, line(u"Äpple"_s, u"1_2"_s)));
        QVERIFY(list.add(u"apelsin"_s, line(u"apelsin"_s, u"1_3"_s)));
        QVERIFY(list.add(u"Ost"_s, line(u"Ost"_s, u"1_4"_s)));
        QVERIFY(!list.add(u"Ost"_s, line(u"Ost"_s, u"9_9"_s)));
        // Swedish order without regard to case: Ä after Z.
        QCOMPARE(names(list), (QStringList{u"apelsin"_s, u"Ost"_s, u"Smör"_s, u"Äpple"_s}));
        QCOMPARE(list.items()[1].line, line(u"Ost"_s, u"1_4"_s)); // the first line stays with its name
    }

    void recentFoodsDropTheAlphabeticallyFirst()
    {
        FoodPairList recent(FoodPairList::RecentLimit);
        for (int i = 40; i >= 1; --i)
            recent.add(u"Food %1"_s.arg(i, 2, 10, QChar(u'0')), line(u"x"_s, QString::number(i)));
        QCOMPARE(recent.size(), 40);
        recent.add(u"Zucchini"_s, line(u"Zucchini"_s, u"Z"_s));
        QCOMPARE(recent.size(), 40);
        QCOMPARE(recent.items().front().text, u"Food 02"_s);
        QCOMPARE(recent.items().back().text, u"Zucchini"_s);
        // A 41st food that sorts first is itself the one dropped.
        recent.add(u"Aprikos"_s, line(u"Aprikos"_s, u"A"_s));
        QCOMPARE(recent.items().front().text, u"Food 02"_s);
    }

    void mealTypesHaveTheirOwnLists()
    {
        UserLists lists;
        lists.noteFoodAdded(u"Gröt"_s, line(u"Gröt"_s, u"1"_s), 0);
        lists.noteFoodAdded(u"Gröt"_s, line(u"Gröt"_s, u"1"_s), 0);
        lists.noteFoodAdded(u"Kaffe"_s, line(u"Kaffe"_s, u"2"_s), 5);
        lists.noteFoodAdded(u"Bulle"_s, line(u"Bulle"_s, u"3"_s), 8);
        lists.noteFoodAdded(u"Soppa"_s, line(u"Soppa"_s, u"4"_s), 2);
        QCOMPARE(names(lists.mealList(UserLists::MealType::Breakfast)), QStringList{u"Gröt"_s});
        QCOMPARE(names(lists.mealList(UserLists::MealType::Lunch)), QStringList());
        QCOMPARE(names(lists.mealList(UserLists::MealType::Dinner)), QStringList{u"Soppa"_s});
        QCOMPARE(names(lists.mealList(UserLists::MealType::Snack)), (QStringList{u"Bulle"_s, u"Kaffe"_s}));
        QCOMPARE(lists.recentFoods.size(), 4);
    }

    void savedFileMovesToTheTop()
    {
        RecentFiles files;
        files.readLines({u"c.diet"_s, u"b.diet"_s, u"a.diet"_s});
        files.noteSaved(u"a.diet"_s);
        QCOMPARE(files.names(), (QStringList{u"a.diet"_s, u"c.diet"_s, u"b.diet"_s}));
        files.noteSaved(u"new.diet"_s);
        QCOMPARE(files.shown().first(), QString(88, u' ') + u"CLOSE"_s);
        QCOMPARE(files.shown().mid(1), (QStringList{u"new.diet"_s, u"a.diet"_s, u"c.diet"_s, u"b.diet"_s}));
    }

    void smartMemoryRules()
    {
        SmartSearchMemory m;
        QVERIFY(m.remember(u"MUSLI"_s, u"1_1"_s));
        QVERIFY(m.remember(u"MUSLI"_s, u"1_2"_s));
        QVERIFY(m.remember(u"MUSLI"_s, u"1_1"_s)); // already there: no second copy
        QCOMPARE(m.codesFor(u"MUSLI"_s), (QStringList{u"1_1"_s, u"1_2"_s}));
        for (int i = 3; i <= 10; ++i)
            QVERIFY(m.remember(u"MUSLI"_s, u"1_%1"_s.arg(i)));
        // The first entry filled its 8 slots; the keyword took a second entry.
        QCOMPARE(m.entry(0).codes.back(), u"1_8"_s);
        QCOMPARE(m.entry(1).keyword, u"MUSLI"_s);
        QCOMPARE(m.codesFor(u"MUSLI"_s).size(), 10);
        QVERIFY(m.remember(u"MUSLI"_s, u"1_9"_s)); // found in the second entry
        QCOMPARE(m.codesFor(u"MUSLI"_s).size(), 10);
        // Texts are cut to 22 characters, and a long word still finds its foods.
        const QString longWord = u"A"_s.repeated(30);
        QVERIFY(m.remember(longWord, u"C"_s.repeated(30)));
        QCOMPARE(m.entry(2).keyword.size(), 22);
        QCOMPARE(m.codesFor(longWord), QStringList{u"C"_s.repeated(22)});
    }

    void smartMemoryFull()
    {
        SmartSearchMemory m;
        for (int i = 0; i < SmartSearchMemory::EntryCount; ++i)
            QVERIFY(m.remember(u"W%1"_s.arg(i), u"1_1"_s));
        QVERIFY(!m.remember(u"NEW"_s, u"1_1"_s));
        QVERIFY(m.codesFor(u"NEW"_s).isEmpty());
        QVERIFY(m.remember(u"W5"_s, u"1_2"_s)); // a known keyword with room still learns
        QCOMPARE(m.codesFor(u"W2000"_s), QStringList{u"1_1"_s});
    }

    void lookupStopsAtTheFirstUnusedEntry()
    {
        SmartSearchMemory m;
        QStringList lines(SmartSearchMemory::LineCount);
        lines[0] = u"OST"_s;
        lines[1] = u"1_1"_s;
        lines[3] = u"1_3"_s;   // after an empty slot: not read
        lines[18] = u"SMÖR"_s; // entry 3, after the unused entry 2
        lines[19] = u"1_4"_s;
        m.readLines(lines);
        QCOMPARE(m.codesFor(u"OST"_s), QStringList{u"1_1"_s});
        QVERIFY(m.codesFor(u"SMÖR"_s).isEmpty());
    }

    void filesRoundTrip()
    {
        TestFolder folder(false);
        UserLists lists;
        lists.favourites.add(u"Räksmörgås"_s, line(u"Räksmörgås"_s, u"1_5"_s));
        lists.favourites.add(u"Bröd"_s, line(u"Bröd"_s, u"1_6"_s));
        for (int i = 0; i < 60; ++i)
            lists.recentFiles.noteSaved(u"C:\\kost\\fil%1.diet"_s.arg(i));
        lists.smartSearch.remember(u"RÄKA"_s, u"1_5"_s);
        QVERIFY(lists.write(folder.path()));

        QFile smart(folder.filePath(u"smartSoek.txt"_s));
        QVERIFY(smart.open(QIODevice::ReadOnly));
        const QByteArray bytes = smart.readAll();
        QCOMPARE(bytes.count("\r\n"), SmartSearchMemory::LineCount);
        QVERIFY(bytes.startsWith("R\xC4KA\r\n1_5\r\n\r\n")); // Windows-1252, CR LF
        QCOMPARE(TextFile::readLines(folder.filePath(u"senasteFiler.txt"_s))->size(), 51);
        QCOMPARE(TextFile::readLines(folder.filePath(u"senasteFiler.txt"_s))->first(),
                 u"C:\\kost\\fil59.diet"_s);
        QFile fav(folder.filePath(u"favoriter.txt"_s));
        QVERIFY(fav.open(QIODevice::ReadOnly));
        QCOMPARE(fav.readAll(), QByteArray("Br\xF6"
                                           "d\r\nBr\xF6"
                                           "d{1_6}100@port\r\nR\xE4ksm\xF6rg\xE5s\r\n"
                                           "R\xE4ksm\xF6rg\xE5s{1_5}100@port\r\n"));

        UserLists back;
        back.read(folder.path());
        QCOMPARE(back.favourites.items(), lists.favourites.items());
        QCOMPARE(back.recentFiles.names(), lists.recentFiles.names().mid(0, 51));
        QCOMPARE(back.smartSearch.codesFor(u"RÄKA"_s), QStringList{u"1_5"_s});
        QVERIFY(!QFile::exists(folder.filePath(u"senaste.txt"_s))); // recent foods are not written
    }

    void emptyListsLeaveTheirFilesAlone()
    {
        TestFolder folder(false);
        folder.write(u"favoriter.txt"_s, "Ost\r\nOst{1_1}1@g\r\n");
        folder.write(u"senasteFiler.txt"_s, "a.diet\r\n");
        UserLists lists; // the user removed the last favourite
        QVERIFY(lists.write(folder.path()));
        QCOMPARE(TextFile::readLines(folder.filePath(u"favoriter.txt"_s))->size(), 2);
        QCOMPARE(TextFile::readLines(folder.filePath(u"senasteFiler.txt"_s))->size(), 1);
        QVERIFY(QFile::exists(folder.filePath(u"smartSoek.txt"_s)));
    }

    void existingFileSpellingIsKept()
    {
        TestFolder folder(false);
        folder.write(u"SMARTSOEK.TXT"_s, "OST\r\n1_1\r\n");
        UserLists lists;
        lists.read(folder.path());
        QCOMPARE(lists.smartSearch.codesFor(u"OST"_s), QStringList{u"1_1"_s});
        QVERIFY(lists.write(folder.path()));
        QVERIFY(!QFile::exists(folder.filePath(u"smartSoek.txt"_s)));
        QCOMPARE(TextFile::readLines(folder.filePath(u"SMARTSOEK.TXT"_s))->size(),
                 SmartSearchMemory::LineCount);
    }

    void malformedFilesLoad_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one line without end") << QByteArray("Ost");
        QTest::newRow("odd number of lines") << QByteArray("Ost\r\nOst{1_1}1@g\r\nSmör\r\n");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe{{}}\x01\r\r\n\n\x00", 12);
        QTest::newRow("bare CR and LF") << QByteArray("a\rb\nc\r\n\r\n\n");
        QTest::newRow("very long lines") << QByteArray(200000, 'x') + "\r\n" + QByteArray(100000, '{');
        QTest::newRow("many lines") << QByteArray("OST\r\n1_1\r\n").repeated(30000);
    }

    void malformedFilesLoad()
    {
        QFETCH(QByteArray, bytes);
        TestFolder folder(false);
        for (const QString& name :
             {u"favoriter.txt"_s, u"senaste.txt"_s, u"senasteFiler.txt"_s, u"smartSoek.txt"_s})
            folder.write(name, bytes);
        UserLists lists;
        lists.read(folder.path());
        QVERIFY(lists.recentFoods.size() <= FoodPairList::RecentLimit);
        for (int i = 0; i < SmartSearchMemory::EntryCount; ++i)
            QVERIFY(lists.smartSearch.entry(i).keyword.size() <= SmartSearchMemory::TextLength);
        QVERIFY(lists.write(folder.path()));
    }

    void shortSmartFileLeavesTheRestEmpty()
    {
        TestFolder folder(false);
        folder.write(u"smartSoek.txt"_s, "MUSLI\r\n1_1\r\n1_2\r\n\r\n\r\n\r\n\r\n\r\n\r\nOST\r\n1_3");
        UserLists lists;
        lists.read(folder.path());
        QCOMPARE(lists.smartSearch.codesFor(u"MUSLI"_s), (QStringList{u"1_1"_s, u"1_2"_s}));
        QCOMPARE(lists.smartSearch.codesFor(u"OST"_s), QStringList{u"1_3"_s});
        QVERIFY(lists.smartSearch.entry(2).keyword.isEmpty());
        QVERIFY(lists.smartSearch.entry(SmartSearchMemory::EntryCount - 1).keyword.isEmpty());
    }

    // A favourites file of 40,000 lines (20,000 foods) reads whole and in
    // name order, whether it is in list order as the program writes it or
    // shuffled; a repeated name keeps its first line.
    void longFavouritesFile_data()
    {
        QTest::addColumn<bool>("shuffled");
        QTest::newRow("in list order") << false;
        QTest::newRow("shuffled") << true;
    }
    void longFavouritesFile()
    {
        QFETCH(bool, shuffled);
        std::vector<int> order(20000);
        for (int i = 0; i < int(order.size()); ++i)
            order[std::size_t(i)] = i;
        if (shuffled)
            std::shuffle(order.begin(), order.end(), std::mt19937(12345));
        QStringList lines;
        for (int i : order) {
            const QString name = u"Livsmedel %1"_s.arg(i, 5, 10, QChar(u'0'));
            lines << name << line(name, QString::number(i));
        }
        lines << u"Livsmedel 00007"_s << line(u"Livsmedel 00007"_s, u"again"_s) << u"without its line"_s;
        QCOMPARE(lines.size(), 40003);
        TestFolder folder(false);
        QVERIFY(TextFile::writeLines(folder.filePath(u"favoriter.txt"_s), lines));

        UserLists lists;
        lists.read(folder.path());
        const FoodPairList& fav = lists.favourites;
        QCOMPARE(fav.size(), 20000);
        for (int i = 0; i < fav.size(); ++i) {
            const FoodListItem& item = fav.items()[std::size_t(i)];
            const QString name = u"Livsmedel %1"_s.arg(i, 5, 10, QChar(u'0'));
            if (item.text != name || item.line != line(name, QString::number(i)))
                QFAIL(qPrintable(u"entry %1 is %2 / %3"_s.arg(i).arg(item.text, item.line)));
        }
    }

    // Reading a file gives the list that adding its pairs one by one gives:
    // repeated names, names that differ only in case (which sort alike),
    // Swedish letters, in any order.
    void readingEqualsAddingOneByOne()
    {
        static const QStringList words{u"Äpple"_s,   u"äpple"_s,   u"ÄPPLE"_s,    u"Ost"_s,
                                       u"ost"_s,     u"Öl"_s,      u"Zucchini"_s, u"Ål"_s,
                                       u"apelsin"_s, u"Apelsin"_s, u"Bröd"_s};
        std::mt19937 random(777);
        QStringList lines;
        for (int i = 0; i < 1000; ++i) {
            const QString name = words.at(qsizetype(random() % std::uint32_t(words.size()))) + u' ' +
                                 QString::number(random() % 50u);
            lines << name << line(name, QString::number(i));
        }
        FoodPairList read;
        read.readLines(lines);
        FoodPairList added;
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
            added.add(lines[i], lines[i + 1]);
        QVERIFY(read.size() > 200);
        QCOMPARE(read.items(), added.items());
        // Limited lists too (the recent foods).
        FoodPairList recentRead(FoodPairList::RecentLimit);
        recentRead.readLines(lines);
        FoodPairList recentAdded(FoodPairList::RecentLimit);
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
            recentAdded.add(lines[i], lines[i + 1]);
        QCOMPARE(recentRead.items(), recentAdded.items());
    }
};

QTEST_GUILESS_MAIN(TestUserLists)
#include "tst_user_lists.moc"
