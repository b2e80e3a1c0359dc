#include "MealFixture.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/FoodCatalogue.h"
#include "catalogue/FoodEditorForm.h"
#include "catalogue/FoodTableModel.h"
#include "catalogue/NutrientList.h"
#include "catalogue/OwnFoodCopy.h"
#include "catalogue/StandardWeightsForm.h"
#include "catalogue/TableEditing.h"
#include "settings/StartupSettings.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;
using TableEditing::TableWindowKind;

Q_DECLARE_METATYPE(TableWindowKind)

namespace
{

// A field of one record, read straight from the table.
QVariant fieldOf(const TableStore& store, const QString& table, const QString& code, const QString& field)
{
    QSqlQuery q(store.database());
    q.prepare(
        u"SELECT %1 FROM %2 WHERE \"Kod\" = ?"_s.arg(TableLayout::quoted(field), TableLayout::quoted(table)));
    q.addBindValue(code);
    if (!q.exec() || !q.next())
        return u"<no record>"_s;
    return q.value(0);
}

bool addReserved(TableStore& s, const QStringList& codes, const QString& name = u"RESERV"_s)
{
    for (const QString& c : codes) {
        if (!FixtureDatabase::insert(s, u"egna"_s, {{u"Kod"_s, c}, {u"Livsmedel"_s, name}}))
            return false;
    }
    return true;
}

FixtureFood milk()
{
    FixtureFood f{
        u"1_234"_s, u"Mjölk"_s, 200.0, u"glas"_s, {{Nutrient::EnergyKj, 270}, {Nutrient::Fat, 1.5}}};
    f.waste = 0;
    f.units[0] = {u"dl"_s, 103};
    f.extra = u"färsk"_s;
    return f;
}

NutrientList namedNutrients()
{
    NutrientList n;
    for (int number = Nutrient::FirstNumber; number <= Nutrient::LastNumber; ++number)
        n.set(number, {u"N%1"_s.arg(number), u"g"_s, u"N%1 g"_s.arg(number), 1});
    return n;
}

} // namespace

