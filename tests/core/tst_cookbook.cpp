#include "MealFixture.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/Program.h"
#include "recipes/Cookbook.h"
#include "recipes/RecipeBrowsing.h"
#include "recipes/RecipeList.h"
#include "recipes/RecipeTable.h"
#include "registration/MealEditor.h"
#include "registration/MealGridText.h"
#include "text/TextFile.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Nutrient;
using A = Dialogs::Answer;

namespace
{

RecipeRecord recipe(const QString& title, const QString& kodgram, std::optional<int> portions = 4,
                    const QString& group1 = {}, const QString& group2 = {})
{
    RecipeRecord r;
    r.title = title;
    r.group1 = group1;
    r.group2 = group2;
    r.kodgram = kodgram;
    r.description = u"Blanda."_s;
    r.portions = portions;
    r.reserv1 = u"extra "_s + title;
    return r;
}

bool fillFoods(TableStore& s)
{
    FixtureFood bread{u"1_234"_s, u"Bröd"_s, 40.0, u"skiva"_s, {{EnergyKj, 1000}, {Protein, 8}}};
    FixtureFood milk{u"1_5"_s, u"Mjölk"_s, 200.0, u"glas"_s, {{EnergyKj, 270}}};
    FixtureFood oldBread{u"1_234"_s, u"Bröd 2005"_s, 40.0, u"skiva"_s, {}};
    FixtureFood oldOnly{u"2_2"_s, u"Gammal gröt"_s, 250.0, u"port"_s, {}};
    FixtureFood tablet{u"fab1"_s, u"Tablett"_s, 1.0, u"st"_s, {}};
    return insertFood(s, u"livtab100"_s, bread) && insertFood(s, u"livtab100"_s, milk) &&
           insertFood(s, u"livtab2005"_s, oldBread) && insertFood(s, u"livtab2005"_s, oldOnly) &&
           insertFood(s, u"fabrikant"_s, tablet) &&
           RecipeTable::insert(s, u"recept"_s,
                               recipe(u"Smörgås"_s, u"1_234!80/40@skiva;Pålägg:!0/0@;0!0/0@port;"_s, 2,
                                      u"Bröd"_s, u"Frukost"_s)) &&
           RecipeTable::insert(s, u"recept"_s,
                               recipe(u"Äppelkaka"_s, u"1_5!100;9_999!50/50@dl;1_234!40;0!0/0@port;"_s, 4,
                                      u"Efterrätt"_s, u"Bakat"_s)) &&
           RecipeTable::insert(
               s, u"recept"_s,
               recipe(u"Ålbrød"_s, u"1_5!200/200@glas;0!0/0@port;"_s, 1, u"Bröd"_s, u"Middag"_s)) &&
           RecipeTable::insert(s, u"recept2"_s, recipe(u"Gröt"_s, u"1_5!300;0!0/0@port;"_s));
}

} // namespace

