#include "../core/FilesFixture.h"

#include "StatisticsCommand.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

void copyFixture(const QString& to)
{
    for (const QString& n : {u"a.diet"_s, u"a.dnamn"_s, u"b.diet"_s})
        QVERIFY(QFile::copy(TestFolder::testDataPath(u"statistics/"_s + n), QDir(to).filePath(n)));
}

QStringList linesOf(const QString& path)
{
    const auto l = TextFile::readLines(path);
    return l ? *l : QStringList{u"<unreadable>"_s};
}

} // namespace

class TestStatisticsCommand : public QObject
{
    Q_OBJECT
private slots:
    void commandName()
    {
        QCOMPARE(StatisticsCommand::commandName({u"--folder"_s, u"statistics"_s, u"statistics"_s, u"d"_s}),
                 u"statistics"_s);
        QCOMPARE(StatisticsCommand::commandName({u"--folder"_s, u"x"_s}), QString());
    }

    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("args"); // {DIR} is the registrations, {PROG} the program folder
        QTest::addColumn<int>("code");
        QTest::newRow("kind 1") << QStringList{u"statistics"_s, u"{DIR}"_s, u"--kind"_s, u"1"_s} << 0;
        QTest::newRow("no folder") << QStringList{u"statistics"_s, u"--kind"_s, u"1"_s} << 2;
        QTest::newRow("no kind") << QStringList{u"statistics"_s, u"{DIR}"_s} << 2;
        QTest::newRow("kind 4") << QStringList{u"statistics"_s, u"{DIR}"_s, u"--kind"_s, u"4"_s} << 2;
        QTest::newRow("kind not a number")
            << QStringList{u"statistics"_s, u"{DIR}"_s, u"--kind"_s, u"x"_s} << 2;
        QTest::newRow("unknown option")
            << QStringList{u"statistics"_s, u"{DIR}"_s, u"--kind"_s, u"1"_s, u"--fast"_s} << 2;
        QTest::newRow("bad nutrient")
            << QStringList{u"statistics"_s, u"{DIR}"_s, u"--kind"_s, u"1"_s, u"--nutrients"_s, u"15,99"_s}
            << 2;
        QTest::newRow("summed and per file")
            << QStringList{u"statistics"_s, u"{DIR}"_s, u"--kind"_s, u"3"_s, u"--summed"_s, u"--per-file"_s}
            << 2;
        QTest::newRow("meal sums with kind 1")
            << QStringList{u"statistics"_s, u"{DIR}"_s, u"--kind"_s, u"1"_s, u"--meal-sums-only"_s} << 2;
        QTest::newRow("source out of range")
            << QStringList{u"statistics"_s, u"{DIR}"_s, u"--kind"_s, u"3"_s, u"--source"_s, u"72"_s} << 2;
        QTest::newRow("missing folder")
            << QStringList{u"statistics"_s, u"{DIR}/finns-inte"_s, u"--kind"_s, u"1"_s} << 3;
        QTest::newRow("folder is a file")
            << QStringList{u"statistics"_s, u"{DIR}/a.diet"_s, u"--kind"_s, u"1"_s} << 3;
    }
    void exitCodes()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        TestFolder prog;
        FilesFixture::build(prog);
        QTemporaryDir dir;
        copyFixture(dir.path());
        args.replaceInStrings(u"{DIR}"_s, dir.path());
        args.prepend(prog.path());
        args.prepend(u"--folder"_s);
        QCOMPARE(runStatisticsCommand(args), code);
        QCOMPARE(QFile::exists(dir.filePath(u"statistik.skv"_s)), code == 0);
    }

    // The same file as the window writes: the saved nutrient selection by
    // default, the given list, meal sums, the sources per file.
    void sameOutputAsTheWindow_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("expected");
        QTest::newRow("kind 1, saved selection") << QStringList{u"--kind"_s, u"1"_s} << u"kind1.skv"_s;
        QTest::newRow("kind 0, meal sums")
            << QStringList{u"--kind"_s, u"0"_s, u"--meal-sums-only"_s} << u"kind0_mealsums.skv"_s;
        QTest::newRow("kind 2") << QStringList{u"--kind"_s, u"2"_s} << u"kind2.skv"_s;
        QTest::newRow("kind 3 per file")
            << QStringList{u"--kind"_s, u"3"_s, u"--source"_s, u"0"_s, u"--per-file"_s}
            << u"kind3_weight_perfile.skv"_s;
    }
    void sameOutputAsTheWindow()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, expected);
        TestFolder prog;
        FilesFixture::build(prog);
        prog.write(u"nvval.txt"_s, "15\r\n16\r\n19\r\n20\r\n");
        QTemporaryDir dir;
        copyFixture(dir.path());
        QCOMPARE(runStatisticsCommand(QStringList{u"--folder"_s, prog.path(), u"statistics"_s, dir.path()} +
                                      options),
                 0);
        QCOMPARE(linesOf(dir.filePath(u"statistik.skv"_s)),
                 linesOf(TestFolder::testDataPath(u"statistics/"_s + expected)));
    }

    // The nutrients given on the command line replace the saved selection.
    void nutrientList()
    {
        TestFolder prog;
        FilesFixture::build(prog);
        prog.write(u"nvval.txt"_s, "15\r\n");
        QTemporaryDir dir;
        copyFixture(dir.path());
        QCOMPARE(runStatisticsCommand({u"--folder"_s, prog.path(), u"statistics"_s, dir.path(), u"--kind"_s,
                                       u"1"_s, u"--nutrients"_s, u"15,16,19,20"_s}),
                 0);
        QCOMPARE(linesOf(dir.filePath(u"statistik.skv"_s)),
                 linesOf(TestFolder::testDataPath(u"statistics/kind1.skv"_s)));
    }
};

QTEST_GUILESS_MAIN(TestStatisticsCommand)
#include "tst_statistics_command.moc"
