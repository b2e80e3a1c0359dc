#include "MealFixture.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/Program.h"
#include "recipes/Kodgram.h"
#include "recipes/MealAdding.h"
#include "registration/MealEditor.h"
#include "settings/InstSettings.h"
#include "text/TextFile.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Nutrient;

namespace
{

bool fillFoods(TableStore& s)
{
    FixtureFood bread{u"1_234"_s, u"Bröd"_s, 40.0, u"skiva"_s,   {{EnergyKj, 1000}, {Protein, 8}},
                      u"32,50"_s, 5.0,       {},   u"fullkorn"_s};
    bread.units[0] = {u"skiva"_s, 40};
    bread.units[1] = {u"dl"_s, 30};
    FixtureFood milk{u"1_5"_s, u"Mjölk"_s, 200.0, u"glas"_s, {{EnergyKj, 270}, {Protein, 3.5}}};
    FixtureFood vitamin{u"F1"_s, u"Vitaminer"_s, 1.0, u"dagsdos"_s, {{Protein, 0}}};
    FixtureFood own{u"egna12"_s, u"Egen gröt"_s, 250.0, u"port"_s, {{EnergyKj, 300}}};
    FixtureFood old{u"9_999"_s, u"Gammal ost"_s, 20.0, u"skiva"_s, {{Protein, 27}}};
    RecipeRecord pannkakor{u"Pannkakor"_s,
                           u"Efterrätt"_s,
                           {},
                           u"1_234!200/40@skiva;1_5!400;Vispa:!0/0@;okand!50;egna12!30/10@msk;0!0/0@port;"_s,
                           u"Vispa ihop."_s,
                           2,
                           u"x1"_s,
                           u"x2"_s,
                           {},
                           {}};
    RecipeRecord tom{u"Tom"_s, {}, {}, QString::fromUtf16(Kodgram::Terminator), {}, 1, {}, {}, {}, {}};
    RecipeRecord tre{
        u"Tre rader"_s, {}, {}, u"1_5!100;1_5!100;1_5!100;0!0/0@port;"_s, {}, {}, {}, {}, {}, {}};
    RecipeRecord gammal{u"Gammal"_s, {}, {}, u"9_999!40"_s, {}, 0, {}, {}, {}, {}}; // no terminator
    return insertFood(s, u"livtab100"_s, bread) && insertFood(s, u"livtab100"_s, milk) &&
           insertFood(s, u"fabrikant"_s, vitamin) && insertFood(s, u"egna"_s, own) &&
           insertFood(s, u"livtab2005"_s, old) && RecipeTable::insert(s, u"recept2"_s, pannkakor) &&
           RecipeTable::insert(s, u"recept2"_s, tom) && RecipeTable::insert(s, u"recept2"_s, tre) &&
           RecipeTable::insert(s, u"recept"_s, gammal);
}

QString recipeCode(const Program& p, const QString& title)
{
    for (auto id : {CatalogueSectionId::OwnRecipes, CatalogueSectionId::GeneralRecipes})
        for (const CatalogueEntry& e : p.catalogue().section(id).entries())
            if (e.name == title)
                return e.code;
    return {};
}

QString line(const QString& name, const QString& code)
{
    return name + u'{' + code + u"}1@port"_s;
}

} // namespace

// Foods and stored recipes entering a meal, against a small database of
// known records.
class TestMealAdding : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<Program> m_program;

    Registration& reg() { return m_program->registration(); }
    QString name(int row) { return reg().current(row).name.toString(); }

