// The general recipes the template ships, loaded the way a user loads them:
// from the food list of a program folder made from the template, through the
// program's own recipe loading. Every ingredient must come in as a row of the
// national table, and the energy of a portion must be what the ingredients'
// values in data/slv/foods.csv add up to.
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/FoodCatalogue.h"
#include "catalogue/FoodRecord.h"
#include "catalogue/Nutrients.h"
#include "program/Program.h"
#include "recipes/Kodgram.h"
#include "recipes/RecipeEditing.h"
#include "recipes/RecipeTable.h"
#include "registration/MealTotals.h"
#include "tables/TableStore.h"
#include "text/LenientNumber.h"

#include <QSqlQuery>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

class TestShippedRecipes : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<Program> m_program;

    Registration& reg() { return m_program->registration(); }

    QString recipeCode(const QString& title) const
    {
        for (const CatalogueEntry& e :
             m_program->catalogue().section(CatalogueSectionId::GeneralRecipes).entries())
            if (e.name == title)
                return e.code;
        return {};
    }

    QStringList titles() const
    {
        QStringList out;
        QSqlQuery q(m_program->tables().database());
        if (q.exec(u"SELECT Rubrik FROM recept2 ORDER BY Rubrik"_s))
            while (q.next())
                out.append(q.value(0).toString());
        return out;
    }

    // Loads a recipe into an empty meal, without markers, answering the
    // question about dividing down to one portion with `divide`.
    bool load(const QString& title, bool divide)
    {
        m_program->clearRegistration();
        m_program->recipeState().markRecipeRows = RecipeState::Markers::No;
        m_dialogs->clear();
        m_dialogs->answers = {divide ? Dialogs::Answer::Yes : Dialogs::Answer::No};
        const QString code = recipeCode(title);
        return !code.isEmpty() && m_program->loadRecipe(code);
    }

