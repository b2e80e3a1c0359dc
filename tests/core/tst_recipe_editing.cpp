#include "MealFixture.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/Program.h"
#include "recipes/Kodgram.h"
#include "recipes/RecipeEditing.h"
#include "recipes/RecipePrintLines.h"
#include "recipes/RecipeTable.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Nutrient;
using A = Dialogs::Answer;

Q_DECLARE_METATYPE(MealRow)

namespace
{

bool fillFoods(TableStore& s)
{
    FixtureFood bread{u"1_234"_s, u"Bröd"_s, 40.0, u"skiva"_s, {{EnergyKj, 1000}, {Protein, 8}, {Fat, 5}}};
    FixtureFood milk{u"1_5"_s, u"Mjölk"_s, 200.0, u"glas"_s, {{EnergyKj, 270}, {Protein, 3.5}}};
    FixtureFood own{u"egna1"_s, u"Egen gröt"_s, 250.0, u"port"_s, {{EnergyKj, 300}}};
    FixtureFood reserv{u"egna2"_s, u"RESERV"_s, 0.0, u"port"_s, {}};
    FixtureFood empty{u"egna3"_s, {}, 0.0, u"port"_s, {}};
    RecipeRecord stored{u"Gammalt"_s, u"G1"_s, {}, u"1_5!100;0!0/0@port;"_s, u"Koka."_s, 1, u"e1"_s,
                        u"e2"_s,      {},      {}};
    return insertFood(s, u"livtab100"_s, bread) && insertFood(s, u"livtab100"_s, milk) &&
           insertFood(s, u"egna"_s, own) && insertFood(s, u"egna"_s, reserv) &&
           insertFood(s, u"egna"_s, empty) && RecipeTable::insert(s, u"recept2"_s, stored);
}

// A row as the meal grid holds it after editing.
MealRow row(const QString& code, float grams, float unitWeight, const QString& unit)
{
    MealRow r;
    r.code.set(code);
    r.name.set(code);
    r.grams = grams;
    r.unitWeight = unitWeight;
    r.unit.set(unit);
    return r;
}

} // namespace

