#include "Bench.h"
#include "FixtureDatabase.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/CatalogueLoader.h"
#include "program/Program.h"
#include "program/MainWindow.h"
#include "tables/TableStore.h"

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

} // namespace

VELKORA_BENCHMARK(benchStartup);
VELKORA_BENCHMARK(benchDabasLoad);
