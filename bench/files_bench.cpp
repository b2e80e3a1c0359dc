#include "files_bench.h"
#include "Bench.h"

#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "files/DietFormat.h"
#include "files/RegistrationFiles.h"
#include "files/StatisticsRun.h"
#include "program/Program.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"
#include "text/TextFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// A program on a copy of the shipped template, with the national table's codes.
struct BenchProgram {
    TestFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;
    std::unique_ptr<RegistrationFiles> files;
    QStringList codes;

    // A national table of the shipped size: 2,600 foods with every field filled.
    void buildTables()
    {
        TableStore store;
        if (!store.create(folder.filePath(u"velkora.db"_s)))
            qFatal("cannot create the bench database");
        for (const QString& t : TableLayout::foodTableNames())
            store.createFoodTable(t);
        for (const QString& t : TableLayout::recipeTableNames())
            store.createRecipeTable(t);
        QSqlDatabase db = store.database();
        db.transaction();
        {
            QStringList marks;
            for (int i = 0; i < TableLayout::FoodFieldCount; ++i)
                marks << u"?"_s;
            QSqlQuery q(db);
            q.prepare(u"INSERT INTO \"livtab100\" VALUES (%1)"_s.arg(marks.join(u',')));
            for (int f = 0; f < 2600; ++f) {
                for (int i = 0; i < TableLayout::FoodFieldCount; ++i) {
                    QVariant v;
                    if (i == TableLayout::Kod)
                        v = u"%1_%2"_s.arg(f % 9 + 1).arg(f);
                    else if (i == TableLayout::Livsmedel)
                        v = u"Livsmedel nummer %1"_s.arg(f);
                    else if (i == TableLayout::Enhet || i == TableLayout::Enhet1)
                        v = u"port"_s;
                    else if (i >= TableLayout::FirstNutrient && i <= TableLayout::LastNutrient)
                        v = double((f * 7 + i * 13) % 500) / 10.0;
                    else if (i == TableLayout::Portionsstorlek || i == TableLayout::Port1)
                        v = 100.0;
                    else if (i == TableLayout::Kgpris)
                        v = u"25,50"_s;
                    q.addBindValue(v);
                }
                q.exec();
            }
        }
        db.commit();
        db = QSqlDatabase();
        store.close();
        QByteArray names;
        for (int n = 15; n <= 86; ++n)
            names += QByteArray::number(n) + " N" + QByteArray::number(n) + " g,1\r\n";
        folder.write(u"nvnamn.txt"_s, names);
    }

    BenchProgram()
    {
        buildTables();
        program = std::make_unique<Program>(folder.path(), dialogs);
        if (!program->startUp())
            qFatal("the template folder does not start");
        program->completeStartUp();
        files = std::make_unique<RegistrationFiles>(*program);
        QSqlQuery q(program->tables().database());
        q.exec(u"SELECT \"Kod\" FROM \"livtab100\""_s);
        while (q.next())
            codes << q.value(0).toString();
        if (codes.isEmpty())
            qFatal("no foods in livtab100");
    }

    // Rows spread over `days` days and all nine meals.
    QStringList registrationLines(int days, int rows, int seed)
    {
        Registration& reg = program->registration();
        reg.startFresh();
        for (int i = 0; i < rows; ++i) {
            const int slot = i / (days * Registration::Meals) + 1;
            const int d = (i / Registration::Meals) % days;
            const int m = i % Registration::Meals;
            MealRow& r = reg.edit(d, m, slot);
            r = MealRow();
            r.code.set(codes.at((i * 37 + seed * 101) % codes.size()));
            r.grams = float(20 + (i * 13) % 200);
            r.unit.set(u"port"_s);
            r.unitWeight = 100;
            if (i % 3 == 0)
                r.timeText.set(u"12:30"_s);
        }
        return DietFormat::write(reg, program->registrationFile(), u"2026-01-05"_s);
    }
};

} // namespace

void benchOpen1000Rows()
{
    BenchProgram b;
    const QString path = b.folder.filePath(u"bench.diet"_s);
    TextFile::writeLines(path, b.registrationLines(21, 1000, 1));
    std::vector<double> ms;
    for (int i = 0; i < 25; ++i) {
        b.program->registration().modified = false;
        QElapsedTimer t;
        t.start();
        b.files->openByName(path);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    int rows = 0;
    for (int d = 0; d < Registration::Days; ++d)
        for (int m = 0; m < Registration::Meals; ++m)
            rows += b.program->registration().rowsInUse(d, m);
    if (rows != 1000)
        std::fprintf(stderr, "open_1000_rows: %d rows read\n", rows);
    Bench::report("open_1000_rows_ms", Bench::median(ms), "ms");
}

void benchStatistics1000Files()
{
    BenchProgram b;
    QTemporaryDir dir;
    // A week: seven days of about 25 rows.
    for (int f = 0; f < 1000; ++f)
        TextFile::writeLines(dir.filePath(u"reg%1.diet"_s.arg(f, 4, 10, QChar(u'0'))),
                             b.registrationLines(7, 175, f));
    b.program->registration().startFresh();
    StatisticsOptions o;
    o.kind = StatisticsOptions::Detail;
    o.selected.fill(true);
    std::vector<double> s;
    for (int i = 0; i < 3; ++i) {
        StatisticsRun run(*b.program, *b.files);
        QElapsedTimer t;
        t.start();
        const StatisticsRun::Result r = run.run(dir.path(), StatisticsRun::dietFiles(dir.path()), o);
        s.push_back(double(t.nsecsElapsed()) / 1e9);
        if (!r.written)
            std::fprintf(stderr, "statistics_1000_files: nothing written\n");
    }
    Bench::report("statistics_1000_files_s", Bench::median(s), "s");
}
