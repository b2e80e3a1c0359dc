#include "catalogue_bench.h"

#include "Bench.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/ArticleImport.h"
#include "catalogue/FoodTableModel.h"
#include "catalogue/FoodTableWindow.h"
#include "program/Program.h"
#include "tables/TableStore.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

// From the menu item to the national table (2,575 shipped foods, 96 fields)
// drawn in its window, on a program folder made from the template.
void benchTableWindowOpen()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    Program program(folder.path(), dialogs);
    if (!program.startUp())
        qFatal("start-up failed");
    const double ms = Bench::medianMs(
        [&program] {
            FoodTableWindow window(program, TableEditing::TableWindowKind::National);
            window.show();
            (void)QTest::qWaitForWindowExposed(&window);
            window.grid()->viewport()->repaint();
            if (window.model()->rowCount() == 0)
                qFatal("no rows");
        },
        9);
    Bench::report("table_window_open_ms", ms, "ms");
}

// A supplier's file of 25,000 articles with eight columns and decimal
// commas: reading, checking and writing it into an empty commercial table.
void benchImportArticles()
{
    QByteArray file =
        "Artikelnamn;EAN;Energi (kJ);Energi (kcal);Protein (g);Fett (g);Kolhydrater (g);Salt (g);"
        "Tillverkare\r\n";
    for (int i = 0; i < 25000; ++i) {
        file += "Artikel " + QByteArray::number(i) + " smak " + QByteArray::number(i % 97) + ';' +
                QByteArray::number(7310000000000LL + i) + ';' + QByteArray::number(800 + i % 900) + ';' +
                QByteArray::number(190 + i % 215) + ";12," + QByteArray::number(i % 10) + ";8,5;" +
                QByteArray::number(i % 60) + ",25;1,2;Företag " + QByteArray::number(i % 211) + "\r\n";
    }
    std::vector<double> seconds;
    for (int run = 0; run < 3; ++run) {
        TestFolder folder;
        TableStore store;
        if (!store.open(folder.filePath(u"velkora.db"_s)))
            qFatal("no database");
        QSqlQuery(store.database()).exec(u"DELETE FROM \"dabas\""_s);
        QElapsedTimer t;
        t.start();
        const ArticleImport::Preview p = ArticleImport::read(file, ArticleImport::Target::Commercial, store);
        QString error;
        if (p.records.size() != 25000 || !ArticleImport::commit(store, p, error))
            qFatal("import failed: %s", qPrintable(error + p.error));
        seconds.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    Bench::report("import_25000_articles_s", Bench::median(seconds), "s");
}
