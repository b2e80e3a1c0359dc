#include "../core/FilesFixture.h"

#include "ReportCommand.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// `velkora report`: the batch report of one registration, its exit codes and
// the files it writes.
class TestReportCommand : public QObject
{
    Q_OBJECT

    TestFolder m_prog;
    QTemporaryDir m_dir;

    QStringList withFolders(QStringList args) const
    {
        args.replaceInStrings(u"{DIR}"_s, m_dir.path());
        return QStringList{u"--folder"_s, m_prog.path()} + args;
    }

private slots:
    void initTestCase()
    {
        FilesFixture::build(m_prog);
        for (const QString& n : {u"a.diet"_s, u"a.dnamn"_s})
            QVERIFY(QFile::copy(TestFolder::testDataPath(u"statistics/"_s + n), m_dir.filePath(n)));
    }

    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        const QStringList ok = {u"report"_s, u"{DIR}/a.diet"_s, u"--scope"_s, u"day"_s, u"--level"_s,
                                u"0"_s,      u"--format"_s};
        for (const QString& f : {u"pdf"_s, u"rtf"_s, u"xlsx"_s, u"html"_s, u"text"_s})
            QTest::newRow(qPrintable(f)) << ok + QStringList{f, u"--out"_s, u"{DIR}/out."_s + f} << 0;
        QTest::newRow("everything") << QStringList{u"report"_s,       u"{DIR}/a.diet"_s, u"--scope"_s,
                                                   u"all"_s,          u"--level"_s,      u"1"_s,
                                                   u"--compact"_s,    u"--fat"_s,        u"--bars"_s,
                                                   u"--pies"_s,       u"--notes"_s,      u"--nutrients"_s,
                                                   u"15,19,20"_s,     u"--title"_s,      u"Kontroll"_s,
                                                   u"--format"_s,     u"pdf"_s,          u"--out"_s,
                                                   u"{DIR}/all.pdf"_s}
                                    << 0;
        for (const QString& f : {u"pdf"_s, u"rtf"_s, u"xlsx"_s, u"html"_s, u"text"_s})
            QTest::newRow(qPrintable(u"summary "_s + f)) << QStringList{u"report"_s,
                                                                        u"{DIR}/a.diet"_s,
                                                                        u"--scope"_s,
                                                                        u"all"_s,
                                                                        u"--level"_s,
                                                                        u"0"_s,
                                                                        u"--layout"_s,
                                                                        u"summary"_s,
                                                                        u"--notes"_s,
                                                                        u"--format"_s,
                                                                        f,
                                                                        u"--out"_s,
                                                                        u"{DIR}/summary."_s + f}
                                                         << 0;
        QTest::newRow("layout wide") << ok + QStringList{u"pdf"_s, u"--out"_s, u"{DIR}/x.pdf"_s,
                                                         u"--layout"_s, u"wide"_s}
                                     << 2;
        QTest::newRow("no scope") << QStringList{u"report"_s, u"{DIR}/a.diet"_s, u"--level"_s,
                                                 u"0"_s,      u"--format"_s,     u"pdf"_s,
                                                 u"--out"_s,  u"{DIR}/x.pdf"_s}
                                  << 2;
        QTest::newRow("level 4") << ok.mid(0, 5) + QStringList{u"4"_s, u"--format"_s, u"pdf"_s, u"--out"_s,
                                                               u"{DIR}/x.pdf"_s}
                                 << 2;
        QTest::newRow("format doc") << ok + QStringList{u"doc"_s, u"--out"_s, u"{DIR}/x.doc"_s} << 2;
        QTest::newRow("no out") << ok + QStringList{u"pdf"_s} << 2;
        QTest::newRow("day 22") << ok + QStringList{u"pdf"_s, u"--out"_s, u"{DIR}/x.pdf"_s, u"--day"_s,
                                                    u"22"_s}
                                << 2;
        QTest::newRow("meal with all days")
            << QStringList{u"report"_s, u"{DIR}/a.diet"_s, u"--scope"_s, u"all"_s,      u"--meal"_s,
                           u"2"_s,      u"--level"_s,      u"0"_s,       u"--format"_s, u"pdf"_s,
                           u"--out"_s,  u"{DIR}/x.pdf"_s}
            << 2;
        QTest::newRow("bad nutrient")
            << ok + QStringList{u"pdf"_s, u"--out"_s, u"{DIR}/x.pdf"_s, u"--nutrients"_s, u"15,87"_s} << 2;
        QTest::newRow("unknown option")
            << ok + QStringList{u"pdf"_s, u"--out"_s, u"{DIR}/x.pdf"_s, u"--fast"_s} << 2;
        QTest::newRow("two registrations")
            << QStringList{u"report"_s, u"{DIR}/a.diet"_s, u"{DIR}/a.diet"_s} << 2;
        QTest::newRow("missing registration")
            << QStringList{u"report"_s, u"{DIR}/b.diet"_s, u"--scope"_s, u"day"_s,   u"--level"_s,
                           u"0"_s,      u"--format"_s,     u"pdf"_s,     u"--out"_s, u"{DIR}/x.pdf"_s}
            << 3;
        QTest::newRow("unwritable out")
            << ok + QStringList{u"pdf"_s, u"--out"_s, u"{DIR}/no/such/x.pdf"_s} << 4;
    }
    void exitCodes()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QCOMPARE(runReportCommand(withFolders(args)), code);
        const QString out = args.value(args.indexOf(u"--out"_s) + 1).replace(u"{DIR}"_s, m_dir.path());
        if (args.contains(u"--out"_s))
            QCOMPARE(QFile::exists(out), code == 0);
    }

    void textReportOfAMeal()
    {
        const QString out = m_dir.filePath(u"meal.txt"_s);
        QCOMPARE(runReportCommand(
                     withFolders({u"report"_s, u"{DIR}/a.diet"_s, u"--scope"_s, u"meal"_s, u"--day"_s, u"1"_s,
                                  u"--meal"_s, u"1"_s, u"--level"_s, u"0"_s, u"--nutrients"_s, u"15,19"_s,
                                  u"--title"_s, u"Kontroll"_s, u"--format"_s, u"text"_s, u"--out"_s, out})),
                 0);
        const auto lines = TextFile::readLines(out);
        QVERIFY(lines);
        // The day name comes from the ".dnamn" side file; 200 g milk of
        // 270 kJ and 3.5 g protein per 100 g.
        QVERIFY(lines->at(0).startsWith(u"Kontroll"_s));
        QCOMPARE(lines->at(2), u"Måndag Frukost"_s);
        QCOMPARE(lines->at(4), u"Livsmedel"_s.leftJustified(50, u' ') +
                                   u" Energi Protei"_s); // cut to leave a blank between the names
        QCOMPARE(lines->at(6), u"Mjölk"_s.leftJustified(50, u' ') + u"    540    7.0"_s);
        QCOMPARE(lines->at(7), u"1.00 glas = 200 gram"_s.leftJustified(50, u' '));
        // Without --bars and --fat neither bar nor energy lines.
        for (const QString& l : *lines) {
            QVERIFY(!l.startsWith(u'!'));
            QVERIFY(!l.startsWith(u"Energifördelning"_s));
        }
    }

    // `--layout summary`: the client summary of the period as text.
    void summaryOfThePeriod()
    {
        const QString out = m_dir.filePath(u"summary-period.txt"_s);
        QCOMPARE(
            runReportCommand(withFolders({u"report"_s, u"{DIR}/a.diet"_s, u"--scope"_s, u"all"_s,
                                          u"--level"_s, u"3"_s, u"--layout"_s, u"summary"_s, u"--nutrients"_s,
                                          u"15,19"_s, u"--format"_s, u"text"_s, u"--out"_s, out})),
            0);
        const auto lines = TextFile::readLines(out);
        QVERIFY(lines);
        QCOMPARE(lines->at(0), u"Sammanfattning för klienten – Perioden"_s);
        QVERIFY2(!lines->filter(QRegularExpression(u"^Energi\\S* +\\d+ kJ"_s)).isEmpty(),
                 qPrintable(lines->join(u'\n')));
        QVERIFY(!lines->filter(QRegularExpression(u"^Protein +[0-9.]+ g"_s)).isEmpty());
        QVERIFY(lines->filter(u"Sammanfattning för klienten"_s).size() == 1); // the period only
    }
};

QTEST_MAIN(TestReportCommand)
#include "tst_report_command.moc"