private slots:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        QVERIFY(makeFixtureDatabase(*m_folder, fillFoods));
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_program = std::make_unique<Program>(m_folder->path(), *m_dialogs);
        QVERIFY(m_program->startUp());
        m_program->completeStartUp();
        m_dialogs->clear();
    }
    void cleanup()
    {
        m_program.reset();
        m_dialogs.reset();
        m_folder.reset();
    }

    void foodFromListFillsFirstFreeRow()
    {
        reg().editCurrent(1).code.set(u"x"_s);
        reg().editCurrent(1).timeText.set(u"12.30"_s);
        reg().editCurrent(1).timeSlot = 50;
        QVERIFY(m_program->addCatalogueItemToMeal(line(u"Bröd"_s, u"1_234"_s)));
        const MealRow& r = reg().current(2);
        QCOMPARE(r.name.toString(), u"Bröd"_s);
        QCOMPARE(r.unit.toString(), u"skiva"_s);
        QCOMPARE(r.grams, 40.0f);
        QCOMPARE(r.unitWeight, 40.0f);
        QCOMPARE(r.pricePerKg, 32.5f);
        QCOMPARE(r.waste, 5.0f);
        QCOMPARE(r.extraText.toString(), u"fullkorn"_s);
        QCOMPARE(r.units[1].name.toString(), u"dl"_s);
        QCOMPARE(r.nutrients[Protein], 8.0f);
        QCOMPARE(r.nutrients[Fat], MissingValue);
        QCOMPARE(r.timeText.toString(), u"12.30"_s);
        QCOMPARE(r.timeSlot, 50);
        QVERIFY(reg().modified);
        QCOMPARE(reg().currentRow, 2);
        QCOMPARE(reg().currentColumn, 3);
        QCOMPARE(m_program->totals().mealSum[0][0][Protein], 3.2f);
        // The food joins the recent foods, with its list line.
        const auto& recent = m_program->userLists().recentFoods.items();
        QCOMPARE(recent.size(), std::size_t(1));
        QCOMPARE(recent.front().text, u"Bröd"_s);
        // The first add shows the right-click hint once.
        QVERIFY(!m_program->rightClickHintPending);
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void unknownFoodAndManufacturerUnits()
    {
        QVERIFY(!m_program->addCatalogueItemToMeal(line(u"Borta"_s, u"7_777"_s)));
        QCOMPARE(m_dialogs->messages, QStringList{u"Livsmedel med nr 7_777 finns ej."_s});
        QCOMPARE(reg().rowsInUse(0, 0), 0);
        m_dialogs->clear();
        QVERIFY(m_program->addCatalogueItemToMeal(line(u"Vitaminer"_s, u"F1"_s)));
        QCOMPARE(m_dialogs->messages,
                 QStringList{u"100 i gramkolumnen motsvarar en dagsdos, 50 en halvdagsdos osv."_s});
        QCOMPARE(reg().current(1).grams, 1.0f);
        // Own foods are found after the manufacturers; a heading line is no food.
        QVERIFY(m_program->addCatalogueItemToMeal(line(u"Egen gröt"_s, u"egna12"_s)));
        QVERIFY(!m_program->addCatalogueItemToMeal(u" --- EGNA VÄRDEN ---"_s));
        QCOMPARE(reg().rowsInUse(0, 0), 2);
    }

    void dropInsertsAndFullMealRefuses()
    {
        for (int r = 1; r <= 5; ++r)
            reg().editCurrent(r).name.set(u"R%1"_s.arg(r)), reg().editCurrent(r).code.set(u"c"_s);
        QVERIFY(m_program->addCatalogueItemToMeal(line(u"Mjölk"_s, u"1_5"_s), 3, true));
        QCOMPARE(name(3), u"Mjölk"_s);
        QCOMPARE(name(4), u"R3"_s);
        QCOMPARE(name(6), u"R5"_s);

        for (int r = 1; r <= 199; ++r)
            reg().editCurrent(r).code.set(u"c%1"_s.arg(r)), reg().editCurrent(r).name.set(u"R%1"_s.arg(r));
        m_dialogs->clear();
        QVERIFY(!m_program->addCatalogueItemToMeal(line(u"Mjölk"_s, u"1_5"_s)));
        QVERIFY(!m_program->addCatalogueItemToMeal(line(u"Mjölk"_s, u"1_5"_s), 3, true));
        QVERIFY(m_program->addTypedCode(u"15"_s)); // found, but no room
        QCOMPARE(m_dialogs->messages, QStringList(3, MealEditor::mealFullMessage()));
        QCOMPARE(name(199), u"R199"_s);
        QCOMPARE(name(3), u"R3"_s);
    }

    void typedCode()
    {
        QVERIFY(m_program->addTypedCode(u"1234"_s));
        QCOMPARE(name(1), u"Bröd"_s);
        QCOMPARE(reg().current(1).grams, 40.0f);
        QCOMPARE(reg().current(1).units[0].name.toString(), u"skiva"_s);
        QCOMPARE(reg().currentColumn, 3);
        // The row is in the registration: it is marked modified at once, so
        // it is never lost without the save question, even when the user
        // accepts the default grams without typing.
        QVERIFY(reg().modified);
        QVERIFY(!m_program->addTypedCode(u"abc"_s));
        QVERIFY(!m_program->addTypedCode(u"egna12"_s)); // the national table only
        QCOMPARE(reg().rowsInUse(0, 0), 1);
    }

    void recipeWithPortionsAndMarkers_data()
    {
        QTest::addColumn<int>("portionAnswer");
        QTest::addColumn<int>("markerAnswer");
        QTest::addColumn<float>("breadGrams");
        QTest::addColumn<int>("firstIngredientRow");
        QTest::newRow("divided, with markers")
            << int(Dialogs::Answer::Yes) << int(Dialogs::Answer::Yes) << 100.0f << 2;
        QTest::newRow("as stored, no markers")
            << int(Dialogs::Answer::No) << int(Dialogs::Answer::No) << 200.0f << 1;
    }
    void recipeWithPortionsAndMarkers()
    {
        QFETCH(int, portionAnswer);
        QFETCH(int, markerAnswer);
        QFETCH(float, breadGrams);
        QFETCH(int, firstIngredientRow);
        m_dialogs->answers = {Dialogs::Answer(portionAnswer), Dialogs::Answer(markerAnswer)};
        const QString code = recipeCode(*m_program, u"Pannkakor"_s);
        QVERIFY(code.startsWith(u"receptallm"_s));
        QVERIFY(m_program->addCatalogueItemToMeal(line(u"Pannkakor"_s, code)));
        QCOMPARE(m_dialogs->questions.first(),
                 u"Receptet är på 2   portioner. Vill du dela ner till en portion?"_s);
        QCOMPARE(m_dialogs->questions.value(1), u"Ska receptets början och slut markeras i måltiden?"_s);
        const bool markers = markerAnswer == int(Dialogs::Answer::Yes);
        const int f = firstIngredientRow;
        if (markers)
            QCOMPARE(reg().current(1).code.toString(), u"Pannkakor:"_s);
        // 1_234!200/40@skiva: the entry's unit and weight.
        QCOMPARE(name(f), u"Bröd"_s);
        QCOMPARE(reg().current(f).unit.toString(), u"skiva"_s);
        QCOMPARE(reg().current(f).unitWeight, 40.0f);
        QCOMPARE(reg().current(f).grams, breadGrams);
        QCOMPARE(reg().current(f).nutrients[Fat], 0.0f); // empty fields give 0 in recipe rows
        // 1_5!400: no unit part, so the table's unit and portion.
        QCOMPARE(reg().current(f + 1).unit.toString(), u"glas"_s);
        QCOMPARE(reg().current(f + 1).unitWeight, 200.0f);
        QCOMPARE(reg().current(f + 1).grams, breadGrams * 2);
        // A text row is not divided.
        QCOMPARE(reg().current(f + 2).code.toString(), u"Vispa:"_s);
        // An unknown ingredient leaves its row free, and the user is told which.
        QVERIFY(!reg().current(f + 3).inUse());
        QCOMPARE(m_dialogs->messages,
                 QStringList{u"Livsmedel med nr okand i receptet finns inte längre i tabellerna; de raderna "
                             "lämnades tomma."_s});
        // An own food takes its table's unit, not the entry's.
        QCOMPARE(reg().current(f + 4).unit.toString(), u"port"_s);
        QCOMPARE(reg().current(f + 4).grams, breadGrams * 30 / 200);
        QCOMPARE(reg().current(f + 5).code.toString(), markers ? u"---:"_s : u"0"_s);
        QCOMPARE(m_program->recipeState().recipe.form.title, u"Pannkakor"_s);
        QCOMPARE(m_program->recipeState().recipe.form.method, u"Vispa ihop."_s);
        QCOMPARE(m_program->recipeState().recipe.sourceRegister, u"allm"_s);

        // The marker question is asked once per run.
        m_dialogs->clear();
        QVERIFY(m_program->loadRecipe(recipeCode(*m_program, u"Tom"_s)));
        QVERIFY(m_dialogs->questions.isEmpty());
        if (markers) {
            QCOMPARE(reg().current(f + 3).code.toString(), u"Tom:"_s); // the free row inside the recipe
            QCOMPARE(reg().current(f + 6).code.toString(), u"---:"_s);
        }
    }

    void recipeRowsNeverOverwriteAndReportWhatDidNotFit()
    {
        m_program->recipeState().markRecipeRows = RecipeState::Markers::Yes;
        for (int r = 1; r <= 199; ++r)
            reg().editCurrent(r).code.set(u"c%1"_s.arg(r));
        reg().editCurrent(10) = MealRow();
        reg().editCurrent(198) = MealRow();
        QVERIFY(m_program->loadRecipe(recipeCode(*m_program, u"Tre rader"_s)));
        QCOMPARE(reg().current(10).code.toString(), u"Tre rader:"_s);
        QCOMPARE(reg().current(198).code.toString(), u"1_5"_s);
        QCOMPARE(reg().current(199).code.toString(), u"c199"_s);
        QCOMPARE(m_dialogs->messages.size(), 1);
        QVERIFY(m_dialogs->messages.first().contains(u"3 rader lades inte in"_s));
        m_dialogs->clear();
        QVERIFY(!m_program->loadRecipe(recipeCode(*m_program, u"Tre rader"_s)));
        QCOMPARE(m_dialogs->messages, QStringList{MealEditor::mealFullMessage()});
    }

    void recipeFallsBackToOldTableAndStopsWithoutTerminator()
    {
        m_program->recipeState().markRecipeRows = RecipeState::Markers::No;
        const QString code = recipeCode(*m_program, u"Gammal"_s);
        QVERIFY(code.startsWith(u"receptegna"_s));
        QVERIFY(m_program->loadRecipe(code));
        QCOMPARE(name(1), u"Gammal ost"_s);
        QCOMPARE(reg().current(1).grams, 40.0f);
        QCOMPARE(reg().rowsInUse(0, 0), 1);
        QVERIFY(m_dialogs->questions.isEmpty()); // GrundPort 0: one portion, no question
        QVERIFY(!m_program->loadRecipe(u"receptegna99"_s));
        QCOMPARE(m_dialogs->messages, QStringList{u"Hittar inte receptet"_s});
    }

    void kodgramFormat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries"); // code|grams|weight|unit
        QTest::newRow("two entries") << u"1_234!150/150@port;egna12!30/10@msk;0!0/0@port;"_s
                                     << QStringList{u"1_234|150|150|port"_s, u"egna12|30|10|msk"_s};
        QTest::newRow("grams only") << u"1_234!200;0!0/0@port;"_s << QStringList{u"1_234|200||"_s};
        QTest::newRow("only the terminator") << u"0!0/0@port;"_s << QStringList{};
        QTest::newRow("no terminator") << u"1_234!2,5"_s << QStringList{u"1_234|2,5||"_s};
        QTest::newRow("nothing after the terminator counts") << u"0!0/0@port;1_5!1;"_s << QStringList{};
        QTest::newRow("garbage") << u"abc"_s << QStringList{};
    }
    void kodgramFormat()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        QStringList got;
        for (const KodgramEntry& e : Kodgram::parse(text))
            got.append(QStringList{e.code, e.grams, e.unitWeight, e.unitName}.join(u'|'));
        QCOMPARE(got, entries);
    }

    void parameterFileRoundTrip()
    {
        const QString path = m_folder->filePath(u"velkora.para"_s);
        InstSettings s;
        s.setMealShareText(0, u"20"_s);
        s.setMealShareText(3, u"12,5"_s);
        s.setIdealText(3, u"13,5"_s);
        QVERIFY(s.write(path));
        const std::optional<QByteArray> bytes = TextFile::readBytes(path);
        QVERIFY(bytes && bytes->startsWith("20\r\n30\r\n30\r\n12,5\r\n0\r\n"));
        InstSettings back;
        QVERIFY(back.read(path));
        QCOMPARE(back.lines(), s.lines());
        QCOMPARE(back.mealShare(3), 0.125f);
        back.apply();
        QCOMPARE(back.appliedIdeal()[3], 13.5);

        // A short file: the missing lines are empty and apply as 0.
        m_folder->write(u"velkora.para"_s, "50\r\n50\r\n");
        QVERIFY(back.read(path));
        QCOMPARE(back.mealShare(1), 0.5f);
        QCOMPARE(back.mealShareText(2), QString());
        QCOMPARE(back.mealShare(2), 0.0f);
        back.apply();
        QCOMPARE(back.appliedIdeal()[0], 0.0);
        QVERIFY(!back.read(m_folder->filePath(u"saknas.para"_s)));
    }

    void settingsAtStartUpAndWholeDay()
    {
        // Read at start-up; the shares are those the grid holds.
        m_folder->write(
            u"velkora.para"_s,
            "10\r\n20\r\n30\r\n40\r\n0\r\n0\r\n0\r\n0\r\n0\r\n15\r\n30\r\n55\r\n12,5\r\n7,5\r\n10\r\n");
        ScriptedDialogs dialogs;
        Program program(m_folder->path(), dialogs);
        QVERIFY(program.startUp());
        QCOMPARE(program.totals().mealShare[3], 0.4f);
        QCOMPARE(program.instSettings().appliedIdeal()[3], 12.5);
        program.registration().currentMeal = 2;
        program.setSplitIntoMeals(false);
        QVERIFY(program.registration().wholeDay);
        QCOMPARE(program.registration().currentMeal, 0);
        QCOMPARE(program.totals().mealShare[0], 1.0f);
        QCOMPARE(program.totals().mealShare[1], 0.0f);
        QCOMPARE(program.mealEditor().currentMealName(), u"Hela dagen"_s);

        program.userLists().smartSearch.remember(u"GRÖT"_s, u"1_234"_s);
        dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};
        program.clearOldNameSearches();
        QVERIFY(!program.userLists().smartSearch.codesFor(u"GRÖT"_s).isEmpty());
        program.clearOldNameSearches();
        QVERIFY(program.userLists().smartSearch.codesFor(u"GRÖT"_s).isEmpty());
        QCOMPARE(dialogs.questions.last(), u"Vill du radera alla gamla namnsökningar?"_s);
        QCOMPARE(dialogs.messages.last(), u"Gamla namnökningar raderade"_s);

        program.instSettings().setMealShareText(0, u"33"_s);
        QVERIFY(program.applyAndSaveSettings());
        QVERIFY(TextFile::readLines(m_folder->filePath(u"velkora.para"_s))->first() == u"33"_s);
    }
};

QTEST_GUILESS_MAIN(TestMealAdding)
#include "tst_meal_adding.moc"
