#pragma once

// A small program folder for the registration-file tests: its own food tables
// (a few foods in each of the five tables) and nutrient names, so that the
// tests assert on rows they made themselves.

#include "FixtureDatabase.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "files/RegistrationFiles.h"
#include "program/Program.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QSqlQuery>
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif
#include <QVariant>
#include <QtTest>
#include <map>
#include <memory>

namespace FilesFixture
{

struct Food {
    const char16_t* code;
    const char16_t* name;
    double portion;
    const char16_t* unit;
    std::map<int, double> nutrients; // index -> value per 100 g; others empty
    const char16_t* article = u"";
    const char16_t* kgPrice = u"";
};

inline bool insert(TableStore& store, const QString& table, const Food& f)
{
    using namespace TableLayout;
    QList<QVariant> v(FoodFieldCount);
    v[Kod] = QString::fromUtf16(f.code);
    v[Livsmedel] = QString::fromUtf16(f.name);
    v[Portionsstorlek] = f.portion;
    v[Enhet] = QString::fromUtf16(f.unit);
    if (*f.article)
        v[Grossartnr] = QString::fromUtf16(f.article);
    if (*f.kgPrice)
        v[Kgpris] = QString::fromUtf16(f.kgPrice);
    for (const auto& [j, x] : f.nutrients)
        v[FirstNutrient + j] = x;
    v[Port1] = 10.0;
    v[Enhet1] = QStringLiteral("msk");
    return FixtureDatabase::insertRecord(store, table, std::vector<QVariant>(v.begin(), v.end()));
}

// Nutrient names: number, short name, unit, decimals.
inline QByteArray nutrientNames()
{
    QByteArray b;
    for (int n = 15; n <= 86; ++n)
        b += QByteArray::number(n) + " N" + QByteArray::number(n) + " g,1\r\n";
    b.replace("15 N15 g,1", "15 EnergiKJ kJ,0");
    b.replace("16 N16 g,1", "16 Energikcal kc,0");
    b.replace("19 N19 g,1", "19 Protein g,1");
    b.replace("20 N20 g,1", "20 Fett g,1");
    b.replace("21 N21 g,1", "21 Kolh g,1");
    return b;
}

// Foods of the fixture. Energy is index 0, protein 4, fat 5, carbohydrate 6,
// C18:2 43, C18:3 44.
inline void build(const TestFolder& folder)
{
    const QString db = folder.filePath(QStringLiteral("velkora.db"));
    TableStore store;
    QVERIFY(store.create(db));
    for (const QString& t : TableLayout::foodTableNames())
        QVERIFY(store.createFoodTable(t));
    for (const QString& t : TableLayout::recipeTableNames())
        QVERIFY(store.createRecipeTable(t));
    const auto add = [&](const char16_t* table, const Food& f) {
        QVERIFY(insert(store, QString::fromUtf16(table), f));
    };
    add(u"livtab100", {u"1_1",
                       u"Mjölk",
                       200,
                       u"glas",
                       {{0, 270}, {1, 64}, {4, 3.5}, {5, 3}, {6, 5}, {43, 0.6}, {44, 0.1}},
                       u"12345",
                       u"11,50"});
    add(u"livtab100", {u"1_2",
                       u"Bröd",
                       30,
                       u"skiva",
                       {{0, 1000}, {1, 239}, {4, 9}, {5, 4}, {6, 45}, {43, 1.0}, {44, 0.2}}});
    add(u"livtab100", {u"1_3", u"Smör", 5, u"tsk", {{0, 3000}, {4, 0.5}, {5, 80}, {43, 2}, {44, 0.5}}});
    add(u"livtab100", {u"1_4", u"Vatten", 200, u"glas", {{2, 100}}});
    add(u"livtab2005", {u"2005_1", u"Gammal ost", 20, u"skiva", {{0, 1500}, {4, 25}}});
    add(u"fabrikant", {u"F1", u"Fabriksbulle", 60, u"st", {{0, 1600}, {4, 7}}});
    add(u"egna", {u"E1", u"Egen soppa", 250, u"port", {{0, 200}, {4, 2}}});
    add(u"dabas", {u"dab100", u"Dabasyoghurt", 150, u"burk", {{0, 400}, {4, 4}}});
    store.close();
    folder.write(QStringLiteral("nvnamn.txt"), nutrientNames());
}

// A started program on the fixture folder.
struct Session {
    TestFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;
    std::unique_ptr<RegistrationFiles> files;

    Session()
    {
        build(folder);
        program = std::make_unique<Program>(folder.path(), dialogs);
        if (!program->startUp())
            qFatal("fixture program did not start: %s", qPrintable(dialogs.messages.join(u'|')));
        program->completeStartUp();
        files = std::make_unique<RegistrationFiles>(*program);
    }
    Registration& reg() { return program->registration(); }
    QString path(const QString& name) const { return folder.filePath(name); }
};

#ifdef Q_OS_UNIX
// Runs `write` with files limited to `bytes` (a limit that holds for every
// user, root too), so that a write fails part-way as on a full disk.
template <typename Write> auto withFileSizeLimit(rlim_t bytes, Write write)
{
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = bytes;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const auto result = write();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    return result;
}
#endif

} // namespace FilesFixture
