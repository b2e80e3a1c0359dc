#include "Bench.h"
#include "FixtureDatabase.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/CatalogueLoader.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "tables/TableStore.h"

#include <QProcess>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// From the program state's creation to the main window shown, on the
// shipped data in a fresh program folder.
void benchStartup()
{
    const double ms = Bench::medianMs(
        [] {
            TestFolder folder;
            ScriptedDialogs dialogs;
            Program program(folder.path(), dialogs);
            if (!program.startUp())
                qFatal("start-up failed");
            MainWindow window(program);
            program.completeStartUp();
            window.showStartUpState();
            window.show();
            (void)QTest::qWaitForWindowExposed(&window);
        },
        7);
    Bench::report("startup_ms", ms, "ms");
}

// Loading a commercial section of 25,001 generated articles.
void benchDabasLoad()
{
    TestFolder folder(false);
    FixtureDatabase::create(folder.path());
    TableStore store;
    store.open(folder.filePath(u"velkora.db"_s));
    store.database().transaction();
    QSqlQuery q(store.database());
    q.prepare(u"INSERT INTO dabas (\"Kod\", \"Livsmedel\", \"Portionsstorlek\", \"Enhet\", \"Grupp1\") "
              "VALUES (?, ?, ?, ?, ?)"_s);
    for (int i = 0; i < FoodCatalogue::CommercialCapacity; ++i) {
        q.addBindValue(u"dab%1"_s.arg(7310000000000LL + i));
        q.addBindValue(u"Artikel %1 smak %2 /Företag %3"_s.arg(i * 7919 % 25013).arg(i % 97).arg(i % 211));
        q.addBindValue(100.0);
        q.addBindValue(u"st"_s);
        q.addBindValue(u"Företag %1"_s.arg(i % 211));
        q.exec();
    }
    store.database().commit();
    const double ms = Bench::medianMs(
        [&] {
            FoodCatalogue catalogue;
            CatalogueLoader::loadCommercial(store, catalogue, [](int) {});
        },
        5);
    Bench::report("dabas_load_ms", ms, "ms");
}

#if defined(VELKORA_PROGRAM_PATH) && defined(VELKORA_BARE_WINDOW_PATH)
// The whole process, as a user meets it: the program started on a program
// folder made from the template, to its main window and out again
// (--exit-after-start), against a bare Qt Widgets program that shows one
// empty main window. Both run alternately in the same run, so that the ratio
// says what the program adds whatever the machine's speed.
void benchStartupProcess()
{
    TestFolder folder;
    const auto runOnce = [](const QString& program, const QStringList& arguments) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(program, arguments);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            qFatal("%s did not start and stop cleanly", qPrintable(program));
    };
    const QString velkora = QStringLiteral(VELKORA_PROGRAM_PATH);
    const QString bare = QStringLiteral(VELKORA_BARE_WINDOW_PATH);
    const QStringList arguments{u"--folder"_s, folder.path(), u"--exit-after-start"_s};
    runOnce(velkora, arguments); // the first start completes the folder; not timed
    std::vector<double> program, window;
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer t;
        t.start();
        runOnce(velkora, arguments);
        program.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        runOnce(bare, {});
        window.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double programMs = Bench::median(program);
    const double windowMs = Bench::median(window);
    Bench::report("startup_process_ms", programMs, "ms");
    Bench::report("bare_qt_window_ms", windowMs, "ms");
    Bench::report("startup_vs_bare_qt", windowMs > 0 ? programMs / windowMs : 0, "x");
}
VELKORA_BENCHMARK(benchStartupProcess);
#endif

} // namespace

VELKORA_BENCHMARK(benchStartup);
VELKORA_BENCHMARK(benchDabasLoad);