private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<TestFolder>();
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_program = std::make_unique<Program>(m_folder->path(), *m_dialogs);
        QVERIFY(m_program->startUp());
    }
    void cleanupTestCase()
    {
        m_program.reset();
        m_dialogs.reset();
        m_folder.reset();
    }

    // Every shipped recipe is complete and listed under its whole title.
    void recipesAreListed()
    {
        const QStringList all = titles();
        QVERIFY2(all.size() >= 30, qPrintable(QString::number(all.size())));
        QCOMPARE(m_program->catalogue().section(CatalogueSectionId::GeneralRecipes).entries().size(),
                 std::size_t(all.size()));
        for (const QString& title : all) {
            const std::optional<RecipeRecord> r = RecipeTable::find(m_program->tables(), u"recept2"_s, title);
            QVERIFY(r);
            QVERIFY2(!recipeCode(title).isEmpty(), qPrintable(title));
            QVERIFY2(r->portions.value_or(0) >= 1, qPrintable(title));
            QVERIFY2(!r->group1.isEmpty() && !r->group2.isEmpty(), qPrintable(title));
            // A short method of several steps, each printable on one line.
            const QStringList steps = r->description.split(u'\n');
            QVERIFY2(steps.size() >= 3, qPrintable(title));
            for (const QString& s : steps)
                QVERIFY2(!s.trimmed().isEmpty() && s.size() <= 100, qPrintable(title + u": "_s + s));
        }
    }

    // Loaded as stored, each ingredient is one row of the national table in
    // the stored order, with the stored grams and unit, nothing left out and
    // no message shown; storing the loaded meal again gives the same text.
    void everyIngredientLoads()
    {
        for (const QString& title : titles()) {
            const std::optional<RecipeRecord> r = RecipeTable::find(m_program->tables(), u"recept2"_s, title);
            QVERIFY(r);
            QVERIFY2(load(title, false), qPrintable(title));
            QVERIFY2(m_dialogs->messages.isEmpty(), qPrintable(title + m_dialogs->messages.join(u'|')));
            const QList<KodgramEntry> entries = Kodgram::parse(r->kodgram);
            QVERIFY2(!entries.isEmpty(), qPrintable(title));
            QCOMPARE(reg().rowsInUse(0, 0), int(entries.size()));
            for (int i = 0; i < entries.size(); ++i) {
                const KodgramEntry& e = entries[i];
                const MealRow& row = reg().current(i + 1);
                const std::optional<FoodRecord> food = m_program->tables().findByCode(u"livtab100"_s, e.code);
                QVERIFY2(food, qPrintable(title + u": "_s + e.code));
                QCOMPARE(row.code.toString(), e.code);
                QCOMPARE(row.name.toString(), food->name.left(80));
                QCOMPARE(row.grams, float(ParseLenientNumber(e.grams)));
                QVERIFY2(row.grams >= 1, qPrintable(title + u": "_s + e.code));
                QCOMPARE(row.unit.toString(), e.unitName);
                QCOMPARE(row.unitWeight, float(ParseLenientNumber(e.unitWeight)));
                QCOMPARE(row.nutrients[Nutrient::EnergyKj],
                         std::max(0.0f, food->nutrients[Nutrient::EnergyKj]));
            }
            QCOMPARE(RecipeEditing::encodeIngredients(reg()), r->kodgram);
        }
    }

    // Divided down to one portion, the meal's sums are one portion of the
    // recipe. Hand-computed from data/slv/foods.csv (values per 100 g):
    //   Havregrynsgröt, 2 portions: havregryn fullkorn 80 g (1569 kJ, 375 kcal,
    //     9.5 g protein), vatten 400 g and salt 1 g (0): 80 × 15.69 / 2 =
    //     627.6 kJ, 80 × 3.75 / 2 = 150 kcal, 80 × 0.095 / 2 = 3.8 g protein.
    //   Pannkakor, 4 portions: vetemjöl 195 g (1473 kJ, 352 kcal, 8.5 g),
    //     mjölk 3 % 600 g (250, 60, 3.6), ägg 165 g (575, 137, 12.2),
    //     salt 3 g (0), smör 28 g (3049, 729, 0.4):
    //     kJ (2872.35 + 1500 + 948.75 + 853.72) / 4 = 1543.705,
    //     kcal (686.4 + 360 + 226.05 + 204.12) / 4 = 369.1425,
    //     protein (16.575 + 21.6 + 20.13 + 0.112) / 4 = 14.60425 g.
    void portionFiguresByHand_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("portions");
        QTest::addColumn<double>("kj");
        QTest::addColumn<double>("kcal");
        QTest::addColumn<double>("protein");
        QTest::newRow("Havregrynsgröt") << u"Havregrynsgröt"_s << 2 << 627.6 << 150.0 << 3.8;
        QTest::newRow("Pannkakor") << u"Pannkakor"_s << 4 << 1543.705 << 369.1425 << 14.60425;
    }
    void portionFiguresByHand()
    {
        QFETCH(QString, title);
        QFETCH(int, portions);
        QFETCH(double, kj);
        QFETCH(double, kcal);
        QFETCH(double, protein);
        QVERIFY(load(title, true));
        QCOMPARE(m_dialogs->questions.value(0),
                 u"Receptet är på %1   portioner. Vill du dela ner till en portion?"_s.arg(portions));
        const MealTotals::Values& sum = m_program->totals().mealSum[0][0];
        QVERIFY2(std::abs(sum[Nutrient::EnergyKj] - kj) < 0.01,
                 qPrintable(QString::number(sum[Nutrient::EnergyKj])));
        QVERIFY2(std::abs(sum[Nutrient::EnergyKcal] - kcal) < 0.01,
                 qPrintable(QString::number(sum[Nutrient::EnergyKcal])));
        QVERIFY2(std::abs(sum[Nutrient::Protein] - protein) < 0.001,
                 qPrintable(QString::number(sum[Nutrient::Protein])));
    }
};

QTEST_GUILESS_MAIN(TestShippedRecipes)
#include "tst_shipped_recipes.moc"