// Switching on the table windows' editing, copying national foods into the
// own table, the one-food editor and the standard weights.
class TestCatalogueEditing : public QObject
{
    Q_OBJECT

private slots:
    void protection_data()
    {
        QTest::addColumn<TableWindowKind>("kind");
        QTest::addColumn<QByteArray>("passwordFile"); // empty: no "losenord.txt"
        QTest::addColumn<QByteArray>("cfg");
        QTest::addColumn<QStringList>("typed"); // what the input box returns; "<cancel>" cancels
        QTest::addColumn<int>("answer");        // the Yes/No/Cancel answer
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<QStringList>("messages");

        const QByteArray cfg = "fallbackPassword=KORVBAN\r\ntableWord=KORVBAN\r\n";
        const int yes = int(Dialogs::Answer::Yes), no = int(Dialogs::Answer::No),
                  cancel = int(Dialogs::Answer::Cancel);
        QTest::newRow("national: Yes") << TableWindowKind::National << QByteArray() << cfg << QStringList{}
                                       << yes << true << 0 << QStringList{};
        QTest::newRow("national: No") << TableWindowKind::National << QByteArray() << cfg << QStringList{}
                                      << no << false << 0 << QStringList{};
        QTest::newRow("manufacturers: Cancel") << TableWindowKind::Manufacturers << QByteArray() << cfg
                                               << QStringList{} << cancel << false << 0 << QStringList{};
        QTest::newRow("own: stored password, typed in lower case")
            << TableWindowKind::Own << QByteArray("HEMLIG\r\n") << cfg << QStringList{u"hemlig"_s} << no
            << true << 1 << QStringList{};
        QTest::newRow("own: second line of the file counts")
            << TableWindowKind::Own << QByteArray("FORST\r\nANDRA\r\n") << cfg << QStringList{u"andra"_s}
            << no << true << 1 << QStringList{};
        QTest::newRow("own: ULVE asks nothing") << TableWindowKind::Own << QByteArray("ULVE\r\n") << cfg
                                                << QStringList{} << no << true << 0 << QStringList{};
        QTest::newRow("own: wrong word")
            << TableWindowKind::Own << QByteArray("HEMLIG\r\n") << cfg << QStringList{u"korvban"_s} << no
            << false << 1 << QStringList{u"Wrong password!"_s};
        QTest::newRow("own: cancelled") << TableWindowKind::Own << QByteArray("HEMLIG\r\n") << cfg
                                        << QStringList{u"<cancel>"_s} << no << false << 1 << QStringList{};
        QTest::newRow("own: lower-case stored password can never match")
            << TableWindowKind::Own << QByteArray("hemlig\r\n") << cfg << QStringList{u"hemlig"_s} << no
            << false << 1 << QStringList{u"Wrong password!"_s};
        QTest::newRow("own: no files at all, built-in password")
            << TableWindowKind::Own << QByteArray() << QByteArray() << QStringList{u"korvban"_s} << no << true
            << 1 << QStringList{};
        QTest::newRow("own: empty cfg, an empty answer is wrong")
            << TableWindowKind::Own << QByteArray() << QByteArray() << QStringList{QString()} << no << false
            << 1 << QStringList{u"Wrong password!"_s};
        QTest::newRow("commercial: fixed word")
            << TableWindowKind::Commercial << QByteArray("ULVE\r\n") << cfg << QStringList{u"KorvBan"_s} << no
            << true << 1 << QStringList{};
        QTest::newRow("commercial: stored password is not the word")
            << TableWindowKind::Commercial << QByteArray("HEMLIG\r\n") << cfg << QStringList{u"HEMLIG"_s}
            << no << false << 1 << QStringList{u"Fel lösenord!"_s};
        QTest::newRow("commercial: word from the settings")
            << TableWindowKind::Commercial << QByteArray() << QByteArray("tableWord=SALAMI\r\n")
            << QStringList{u"salami"_s} << no << true << 1 << QStringList{};
        QTest::newRow("commercial: empty cfg, built-in word")
            << TableWindowKind::Commercial << QByteArray() << QByteArray() << QStringList{u"korvban"_s} << no
            << true << 1 << QStringList{};
    }
    void protection()
    {
        QFETCH(TableWindowKind, kind);
        QFETCH(QByteArray, passwordFile);
        QFETCH(QByteArray, cfg);
        QFETCH(QStringList, typed);
        QFETCH(int, answer);
        TestFolder folder(false);
        if (!passwordFile.isEmpty())
            folder.write(u"losenord.txt"_s, passwordFile);
        if (!cfg.isEmpty())
            folder.write(u"velkora.cfg"_s, cfg);
        const StartupSettings settings = StartupSettings::read(folder.path());
        ScriptedDialogs dialogs;
        dialogs.answers.push_back(Dialogs::Answer(answer));
        for (const QString& t : typed)
            dialogs.inputs.push_back(t == u"<cancel>"_s ? std::nullopt : std::optional<QString>(t));

        QTEST(TableEditing::switchOnEditing(kind, dialogs, settings), "editable");
        QTEST(int(dialogs.inputPrompts.size()), "prompts");
        QTEST(dialogs.messages, "messages");
        // The prompt never shows the password or the word it wants.
        for (const QString& p : dialogs.inputPrompts) {
            QCOMPARE(p, u"Ange lösenord|LÖSENORD"_s);
            QVERIFY(!p.contains(u"KORVBAN"_s));
        }
        if (TableEditing::info(kind).protection == TableEditing::Protection::Confirmation)
            QCOMPARE(dialogs.questions,
                     QStringList{u"Ändringar som du gör går ej att ångra, vill du fortsätta?"_s});
        else
            QVERIFY(dialogs.questions.isEmpty());
    }