// Writing recipes from the meal, deleting them, dividing a meal and storing a
// meal as an own food, against a small database of known records.
class TestRecipeEditing : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<Program> m_program;

    Registration& reg() { return m_program->registration(); }
    RecipeForm& form() { return m_program->recipeState().form; }
    QString code(CatalogueSectionId id, const QString& name)
    {
        for (const CatalogueEntry& e : m_program->catalogue().section(id).entries())
            if (e.name == name)
                return e.code;
        return {};
    }
    // Bread and milk by the program's own add, so the rows carry their nutrients.
    void breadAndMilk()
    {
        QVERIFY(m_program->addCatalogueItemToMeal(u"Bröd{1_234}40@skiva"_s));
        QVERIFY(m_program->addCatalogueItemToMeal(u"Mjölk{1_5}200@glas"_s));
        reg().editCurrent(1).grams = 160; // 4 slices
        m_program->recalculateAll();
        m_dialogs->clear();
    }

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

    void encodeIngredients_data()
    {
        QTest::addColumn<QList<MealRow>>("rows"); // placed at rows 1, 2, ... ; code "0" leaves a gap
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty meal") << QList<MealRow>{} << u"0!0/0@port;"_s;
        QTest::newRow("text row and two foods in row order")
            << QList<MealRow>{row(u"Deg:"_s, 0, 0, {}), row(u"1_234"_s, 80, 40, u"skiva"_s),
                              row(u"egna12"_s, 30, 10, u"msk"_s)}
            << u"Deg:!0/0@;1_234!80/40@skiva;egna12!30/10@msk;0!0/0@port;"_s;
        QTest::newRow("rounding to whole numbers")
            << QList<MealRow>{row(u"1_5"_s, 12.6f, 0.4f, u"g"_s), row(u"1_5"_s, 12.5f, 2.5f, u"dl"_s)}
            << u"1_5!13/0@g;1_5!13/3@dl;0!0/0@port;"_s;
        QTest::newRow("free rows between are skipped")
            << QList<MealRow>{row(u"1_5"_s, 100, 200, u"glas"_s), MealRow(),
                              row(u"1_234"_s, 40, 40, u"skiva"_s)}
            << u"1_5!100/200@glas;1_234!40/40@skiva;0!0/0@port;"_s;
    }
    void encodeIngredients()
    {
        QFETCH(QList<MealRow>, rows);
        QFETCH(QString, expected);
        for (int i = 0; i < rows.size(); ++i)
            reg().editCurrent(i + 1) = rows[i];
        QCOMPARE(RecipeEditing::encodeIngredients(reg()), expected);
        // What is written reads back entry for entry.
        QList<KodgramEntry> back = Kodgram::parse(expected);
        QCOMPARE(Kodgram::format(back), expected);
    }

    // Saved in the own register, the recipe is listed at once and loads back
    // the same rows; deleting it removes it from the list again.
    void saveLoadDeleteOwn()
    {
        breadAndMilk();
        reg().editCurrent(3) = row(u"Servera:"_s, 0, 0, {});
        form() = {u"Smörgås"_s, u"Bröd"_s, u"Frukost"_s, u"Bre."_s, u"2"_s, u"x1"_s, u"x2"_s};
        QVERIFY(RecipeEditing::saveRecipe(*m_program, RecipeEditing::Register::Own));
        QCOMPARE(m_dialogs->messages, QStringList{u"Smörgås upplagt i egna receptregistret"_s});
        const std::optional<RecipeRecord> rec =
            RecipeTable::find(m_program->tables(), u"recept"_s, u"Smörgås"_s);
        QVERIFY(rec);
        QCOMPARE(rec->kodgram, u"1_234!160/40@skiva;1_5!200/200@glas;Servera:!0/0@;0!0/0@port;"_s);
        QCOMPARE(rec->portions, std::optional<int>(2));
        QCOMPARE(rec->description, u"Bre."_s);
        QCOMPARE(rec->reserv1, u"x1"_s);
        QCOMPARE(rec->group2, u"Frukost"_s);
        const QString listed = code(CatalogueSectionId::OwnRecipes, u"Smörgås"_s);
        QCOMPARE(listed, u"receptegna0"_s);

        m_program->clearRegistration();
        m_dialogs->clear();
        m_dialogs->answers = {A::Yes, A::No}; // divide to one portion; no markers
        QVERIFY(m_program->loadRecipe(listed));
        QCOMPARE(reg().current(1).code.toString(), u"1_234"_s);
        QCOMPARE(reg().current(1).grams, 80.0f);
        QCOMPARE(reg().current(2).grams, 100.0f);
        QCOMPARE(reg().current(3).code.toString(), u"Servera:"_s);
        QVERIFY(!reg().current(4).inUse());

        m_dialogs->clear();
        m_dialogs->answers = {A::Yes};
        QVERIFY(RecipeEditing::deleteRecipe(*m_program));
        QCOMPARE(m_dialogs->questions, QStringList{u"Säkert att du vill radera Smörgås"_s});
        QVERIFY(!RecipeTable::find(m_program->tables(), u"recept"_s, u"Smörgås"_s));
        QVERIFY(code(CatalogueSectionId::OwnRecipes, u"Smörgås"_s).isEmpty());
        QVERIFY(form().title.isEmpty());
        QVERIFY(form().method.isEmpty());
    }

    // The general register asks first, then for the replacement, and keeps
    // the stored extra texts.
    void saveGeneralReplaces()
    {
        breadAndMilk();
        form() = {u"Gammalt"_s, u"Ny"_s, {}, u"Stek."_s, u"4"_s, u"nytt1"_s, u"nytt2"_s};
        m_dialogs->answers = {A::Yes, A::Yes};
        QVERIFY(RecipeEditing::saveRecipe(*m_program, RecipeEditing::Register::General));
        QCOMPARE(m_dialogs->questions,
                 (QStringList{u"Säkert du vill spara i ALLMÄNNA RECEPTREGISTRET?"_s,
                              u"Recept med detta namn finns redan, vill du ersätta det?"_s}));
        QCOMPARE(m_dialogs->messages, QStringList{u"Gammalt upplagd i allmänna receptregistret."_s});
        const std::optional<RecipeRecord> rec =
            RecipeTable::find(m_program->tables(), u"recept2"_s, u"Gammalt"_s);
        QVERIFY(rec);
        QCOMPARE(rec->group1, u"Ny"_s);
        QCOMPARE(rec->portions, std::optional<int>(4));
        QCOMPARE(rec->reserv1, u"e1"_s);
        QCOMPARE(rec->reserv2, u"e2"_s);
        QCOMPARE(rec->kodgram, u"1_234!160/40@skiva;1_5!200/200@glas;0!0/0@port;"_s);

        // No to the replacement keeps the stored recipe.
        m_dialogs->clear();
        form().group1 = u"Annan"_s;
        m_dialogs->answers = {A::Yes, A::No};
        QVERIFY(!RecipeEditing::saveRecipe(*m_program, RecipeEditing::Register::General));
        QCOMPARE(RecipeTable::find(m_program->tables(), u"recept2"_s, u"Gammalt"_s)->group1, u"Ny"_s);
    }

    void saveRefused_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("portions");
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<QString>("message");
        QTest::newRow("no title") << QString() << u"1"_s << true << u"Du måste ange en rubrik"_s;
        QTest::newRow("title too long")
            << QString(81, u'a') << u"1"_s << true << u"Rubriken får vara högst 80 tecken lång."_s;
        QTest::newRow("brace in title")
            << u"Soppa {ny}"_s << u"1"_s << true << u"Rubriken får inte innehålla { eller }."_s;
        QTest::newRow("no rows") << u"Tom"_s << u"1"_s << false
                                 << u"Måltiden är tom: ett recept måste ha minst en rad."_s;
        QTest::newRow("zero portions")
            << u"Noll"_s << u"0"_s << true
            << u"Antal portioner måste vara ett helt tal, minst 1 (\"0\" går inte)."_s;
        QTest::newRow("negative portions")
            << u"Minus"_s << u"-2"_s << true
            << u"Antal portioner måste vara ett helt tal, minst 1 (\"-2\" går inte)."_s;
        QTest::newRow("portions not a number")
            << u"Text"_s << u"4,5"_s << true
            << u"Antal portioner måste vara ett helt tal, minst 1 (\"4,5\" går inte)."_s;
    }
    void saveRefused()
    {
        QFETCH(QString, title);
        QFETCH(QString, portions);
        QFETCH(bool, withRows);
        QFETCH(QString, message);
        if (withRows)
            breadAndMilk();
        form() = {title, {}, {}, {}, portions, {}, {}};
        QVERIFY(!RecipeEditing::saveRecipe(*m_program, RecipeEditing::Register::Own));
        QCOMPARE(m_dialogs->messages, QStringList{message});
        QCOMPARE(RecipeTable::count(m_program->tables(), u"recept"_s), 0);
    }

    // Before any load the delete looks in the general register.
    void deleteBeforeLoadLooksInGeneral()
    {
        breadAndMilk();
        form() = {u"Eget"_s, {}, {}, u"M"_s, u"1"_s, {}, {}};
        QVERIFY(RecipeEditing::saveRecipe(*m_program, RecipeEditing::Register::Own));
        m_dialogs->clear();
        m_dialogs->answers = {A::Yes};
        QVERIFY(!RecipeEditing::deleteRecipe(*m_program));
        QCOMPARE(m_dialogs->messages, QStringList{u"Cannot find Eget"_s});
        QVERIFY(RecipeTable::find(m_program->tables(), u"recept"_s, u"Eget"_s));
        QVERIFY(form().title.isEmpty());
    }

    // A list line kept from before a delete still loads the recipe it named,
    // not the one that has taken its position.
    void staleListLineFindsRecipeByTitle()
    {
        breadAndMilk();
        form() = {u"Apelsin"_s, {}, {}, {}, u"1"_s, {}, {}};
        QVERIFY(RecipeEditing::saveRecipe(*m_program, RecipeEditing::Register::Own));
        reg().editCurrent(2) = MealRow();
        form() = {u"Banan"_s, {}, {}, {}, u"1"_s, {}, {}};
        QVERIFY(RecipeEditing::saveRecipe(*m_program, RecipeEditing::Register::Own));
        const QString stale = u"Banan{"_s + code(CatalogueSectionId::OwnRecipes, u"Banan"_s) + u"}1@port"_s;
        QCOMPARE(stale, u"Banan{receptegna1}1@port"_s);
        m_program->recipeState().sourceRegister = u"egna"_s;
        form().title = u"Apelsin"_s;
        m_dialogs->answers = {A::Yes};
        QVERIFY(RecipeEditing::deleteRecipe(*m_program));
        QCOMPARE(code(CatalogueSectionId::OwnRecipes, u"Banan"_s), u"receptegna0"_s);

        m_program->clearRegistration();
        m_dialogs->clear();
        m_dialogs->answers = {A::No}; // no markers
        QVERIFY(m_program->addCatalogueItemToMeal(stale));
        QCOMPARE(form().title, u"Banan"_s);
        QCOMPARE(reg().current(1).code.toString(), u"1_234"_s);
        QVERIFY(!reg().current(2).inUse());
    }

    void printMeasure_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("danish");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tsk stays") << 1.0 << u"tsk"_s << 2.0 << false << u" 2.00 tsk"_s;
        QTest::newRow("tsk to msk") << 2.0 << u"tsk"_s << 2.0 << false << u" 1.33 msk"_s;
        QTest::newRow("tsk to spsk") << 2.0 << u"tsk"_s << 2.0 << true << u" 1.33 spsk"_s;
        QTest::newRow("msk to dl") << 2.0 << u"msk"_s << 2.0 << false << u" 0.60 dl"_s;
        QTest::newRow("spsk to dl") << 2.0 << u"spsk"_s << 2.0 << true << u" 0.60 dl"_s;
        QTest::newRow("tsk through msk to dl") << 3.0 << u"tsk"_s << 3.0 << false << u" 0.45 dl"_s;
        QTest::newRow("dl to l") << 6.0 << u"dl"_s << 2.0 << false << u" 1.20 l"_s;
        QTest::newRow("halved") << 3.0 << u"skiva"_s << 0.5 << false << u" 1.50 skiva"_s;
        QTest::newRow("port has none") << 2.0 << u"port"_s << 2.0 << false << QString();
        QTest::newRow("no unit has none") << 2.0 << QString() << 2.0 << false << QString();
    }
    void printMeasure()
    {
        QFETCH(double, count);
        QFETCH(QString, unit);
        QFETCH(double, factor);
        QFETCH(bool, danish);
        QFETCH(QString, expected);
        QCOMPARE(RecipePrint::measure(count, unit, factor, danish), expected);
    }

    void printWeightAndFactor()
    {
        QCOMPARE(RecipePrint::weight(1000), u"1.00 kg "_s);
        QCOMPARE(RecipePrint::weight(998), u"998 g "_s);
        QCOMPARE(RecipePrint::weight(2450), u"2.45 kg "_s);
        RecipePrintInput in;
        in.basePortions = 4;
        in.wantedPortions = 8;
        QCOMPARE(RecipePrint::factor(in), 2.0);
        in.wantedPortions = 0; // no answer: the base
        QCOMPARE(RecipePrint::factor(in), 1.0);
        in.basePortions = 0; // no portions: one
        in.wantedPortions = 3;
        QCOMPARE(RecipePrint::factor(in), 3.0);
    }

    // Four slices of bread (160 g), a text row and 200 g milk in one glass,
    // printed for 8 portions of a recipe for 4.
    void printLines()
    {
        breadAndMilk();
        reg().editCurrent(3) = row(u"Servera/Dk:"_s, 0, 0, {});
        RecipePrintInput in;
        in.basePortions = 4;
        in.wantedPortions = 8;
        in.gramsPerPortion = u"90"_s;
        in.method = u"Bre smör.\r\nLägg på."_s;
        in.extra = u"Gott"_s;
        in.kj = 535.4;
        in.kcal = 128;
        in.protein = 4.95;
        in.fat = 2;
        in.carbohydrate = 18;
        in.proteinShare = 15.4;
        in.fatShare = 14.6;
        in.carbohydrateShare = 70;
        const QList<RecipePrintLine> expected = {
            {u"Bröd"_s, u" 8.00 skiva"_s, u"320 g "_s},
            {u"Mjölk"_s, u" 2.00 glas"_s, u"400 g "_s},
            {u"Servera"_s, {}, {}},
            {u"Vikt"_s, {}, u"720 g"_s},
            {u"Vikt/port:   90 g"_s, {}, {}},
            {},
            {},
            {u"Arbetsgång"_s, {}, {}},
            {u"Bre smör."_s, {}, {}},
            {u"Lägg på."_s, {}, {}},
            {},
            {u"Näring/port:   kJ 535  kcal 128  Prot 5g  Fett 2g  Kolh 18g"_s, {}, {}},
            {u"Energifördelning:          Prot 15%     Fett 15%     Kolh 70%"_s, {}, {}},
            {},
            {u"Gott"_s, {}, {}},
        };
        const QList<RecipePrintLine> got = RecipePrint::lines(reg(), in);
        QCOMPARE(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].text, expected[i].text);
            QCOMPARE(got[i].measure, expected[i].measure);
            QCOMPARE(got[i].weight, expected[i].weight);
        }
    }

    void divideMeal_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<float>("bread");
        QTest::addColumn<float>("milk");
        QTest::addColumn<QString>("message");
        QTest::newRow("four portions") << u"4"_s << 40.0f << 50.0f << QString();
        QTest::newRow("decimal comma") << u"2,5"_s << 64.0f << 80.0f << QString();
        QTest::newRow("zero") << u"0"_s << 160.0f << 200.0f << u"Fel antal portioner"_s;
        QTest::newRow("text") << u"fyra"_s << 160.0f << 200.0f << u"Fel antal portioner"_s;
    }
    void divideMeal()
    {
        QFETCH(QString, answer);
        QFETCH(float, bread);
        QFETCH(float, milk);
        QFETCH(QString, message);
        breadAndMilk();
        m_dialogs->inputs = {answer};
        m_dialogs->answers = {A::Yes};
        QCOMPARE(RecipeEditing::divideMeal(*m_program), message.isEmpty());
        QCOMPARE(m_dialogs->questions.value(0),
                 u"Alla vikter i den pågående måltiden kommer nu att divideras med "_s + answer + u" ?"_s);
        QCOMPARE(m_dialogs->messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(reg().current(1).grams, bread);
        QCOMPARE(reg().current(2).grams, milk);
        // The totals follow: 1000 kJ per 100 g of bread, 270 of milk.
        QCOMPARE(m_program->totals().mealSum[0][0][EnergyKj], bread * 10 + milk * 2.7f);
    }

    // 160 g bread (1000 kJ, 8 g protein, 5 g fat per 100 g) and 200 g milk
    // (270 kJ, 3.5 g protein) make 2140 kJ, 19.8 g protein, 8 g fat in 360 g
    // raw. Finished weight 300 g: per 100 g 713.33 kJ, 6.6 g protein, 2.667 g fat.
    void storeMealAsFood()
    {
        breadAndMilk();
        m_dialogs->answers = {A::Yes};
        m_dialogs->inputs = {u"Smörgåstårta"_s, u"300"_s};
        QVERIFY(RecipeEditing::storeMealAsFood(*m_program));
        QCOMPARE(
            m_dialogs->inputPrompts,
            (QStringList{u"|Skriv namnet på den nya artikeln: "_s,
                         u"Alla artiklar läggs upp per 100 gram|Ange vad det färdiga receptet väger"_s}));
        QCOMPARE(m_dialogs->messages,
                 QStringList{u"\"Smörgåstårta\"  är upplagt och kan användas direkt."_s});
        // The first reserved record in code order is used; the others stay.
        const std::optional<FoodRecord> f = m_program->tables().findByCode(u"egna"_s, u"egna2"_s);
        QVERIFY(f);
        QCOMPARE(f->name, u"Smörgåstårta"_s);
        QCOMPARE(f->unit, u"port"_s);
        QCOMPARE(f->portion, std::optional<double>(300));
        QVERIFY(qAbs(f->nutrients[EnergyKj] - 713.333f) < 0.01f);
        QVERIFY(qAbs(f->nutrients[Protein] - 6.6f) < 0.001f);
        QVERIFY(qAbs(f->nutrients[Fat] - 2.6667f) < 0.001f);
        QCOMPARE(m_program->tables().findByCode(u"egna"_s, u"egna3"_s)->name, QString());
        QCOMPARE(m_program->tables().findByCode(u"egna"_s, u"egna1"_s)->name, u"Egen gröt"_s);

        // Listed at once, and it goes into a meal like any food: 100 g of
        // it in a new meal gives the per-100-g values back.
        QCOMPARE(code(CatalogueSectionId::Own, u"Smörgåstårta"_s), u"egna2"_s);
        m_program->clearRegistration();
        QVERIFY(m_program->addCatalogueItemToMeal(u"Smörgåstårta{egna2}300@port"_s));
        reg().editCurrent(1).grams = 100;
        m_program->recalculateAll();
        QVERIFY(qAbs(m_program->totals().mealSum[0][0][Protein] - 6.6f) < 0.001f);
    }

    // The raw weight is offered; without a change the values are per 100 g raw.
    void storeMealAsFoodOffersRawWeight()
    {
        breadAndMilk();
        m_dialogs->answers = {A::Yes};
        m_dialogs->inputs = {u"Mix"_s, std::nullopt};
        QVERIFY(!RecipeEditing::storeMealAsFood(*m_program));
        QCOMPARE(m_dialogs->inputPrompts.size(), 2);
        QCOMPARE(m_program->tables().findByCode(u"egna"_s, u"egna2"_s)->name, u"RESERV"_s);
    }

    void storeMealAsFoodRefused()
    {
        breadAndMilk();
        m_dialogs->answers = {A::Yes};
        m_dialogs->inputs = {u"Mix"_s, u"0,05"_s};
        QVERIFY(!RecipeEditing::storeMealAsFood(*m_program));
        QCOMPARE(m_dialogs->messages, QStringList{u"Felaktig vikt"_s});

        // With every reserved record taken, nothing is written and the user is told.
        m_dialogs->clear();
        for (const QString& name : {u"Första"_s, u"Andra"_s}) {
            m_dialogs->answers = {A::Yes};
            m_dialogs->inputs = {name, u"100"_s};
            QVERIFY(RecipeEditing::storeMealAsFood(*m_program));
        }
        m_dialogs->clear();
        m_dialogs->answers = {A::Yes};
        m_dialogs->inputs = {u"Tredje"_s, u"100"_s};
        QVERIFY(!RecipeEditing::storeMealAsFood(*m_program));
        QCOMPARE(m_dialogs->messages,
                 QStringList{
                     u"Det finns ingen ledig RESERV-post i egna livsmedel, så artikeln lades inte upp."_s});
        QCOMPARE(m_program->tables().findByCode(u"egna"_s, u"egna3"_s)->name, u"Andra"_s);
    }
};

QTEST_GUILESS_MAIN(TestRecipeEditing)
#include "tst_recipe_editing.moc"