// The cookbook's state and commands without a window: the recipe under work
// is the current meal of a program over a small database of known records.
class TestCookbook : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<Cookbook> m_cookbook;

    Registration& reg() { return m_program->registration(); }
    Cookbook& cookbook() { return *m_cookbook; }

    // Opens the cookbook on an empty registration and puts bread and milk in it.
    void openWithBreadAndMilk()
    {
        QVERIFY(cookbook().open());
        QVERIFY(m_program->addCatalogueItemToMeal(u"Bröd{1_234}40@skiva"_s));
        QVERIFY(m_program->addCatalogueItemToMeal(u"Mjölk{1_5}200@glas"_s));
        cookbook().commitCell(1, MealGridText::Grams, u"100"_s);
        cookbook().commitCell(2, MealGridText::Grams, u"300"_s);
        QVERIFY(cookbook().recipeChanged());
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
        m_cookbook = std::make_unique<Cookbook>(*m_program);
        m_dialogs->clear();
    }
    void cleanup()
    {
        m_cookbook.reset();
        m_program.reset();
        m_dialogs.reset();
        m_folder.reset();
    }

    void weightLabel_data()
    {
        QTest::addColumn<QString>("portions");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("perPortion");
        QTest::newRow("four portions") << u"4"_s << u"Gram tot/per port: 400 / 100"_s << u"100"_s;
        QTest::newRow("no portions") << QString() << u"Gram totalt: 400"_s << u"-"_s;
        QTest::newRow("zero portions") << u"0"_s << u"Gram totalt: 400"_s << u"-"_s;
        QTest::newRow("0.01 is no portion") << u"0,01"_s << u"Gram totalt: 400"_s << u"-"_s;
        QTest::newRow("text is no portion") << u"fyra"_s << u"Gram totalt: 400"_s << u"-"_s;
        QTest::newRow("three portions round") << u"3"_s << u"Gram tot/per port: 400 / 133"_s << u"133"_s;
        QTest::newRow("decimal comma") << u"2,5"_s << u"Gram tot/per port: 400 / 160"_s << u"160"_s;
    }
    void weightLabel()
    {
        QFETCH(QString, portions);
        openWithBreadAndMilk();
        cookbook().form.portions = portions;
        QTEST(cookbook().weightLabel(), "label");
        QTEST(cookbook().gramsPerPortion(), "perPortion");
    }

    void openAndClose()
    {
        // An unsaved registration: Cancel keeps it and the cookbook closed.
        QVERIFY(m_program->addCatalogueItemToMeal(u"Bröd{1_234}40@skiva"_s));
        m_dialogs->answers = {A::Cancel};
        QVERIFY(!cookbook().open());
        QVERIFY(!cookbook().isOpen());
        QVERIFY(reg().current(1).inUse());
        // No: the cookbook opens on an empty registration with the food list.
        m_dialogs->answers = {A::No};
        QVERIFY(cookbook().open());
        QVERIFY(cookbook().isOpen());
        QVERIFY(m_program->recipeState().cookbookOpen);
        QVERIFY(!reg().current(1).inUse());
        QCOMPARE(cookbook().list().items(), m_program->foodSearch().list().items());
        // Closing without changes empties the registration and the fields.
        cookbook().form.title = u"Utkast"_s;
        QVERIFY(cookbook().close());
        QVERIFY(!m_program->recipeState().cookbookOpen);
        QCOMPARE(cookbook().form, CookbookForm());
    }

    // Every command that replaces the recipe under work asks first while it
    // has unsaved changes, and goes on only on No.
    void saveQuestion_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<A>("answer");
        QTest::addColumn<bool>("goesOn");
        for (const QString& c : {u"new"_s, u"load"_s, u"close"_s}) {
            QTest::addRow("%s unchanged", qPrintable(c)) << c << false << A::Yes << true;
            QTest::addRow("%s Yes", qPrintable(c)) << c << true << A::Yes << false;
            QTest::addRow("%s No", qPrintable(c)) << c << true << A::No << true;
            QTest::addRow("%s Cancel", qPrintable(c)) << c << true << A::Cancel << false;
        }
    }
    void saveQuestion()
    {
        QFETCH(QString, command);
        QFETCH(bool, changed);
        QFETCH(A, answer);
        QFETCH(bool, goesOn);
        openWithBreadAndMilk();
        cookbook().form.title = u"Utkast"_s;
        m_program->recipeState().recipeChanged = changed;
        m_dialogs->answers = {answer};
        bool result = false;
        if (command == u"new"_s)
            result = cookbook().newRecipe();
        else if (command == u"load"_s)
            result = cookbook().loadRecipe(u"Smörgås"_s);
        else
            result = cookbook().close();
        QCOMPARE(result, goesOn);
        QCOMPARE(m_dialogs->questions, changed ? QStringList{u"Spara receptet "_s} : QStringList{});
        if (goesOn) {
            QVERIFY(!cookbook().recipeChanged());
            QCOMPARE(cookbook().form.title, command == u"load"_s ? u"Smörgås"_s : QString());
        } else {
            // The recipe under work is untouched.
            QVERIFY(cookbook().recipeChanged());
            QVERIFY(cookbook().isOpen());
            QCOMPARE(cookbook().form.title, u"Utkast"_s);
            QCOMPARE(reg().current(1).grams, 100.0f);
            QCOMPARE(reg().current(2).grams, 300.0f);
        }
    }

    void typedFieldsCountAsChanges()
    {
        QVERIFY(cookbook().open());
        QVERIFY(cookbook().loadRecipe(u"Smörgås"_s));
        QVERIFY(!cookbook().recipeChanged());
        CookbookForm typed = cookbook().form;
        cookbook().editForm(typed); // the same texts: no change
        QVERIFY(!cookbook().recipeChanged());
        typed.method = u"Bre smör på."_s;
        cookbook().editForm(typed);
        QVERIFY(cookbook().recipeChanged());
        m_dialogs->answers = {A::Cancel};
        QVERIFY(!cookbook().close());
        QCOMPARE(cookbook().form.method, u"Bre smör på."_s);
    }

    void loadKeepsAmountsAndTextRows()
    {
        QVERIFY(cookbook().open());
        // Two portions: the cookbook loads the amounts as stored, no question
        // about dividing and no marker rows.
        QVERIFY(cookbook().loadRecipe(u"Smörgås"_s));
        QCOMPARE(m_dialogs->questions, QStringList{});
        QCOMPARE(reg().current(1).code.toString(), u"1_234"_s);
        QCOMPARE(reg().current(1).grams, 80.0f);
        QCOMPARE(reg().current(2).code.toString(), u"Pålägg:"_s);
        QVERIFY(!reg().current(3).inUse());
        const CookbookForm expected{u"Smörgås"_s, u"Bröd"_s,          u"Frukost"_s,
                                    u"2"_s,       u"extra Smörgås"_s, u"Blanda."_s};
        QCOMPARE(cookbook().form, expected);
        QVERIFY(!cookbook().recipeChanged());
        QCOMPARE(m_program->recipeState().recipe.sourceRegister, u"egna"_s);
    }

    void loadTellsOfMissingIngredient()
    {
        QVERIFY(cookbook().open());
        QVERIFY(cookbook().loadRecipe(u"Äppelkaka"_s));
        QCOMPARE(m_dialogs->messages.size(), 1);
        QVERIFY(m_dialogs->messages[0].contains(u"9_999"_s));
        // The other ingredients are in; the missing one left its row free.
        QCOMPARE(reg().current(1).code.toString(), u"1_5"_s);
        QVERIFY(!reg().current(2).inUse());
        QCOMPARE(reg().current(3).code.toString(), u"1_234"_s);
    }

    void loadOfUnlistedTitle()
    {
        QVERIFY(cookbook().open());
        QVERIFY(!cookbook().loadRecipe(u"Finns inte"_s));
        QCOMPARE(m_dialogs->messages, QStringList{u"Hittar inte receptet"_s});
    }

    void saveStoresOwnRecipe()
    {
        openWithBreadAndMilk();
        cookbook().form = {u"Frukostbricka"_s, u"Frukost"_s, u"Kall"_s, u"2"_s, u"Extra"_s, u"Duka."_s};
        QVERIFY(cookbook().save());
        QCOMPARE(m_dialogs->messages, QStringList{u"Frukostbricka upplagt i egna receptregistret"_s});
        const std::optional<RecipeRecord> rec =
            RecipeTable::find(m_program->tables(), u"recept"_s, u"Frukostbricka"_s);
        QVERIFY(rec);
        QCOMPARE(rec->kodgram, u"1_234!100/40@skiva;1_5!300/200@glas;0!0/0@port;"_s);
        QCOMPARE(rec->portions, std::optional<int>(2));
        QCOMPARE(rec->reserv1, u"Extra"_s);
        QCOMPARE(rec->description, u"Duka."_s);
        QVERIFY(!cookbook().recipeChanged());
        QVERIFY(cookbook().list().isEmpty());
        QVERIFY(!RecipeBrowsing::codeOfTitle(m_program->catalogue(), true, u"Frukostbricka"_s).isEmpty());
    }

    void refusedSaveKeepsChanges_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("portions");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty title") << QString() << u"2"_s << u"Du måste ange en rubrik"_s;
        QTest::newRow("blank title") << u"   "_s << u"2"_s << u"Du måste ange en rubrik"_s;
        QTest::newRow("title with ;")
            << u"Fil; mjölk"_s << u"2"_s << u"Rubriken får inte innehålla { } ! ; eller radbrytningar."_s;
        QTest::newRow("title too long")
            << QString(81, u'x') << u"2"_s << u"Rubriken får vara högst 80 tecken lång."_s;
        QTest::newRow("portions not whole")
            << u"Bricka"_s << u"2,5"_s
            << u"Antal portioner måste vara ett helt tal, minst 1 (\"2,5\" går inte)."_s;
    }
    void refusedSaveKeepsChanges()
    {
        QFETCH(QString, title);
        QFETCH(QString, portions);
        QFETCH(QString, message);
        openWithBreadAndMilk();
        cookbook().form.title = title;
        cookbook().form.portions = portions;
        const int before = RecipeTable::count(m_program->tables(), u"recept"_s);
        QVERIFY(!cookbook().save());
        QCOMPARE(m_dialogs->messages, QStringList{message});
        QCOMPARE(RecipeTable::count(m_program->tables(), u"recept"_s), before);
        // Nothing was stored, so the recipe still counts as changed and the
        // next "Nytt recept" asks before it goes.
        QVERIFY(cookbook().recipeChanged());
        QCOMPARE(reg().current(2).grams, 300.0f);
    }

    void deleteReachesOwnRegisterOnly()
    {
        // A general recipe titled as the own one about to be stored.
        QVERIFY(RecipeTable::insert(m_program->tables(), u"recept2"_s,
                                    recipe(u"Bricka"_s, u"1_5!1;0!0/0@port;"_s)));
        openWithBreadAndMilk();
        cookbook().form.title = u"Bricka"_s;
        QVERIFY(cookbook().save());
        // The last recipe loaded anywhere came from the general register.
        m_program->recipeState().recipe.sourceRegister = u"allm"_s;
        m_dialogs->clear();

        // Answered No: nothing is deleted and the recipe stays.
        m_dialogs->answers = {A::No};
        QVERIFY(!cookbook().deleteRecipe());
        QCOMPARE(cookbook().form.title, u"Bricka"_s);
        QVERIFY(reg().current(1).inUse());

        m_dialogs->answers = {A::Yes};
        QVERIFY(cookbook().deleteRecipe());
        QCOMPARE(m_dialogs->questions,
                 (QStringList{u"Säkert att du vill radera Bricka"_s, u"Säkert att du vill radera Bricka"_s}));
        QVERIFY(!RecipeTable::find(m_program->tables(), u"recept"_s, u"Bricka"_s));
        QVERIFY(RecipeTable::find(m_program->tables(), u"recept2"_s, u"Bricka"_s));
        // "Nytt recept" followed: an empty recipe, nothing to save.
        QVERIFY(!reg().current(1).inUse());
        QCOMPARE(cookbook().form, CookbookForm());
        QVERIFY(!cookbook().recipeChanged());
    }

    void emptyRow()
    {
        openWithBreadAndMilk();
        cookbook().selectCell(2, MealGridText::Grams);
        QVERIFY(cookbook().emptyRow());
        QCOMPARE(reg().current(1).code.toString(), u"1_234"_s);
        QVERIFY(!reg().current(2).inUse());
        QCOMPARE(reg().current(3).code.toString(), u"1_5"_s);
        QCOMPARE(reg().current(3).grams, 300.0f);

        // A used last row would be pushed out of the meal: refused.
        reg().editCurrent(Registration::LastRow) = reg().current(1);
        m_dialogs->clear();
        QVERIFY(!cookbook().emptyRow());
        QCOMPARE(m_dialogs->messages, QStringList{MealEditor::mealFullMessage()});
        QCOMPARE(reg().current(3).code.toString(), u"1_5"_s);
        QCOMPARE(reg().current(Registration::LastRow).code.toString(), u"1_234"_s);
    }

    void unitChoiceMarksChange()
    {
        openWithBreadAndMilk();
        m_program->recipeState().recipeChanged = false;
        const QStringList lines = cookbook().unitLines(1);
        QVERIFY(lines.size() > 1);
        QVERIFY(!cookbook().chooseUnit(1, 0)); // the heading line
        QVERIFY(!cookbook().recipeChanged());
        QVERIFY(cookbook().unitLines(5).isEmpty()); // a free row has no units
    }

    void nutrientsPerPortion()
    {
        NutrientSelection& sel = m_program->selection();
        sel.clear();
        sel.set(numberOfIndex(EnergyKj), true);
        sel.set(numberOfIndex(Protein), true);
        openWithBreadAndMilk();
        cookbook().form.portions = u"2"_s;
        cookbook().selectCell(1, MealGridText::Grams);
        cookbook().showNutrients();
        QCOMPARE(cookbook().panel(), Cookbook::Panel::Nutrients);
        const Cookbook::NutrientTable t = cookbook().nutrientsPerPortion();
        QCOMPARE(int(t.rows.size()), 3);
        QCOMPARE(t.rows[0][1], u"50 gram -  Bröd"_s);
        QCOMPARE(t.rows[0][2], u"Summa"_s);
        // Bread 100 g of 1000 kJ/100 g, milk 300 g of 270 kJ/100 g; two portions.
        QCOMPARE(t.rows[1][0], m_program->nutrients().byIndex(EnergyKj).label);
        QCOMPARE(t.rows[1][1], u"500.00"_s);
        QCOMPARE(t.rows[1][2], u"905.00"_s);
        // Milk has no protein value: the meal's sum is the bread's, the row's "-" for milk.
        QCOMPARE(t.rows[2][1], u"4.00"_s);
        QCOMPARE(t.rows[2][2], u"4.00"_s);
        cookbook().selectCell(2, MealGridText::Grams);
        QCOMPARE(cookbook().nutrientsPerPortion().rows[2][1], u"-"_s);
        cookbook().showMethod();
        QCOMPARE(cookbook().panel(), Cookbook::Panel::Method);
    }

    void printChoice()
    {
        openWithBreadAndMilk();
        cookbook().form.title = u"Bricka"_s;
        cookbook().showNutrients();
        cookbook().startPrint();
        QVERIFY(cookbook().printChoiceShown());
        QCOMPARE(cookbook().panel(), Cookbook::Panel::Method);
        QVERIFY(!cookbook().choosePrint(std::nullopt)); // "Avbryt"
        QVERIFY(!cookbook().printChoiceShown());
        QVERIFY(m_program->recipeState().recipe.form.title.isEmpty());
        cookbook().startPrint();
        QVERIFY(cookbook().choosePrint(Cookbook::PrintTarget::Pdf));
        QCOMPARE(cookbook().printTarget(), std::optional(Cookbook::PrintTarget::Pdf));
        QCOMPARE(m_program->recipeState().recipe.form.title, u"Bricka"_s);
    }

    void allowMainWindow_data()
    {
        QTest::addColumn<A>("answer");
        QTest::addColumn<bool>("locked");
        QTest::newRow("Yes") << A::Yes << false;
        QTest::newRow("No") << A::No << true;
        QTest::newRow("Cancel") << A::Cancel << true;
    }
    void allowMainWindow()
    {
        QFETCH(A, answer);
        QFETCH(bool, locked);
        QVERIFY(cookbook().mainWindowLocked());
        m_dialogs->answers = {answer};
        QCOMPARE(cookbook().allowMainWindow(), !locked);
        QCOMPARE(m_dialogs->questions, QStringList{Cookbook::allowMainWindowQuestion()});
        QCOMPARE(cookbook().mainWindowLocked(), locked);
    }

    void registerList()
    {
        m_program->settings().ownerText = u"Kliniken"_s;
        RecipeListModel list(m_program->tables(), u"recept"_s);
        list.setOrder(RecipeListModel::Order::Group1);
        QList<QStringList> rows;
        for (const RecipeListModel::Row& r : list.rows())
            rows.append({r.title, r.group1, r.group2});
        QVERIFY(cookbook().writeRegisterList(rows));
        const std::optional<QStringList> lines =
            TextFile::readLines(m_folder->filePath(u"receptutskrift.txt"_s));
        QVERIFY(lines);
        QCOMPARE(lines->size(), 5);
        QCOMPARE(lines->at(0), u"Recept  Kliniken  "_s + QDate::currentDate().toString(u"yyyy-MM-dd"_s));
        QCOMPARE(lines->at(1), QString());
        // In group order (Bröd before Efterrätt), equal groups by title.
        QCOMPARE(lines->at(2), u"Smörgås"_s.leftJustified(50) + u"   Bröd         Frukost   "_s);
        QCOMPARE(lines->at(3), u"Ålbrød"_s.leftJustified(50) + u"   Bröd         Middag    "_s);
        QCOMPARE(lines->at(4), u"Äppelkaka"_s.leftJustified(50) + u"   Efterrätt    Bakat     "_s);
        QCOMPARE(m_dialogs->messages.size(), 1);
        QVERIFY(m_dialogs->messages[0].startsWith(u"3 recept utskrivna till filen receptutskrift.txt."_s));
        QVERIFY(m_dialogs->messages[0].contains(m_folder->path()));
    }

    void recipeListOrder_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("title, Å before Ä") << 0 << QStringList{u"Smörgås"_s, u"Ålbrød"_s, u"Äppelkaka"_s};
        QTest::newRow("group 1") << 1 << QStringList{u"Smörgås"_s, u"Ålbrød"_s, u"Äppelkaka"_s};
        QTest::newRow("group 2") << 2 << QStringList{u"Äppelkaka"_s, u"Smörgås"_s, u"Ålbrød"_s};
    }
    void recipeListOrder()
    {
        QFETCH(int, order);
        QFETCH(QStringList, titles);
        RecipeListModel list(m_program->tables(), u"recept"_s);
        list.setOrder(RecipeListModel::Order(order));
        QStringList got;
        for (int r = 0; r < list.rowCount(); ++r)
            got.append(list.data(list.index(r, 0)).toString());
        QCOMPARE(got, titles);
        QCOMPARE(list.rowOfTitle(titles.last()), 2);
        QCOMPARE(list.flags(list.index(0, 0)) & Qt::ItemIsEditable, Qt::ItemFlags());
        // Another table name than the recipe tables' reads nothing.
        QCOMPARE(RecipeListModel(m_program->tables(), u"livtab100"_s).rowCount(), 0);
    }

    void ingredientLines_data()
    {
        QTest::addColumn<QString>("kodgram");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("amount as stored") << u"1_5!150;0!0/0@port;"_s << QStringList{u"150g    Mjölk"_s};
        QTest::newRow("unit form right-aligned")
            << u"1_5!150/150@port;0!0/0@port;"_s << QStringList{u"    150g    Mjölk"_s};
        QTest::newRow("in both national tables once, from the current one")
            << u"1_234!40/40@skiva;0!0/0@port;"_s << QStringList{u"     40g    Bröd"_s};
        QTest::newRow("only in the older table")
            << u"2_2!5;0!0/0@port;"_s << QStringList{u"5g    Gammal gröt"_s};
        QTest::newRow("text rows, manufacturers and unknown codes give none")
            << u"Deg:!0/0@;fab1!1;9_999!5;1_5!2;0!0/0@port;"_s << QStringList{u"2g    Mjölk"_s};
        QTest::newRow("reading stops at the terminator") << u"0!0/0@port;1_5!9;"_s << QStringList{};
        QTest::newRow("no terminator keeps what was read") << u"1_5!7"_s << QStringList{u"7g    Mjölk"_s};
    }
    void ingredientLines()
    {
        QFETCH(QString, kodgram);
        QTEST(RecipeBrowsing::ingredientLines(m_program->tables(), kodgram), "lines");
    }
};

QTEST_GUILESS_MAIN(TestCookbook)
#include "tst_cookbook.moc"
