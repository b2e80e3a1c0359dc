#include "ProgramArguments.h"
#include "ProgramHelp.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

using Action = ProgramArguments::Action;

// The words of a text as a terminal shows them, with the typographic forms
// groff prints (curly quotes, bullets, hyphens) taken back to plain ones.
QStringList words(QString text)
{
    text.replace(u'\u2018', u'\'')
        .replace(u'\u2019', u'\'')
        .replace(u'\u201c', u'"')
        .replace(u'\u201d', u'"');
    text.replace(u'\u2010', u'-').replace(u'\u2212', u'-').replace(u'\u2022', u'-');
    return text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
}

} // namespace

// The program's own command line: what starts the window with a file, what
// prints the help and the version, what is refused; and the help and the
// version saying exactly what the installed manual page says.
class TestProgramArguments : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");

        const auto row = [](const char* name, QStringList args, Action a, QString folder = {},
                            QString file = {}) { QTest::newRow(name) << args << int(a) << folder << file; };
        row("nothing: the window", {}, Action::Start);
        row("a relative file is taken from the current folder", {u"klient.diet"_s}, Action::Start, {},
            u"/home/dietist/klient.diet"_s);
        row("an absolute file", {u"/data/x.diet"_s}, Action::Start, {}, u"/data/x.diet"_s);
        row("a file manager's address", {u"file:///data/med%20mellanslag.diet"_s}, Action::Start, {},
            u"/data/med mellanslag.diet"_s);
        row("folder and file", {u"--folder"_s, u"/pf"_s, u"../a.diet"_s}, Action::Start, u"/pf"_s,
            u"/home/a.diet"_s);
        row("folder with =", {u"--folder=/pf"_s, u"a.diet"_s}, Action::Start, u"/pf"_s,
            u"/home/dietist/a.diet"_s);
        row("a file named like an option after --", {u"--"_s, u"-x.diet"_s}, Action::Start, {},
            u"/home/dietist/-x.diet"_s);
        row("help", {u"--help"_s}, Action::Help);
        row("short help", {u"-h"_s}, Action::Help);
        row("help after the folder", {u"--folder"_s, u"/pf"_s, u"--help"_s}, Action::Help, u"/pf"_s);
        row("version", {u"--version"_s}, Action::Version);
        row("statistics", {u"--folder"_s, u"/pf"_s, u"statistics"_s, u"d"_s, u"--kind"_s, u"1"_s},
            Action::Command, u"/pf"_s);
        row("report", {u"report"_s, u"a.diet"_s, u"--help"_s}, Action::Command);
        row("a file named statistics after a file is a second file", {u"a.diet"_s, u"statistics"_s},
            Action::Invalid);
        row("unknown option", {u"--fodler"_s, u"/pf"_s}, Action::Invalid);
        row("unknown single-dash option", {u"-platform"_s, u"offscreen"_s}, Action::Invalid);
        row("folder without value", {u"--folder"_s}, Action::Invalid);
        row("empty folder", {u"--folder="_s}, Action::Invalid);
        row("two files", {u"a.diet"_s, u"b.diet"_s}, Action::Invalid);
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, folder);
        QFETCH(QString, file);
        const ProgramArguments p = ProgramArguments::parse(arguments, u"/home/dietist"_s);
        QCOMPARE(int(p.action), action);
        QCOMPARE(p.error.isEmpty(), p.action != Action::Invalid);
        // Only a single-dash option may be the window system's, read again
        // once the application has taken its own out.
        QCOMPARE(p.mayBeWindowSystemOption, p.action == Action::Invalid &&
                                                arguments.first().startsWith(u'-') &&
                                                !arguments.first().startsWith(u"--"_s));
        if (p.action == Action::Invalid)
            return;
        QCOMPARE(p.folder, folder);
        QCOMPARE(p.fileToOpen, file);
    }

    // `velkora --help` is the manual page but its licence, `velkora
    // --version` the version and the licence: word for word what man shows
    // of the page the package installs.
    void helpAndVersionSayWhatTheManualPageSays()
    {
        const QString page = QStringLiteral(VELKORA_MANUAL_PAGE);
        if (!QFile::exists(page))
            QSKIP("the manual page was not made (pandoc missing)");
        if (QStandardPaths::findExecutable(u"man"_s).isEmpty())
            QSKIP("man is not installed");
        QProcess man;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"MANWIDTH"_s, u"80"_s);
        env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        env.insert(u"MAN_KEEP_FORMATTING"_s, QString());
        man.setProcessEnvironment(env);
        man.start(u"man"_s, {u"--no-hyphenation"_s, u"--no-justification"_s, u"-l"_s, page});
        QVERIFY(man.waitForFinished(60000));
        QCOMPARE(man.exitCode(), 0);
        QStringList lines = QString::fromUtf8(man.readAllStandardOutput()).split(u'\n');
        // The running head and foot are the page's, not the text's.
        QVERIFY(lines.first().startsWith(u"VELKORA(1)"_s));
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        QVERIFY2(lines.last().startsWith(u"Velkora " VELKORA_VERSION), qPrintable(lines.last()));
        // groff breaks a line after the hyphen of a compound ("food-", "group").
        QString pageText = lines.mid(1, lines.size() - 2).join(u'\n');
        pageText.replace(QRegularExpression(u"(\\w[-\u2010])\\n\\s*"_s), u"\\1"_s);
        const QStringList pageWords = words(pageText);
        const qsizetype licence = pageWords.indexOf(u"COPYRIGHT"_s);
        QVERIFY(licence > 0);

        QCOMPARE(words(ProgramHelp::helpText()), pageWords.mid(0, licence));
        const QStringList versionWords = words(ProgramHelp::versionText());
        QCOMPARE(versionWords.mid(0, 2), (QStringList{u"velkora"_s, QStringLiteral(VELKORA_VERSION)}));
        QCOMPARE(versionWords.mid(2), pageWords.mid(licence + 1));

        // Fits a terminal: only the synopses' code lines may be wider.
        for (const QString& line : ProgramHelp::helpText().split(u'\n'))
            QVERIFY2(line.size() <= 79 || line.startsWith(u"           "_s), qPrintable(line));
    }
};

QTEST_MAIN(TestProgramArguments)
#include "tst_program_arguments.moc"
