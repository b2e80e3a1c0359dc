#include "MealFixture.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/FoodListLine.h"
#include "files/RegistrationFiles.h"
#include "printing/ReportWriter.h"
#include "program/Program.h"
#include "program/ProgramRecipeWork.h"
#include "recipes/Kodgram.h"
#include "recipes/RecipeEditing.h"
#include "recipes/RecipeList.h"
#include "recipes/RecipePrintLines.h"
#include "recipes/RecipeRegisterList.h"
#include "recipes/RecipeReport.h"
#include "recipes/RecipeTable.h"
#include "registration/MealEditor.h"
#include "text/TextFile.h"

#include <QLocale>
#include <QTest>
#include <tuple>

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
    RecipeWork work() { return recipeWork(*m_program); }
    RecipeForm& form() { return m_program->recipeState().recipe.form; }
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
        QVERIFY(RecipeEditing::saveRecipe(work(), RecipeEditing::Register::Own));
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
        QVERIFY(RecipeEditing::deleteRecipe(work()));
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
        QVERIFY(RecipeEditing::saveRecipe(work(), RecipeEditing::Register::General));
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
        QVERIFY(!RecipeEditing::saveRecipe(work(), RecipeEditing::Register::General));
        QCOMPARE(RecipeTable::find(m_program->tables(), u"recept2"_s, u"Gammalt"_s)->group1, u"Ny"_s);
    }

    // Every refused save says why and leaves both the register and the food
    // list as they were.
    void saveRefused_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("portions");
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<QString>("goneCode");  // a row whose food no table holds
        QTest::addColumn<QString>("cooked");    // the finished weight typed
        QTest::addColumn<bool>("fullRegister"); // the register at its capacity
        QTest::addColumn<QString>("message");
        const QString separators = u"Rubriken får inte innehålla { } ! ; eller radbrytningar."_s;
        QTest::newRow("no title") << QString() << u"1"_s << true << QString() << QString() << false
                                  << u"Du måste ange en rubrik"_s;
        QTest::newRow("blank title") << u"   "_s << u"1"_s << true << QString() << QString() << false
                                     << u"Du måste ange en rubrik"_s;
        QTest::newRow("title too long") << QString(81, u'a') << u"1"_s << true << QString() << QString()
                                        << false << u"Rubriken får vara högst 80 tecken lång."_s;
        QTest::newRow("brace in title")
            << u"Soppa {ny}"_s << u"1"_s << true << QString() << QString() << false << separators;
        QTest::newRow("code separator in title")
            << u"Soppa!"_s << u"1"_s << true << QString() << QString() << false << separators;
        QTest::newRow("entry separator in title")
            << u"Soppa; ny"_s << u"1"_s << true << QString() << QString() << false << separators;
        QTest::newRow("line break in title")
            << u"Soppa\nny"_s << u"1"_s << true << QString() << QString() << false << separators;
        QTest::newRow("no rows") << u"Tom"_s << u"1"_s << false << QString() << QString() << false
                                 << u"Måltiden är tom: ett recept måste ha minst en rad."_s;
        QTest::newRow("zero portions")
            << u"Noll"_s << u"0"_s << true << QString() << QString() << false
            << u"Antal portioner måste vara ett helt tal, minst 1 (\"0\" går inte)."_s;
        QTest::newRow("negative portions")
            << u"Minus"_s << u"-2"_s << true << QString() << QString() << false
            << u"Antal portioner måste vara ett helt tal, minst 1 (\"-2\" går inte)."_s;
        QTest::newRow("portions not a number")
            << u"Text"_s << u"4,5"_s << true << QString() << QString() << false
            << u"Antal portioner måste vara ett helt tal, minst 1 (\"4,5\" går inte)."_s;
        QTest::newRow("ingredient gone from the tables")
            << u"Gammal soppa"_s << u"1"_s << true << u"1_999"_s << QString() << false
            << u"Receptet sparades inte: livsmedel med nr 1_999 finns inte längre i tabellerna. Ta bort "
               "raden eller byt livsmedlet först."_s;
        QTest::newRow("finished weight not a weight")
            << u"Stek"_s << u"1"_s << true << QString() << u"mycket"_s << false
            << u"Färdig vikt måste vara ett antal gram större än 0 (\"mycket\" går inte)."_s;
        QTest::newRow("register full") << u"En till"_s << u"1"_s << true << QString() << QString() << true
                                       << u"Receptregistret är fullt: det rymmer högst 801 recept."_s;
    }
    void saveRefused()
    {
        QFETCH(QString, title);
        QFETCH(QString, portions);
        QFETCH(bool, withRows);
        QFETCH(QString, goneCode);
        QFETCH(QString, cooked);
        QFETCH(bool, fullRegister);
        QFETCH(QString, message);
        TableStore& store = m_program->tables();
        if (fullRegister) {
            QVERIFY(store.database().transaction());
            for (int i = 0; i < FoodCatalogue::RecipeCapacity; ++i)
                QVERIFY(RecipeTable::insert(
                    store, u"recept"_s,
                    {u"Recept %1"_s.arg(i, 3, 10, QChar(u'0')), {}, {}, {}, {}, 1, {}, {}, {}, {}}));
            QVERIFY(store.database().commit());
            RecipeEditing::reloadRecipeSections(work());
        }
        const int before = RecipeTable::count(store, u"recept"_s);
        const int listed = m_program->catalogue().section(CatalogueSectionId::OwnRecipes).count();
        if (withRows)
            breadAndMilk();
        if (!goneCode.isEmpty())
            reg().editCurrent(3) = row(goneCode, 100, 100, u"port"_s);
        form() = {title, {}, {}, {}, portions, {}, {}};
        form().cookedWeight = cooked;
        QVERIFY(!RecipeEditing::saveRecipe(work(), RecipeEditing::Register::Own));
        QCOMPARE(m_dialogs->messages, QStringList{message});
        QCOMPARE(RecipeTable::count(store, u"recept"_s), before);
        QCOMPARE(m_program->catalogue().section(CatalogueSectionId::OwnRecipes).count(), listed);
        if (!title.isEmpty())
            QVERIFY(!RecipeTable::find(store, u"recept"_s, title));
    }

    // A full register still takes a new version of a recipe it holds.
    void fullRegisterStillReplaces()
    {
        TableStore& store = m_program->tables();
        QVERIFY(store.database().transaction());
        // With the fixture's own general recipe the register is full.
        for (int i = 0; i < FoodCatalogue::RecipeCapacity - 1; ++i)
            QVERIFY(RecipeTable::insert(store, u"recept2"_s,
                                        {u"Recept %1"_s.arg(i), {}, {}, {}, {}, 1, {}, {}, {}, {}}));
        QVERIFY(store.database().commit());
        breadAndMilk();
        form() = {u"Recept 7"_s, u"Ny"_s, {}, {}, u"2"_s, {}, {}};
        m_dialogs->answers = {A::Yes, A::Yes};
        QVERIFY(RecipeEditing::saveRecipe(work(), RecipeEditing::Register::General));
        QCOMPARE(RecipeTable::find(store, u"recept2"_s, u"Recept 7"_s)->group1, u"Ny"_s);
        QCOMPARE(RecipeTable::count(store, u"recept2"_s), FoodCatalogue::RecipeCapacity);
    }

    // A recipe composed in the meal and never loaded or stored is deleted
    // from the general register.
    void deleteBeforeLoadLooksInGeneral()
    {
        breadAndMilk();
        form() = {u"Eget"_s, {}, {}, u"M"_s, u"1"_s, {}, {}};
        QVERIFY(RecipeEditing::saveRecipe(work(), RecipeEditing::Register::Own));
        m_program->clearRegistration();
        breadAndMilk();
        form() = {u"Eget"_s, {}, {}, u"M"_s, u"1"_s, {}, {}};
        m_dialogs->clear();
        m_dialogs->answers = {A::Yes};
        QVERIFY(!RecipeEditing::deleteRecipe(work()));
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
        QVERIFY(RecipeEditing::saveRecipe(work(), RecipeEditing::Register::Own));
        reg().editCurrent(2) = MealRow();
        form() = {u"Banan"_s, {}, {}, {}, u"1"_s, {}, {}};
        QVERIFY(RecipeEditing::saveRecipe(work(), RecipeEditing::Register::Own));
        const QString stale = u"Banan{"_s + code(CatalogueSectionId::OwnRecipes, u"Banan"_s) + u"}1@port"_s;
        QCOMPARE(stale, u"Banan{receptegna1}1@port"_s);
        m_program->recipeState().recipe.sourceRegister = u"egna"_s;
        form().title = u"Apelsin"_s;
        m_dialogs->answers = {A::Yes};
        QVERIFY(RecipeEditing::deleteRecipe(work()));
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
        in.cookedWeight = 600; // weighed for the 4 portions: 1200 g for 8
        const QList<RecipePrintLine> expected = {
            {u"Bröd"_s, u" 8.00 skiva"_s, u"320 g "_s},
            {u"Mjölk"_s, u" 2.00 glas"_s, u"400 g "_s},
            {u"Servera"_s, {}, {}},
            {u"Vikt"_s, {}, u"720 g"_s},
            {u"Färdig vikt"_s, {}, u"1.20 kg"_s},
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
        QCOMPARE(RecipeEditing::divideMeal(work()), message.isEmpty());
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
        QVERIFY(RecipeEditing::storeMealAsFood(work()));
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
        QVERIFY(!RecipeEditing::storeMealAsFood(work()));
        QCOMPARE(m_dialogs->inputPrompts.size(), 2);
        QCOMPARE(m_program->tables().findByCode(u"egna"_s, u"egna2"_s)->name, u"RESERV"_s);
    }

    void storeMealAsFoodRefused()
    {
        breadAndMilk();
        m_dialogs->answers = {A::Yes};
        m_dialogs->inputs = {u"Mix"_s, u"0,05"_s};
        QVERIFY(!RecipeEditing::storeMealAsFood(work()));
        QCOMPARE(m_dialogs->messages, QStringList{u"Felaktig vikt"_s});

        // With every reserved record taken, nothing is written and the user is told.
        m_dialogs->clear();
        for (const QString& name : {u"Första"_s, u"Andra"_s}) {
            m_dialogs->answers = {A::Yes};
            m_dialogs->inputs = {name, u"100"_s};
            QVERIFY(RecipeEditing::storeMealAsFood(work()));
        }
        m_dialogs->clear();
        m_dialogs->answers = {A::Yes};
        m_dialogs->inputs = {u"Tredje"_s, u"100"_s};
        QVERIFY(!RecipeEditing::storeMealAsFood(work()));
        QCOMPARE(m_dialogs->messages,
                 QStringList{
                     u"Det finns ingen ledig RESERV-post i egna livsmedel, så artikeln lades inte upp."_s});
        QCOMPARE(m_program->tables().findByCode(u"egna"_s, u"egna3"_s)->name, u"Andra"_s);
    }

    // A refused food says why and leaves the reserved records of `egna` as they were.
    void storeMealAsFoodNameOrWeightRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("message");
        const QString badName =
            u"Artikeln behöver ett namn på högst 100 tecken, utan { och }, som inte är RESERV."_s;
        QTest::newRow("empty name") << u"  "_s << u"100"_s << badName;
        QTest::newRow("reserved word") << u"reserv"_s << u"100"_s << badName;
        QTest::newRow("code braces") << u"Gröt {ny}"_s << u"100"_s << badName;
        QTest::newRow("name too long") << QString(101, u'g') << u"100"_s << badName;
        QTest::newRow("weight zero") << u"Gröt"_s << u"0"_s << u"Felaktig vikt"_s;
        QTest::newRow("weight negative") << u"Gröt"_s << u"-300"_s << u"Felaktig vikt"_s;
        QTest::newRow("weight no number") << u"Gröt"_s << u"tre hekto"_s << u"Felaktig vikt"_s;
    }
    void storeMealAsFoodNameOrWeightRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, weight);
        QFETCH(QString, message);
        breadAndMilk();
        m_dialogs->answers = {A::Yes};
        m_dialogs->inputs = {name, weight};
        QVERIFY(!RecipeEditing::storeMealAsFood(work()));
        QCOMPARE(m_dialogs->messages, QStringList{message});
        QCOMPARE(m_program->tables().findByCode(u"egna"_s, u"egna2"_s)->name, u"RESERV"_s);
        QCOMPARE(m_program->tables().findByCode(u"egna"_s, u"egna3"_s)->name, QString());
    }

    // The finished weight follows the recipe: stored with it, divided with
    // its amounts, offered when the meal becomes a food. 160 g bread and
    // 200 g milk (2140 kJ, 19.8 g protein, 8 g fat, 360 g raw) cook down to
    // 300 g; stored for 2 portions and loaded as one, the meal holds 80 g
    // bread and 100 g milk (180 g raw, 1070 kJ) and the finished weight 150 g.
    // Per 100 g of the dish: 1070 / 1.5 = 713.33 kJ, 9.9 / 1.5 = 6.6 g
    // protein, 4 / 1.5 = 2.667 g fat, the same as for the whole dish.
    void cookedWeightFollowsTheRecipe()
    {
        breadAndMilk();
        form() = {u"Smörgåsmål"_s, {}, {}, {}, u"2"_s, {}, {}};
        form().cookedWeight = u"300"_s;
        QCOMPARE(RecipeEditing::weightChangeText(reg(), form()),
                 u"Rå vikt 360 g, färdig 300 g: viktförändring -17 %"_s);
        QVERIFY(RecipeEditing::saveRecipe(work(), RecipeEditing::Register::Own));
        QCOMPARE(RecipeTable::find(m_program->tables(), u"recept"_s, u"Smörgåsmål"_s)->reserv3, u"300"_s);

        m_program->clearRegistration();
        QVERIFY(form().cookedWeight.isEmpty());
        m_dialogs->clear();
        m_dialogs->answers = {A::Yes, A::No}; // one portion; no markers
        QVERIFY(m_program->loadRecipe(code(CatalogueSectionId::OwnRecipes, u"Smörgåsmål"_s)));
        QCOMPARE(reg().current(1).grams, 80.0f);
        QCOMPARE(form().cookedWeight, u"150"_s);

        m_dialogs->clear();
        m_dialogs->answers = {A::Yes};
        m_dialogs->inputs = {u"Smörgåsmål"_s, u"150"_s};
        QVERIFY(RecipeEditing::storeMealAsFood(work()));
        QCOMPARE(m_dialogs->inputInitials, (QStringList{QString(), u"150"_s}));
        const std::optional<FoodRecord> f = m_program->tables().findByCode(u"egna"_s, u"egna2"_s);
        QVERIFY(f);
        QCOMPARE(f->portion, std::optional<double>(150));
        QVERIFY(qAbs(f->nutrients[EnergyKj] - 713.333f) < 0.01f);
        QVERIFY(qAbs(f->nutrients[Protein] - 6.6f) < 0.001f);
        QVERIFY(qAbs(f->nutrients[Fat] - 2.6667f) < 0.001f);

        // Dividing the meal divides the finished weight with the amounts;
        // a rise on cooking shows with its sign.
        m_dialogs->clear();
        m_dialogs->inputs = {u"2"_s};
        m_dialogs->answers = {A::Yes};
        QVERIFY(RecipeEditing::divideMeal(work()));
        QCOMPARE(form().cookedWeight, u"75"_s);
        form().cookedWeight = u"112,5"_s;
        QCOMPARE(RecipeEditing::weightChangeText(reg(), form()),
                 u"Rå vikt 90 g, färdig 112.5 g: viktförändring +25 %"_s);
        form().cookedWeight.clear();
        QCOMPARE(RecipeEditing::weightChangeText(reg(), form()), u"Rå vikt 90 g"_s);
    }

    // The recipe under work belongs to the meal it was loaded into. Stored
    // for 2 portions with a finished weight of 300 g and loaded divided into
    // breakfast, it is one portion of 150 g there. Lunch, holding the whole
    // 360 g of bread and milk, is stored as a food by its own gram sum
    // (with the recipe's 150 g it would be 2.4 times too dense) and divided
    // without touching the recipe's weight; back at breakfast the recipe's
    // weight is offered again.
    void recipeBelongsToItsMeal()
    {
        breadAndMilk();
        form() = {u"Smörgåsmål"_s, {}, {}, {}, u"2"_s, {}, {}};
        form().cookedWeight = u"300"_s;
        QVERIFY(RecipeEditing::saveRecipe(work(), RecipeEditing::Register::Own));
        m_program->clearRegistration();
        m_dialogs->clear();
        m_dialogs->answers = {A::Yes, A::No}; // one portion; no markers
        QVERIFY(m_program->loadRecipe(code(CatalogueSectionId::OwnRecipes, u"Smörgåsmål"_s)));
        QCOMPARE(form().cookedWeight, u"150"_s);
        QCOMPARE(form().portions, u"1"_s);

        m_program->mealEditor().selectMeal(1);
        breadAndMilk();
        m_dialogs->answers = {A::Yes};
        m_dialogs->inputs = {u"Lunchmål"_s, u"360"_s};
        QVERIFY(RecipeEditing::storeMealAsFood(work()));
        QCOMPARE(m_dialogs->inputInitials, (QStringList{QString(), u"360"_s}));
        const std::optional<FoodRecord> lunch = m_program->tables().findByCode(u"egna"_s, u"egna2"_s);
        QVERIFY(lunch);
        QVERIFY(qAbs(lunch->nutrients[EnergyKj] - 2140.0f / 3.6f) < 0.01f);

        m_dialogs->clear();
        m_dialogs->inputs = {u"2"_s};
        m_dialogs->answers = {A::Yes};
        QVERIFY(RecipeEditing::divideMeal(work()));
        QCOMPARE(reg().current(1).grams, 80.0f);
        QCOMPARE(form().cookedWeight, u"150"_s);

        m_program->mealEditor().selectMeal(0);
        m_dialogs->clear();
        m_dialogs->answers = {A::Yes};
        m_dialogs->inputs = {u"Frukostmål"_s, std::nullopt}; // cancelled at the weight
        QVERIFY(!RecipeEditing::storeMealAsFood(work()));
        QCOMPARE(m_dialogs->inputInitials, (QStringList{QString(), u"150"_s}));
    }

    // Loaded divided down to one portion, the recipe prints and saves as
    // the one portion it now is: 2 portions print twice the loaded amounts
    // (not half of them), and saving again stores 1 portion with them.
    void dividedLoadPrintsAndSavesOnePortion()
    {
        breadAndMilk();
        form() = {u"Smörgåsmål"_s, {}, {}, {}, u"2"_s, {}, {}};
        form().cookedWeight = u"300"_s;
        QVERIFY(RecipeEditing::saveRecipe(work(), RecipeEditing::Register::Own));
        m_program->clearRegistration();
        m_dialogs->clear();
        m_dialogs->answers = {A::Yes, A::No};
        QVERIFY(m_program->loadRecipe(code(CatalogueSectionId::OwnRecipes, u"Smörgåsmål"_s)));

        const RecipePrintInput in = RecipeReport::input(work(), 2);
        QCOMPARE(in.basePortions, 1.0);
        const QList<RecipePrintLine> lines = RecipePrint::lines(reg(), in);
        QCOMPARE(lines.at(0), (RecipePrintLine{u"Bröd"_s, u" 4.00 skiva"_s, u"160 g "_s}));
        QCOMPARE(lines.at(1), (RecipePrintLine{u"Mjölk"_s, u" 1.00 glas"_s, u"200 g "_s}));
        QCOMPARE(lines.at(2), (RecipePrintLine{u"Vikt"_s, {}, u"360 g"_s}));
        QCOMPARE(lines.at(3), (RecipePrintLine{u"Färdig vikt"_s, {}, u"300 g"_s}));
        // In another meal the recipe's finished weight is not printed.
        m_program->mealEditor().selectMeal(2);
        QCOMPARE(RecipeReport::input(work(), 2).cookedWeight, 0.0);
        m_program->mealEditor().selectMeal(0);

        m_dialogs->clear();
        m_dialogs->answers = {A::Yes}; // replace the stored recipe
        QVERIFY(RecipeEditing::saveRecipe(work(), RecipeEditing::Register::Own));
        const std::optional<RecipeRecord> rec =
            RecipeTable::find(m_program->tables(), u"recept"_s, u"Smörgåsmål"_s);
        QVERIFY(rec);
        QCOMPARE(rec->portions, std::optional<int>(1));
        QCOMPARE(rec->kodgram, u"1_234!80/40@skiva;1_5!100/200@glas;0!0/0@port;"_s);
        QCOMPARE(rec->reserv3, u"150"_s);
    }

    // "Ta bort detta recept" deletes the recipe the window shows from the
    // register it belongs to: the one it was loaded from, or the one it was
    // last stored in. "Gammalt" is a general recipe; the own rows store an
    // own "Gammalt" first.
    void deleteFromTheRegisterOfTheRecipeShown_data()
    {
        QTest::addColumn<bool>("loadOwn");
        QTest::addColumn<QString>("storeTo"); // empty: not stored after loading
        QTest::addColumn<QString>("deletedFrom");
        QTest::addColumn<QString>("keptIn"); // empty: no other copy
        QTest::newRow("general loaded") << false << QString() << u"recept2"_s << QString();
        QTest::newRow("general loaded, own copy stored")
            << false << u"recept"_s << u"recept"_s << u"recept2"_s;
        QTest::newRow("own loaded") << true << QString() << u"recept"_s << u"recept2"_s;
        QTest::newRow("own loaded, stored in general") << true << u"recept2"_s << u"recept2"_s << u"recept"_s;
    }
    void deleteFromTheRegisterOfTheRecipeShown()
    {
        QFETCH(bool, loadOwn);
        QFETCH(QString, storeTo);
        QFETCH(QString, deletedFrom);
        QFETCH(QString, keptIn);
        TableStore& store = m_program->tables();
        if (loadOwn) {
            RecipeRecord own = *RecipeTable::find(store, u"recept2"_s, u"Gammalt"_s);
            QVERIFY(RecipeTable::insert(store, u"recept"_s, own));
            RecipeEditing::reloadRecipeSections(work());
        }
        m_dialogs->answers = {A::No}; // no markers
        QVERIFY(m_program->loadRecipe(code(
            loadOwn ? CatalogueSectionId::OwnRecipes : CatalogueSectionId::GeneralRecipes, u"Gammalt"_s)));
        QCOMPARE(form().title, u"Gammalt"_s);
        if (!storeTo.isEmpty()) {
            const bool general = storeTo == u"recept2"_s;
            m_dialogs->answers = {A::Yes, A::Yes}; // the general register's question; replace
            QVERIFY(RecipeEditing::saveRecipe(work(), general ? RecipeEditing::Register::General
                                                              : RecipeEditing::Register::Own));
        }
        m_dialogs->clear();
        m_dialogs->answers = {A::Yes};
        QVERIFY(RecipeEditing::deleteRecipe(work()));
        QCOMPARE(m_dialogs->messages, QStringList());
        QVERIFY(!RecipeTable::find(store, deletedFrom, u"Gammalt"_s));
        if (!keptIn.isEmpty())
            QVERIFY(RecipeTable::find(store, keptIn, u"Gammalt"_s));
    }

    // Per 100 g of a cooked dish the weight lost or gained in cooking is
    // water: the other constituents are divided by the finished weight as
    // they are.
    void perHundredGramsTakesCookingLossFromWater_data()
    {
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("finished");
        QTest::addColumn<double>("water"); // the meal's sums
        QTest::addColumn<double>("protein");
        QTest::addColumn<double>("expectedWater"); // per 100 g of the dish
        QTest::addColumn<double>("expectedProtein");
        QTest::newRow("30 g boiled off") << 500.0 << 470.0 << 430.0 << 20.0 << 400 / 4.7 << 20 / 4.7;
        QTest::newRow("rice takes up water") << 100.0 << 250.0 << 12.0 << 7.0 << 64.8 << 2.8;
        QTest::newRow("weight unchanged") << 200.0 << 200.0 << 150.0 << 10.0 << 75.0 << 5.0;
        QTest::newRow("loss beyond the water") << 100.0 << 50.0 << 20.0 << 10.0 << 0.0 << 20.0;
    }
    void perHundredGramsTakesCookingLossFromWater()
    {
        QFETCH(double, raw);
        QFETCH(double, finished);
        QFETCH(double, water);
        QFETCH(double, protein);
        QFETCH(double, expectedWater);
        QFETCH(double, expectedProtein);
        NutrientValues sum{};
        sum[Water] = float(water);
        sum[Protein] = float(protein);
        const NutrientValues per100 = RecipeEditing::perHundredGrams(sum, raw, finished);
        QVERIFY(qAbs(double(per100[Water]) - expectedWater) < 1e-3);
        QVERIFY(qAbs(double(per100[Protein]) - expectedProtein) < 1e-3);
    }

    // A meal of bread and milk whose constituents make up each food's 100 g
    // loses 30 g in cooking: stored as a food, water and the rest add up to
    // 100 g per 100 g, not 109.
    void storedDishAddsUpToItsWeight()
    {
        breadAndMilk();
        const auto set = [&](int row, std::initializer_list<std::pair<int, float>> values) {
            for (const auto& [i, v] : values)
                reg().editCurrent(row).nutrients[std::size_t(i)] = v;
        };
        set(1, {{Water, 35}, {Ash, 2}, {Protein, 8}, {Fat, 5}, {Carbohydrate, 45}, {Fibre, 5}});
        set(2, {{Water, 88}, {Ash, 0.7f}, {Protein, 3.5f}, {Fat, 3}, {Carbohydrate, 4.8f}, {Fibre, 0}});
        m_program->recalculateAll();
        m_dialogs->answers = {A::Yes};
        m_dialogs->inputs = {u"Kokt smörgås"_s, u"330"_s};
        QVERIFY(RecipeEditing::storeMealAsFood(work()));
        const std::optional<FoodRecord> f = m_program->tables().findByCode(u"egna"_s, u"egna2"_s);
        QVERIFY(f);
        double total = 0;
        for (const int i : {Water, Ash, Protein, Fat, Carbohydrate, Fibre})
            total += double(f->nutrients[std::size_t(i)]);
        QVERIFY2(qAbs(total - 100.0) < 0.01, qPrintable(QString::number(total)));
        QVERIFY(qAbs(double(f->nutrients[Water]) - (56 + 176 - 30) / 3.3) < 0.01);
        QVERIFY(qAbs(double(f->nutrients[Protein]) - (12.8 + 7) / 3.3) < 0.01);
    }

    // The recipe print as the report draws it: the portion question with
    // the last answer offered again, the column header, the amounts of 8
    // portions of a recipe for 4 in their columns, a long name above its
    // amounts and the method wrapped to the line.
    void recipeReport()
    {
        breadAndMilk();
        const QString longName = u"Mjölk, standard, 3 % fett, berikad med vitamin D, från Norrland"_s;
        reg().editCurrent(2).name.set(longName);
        form() = {u"Smörgås"_s, {}, {}, QString(30, u'x') + u' ' + QString(80, u'y'), u"4"_s, u"Gott"_s, {}};
        m_program->settings().ownerText = u"Kliniken"_s;
        QCOMPARE(RecipeReport::gramsPerPortion(reg(), u"4"_s), u"90"_s);
        QCOMPARE(RecipeReport::gramsPerPortion(reg(), QString()), u"-"_s);

        struct Writer : ReportWriter {
            QStringList paths;
            bool write(ReportFormat format, const ReportDocument&, const QString& path, QString&) override
            {
                paths.append(path + (format == ReportFormat::Pdf ? u" pdf"_s : u" rtf"_s));
                return true;
            }
        } writer;
        m_dialogs->inputs = {u"8"_s};
        RecipeReport::Result r = RecipeReport::print(work(), RecipeOutput::Preview, writer);
        QCOMPARE(r.outcome, RecipeReport::Outcome::Preview);
        QCOMPARE(m_dialogs->inputPrompts,
                 QStringList{u"Hur många portioner ska du göra?|Grundreceptet är på 4 portioner."_s});
        QCOMPARE(m_dialogs->inputInitials, QStringList{QString()});
        const PrintLines& lines = r.document.lines;
        QCOMPARE(lines.at(0).group, u"Smörgås"_s);
        QVERIFY(r.document.heading.startsWith(u"Kliniken  "_s));
        const QString gap(RecipeReport::NameWidth, u' ');
        QCOMPARE(lines.at(0).text, u"Livsmedel"_s.leftJustified(RecipeReport::NameWidth) + u"     8 port."_s);
        QCOMPARE(lines.at(1).text, QString());
        QCOMPARE(lines.at(2).text,
                 u"Bröd"_s.leftJustified(RecipeReport::NameWidth) + u"       320 g    8.00 skiva"_s);
        QCOMPARE(lines.at(3).text, longName);
        QCOMPARE(lines.at(4).text, gap + u"       400 g    2.00 glas"_s);
        QCOMPARE(lines.at(5).text, u"Vikt"_s.leftJustified(RecipeReport::NameWidth) + u"       720 g"_s);
        QCOMPARE(lines.at(6).text, u"Vikt/port:   90 g"_s);
        QCOMPARE(lines.at(9).text, u"Arbetsgång"_s);
        QCOMPARE(lines.at(10).text, QString(30, u'x'));
        QCOMPARE(lines.at(11).text, QString(80, u'y'));
        QCOMPARE(lines.at(13).text, u"Näring/port:   kJ 535  kcal 0  Prot 5g  Fett 2g  Kolh 0g"_s);
        QCOMPARE(lines.at(lines.size() - 1).text, u"Gott"_s);
        for (const PrintLine& l : lines.lines())
            QVERIFY2(l.text.size() <= RecipeReport::LineWidth, qPrintable(l.text));

        // A file: the last answer is offered, the file is proposed in the
        // registrations folder under the recipe's title.
        m_dialogs->clear();
        m_dialogs->inputs = {u"2"_s};
        m_dialogs->fileNames = {m_folder->filePath(u"smörgås"_s)};
        r = RecipeReport::print(work(), RecipeOutput::Pdf, writer);
        QCOMPARE(r.outcome, RecipeReport::Outcome::Written);
        QCOMPARE(m_dialogs->inputInitials, QStringList{u"8"_s});
        QCOMPARE(m_dialogs->fileRequests.value(0).fileName, u"Smörgås.pdf"_s);
        QCOMPARE(writer.paths, QStringList{m_folder->filePath(u"smörgås.pdf"_s) + u" pdf"_s});
        QCOMPARE(r.document.lines.at(0).text.right(7), u"2 port."_s);
        QCOMPARE(r.document.lines.at(2).text, u"Bröd"_s.leftJustified(RecipeReport::NameWidth) +
                                                  u"80 g"_s.rightJustified(12) + u"    2.00 skiva"_s);
        QCOMPARE(m_dialogs->messages,
                 QStringList{u"Utskriften har sparats i "_s +
                             QDir::toNativeSeparators(m_folder->filePath(u"smörgås.pdf"_s))});

        // Cancelling the question prints nothing and keeps the last answer.
        m_dialogs->clear();
        m_dialogs->inputs = {std::nullopt};
        QCOMPARE(RecipeReport::print(work(), RecipeOutput::Rtf, writer).outcome,
                 RecipeReport::Outcome::Cancelled);
        QVERIFY(m_dialogs->fileRequests.isEmpty());
        QCOMPARE(m_program->recipeState().lastPrintPortions, u"2"_s);
    }

    // "Skriv receptregister": every own recipe in the list's order, title
    // and groups in fixed columns, in the program folder, and the message
    // names that folder.
    void recipeRegisterList()
    {
        TableStore& store = m_program->tables();
        for (const auto& [title, g1, g2] : {std::tuple{u"Ärtsoppa"_s, u"Soppa"_s, u"Vinter"_s},
                                            std::tuple{u"Äppelkaka"_s, u"Efterrätt"_s, QString()},
                                            std::tuple{u"Zucchinigratäng med mycket ost och en lång titel"_s,
                                                       u"Grönsaker och rotfrukter"_s, u"Sommar"_s},
                                            std::tuple{u"Blåbärspaj"_s, u"Efterrätt"_s, u"Sommar"_s}})
            QVERIFY(RecipeTable::insert(store, u"recept"_s, {title, g1, g2, {}, {}, 1, {}, {}, {}, {}}));
        const QDate date(2026, 3, 1);
        const QString head = u"Recept  Kliniken  2026-03-01"_s;
        // The lines follow the cookbook's list, in whichever order it shows.
        RecipeListModel list(store, u"recept"_s);
        const auto listed = [&list](RecipeListModel::Order order) {
            list.setOrder(order);
            QList<QStringList> rows;
            for (const RecipeListModel::Row& r : list.rows())
                rows.append({r.title, r.group1, r.group2});
            return rows;
        };
        const QList<QStringList> titleOrder = listed(RecipeListModel::Order::Title);
        const QStringList byTitle = RecipeRegisterList::lines(titleOrder, u"Kliniken"_s, date);
        QCOMPARE(
            byTitle,
            (QStringList{head, QString(),
                         u"Blåbärspaj                                           Efterrätt    Sommar    "_s,
                         u"Zucchinigratäng med mycket ost och en lång titel     Grönsaker    Sommar    "_s,
                         u"Äppelkaka                                            Efterrätt              "_s,
                         u"Ärtsoppa                                             Soppa        Vinter    "_s}));
        const QStringList byGroup =
            RecipeRegisterList::lines(listed(RecipeListModel::Order::Group1), u"Kliniken"_s, date);
        QCOMPARE(byGroup.mid(2).join(u'|').remove(u' '),
                 u"BlåbärspajEfterrättSommar|ÄppelkakaEfterrätt|"
                 "ZucchinigratängmedmycketostochenlångtitelGrönsakerSommar|ÄrtsoppaSoppaVinter"_s);

        QVERIFY(RecipeRegisterList::write(m_program->folder(), m_program->settings().ownerText, *m_dialogs,
                                          titleOrder));
        QCOMPARE(m_dialogs->messages,
                 QStringList{u"4 recept utskrivna till filen receptutskrift.txt. Filen finns i mappen "_s +
                             QDir::toNativeSeparators(m_program->folder()) +
                             u" och kan läsas med t.ex. Word"_s});
        const std::optional<QStringList> written =
            TextFile::readLines(m_program->filePath(u"receptutskrift.txt"_s));
        QVERIFY(written);
        QCOMPARE(written->value(2), byTitle.value(2));
        QCOMPARE(written->size(), 6);
    }

    // The user's road through stale recipe positions: recipes A and B are
    // stored, B is put in a meal from the food list (so it joins the recent
    // list), made a favourite and the registration is saved. A is deleted, so
    // B's position moves: picking B from the recent list, and in the next run
    // from the favourites, loads B; the saved registration still holds B's
    // rows. When B is gone and another recipe sits at B's old position, the
    // stale line loads nothing.
    void recentRecipeAfterAnotherIsDeleted()
    {
        breadAndMilk();
        form() = {u"Apelsinkaka"_s, {}, {}, {}, u"1"_s, {}, {}};
        QVERIFY(RecipeEditing::saveRecipe(work(), RecipeEditing::Register::Own));
        reg().editCurrent(2) = MealRow();
        form() = {u"Blåbärspaj"_s, {}, {}, u"Grädda."_s, u"1"_s, {}, {}};
        QVERIFY(RecipeEditing::saveRecipe(work(), RecipeEditing::Register::Own));
        m_program->clearRegistration();
        const QString listed = code(CatalogueSectionId::OwnRecipes, u"Blåbärspaj"_s);
        QCOMPARE(listed, u"receptegna1"_s);
        const QString line = FoodListLine::make(u"Blåbärspaj"_s, listed, u"1"_s, {});
        m_dialogs->clear();
        m_dialogs->answers = {A::No}; // no markers
        QVERIFY(m_program->addCatalogueItemToMeal(line));
        QCOMPARE(reg().current(1).code.toString(), u"1_234"_s);
        m_program->userLists().favourites.add(u"Blåbärspaj"_s, line);
        const QString diet = m_folder->filePath(u"paj.diet"_s);
        {
            RegistrationFiles files(*m_program);
            QVERIFY(files.save(diet));
        }

        m_program->recipeState().recipe.sourceRegister = u"egna"_s;
        form().title = u"Apelsinkaka"_s;
        m_dialogs->clear();
        m_dialogs->answers = {A::Yes};
        QVERIFY(RecipeEditing::deleteRecipe(work()));
        QCOMPARE(code(CatalogueSectionId::OwnRecipes, u"Blåbärspaj"_s), u"receptegna0"_s);
        const auto pick = [this](const FoodPairList& list) {
            for (const FoodListItem& item : list.items())
                if (item.text == u"Blåbärspaj"_s)
                    return item.line;
            return QString();
        };
        QCOMPARE(FoodListLine::codeOf(pick(m_program->userLists().recentFoods)), u"receptegna1"_s);
        m_program->clearRegistration();
        QVERIFY(m_program->addCatalogueItemToMeal(pick(m_program->userLists().recentFoods)));
        QCOMPARE(form().title, u"Blåbärspaj"_s);
        QCOMPARE(reg().current(1).code.toString(), u"1_234"_s);
        QVERIFY(!reg().current(2).inUse());
        m_program->registration().modified = false;
        QVERIFY(m_program->shutDown());

        // The next run: the favourite still carries B's old position.
        m_program = std::make_unique<Program>(m_folder->path(), *m_dialogs);
        QVERIFY(m_program->startUp());
        m_program->completeStartUp();
        const QString stale = pick(m_program->userLists().favourites);
        QCOMPARE(FoodListLine::codeOf(stale), u"receptegna1"_s);
        m_dialogs->clear();
        m_dialogs->answers = {A::No}; // no markers (asked once per run)
        QVERIFY(m_program->addCatalogueItemToMeal(stale));
        QCOMPARE(form().title, u"Blåbärspaj"_s);
        QCOMPARE(form().method, u"Grädda."_s);
        QCOMPARE(reg().current(1).code.toString(), u"1_234"_s);
        QVERIFY(!reg().current(2).inUse());

        // The saved registration holds the ingredient rows, never a position.
        const std::optional<QStringList> file = TextFile::readLines(diet);
        QVERIFY(file);
        QVERIFY(!file->join(u'\n').contains(u"recept"_s));
        m_program->clearRegistration();
        {
            RegistrationFiles files(*m_program);
            QVERIFY(files.openByName(diet));
        }
        QCOMPARE(reg().current(1).code.toString(), u"1_234"_s);
        QCOMPARE(reg().current(1).grams, 160.0f);

        // B deleted, C and D stored: D now sits at B's old position.
        m_program->recipeState().recipe.sourceRegister = u"egna"_s;
        form().title = u"Blåbärspaj"_s;
        m_dialogs->answers = {A::Yes};
        QVERIFY(RecipeEditing::deleteRecipe(work()));
        for (const QString& title : {u"Citronkräm"_s, u"Dadelbollar"_s}) {
            form() = {title, {}, {}, {}, u"1"_s, {}, {}};
            QVERIFY(RecipeEditing::saveRecipe(work(), RecipeEditing::Register::Own));
        }
        QCOMPARE(code(CatalogueSectionId::OwnRecipes, u"Dadelbollar"_s), u"receptegna1"_s);
        m_program->clearRegistration();
        m_dialogs->clear();
        QVERIFY(!m_program->addCatalogueItemToMeal(stale));
        QCOMPARE(m_dialogs->messages, QStringList{u"Hittar inte receptet"_s});
        QVERIFY(!reg().current(1).inUse());
        QVERIFY(form().title.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRecipeEditing)
#include "tst_recipe_editing.moc"