    void nextOwnCode_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("next"); // empty: the code breaks the rule
        QTest::newRow("egna057") << u"egna057"_s << u"egna058"_s;
        QTest::newRow("egna099") << u"egna099"_s << u"egna100"_s;
        QTest::newRow("egna5") << u"egna5"_s << u"egna06"_s;
        QTest::newRow("egna200") << u"egna200"_s << u"egna201"_s;
        QTest::newRow("egna998") << u"egna998"_s << u"egna999"_s;
        QTest::newRow("no number") << u"egnaX1"_s << QString();
        QTest::newRow("nothing after egna") << u"egna"_s << QString();
        QTest::newRow("negative") << u"egna-5"_s << QString();
    }
    void nextOwnCode()
    {
        QFETCH(QString, last);
        QFETCH(QString, next);
        QCOMPARE(OwnFoodCopy::nextCode(last).value_or(QString()), next);
    }

    void copyIntoFirstReservedRecord()
    {
        TestFolder folder;
        QVERIFY(makeFixtureDatabase(folder, [](TableStore& s) {
            return insertFood(s, u"livtab100"_s, milk()) && addReserved(s, {u"egna001"_s}, u"Eget bröd"_s) &&
                   addReserved(s, {u"egna002"_s, u"egna003"_s});
        }));
        TableStore store;
        QVERIFY(store.open(folder.filePath(u"velkora.db"_s)));
        ScriptedDialogs dialogs;
        dialogs.answers = {Dialogs::Answer::Yes};
        QCOMPARE(OwnFoodCopy::copyNationalFood(store, dialogs, u"1_234"_s).value_or(QString()), u"egna002"_s);
        QCOMPARE(dialogs.questions, QStringList{u"Vill du kopiera   Mjölk  ?"_s});
        QCOMPARE(dialogs.messages, QStringList{u"Mjölk  kopierat till egnatabellen som egna002"_s});
        const std::optional<FoodRecord> own = store.findByCode(u"egna"_s, u"egna002"_s);
        QVERIFY(own);
        QCOMPARE(own->name, u"Mjölk (slv1_234)"_s);
        QCOMPARE(own->portion, std::optional<double>(200));
        QCOMPARE(own->unit, u"glas"_s);
        QCOMPARE(own->nutrients[Nutrient::Fat], 1.5f);
        QCOMPARE(own->nutrients[Nutrient::Protein], MissingValue); // empty stays empty
        QCOMPARE(own->unitNames[0], u"dl"_s);
        QCOMPARE(own->unitWeights[0], std::optional<double>(103));
        QCOMPARE(own->extraString, u"färsk"_s);
        QCOMPARE(store.count(u"egna"_s), 3);
        QCOMPARE(fieldOf(store, u"egna"_s, u"egna003"_s, u"Livsmedel"_s).toString(), u"RESERV"_s);

        // "No" copies nothing.
        dialogs.clear();
        dialogs.answers = {Dialogs::Answer::No};
        QVERIFY(!OwnFoodCopy::copyNationalFood(store, dialogs, u"1_234"_s));
        QCOMPARE(fieldOf(store, u"egna"_s, u"egna003"_s, u"Livsmedel"_s).toString(), u"RESERV"_s);
    }

    void copyAppendsWithTheCodeRule_data()
    {
        QTest::addColumn<QStringList>("codes"); // own foods already there, none reserved
        QTest::addColumn<QString>("written");   // empty: nothing may be written
        QTest::addColumn<QString>("message");
        QTest::newRow("after egna057") << QStringList{u"egna001"_s, u"egna057"_s} << u"egna058"_s
                                       << u"Mjölk  kopierat till slutet av egnatabellen"_s;
        QTest::newRow("egna099 becomes egna100")
            << QStringList{u"egna099"_s} << u"egna100"_s << u"Mjölk  kopierat till slutet av egnatabellen"_s;
        QTest::newRow("numbers, not text, decide the last")
            << QStringList{u"egna999"_s, u"egna1000"_s} << u"egna1001"_s
            << u"Mjölk  kopierat till slutet av egnatabellen"_s;
        QTest::newRow("empty table") << QStringList{} << u"egna001"_s
                                     << u"Mjölk  kopierat till slutet av egnatabellen"_s;
        QTest::newRow("code that breaks the rule")
            << QStringList{u"kaka"_s} << QString()
            << u"Den sista koden i egna-tabellen, \"kaka\", följer inte kodregeln \"egna\" + nummer. Inget "
               "kopierades."_s;
    }
    void copyAppendsWithTheCodeRule()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, written);
        TestFolder folder;
        QVERIFY(makeFixtureDatabase(folder, [&codes](TableStore& s) {
            return insertFood(s, u"livtab100"_s, milk()) && addReserved(s, codes, u"Eget"_s);
        }));
        TableStore store;
        QVERIFY(store.open(folder.filePath(u"velkora.db"_s)));
        ScriptedDialogs dialogs;
        dialogs.answers = {Dialogs::Answer::Yes};
        QCOMPARE(OwnFoodCopy::copyNationalFood(store, dialogs, u"1_234"_s).value_or(QString()), written);
        QTEST(dialogs.messages.value(0), "message");
        QCOMPARE(store.count(u"egna"_s), int(codes.size()) + (written.isEmpty() ? 0 : 1));
        if (!written.isEmpty())
            QCOMPARE(fieldOf(store, u"egna"_s, written, u"Livsmedel"_s).toString(), u"Mjölk (slv1_234)"_s);
    }

    void copyIntoFullTableWritesNothing()
    {
        TestFolder folder;
        QVERIFY(makeFixtureDatabase(folder, [](TableStore& s) {
            if (!insertFood(s, u"livtab100"_s, milk()) || !s.database().transaction())
                return false;
            for (int i = 1; i <= OwnFoodCopy::capacity(); ++i)
                addReserved(s, {u"egna%1"_s.arg(i, 4, 10, QLatin1Char('0'))}, u"Eget"_s);
            return s.database().commit();
        }));
        TableStore store;
        QVERIFY(store.open(folder.filePath(u"velkora.db"_s)));
        ScriptedDialogs dialogs;
        dialogs.answers = {Dialogs::Answer::Yes};
        QVERIFY(!OwnFoodCopy::copyNationalFood(store, dialogs, u"1_234"_s));
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].startsWith(u"Egna-tabellen är full"_s));
        QCOMPARE(store.count(u"egna"_s), OwnFoodCopy::capacity());
    }

    void ownFoodsReadyInNameOrder()
    {
        TestFolder folder;
        QVERIFY(makeFixtureDatabase(folder, [](TableStore& s) {
            return FixtureDatabase::insert(s, u"egna"_s,
                                           {{u"Kod"_s, u"egna001"_s}, {u"Livsmedel"_s, u"Ärtsoppa"_s}}) &&
                   FixtureDatabase::insert(s, u"egna"_s,
                                           {{u"Kod"_s, u"egna002"_s}, {u"Livsmedel"_s, u"Bulle"_s}});
        }));
        TableStore store;
        QVERIFY(store.open(folder.filePath(u"velkora.db"_s)));
        FoodCatalogue catalogue;
        QCOMPARE(CatalogueLoader::reloadOwnInNameOrder(store, catalogue), 2);
        QCOMPARE(catalogue.section(CatalogueSectionId::Own).at(0).name, u"Bulle"_s);
        QSqlQuery(store.database()).exec(u"DELETE FROM \"egna\""_s);
        QCOMPARE(CatalogueLoader::reloadOwnInNameOrder(store, catalogue), 0);
        QCOMPARE(catalogue.section(CatalogueSectionId::Own).count(), 0);
    }

    void foodEditor()
    {
        TestFolder folder;
        QVERIFY(makeFixtureDatabase(folder, [](TableStore& s) {
            FixtureFood cake{u"dab7310000000001"_s, u"Kaka"_s, 50.0, u"st"_s, {{Nutrient::EnergyKj, 1800}}};
            return insertFood(s, u"livtab100"_s, milk()) && insertFood(s, u"dabas"_s, cake);
        }));
        TableStore store;
        QVERIFY(store.open(folder.filePath(u"velkora.db"_s)));
        ScriptedDialogs dialogs;
        const NutrientList names = namedNutrients();
        FoodEditorForm form(store, dialogs, names);

        QVERIFY(!form.open(u"9_999"_s));
        QCOMPARE(dialogs.messages, QStringList{u"Livsmedel med nr 9_999 finns ej."_s});
        QVERIFY(!form.isOpen());

        // A commercial article: found in dabas, written under its own field names.
        dialogs.clear();
        QVERIFY(form.open(u"dab7310000000001"_s));
        QCOMPARE(form.table(), u"dabas"_s);
        QCOMPARE(form.caption(), u"Kaka"_s);
        QCOMPARE(form.label(0), u"Livsmedel"_s);
        QCOMPARE(form.label(2), u"g / Enhet"_s);
        QCOMPARE(form.label(FoodEditorForm::FirstNutrientRow + Nutrient::Fat), u"N20 g"_s);
        QCOMPARE(form.value(2), u"50"_s);
        QCOMPARE(form.value(FoodEditorForm::FirstNutrientRow + Nutrient::EnergyKj), u"1800.0"_s);
        QCOMPARE(form.value(FoodEditorForm::FirstNutrientRow + Nutrient::Fat), QString()); // unknown
        form.setValue(FoodEditorForm::FirstNutrientRow + Nutrient::Fat, u"12,5"_s);
        form.setValue(0, u"Kaka med russin"_s);
        QVERIFY(form.apply());
        QCOMPARE(dialogs.messages, QStringList{u"Klart"_s});
        const std::optional<FoodRecord> cake = store.findByCode(u"dabas"_s, u"dab7310000000001"_s);
        QCOMPARE(cake->name, u"Kaka med russin"_s);
        QCOMPARE(cake->nutrients[Nutrient::Fat], 12.5f);
        QCOMPARE(cake->nutrients[Nutrient::Protein], MissingValue); // still unknown, not 0
        QCOMPARE(cake->nutrients[Nutrient::EnergyKj], 1800.0f);
    }

    // "Banan" holds retinol equivalents 2.23 and fibre 1.66, finer than the
    // one decimal the editor shows. Changing its protein and pressing
    // "Verkställ" writes the protein and leaves every other value as stored;
    // a second "Verkställ" after changing the name writes only the name.
    void foodEditorWritesOnlyWhatWasChanged()
    {
        TestFolder folder;
        QVERIFY(makeFixtureDatabase(folder, [](TableStore& s) {
            FixtureFood banana{
                u"1_1"_s,
                u"Banan"_s,
                125.0,
                u"st"_s,
                {{Nutrient::Protein, 1.2}, {Nutrient::Fibre, 1.66}, {Nutrient::RetinolEquivalents, 2.23}}};
            banana.waste = 33.3;
            return insertFood(s, u"livtab100"_s, banana);
        }));
        TableStore store;
        QVERIFY(store.open(folder.filePath(u"velkora.db"_s)));
        ScriptedDialogs dialogs;
        const NutrientList names = namedNutrients();
        FoodEditorForm form(store, dialogs, names);
        QVERIFY(form.open(u"1_1"_s));
        const int retinolRow = FoodEditorForm::FirstNutrientRow + Nutrient::RetinolEquivalents;
        QCOMPARE(form.value(retinolRow), u"2.2"_s);
        form.setValue(FoodEditorForm::FirstNutrientRow + Nutrient::Protein, u"1,4"_s);
        form.setValue(retinolRow, u"9"_s);
        form.setValue(retinolRow, u"2.2"_s); // typed back as it was shown: untouched
        QVERIFY(form.apply());
        QCOMPARE(dialogs.messages, QStringList{u"Klart"_s});
        std::optional<FoodRecord> f = store.findByCode(u"livtab100"_s, u"1_1"_s);
        QCOMPARE(f->nutrients[Nutrient::Protein], 1.4f);
        QCOMPARE(f->nutrients[Nutrient::RetinolEquivalents], 2.23f);
        QCOMPARE(f->nutrients[Nutrient::Fibre], 1.66f);
        QCOMPARE(*f->waste, 33.3);

        // The protein is written once; a later change touches only its own cell.
        QSqlQuery q(store.database());
        QVERIFY(q.exec(u"UPDATE livtab100 SET \"Protein _g_\" = 1.45 WHERE \"Kod\" = '1_1'"_s));
        form.setValue(0, u"Banan, mogen"_s);
        QVERIFY(form.apply());
        f = store.findByCode(u"livtab100"_s, u"1_1"_s);
        QCOMPARE(f->name, u"Banan, mogen"_s);
        QCOMPARE(f->nutrients[Nutrient::Protein], 1.45f);
        QCOMPARE(f->nutrients[Nutrient::RetinolEquivalents], 2.23f);

        // Nothing changed: "Klart" and nothing written.
        dialogs.clear();
        QVERIFY(form.apply());
        QCOMPARE(dialogs.messages, QStringList{u"Klart"_s});
    }

    void foodEditorRefusesBadCells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("text in a nutrient") << FoodEditorForm::FirstNutrientRow + Nutrient::Fat << u"mycket"_s
                                            << u"Rad 10 (N20 g): \"mycket\" är inget tal. Inget sparades."_s;
        QTest::newRow("unit in the number")
            << 2 << u"12 g"_s << u"Rad 2 (g / Enhet): \"12 g\" är inget tal. Inget sparades."_s;
        QTest::newRow("negative waste")
            << 4 << u"-3"_s
            << u"Rad 4 (Avfall %): -3 är negativt; en mängd kan inte vara mindre än 0. Inget sparades."_s;
    }
    void foodEditorRefusesBadCells()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        TestFolder folder;
        QVERIFY(
            makeFixtureDatabase(folder, [](TableStore& s) { return insertFood(s, u"livtab100"_s, milk()); }));
        TableStore store;
        QVERIFY(store.open(folder.filePath(u"velkora.db"_s)));
        ScriptedDialogs dialogs;
        const NutrientList names = namedNutrients();
        FoodEditorForm form(store, dialogs, names);
        QVERIFY(form.open(u"1_234"_s));
        form.setValue(0, u"Ändrat namn"_s); // a good cell before the bad one is not written either
        form.setValue(row, text);
        QVERIFY(!form.apply());
        QTEST(dialogs.messages.value(0), "message");
        const std::optional<FoodRecord> f = store.findByCode(u"livtab100"_s, u"1_234"_s);
        QCOMPARE(f->name, u"Mjölk"_s);
        QCOMPARE(f->nutrients[Nutrient::Fat], 1.5f);
    }

    void standardWeights()
    {
        TestFolder folder;
        QVERIFY(makeFixtureDatabase(folder, [](TableStore& s) {
            FixtureFood bread{u"2_1"_s, u"Bröd"_s, 100.0, u"100g"_s, {}};
            bread.waste = 0;
            return insertFood(s, u"livtab100"_s, milk()) && insertFood(s, u"livtab100"_s, bread);
        }));
        TableStore store;
        QVERIFY(store.open(folder.filePath(u"velkora.db"_s)));
        ScriptedDialogs dialogs;
        StandardWeightsForm form(store, dialogs);
        QCOMPARE(form.cell(0, 0, 1), u"Enhet1"_s);
        QCOMPARE(form.cell(1, 0, 9), u"Avfall %"_s);

        QVERIFY(!form.open(u"7_7"_s));
        QCOMPARE(dialogs.messages, QStringList{u"Hittar inte livsmedlet"_s});

        // Open A, move it whole; open B, copy its weights over; save the second grid: B's units on A.
        dialogs.clear();
        QVERIFY(form.open(u"2_1"_s));
        form.moveWhole();
        QVERIFY(form.open(u"1_234"_s));
        QCOMPARE(form.cell(0, 1, 1), u"glas"_s);
        QCOMPARE(form.cell(0, 1, 2), u"200"_s);
        form.copyWeights();
        QCOMPARE(form.cell(1, 0, 0), u"2_1"_s);
        QCOMPARE(form.cell(1, 1, 0), u"Bröd"_s);
        form.setCell(1, 1, 1, u"port"_s);
        form.setCell(1, 1, 2, u"150"_s);
        form.setCell(1, 1, 3, u"skiva"_s);
        form.setCell(1, 1, 4, u"35,5"_s);
        QVERIFY(form.save(1));
        QCOMPARE(dialogs.messages, QStringList{u"2_1   Bröd  sparad"_s});
        const std::optional<FoodRecord> bread = store.findByCode(u"livtab100"_s, u"2_1"_s);
        QCOMPARE(bread->unit, u"port"_s);
        QCOMPARE(bread->portion, std::optional<double>(150));
        QCOMPARE(bread->unitNames[0], u"port"_s);
        QCOMPARE(bread->unitWeights[0], std::optional<double>(150));
        QCOMPARE(bread->unitNames[1], u"skiva"_s);
        QCOMPARE(bread->unitWeights[1], std::optional<double>(35.5));
        QCOMPARE(bread->unitNames[2], QString());
        QCOMPARE(bread->unitWeights[2], std::optional<double>());
        QCOMPARE(bread->waste, std::optional<double>(0));

        // A weight that is not a number stores nothing; a code not in the table cannot be saved.
        dialogs.clear();
        form.setCell(1, 1, 2, u"en halv"_s);
        form.setCell(1, 1, 1, u"halv"_s);
        QVERIFY(!form.save(1));
        QCOMPARE(dialogs.messages,
                 QStringList{u"Rad 2 (Gram1): \"en halv\" är inget tal. Inget sparades."_s});
        QCOMPARE(store.findByCode(u"livtab100"_s, u"2_1"_s)->unit, u"port"_s);
        dialogs.clear();
        form.setCell(1, 0, 0, u"9_9"_s);
        QVERIFY(!form.save(1));
        QCOMPARE(dialogs.messages, QStringList{u"Kan inte spara."_s});
    }

    void tableModelChecksTypedValues_data()
    {
        QTest::addColumn<TableWindowKind>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // empty: the value is taken
        const int fat = int(TableLayout::FirstNutrient) + Nutrient::Fat;
        QTest::newRow("number") << TableWindowKind::Own << fat << u"3,5"_s << QString();
        QTest::newRow("empty number") << TableWindowKind::Own << fat << QString() << QString();
        QTest::newRow("text in a number field")
            << TableWindowKind::Own << fat << u"lite"_s << u"Rad 1, fält Fett _g_: \"lite\" är inget tal."_s;
        QTest::newRow("negative amount")
            << TableWindowKind::Own << int(TableLayout::Portionsstorlek) << u"-10"_s
            << u"Rad 1, fält Portionsstorlek: -10 är negativt; en mängd kan inte vara mindre än 0."_s;
        QTest::newRow("duplicate code") << TableWindowKind::Own << int(TableLayout::Kod) << u"egna002"_s
                                        << u"Rad 1, fält Kod: koden egna002 finns redan i tabellen."_s;
        QTest::newRow("own code rule") << TableWindowKind::Own << int(TableLayout::Kod) << u"bulle1"_s
                                       << u"Rad 1, fält Kod: \"bulle1\" går inte som kod: koden ska vara "
                                          u"egna följt av ett nummer (högst 12 "
                                          "tecken)."_s;
        QTest::newRow("new own code")
            << TableWindowKind::Own << int(TableLayout::Kod) << u"egna077"_s << QString();
        QTest::newRow("commercial code rule")
            << TableWindowKind::Commercial << int(TableLayout::Kod) << u"7310000000009"_s
            << u"Rad 1, fält Kod: \"7310000000009\" går inte som kod: koden ska vara dab följt av artikelns "
               "EAN-nummer (högst 24 tecken)."_s;
    }
    void tableModelChecksTypedValues()
    {
        QFETCH(TableWindowKind, kind);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        TestFolder folder;
        QVERIFY(makeFixtureDatabase(folder, [](TableStore& s) {
            FixtureFood own{u"egna001"_s, u"Bulle"_s, 60.0, u"st"_s, {{Nutrient::Fat, 10}}};
            FixtureFood other{u"egna002"_s, u"Kaka"_s, 30.0, u"st"_s, {}};
            FixtureFood article{u"dab1"_s, u"Korv"_s, 60.0, u"st"_s, {{Nutrient::Fat, 10}}};
            return insertFood(s, u"egna"_s, own) && insertFood(s, u"egna"_s, other) &&
                   insertFood(s, u"dabas"_s, article);
        }));
        TableStore store;
        QVERIFY(store.open(folder.filePath(u"velkora.db"_s)));
        ScriptedDialogs dialogs;
        FoodTableModel model(kind, store.database(), dialogs);
        QVERIFY(model.select());
        const QModelIndex at = model.index(0, column);
        const QVariant before = model.data(at);
        const bool taken = model.setData(at, text);
        QCOMPARE(taken, message.isEmpty());
        QCOMPARE(dialogs.messages.value(0), message);
        if (!taken) {
            QCOMPARE(model.data(at), before);
            return;
        }
        // Written when the row is left.
        QVERIFY(model.submit());
        const QString code = model.data(model.index(0, TableLayout::Kod)).toString();
        const std::optional<FoodRecord> r = store.findByCode(TableEditing::info(kind).table, code);
        QVERIFY(r);
        if (column == int(TableLayout::FirstNutrient) + Nutrient::Fat)
            QCOMPARE(r->nutrients[Nutrient::Fat], text.isEmpty() ? MissingValue : 3.5f);
    }

    void tableWindowTexts()
    {
        QCOMPARE(TableEditing::info(TableWindowKind::Own).readOnlyMessage,
                 u"För kunna skriva i tabellen måste du först klicka på knappen Ändra i egnatabellen."_s);
        QCOMPARE(TableEditing::info(TableWindowKind::Commercial).caption,
                 u"Commercial product, nutrion values per 100g"_s);
        QCOMPARE(TableEditing::info(TableWindowKind::National).editNote.last(),
                 u"Ändringen träder i kraft nästa gång programmet startas."_s);
    }
};

QTEST_GUILESS_MAIN(TestCatalogueEditing)
#include "tst_catalogue_editing.moc"
