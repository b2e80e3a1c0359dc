#include "FilesFixture.h"

#include "files/SkvField.h"
#include "files/StatisticsRun.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using FilesFixture::Session;

namespace
{

// Copies the fixture registrations into a fresh folder.
void copyFixture(const QString& to, const QStringList& names = {u"a.diet"_s, u"a.dnamn"_s, u"b.diet"_s})
{
    for (const QString& n : names)
        QVERIFY(QFile::copy(TestFolder::testDataPath(u"statistics/"_s + n), QDir(to).filePath(n)));
}

StatisticsOptions baseOptions()
{
    StatisticsOptions o;
    o.date = u"2026-01-05"_s;
    for (int n : {15, 16, 19, 20})
        o.selected[std::size_t(Nutrient::indexOfNumber(n))] = true;
    return o;
}

QStringList linesOf(const QString& path)
{
    const auto l = TextFile::readLines(path);
    return l ? *l : QStringList{u"<unreadable>"_s};
}

} // namespace

class TestStatisticsFile : public QObject
{
    Q_OBJECT
private slots:
    // Every kind, compared line by line with the expected file ({FOLDER}
    // stands for the folder of the registrations).
    void kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("mealSumsOnly");
        QTest::addColumn<bool>("summed");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("expected");
        QTest::newRow("detail") << 0 << false << true << 4 << u"kind0.skv"_s;
        QTest::newRow("detail, meal sums only") << 0 << true << true << 4 << u"kind0_mealsums.skv"_s;
        QTest::newRow("day sums") << 1 << false << true << 4 << u"kind1.skv"_s;
        QTest::newRow("day averages") << 2 << false << true << 4 << u"kind2.skv"_s;
        QTest::newRow("sources of protein, summed")
            << 3 << false << true << 4 << u"kind3_protein_summed.skv"_s;
        QTest::newRow("sources of protein, per file")
            << 3 << false << false << 4 << u"kind3_protein_perfile.skv"_s;
        QTest::newRow("sources by weight, summed") << 3 << false << true << 0 << u"kind3_weight_summed.skv"_s;
        QTest::newRow("sources by weight, per file")
            << 3 << false << false << 0 << u"kind3_weight_perfile.skv"_s;
    }
    void kinds()
    {
        QFETCH(int, kind);
        QFETCH(bool, mealSumsOnly);
        QFETCH(bool, summed);
        QFETCH(int, item);
        QFETCH(QString, expected);
        Session s;
        QTemporaryDir dir;
        copyFixture(dir.path());
        StatisticsOptions o = baseOptions();
        o.kind = kind;
        o.mealSumsOnly = mealSumsOnly;
        o.summed = summed;
        o.sourceItem = item;
        StatisticsRun run(*s.program, *s.files);
        QStringList progress;
        run.onProgress = [&](int i, int n, const QString& f) {
            progress << u"%1/%2 %3"_s.arg(i).arg(n).arg(f);
        };
        const StatisticsRun::Result r = run.run(dir.path(), StatisticsRun::dietFiles(dir.path()), o);
        QVERIFY(r.written);
        QCOMPARE(progress, (QStringList{u"0/2 a.diet"_s, u"1/2 b.diet"_s}));
        QCOMPARE(r.completion, u"Statistics for 2 files are stored in the file STATISTIK.SKV"_s);
        QStringList actual = linesOf(dir.filePath(u"statistik.skv"_s));
        actual.replaceInStrings(QDir::toNativeSeparators(dir.path()), u"{FOLDER}"_s);
        const QString expectedPath = TestFolder::testDataPath(u"statistics/"_s + expected);
        if (qEnvironmentVariableIsSet("VELKORA_WRITE_EXPECTED"))
            TextFile::writeLines(expectedPath, actual);
        const QStringList want = linesOf(expectedPath);
        for (qsizetype i = 0; i < std::min(actual.size(), want.size()); ++i)
            QCOMPARE(actual.at(i), want.at(i));
        QCOMPARE(actual.size(), want.size());
        // The program holds the last file afterwards.
        QVERIFY(s.program->registrationFile().fileName.endsWith(u"b.diet"_s));
    }

    // The meal column follows the language's meal names.
    void danishMealNames()
    {
        Session s;
        QTemporaryDir dir;
        copyFixture(dir.path());
        s.program->language().set(u"danska"_s);
        s.program->language().mealNames = {u"Morgenmad"_s, u"Frokost"_s, u"Aftensmad"_s, u"Mm1"_s, u"Mm2"_s,
                                           u"Mm3"_s,       u"Mm4"_s,     u"Mm5"_s,       u"Mm6"_s};
        StatisticsRun run(*s.program, *s.files);
        StatisticsOptions o = baseOptions();
        o.kind = 0;
        o.mealSumsOnly = false;
        o.summed = true;
        o.sourceItem = 4;
        QVERIFY(run.run(dir.path(), StatisticsRun::dietFiles(dir.path()), o).written);
        const QString all = linesOf(dir.filePath(u"statistik.skv"_s)).join(u'\n');
        QVERIFY(all.contains(u";Aftensmad;"_s));
        QVERIFY(!all.contains(u";Middag;"_s));
        QVERIFY(!all.contains(u";Mellanmål 1;"_s));
    }

    void sourceItems()
    {
        Session s;
        const QStringList items = StatisticsRun::sourceItems(s.program->nutrients());
        QCOMPARE(items.size(), 72);
        QCOMPARE(items.at(0), u"Vikt"_s);
        QCOMPARE(items.at(1), u"EnergiKJ"_s);
        QCOMPARE(items.at(4), u"Protein"_s); // ash left out
        QCOMPARE(StatisticsRun::nutrientOfItem(4), int(Nutrient::Protein));
        QCOMPARE(StatisticsRun::nutrientOfItem(3), int(Nutrient::Water));
        QCOMPARE(StatisticsRun::nutrientOfItem(0), -1);
    }

    void questions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("questions");
        QTest::newRow("detail") << 0 << QStringList{u"Enbart måltidssummor?"_s};
        QTest::newRow("day sums") << 1 << QStringList{};
        QTest::newRow("sources") << 3 << QStringList{u"Enbart sammanställning?"_s};
    }
    void questions()
    {
        QFETCH(int, kind);
        Session s;
        StatisticsOptions o;
        o.kind = kind;
        o.summed = false;
        s.dialogs.answers = {Dialogs::Answer::Yes};
        StatisticsRun::askQuestions(*s.program, o);
        QTEST(s.dialogs.questions, "questions");
        QCOMPARE(o.mealSumsOnly, kind == 0);
        QCOMPARE(o.summed, kind == 3);
    }

    // A file in the older layout ends the run; nothing is written.
    void olderLayoutStopsTheRun()
    {
        Session s;
        QTemporaryDir dir;
        copyFixture(dir.path());
        QStringList old(21 * 9 * 30 * 2, u"0"_s);
        TextFile::writeLines(dir.filePath(u"0old.diet"_s), old);
        TextFile::writeLines(dir.filePath(u"statistik.skv"_s), {u"förra"_s});
        StatisticsRun run(*s.program, *s.files);
        const auto r = run.run(dir.path(), StatisticsRun::dietFiles(dir.path()), baseOptions());
        QVERIFY(!r.written);
        QCOMPARE(linesOf(dir.filePath(u"statistik.skv"_s)), QStringList{u"förra"_s});
    }

    // A file that cannot be read: No ends the run without output; Yes goes
    // on, and the file's lines come from its own rows, recalculated.
    void readErrorQuestion()
    {
        Session s;
        QTemporaryDir dir;
        copyFixture(dir.path());
        // Reads one row of day 0, then fails on a glucose line.
        QStringList bad{u"199"_s, u"d"_s, u"x"_s};
        for (int i = 0; i < 9; ++i)
            bad << u"reserv"_s;
        bad << u"1_3"_s << u"10.0/5@tsk"_s << u"*0/0"_s << u"*glukos/x/"_s;
        TextFile::writeLines(dir.filePath(u"c.diet"_s), bad);
        StatisticsOptions o = baseOptions();
        StatisticsRun run(*s.program, *s.files);
        s.dialogs.answers = {Dialogs::Answer::No};
        auto r = run.run(dir.path(), StatisticsRun::dietFiles(dir.path()), o);
        QVERIFY(!r.written);
        QCOMPARE(s.dialogs.questions, QStringList{u"Kan inte läsa filen:   c.diet   Vill du fortsätta?"_s});
        QVERIFY(!QFile::exists(dir.filePath(u"statistik.skv"_s)));

        s.dialogs.clear();
        s.dialogs.answers = {Dialogs::Answer::Yes};
        r = run.run(dir.path(), StatisticsRun::dietFiles(dir.path()), o);
        QVERIFY(r.written);
        QCOMPARE(r.readErrors, 1);
        const QStringList lines = linesOf(dir.filePath(u"statistik.skv"_s));
        // 10 g butter: 300 kJ, 0.1 kcal missing -> 0, 0.1 g protein, 8.0 g fat.
        QCOMPARE(lines.last(), u"c.diet;Dag 1;300;0;0,1;8,0;"_s);
    }

    void emptyFolder()
    {
        Session s;
        QTemporaryDir dir;
        StatisticsRun run(*s.program, *s.files);
        const auto r = run.run(dir.path(), StatisticsRun::dietFiles(dir.path()), baseOptions());
        QVERIFY(r.written);
        QCOMPARE(r.completion, u"Statistics for 0 files are stored in the file STATISTIK.SKV"_s);
    }

    // Foods are told apart by name; a text row counts under its text, and
    // the largest amount comes first.
    void sourcesTableByName()
    {
        Session s;
        QTemporaryDir dir;
        QStringList lines{u"199"_s, u"d"_s, u"x"_s};
        for (int i = 0; i < 9; ++i)
            lines << u"reserv"_s;
        lines << u"Bröd: eget"_s << u"50.0/0@"_s << u"1_2"_s << u"60.0/30@skiva"_s;
        TextFile::writeLines(dir.filePath(u"s.diet"_s), lines);
        StatisticsOptions o = baseOptions();
        o.kind = StatisticsOptions::Sources;
        o.sourceItem = 0;
        StatisticsRun run(*s.program, *s.files);
        QVERIFY(run.run(dir.path(), {u"s.diet"_s}, o).written);
        QCOMPARE(linesOf(dir.filePath(u"statistik.skv"_s)),
                 (QStringList{u"gram;gram;livsmedel"_s, u"      60;60;1_2;Bröd"_s,
                              u"      50;50;Bröd: eget;Bröd: eget"_s}));
    }

    // The user's texts cannot break the file: a ";" in a day name, a food's
    // text row or the file name is written as ",", and a text starting with
    // "=", "+" or "@" gets a leading apostrophe, so a spreadsheet neither
    // shifts the columns nor runs it as a formula.
    void textFieldsCannotBreakTheColumns_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("expected");
        const QString file = u"'@x,y.diet"_s;
        QTest::newRow("detail")
            << 0
            << QStringList{u"Identitet;Dag;Måltid;kod;livsmedel;gram;EnergiKJ;Energikcal;Protein;Fett;"_s,
                           file + u";Mån,dag;Frukost;'=1+2: formel;'=1+2: formel;5;0;0;0,0;0,0;"_s,
                           file + u";Mån,dag;Frukost;1_2;Bröd;60;600;143;5,4;2,4;"_s,
                           file + u";Mån,dag;Frukost;Maltidsumma;;;600;143;5,4;2,4;"_s,
                           file + u";Mån,dag;Dagsumma;;;;600;143;5,4;2,4;"_s,
                           file + u";'+Tis;Frukost;1_1;Mjölk;200;540;128;7,0;6,0;"_s,
                           file + u";'+Tis;Frukost;Maltidsumma;;;540;128;7,0;6,0;"_s,
                           file + u";'+Tis;Dagsumma;;;;540;128;7,0;6,0;"_s};
        QTest::newRow("day sums") << 1
                                  << QStringList{u"Identitet;DAG;EnergiKJ;Energikcal;Protein;Fett;"_s,
                                                 file + u";Mån,dag;600;143;5,4;2,4;"_s,
                                                 file + u";'+Tis;540;128;7,0;6,0;"_s};
        QTest::newRow("sources by weight")
            << 3
            << QStringList{u"gram;gram;livsmedel"_s, u"     200;200;1_1;Mjölk"_s, u"      60;60;1_2;Bröd"_s,
                           u"       5;5;'=1+2: formel;'=1+2: formel"_s};
    }
    void textFieldsCannotBreakTheColumns()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, expected);
        Session s;
        QTemporaryDir dir;
        QStringList lines{u"199"_s, u"2026-01-05"_s, u"flera maltider"_s};
        for (int i = 0; i < 9; ++i)
            lines << u"reserv"_s;
        lines << u"=1+2: formel"_s << u"5.0/0@"_s << u"1_2"_s << u"60.0/30@skiva"_s;
        for (int m = 0; m < 9; ++m)
            lines << u"*0/%1"_s.arg(m);
        lines << u"1_1"_s << u"200.0/200@glas"_s << u"*1/0"_s;
        QVERIFY(TextFile::writeLines(dir.filePath(u"@x;y.diet"_s), lines));
        QStringList days{u"Mån;dag"_s, u"+Tis"_s};
        for (int d = 3; d <= 21; ++d)
            days << u"Dag %1"_s.arg(d);
        QVERIFY(TextFile::writeLines(dir.filePath(u"@x;y.dnamn"_s), days));
        StatisticsOptions o = baseOptions();
        o.kind = kind;
        o.sourceItem = 0;
        o.summed = true;
        StatisticsRun run(*s.program, *s.files);
        QVERIFY(run.run(dir.path(), StatisticsRun::dietFiles(dir.path()), o).written);
        const QStringList written = linesOf(dir.filePath(u"statistik.skv"_s));
        QCOMPARE(written, expected);
        if (kind != StatisticsOptions::Sources) {
            for (const QString& line : written)
                QCOMPARE(line.count(u';'), written.first().count(u';'));
        }
    }

    // The one field writer of every spreadsheet text the program writes
    // (statistics, the diet survey and its compilation, the long table):
    // every start a spreadsheet takes for a formula is made text, a plain
    // negative number and ordinary texts are written as typed, and the
    // program reads its own field back as typed where the file can hold it.
    void formulaStartsBecomeText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("equals") << u"=1+2"_s << u"'=1+2"_s << u"=1+2"_s;
        QTest::newRow("plus") << u"+Tis"_s << u"'+Tis"_s << u"+Tis"_s;
        QTest::newRow("minus formula") << u"-2+3"_s << u"'-2+3"_s << u"-2+3"_s;
        QTest::newRow("minus text") << u"- utan salt"_s << u"'- utan salt"_s << u"- utan salt"_s;
        QTest::newRow("at") << u"@x"_s << u"'@x"_s << u"@x"_s;
        QTest::newRow("tab") << u"\tx"_s << u"'\tx"_s << u"\tx"_s;
        QTest::newRow("negative number") << u"-5"_s << u"-5"_s << u"-5"_s;
        QTest::newRow("negative decimal") << u"-2,5"_s << u"-2,5"_s << u"-2,5"_s;
        QTest::newRow("semicolon") << u"a;b"_s << u"a,b"_s << u"a,b"_s;
        QTest::newRow("minus inside") << u"Mjölk 0,5-1 %"_s << u"Mjölk 0,5-1 %"_s << u"Mjölk 0,5-1 %"_s;
        QTest::newRow("line breaks") << u"rad 1\r\nrad 2\nrad 3"_s << u"rad 1 rad 2 rad 3"_s
                                     << u"rad 1 rad 2 rad 3"_s;
        QTest::newRow("apostrophe typed before a formula") << u"'=x"_s << u"''=x"_s << u"'=x"_s;
        QTest::newRow("apostrophe typed before text") << u"'Tis"_s << u"'Tis"_s << u"'Tis"_s;
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void formulaStartsBecomeText()
    {
        QFETCH(QString, field);
        QFETCH(QString, written);
        QFETCH(QString, readBack);
        QCOMPARE(SkvField::text(field), written);
        QCOMPARE(SkvField::read(written), readBack);
    }
};

QTEST_GUILESS_MAIN(TestStatisticsFile)
#include "tst_statistics_file.moc"
