#include "FoodFixture.h"
#include "MealFixture.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/Program.h"
#include "registration/MealEditor.h"
#include "text/Cp1252.h"
#include "text/NumberFormat.h"
#include "text/TextFile.h"
#include "views/AnalysisViews.h"
#include "views/FoodEnergy.h"

#include <QDir>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <map>

using namespace Qt::StringLiterals;
using namespace Nutrient;

namespace
{

// A row of a food whose unlisted nutrients are 0; MissingValue marks "no value".
MealRow food(const QString& code, const QString& name, float grams, const std::map<int, float>& values)
{
    MealRow r;
    r.code.set(code);
    r.name.set(name);
    r.grams = grams;
    for (const auto& [j, v] : values)
        r.nutrients[std::size_t(j)] = v;
    return r;
}

void select(Program& p, std::initializer_list<int> indices)
{
    p.selection().clear();
    for (int j : indices)
        p.selection().set(numberOfIndex(j), true);
}

} // namespace

// The analysis views' contents, worked out by hand from small registrations.
class TestAnalysisViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<AnalysisViews> m_views;

    Program& p() { return *m_program; }
    Registration& reg() { return m_program->registration(); }

    void start(TestFolder* folder = nullptr)
    {
        m_folder.reset(folder ? folder : new TestFolder);
        m_dialogs.clear();
        m_program = std::make_unique<Program>(m_folder->path(), m_dialogs);
        QVERIFY(m_program->startUp());
        m_program->completeStartUp();
        m_views = std::make_unique<AnalysisViews>(*m_program);
        m_views->desktopFolder = m_folder->path();
    }

private slots:
    void init() { start(); }
    void cleanup()
    {
        m_views.reset();
        m_program.reset();
        m_folder.reset();
    }

    // --- salt ------------------------------------------------------------

    void saltFromSodium_data()
    {
        QTest::addColumn<float>("sodium");
        QTest::addColumn<int>("missing");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("line");
        QTest::newRow("2400 mg") << 2400.0f << 0 << 6 << u"Saltmängden denna dag är: 6.0 gram."_s;
        QTest::newRow("2800 mg") << 2800.0f << 0 << 7 << u"Saltmängden denna dag är: 7.0 gram."_s;
        QTest::newRow("two without sodium")
            << 2400.0f << 2 << 6
            << u"Saltmängden denna dag är: 6.0 gram.    2 livsmedel saknar uppgift om saltinnehåll."_s;
        QTest::newRow("above the scale") << 12000.0f << 0 << 20 << u"Saltmängden denna dag är: 30.0 gram."_s;
        QTest::newRow("nothing eaten") << 0.0f << 0 << 0 << u"Saltmängden denna dag är: 0.0 gram."_s;
    }
    void saltFromSodium()
    {
        QFETCH(float, sodium);
        QFETCH(int, missing);
        QFETCH(int, bar);
        QFETCH(QString, line);
        if (sodium > 0)
            reg().edit(0, 0, 1) = food(u"1_1"_s, u"Soppa"_s, 100, {{EnergyKj, 500}, {Sodium, sodium}});
        for (int i = 0; i < missing; ++i)
            reg().edit(0, 1, 1 + i) =
                food(u"1_2"_s, u"Okänd"_s, 50, {{EnergyKj, 100}, {Sodium, MissingValue}});
        p().recalculateAll();
        const SaltView::Display& s = m_views->salt();
        QCOMPARE(s.barPosition, bar);
        QCOMPARE(s.memo.size(), 2);
        QCOMPARE(s.memo[0], u"Kvinnor bör minska intaget av salt till 6 gram per dag, män till 7 gram."_s);
        QCOMPARE(s.memo[1], line);
    }

    void saltOfThePeriodIsTheDailyAverage()
    {
        reg().edit(0, 0, 1) = food(u"1_1"_s, u"Soppa"_s, 100, {{EnergyKj, 500}, {Sodium, 2000}});
        reg().edit(1, 0, 1) = food(u"1_1"_s, u"Soppa"_s, 100, {{EnergyKj, 500}, {Sodium, 4000}});
        reg().edit(1, 0, 2) = food(u"1_2"_s, u"Okänd"_s, 10, {{EnergyKj, 100}, {Sodium, MissingValue}});
        p().viewMode = ViewMode::Days;
        p().recalculateAll();
        QCOMPARE(m_views->salt().memo[1],
                 u"Dagsmedelvärdet salt är: 7.5 gram.    1 livsmedel saknar uppgift om saltinnehåll."_s);
        QCOMPARE(m_views->salt().barPosition, 8);
    }

    // --- row nutrients ------------------------------------------------------

    void rowNutrientsBesideMealDayAndNorm()
    {
        select(p(), {Protein, Magnesium, Sodium});
        p().norm.active[Protein] = 60;
        p().norm.active[Magnesium] = 280;
        p().norm.active[Sodium] = 0; // no requirement
        reg().edit(0, 0, 1) =
            food(u"1_1"_s, u"Bröd"_s, 50, {{EnergyKj, 1000}, {Protein, 10}, {Magnesium, 60}});
        reg().edit(0, 0, 2) =
            food(u"1_2"_s, u"Ost"_s, 20, {{EnergyKj, 1500}, {Protein, 25}, {Magnesium, MissingValue}});
        reg().edit(0, 2, 1) =
            food(u"1_3"_s, u"Fisk"_s, 100, {{EnergyKj, 400}, {Protein, 20}, {Magnesium, 30}});
        reg().currentRow = 2;
        m_views->openRowNutrients();
        const auto& rows = m_views->rowNutrients().rows;
        QCOMPARE(int(rows.size()), 4);
        QCOMPARE(rows[0][1], u"Ost  20 gram"_s);
        QCOMPARE(rows[0][2], u"Frukost"_s);
        QCOMPARE(rows[0][3], u"DAG1"_s);
        QCOMPARE(rows[0][4], u"RDI"_s);
        QCOMPARE(rows[0][5], u"% av RDI"_s);
        const NutrientInfo& protein = p().nutrients().byIndex(Protein);
        QCOMPARE(rows[1][0], protein.shortName);
        // Ost: 20 g × 25 / 100 = 5 g; the meal 5 + 5 = 10 g; the day 30 g; 30 × 100 / 60 = 50 %.
        QCOMPARE(rows[1][1], NumberFormat::fixed(5.0, protein.decimals));
        QCOMPARE(rows[1][2], NumberFormat::fixedWidth(10.0, 6, protein.decimals));
        QCOMPARE(rows[1][3], NumberFormat::fixedWidth(30.0, 6, protein.decimals));
        QCOMPARE(rows[1][5], u"50%"_s);
        // The cheese has no magnesium: "-" for the row, and the day's total tells it.
        QCOMPARE(rows[2][1], u"-"_s);
        const NutrientInfo& mg = p().nutrients().byIndex(Magnesium);
        QCOMPARE(rows[2][6], mg.shortName + u' ' + NumberFormat::fixed(60, mg.decimals) + u' ' + mg.unit +
                                 u" (1 av 3 livsmedel saknar värde)"_s);
        QCOMPARE(rows[3][4], u"-"_s);
        QCOMPARE(rows[3][5], u"-%"_s);
    }

    void rowWithoutFoodShowsDashes()
    {
        select(p(), {Protein});
        reg().edit(0, 0, 1) = food(u"1_1"_s, u"Bröd"_s, 50, {{EnergyKj, 1000}, {Protein, 10}});
        reg().currentRow = 5; // an empty row
        m_views->openRowNutrients();
        const auto& rows = m_views->rowNutrients().rows;
        QCOMPARE(rows[0][1], QString());
        QCOMPARE(rows[1][1], u"-"_s);
        // A text row is no food either.
        reg().edit(0, 0, 2) = food(u"Middag:"_s, u"Middag:"_s, 0, {});
        reg().currentRow = 2;
        p().recalculateAll();
        QCOMPARE(m_views->rowNutrients().rows[1][1], u"-"_s);
    }

    // --- per kg body weight -----------------------------------------------------

    void perKgBodyWeight_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<double>("divisor");
        QTest::newRow("10 kg") << u"10"_s << true << 10.0;
        QTest::newRow("decimal comma") << u"62,5"_s << true << 62.5;
        QTest::newRow("just above the limit") << u"0,2"_s << true << 0.2;
        QTest::newRow("at the limit") << u"0,1"_s << false << 0.0;
        QTest::newRow("zero") << u"0"_s << false << 0.0;
        QTest::newRow("negative") << u"-70"_s << false << 0.0;
        QTest::newRow("text") << u"sjuttio"_s << false << 0.0;
        QTest::newRow("empty") << QString() << false << 0.0;
    }
    void perKgBodyWeight()
    {
        QFETCH(QString, weight);
        QFETCH(bool, shown);
        QFETCH(double, divisor);
        select(p(), {EnergyKj});
        reg().edit(0, 0, 1) = food(u"1_1"_s, u"Gröt"_s, 250, {{EnergyKj, 400}}); // 1000 kJ
        reg().edit(1, 0, 1) = food(u"1_1"_s, u"Gröt"_s, 500, {{EnergyKj, 400}}); // 2000 kJ
        m_views->openPerKg();
        m_views->setBodyWeightText(weight);
        const auto& rows = m_views->perKg().rows;
        QCOMPARE(int(rows.size()), 2);
        QCOMPARE(rows[0][4], u"Alla dagar"_s);
        QCOMPARE(rows[1][0], p().nutrients().byIndex(EnergyKj).shortName);
        const int dec = p().nutrients().byIndex(EnergyKj).decimals;
        if (!shown) {
            for (int c = 1; c < RowViews::PerKgColumns; ++c)
                QCOMPARE(rows[1][std::size_t(c)], QString());
            return;
        }
        QCOMPARE(rows[1][1], NumberFormat::fixed(1000.0 / divisor, dec));
        QCOMPARE(rows[1][2], NumberFormat::fixedWidth(1000.0 / divisor, 6, dec));
        QCOMPARE(rows[1][3], NumberFormat::fixedWidth(1000.0 / divisor, 6, dec));
        QCOMPARE(rows[1][4], NumberFormat::fixedWidth(1500.0 / divisor, 6, dec)); // two counted days
    }

    // --- meal per 100 g ---------------------------------------------------------

    void mealPer100g_data()
    {
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<QString>("value"); // kJ per 100 g; empty: no value shown
        QTest::newRow("meal weight") << QString() << u"   500"_s;
        QTest::newRow("cooked weight 250 g") << u"250"_s << u"   800"_s;
        QTest::newRow("cooked weight 0") << u"0"_s << QString();
        QTest::newRow("cooked weight as text") << u"hälften"_s << QString();
        QTest::newRow("negative") << u"-100"_s << QString();
    }
    void mealPer100g()
    {
        QFETCH(QString, corrected);
        QFETCH(QString, value);
        select(p(), {EnergyKj});
        // 150 g bread and 250 g milk, 2000 kJ together.
        reg().edit(0, 0, 1) = food(u"1_1"_s, u"Bröd"_s, 150, {{EnergyKj, 1000}});
        reg().edit(0, 0, 2) = food(u"1_2"_s, u"Mjölk"_s, 250, {{EnergyKj, 200}});
        m_views->setCorrectedWeightText(corrected);
        const RowViews::MealPer100g& v = m_views->mealPer100g();
        QCOMPARE(v.mealWeightText, u"400"_s);
        QCOMPARE(int(v.lines.rows.size()), 1);
        QCOMPARE(v.lines.rows[0][1], value);
    }

    void emptyMealPer100g()
    {
        select(p(), {EnergyKj, Protein});
        p().recalculateAll();
        const RowViews::MealPer100g& v = m_views->mealPer100g();
        QCOMPARE(v.mealWeightText, u"0"_s);
        QCOMPARE(v.lines.rows[0][1], QString());
        QCOMPARE(v.lines.rows[1][1], QString());
    }

    void exportMealPer100g()
    {
        select(p(), {EnergyKj});
        reg().edit(0, 0, 1) = food(u"1_1"_s, u"Bröd"_s, 150, {{EnergyKj, 1000}});
        reg().edit(0, 0, 2) = food(u"1_2"_s, u"Mjölk"_s, 250, {{EnergyKj, 200}});
        m_views->setCorrectedWeightText(u"250"_s);
        const QString path = m_folder->filePath(u"per100gram.txt"_s);

        m_dialogs.inputs.push_back(std::nullopt); // cancelled
        QVERIFY(!m_views->exportMealPer100g());
        QVERIFY(!QFile::exists(path));

        m_dialogs.inputs.push_back(u"Gröt"_s);
        QVERIFY(m_views->exportMealPer100g());
        const QString kj = p().nutrients().byIndex(EnergyKj).shortName;
        const QStringList expected = {u"Gröt"_s,
                                      QString(),
                                      u"150 g\tBröd"_s,
                                      u"250 g\tMjölk"_s,
                                      QString(),
                                      u"Totalvikt: 400g"_s,
                                      u"Korrigerad vikt: 250g"_s,
                                      QString(),
                                      u"Näring per 100 gram"_s,
                                      QString(),
                                      kj + u"\t   800"_s};
        QCOMPARE(TextFile::readLines(path).value_or(QStringList()), expected);
        QCOMPARE(m_dialogs.inputPrompts.last(), u"Utskrift|Ange en utskriftsrubrik"_s);
        // The message names the folder the file really is in.
        QVERIFY(m_dialogs.messages.last().contains(QDir::toNativeSeparators(m_folder->path())));
        QVERIFY(m_dialogs.messages.last().startsWith(u"Utskriften finns i filen per100gram.txt."_s));
    }

    // A food named with a sign Windows-1252 lacks, in the meal written per 100 g.
    void exportMealPer100gKeepsSignsReadable()
    {
        select(p(), {EnergyKj});
        reg().edit(0, 0, 1) = food(u"1_1"_s, u"Mörk choklad kakao ≥ 70%"_s, 50, {{EnergyKj, 2400}});
        m_dialogs.inputs.push_back(u"Choklad − 50 g"_s);
        QVERIFY(m_views->exportMealPer100g());
        const QStringList written =
            TextFile::readLines(m_folder->filePath(u"per100gram.txt"_s)).value_or(QStringList());
        QVERIFY(written.size() > 3);
        QCOMPARE(written[0], u"Choklad - 50 g"_s);
        QCOMPARE(written[2], u"50 g\tMörk choklad kakao >= 70%"_s);
    }

    // --- energy distribution of one food -------------------------------------------

    void foodEnergyShares_data()
    {
        QTest::addColumn<float>("protein");
        QTest::addColumn<float>("fat");
        QTest::addColumn<float>("carbohydrate");
        QTest::addColumn<float>("alcohol");
        QTest::addColumn<float>("factor");
        QTest::addColumn<QList<float>>("expected"); // the slices' values
        QTest::newRow("protein and fat")
            << 10.0f << 5.0f << 0.0f << 0.0f << 2900.0f << QList<float>{47.887f, 52.113f, 0.0f};
        QTest::newRow("only water") << 0.0f << 0.0f << 0.0f << 0.0f << 2900.0f << QList<float>{};
        QTest::newRow("missing values count as nothing")
            << MissingValue << MissingValue << 20.0f << MissingValue << 2900.0f
            << QList<float>{0.0f, 0.0f, 100.0f};
        // Beer: 4 g alcohol, 3 g carbohydrate; E = 5100 + 11600 = 16700.
        QTest::newRow("alcohol counted")
            << 0.0f << 0.0f << 3.0f << 4.0f << 2900.0f << QList<float>{0.0f, 0.0f, 30.539f, 69.461f};
        QTest::newRow("alcohol not counted")
            << 0.0f << 0.0f << 3.0f << 4.0f << 0.0f << QList<float>{0.0f, 0.0f, 100.0f};
        QTest::newRow("too little energy") << 0.002f << 0.0f << 0.0f << 0.0f << 2900.0f << QList<float>{};
    }
    void foodEnergyShares()
    {
        QFETCH(float, protein);
        QFETCH(float, fat);
        QFETCH(float, carbohydrate);
        QFETCH(float, alcohol);
        QFETCH(float, factor);
        QFETCH(QList<float>, expected);
        NutrientValues v{};
        v[Protein] = protein;
        v[Fat] = fat;
        v[Carbohydrate] = carbohydrate;
        v[Alcohol] = alcohol;
        const auto slices = FoodEnergy::slices(FoodEnergy::shares(v, factor));
        QCOMPARE(int(slices.size()), int(expected.size()));
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(std::abs(slices[std::size_t(i)].value - expected[i]) < 0.01f,
                     qPrintable(slices[std::size_t(i)].label));
    }

    void energyCircleFollowsTheSelectedRowOnceOpened()
    {
        reg().edit(0, 0, 1) = food(u"1_1"_s, u"Ägg"_s, 60, {{Protein, 10}, {Fat, 5}});
        reg().edit(0, 0, 2) = food(u"1_2"_s, u"Socker"_s, 10, {{Carbohydrate, 100}});
        reg().currentRow = 1;
        p().recalculateAll();
        QVERIFY(m_views->energyCircleTitle().isEmpty()); // not opened yet
        m_views->openEnergyCircle();
        QCOMPARE(m_views->energyCircleTitle(), u"Ägg"_s);
        QCOMPARE(int(m_views->energyCircle().size()), 3);
        reg().currentRow = 2;
        p().recalculateAll();
        QCOMPARE(m_views->energyCircleTitle(), u"Socker"_s);
        QCOMPARE(m_views->energyCircle()[2].value, 100.0f);
    }

    // --- nutrient sources -------------------------------------------------------------

    void sourcesMatchFoodsByName()
    {
        // The same food on two rows and in two meals adds up to one bar.
        reg().edit(0, 0, 1) = food(u"1_1"_s, u"Mjölk"_s, 200, {{EnergyKj, 270}, {Protein, 3.5f}});
        reg().edit(0, 2, 1) = food(u"1_1"_s, u"Mjölk"_s, 150, {{EnergyKj, 270}, {Protein, 3.5f}});
        reg().edit(0, 2, 2) = food(u"1_2"_s, u"Bröd"_s, 100, {{EnergyKj, 1000}, {Protein, MissingValue}});
        reg().edit(1, 0, 1) = food(u"1_3"_s, u"Ost"_s, 30, {{EnergyKj, 1500}, {Protein, 25}});
        p().recalculateAll();
        auto entries = NutrientSources::rank(p(), 0, NutrientSources::Days::Current);
        QCOMPARE(int(entries.size()), 2);
        QCOMPARE(entries[0].name, u"Mjölk"_s);
        QCOMPARE(entries[0].grams, 350.0f);
        QCOMPARE(entries[1].amount, 100.0f);

        // By protein (item 3): the bread has no value, counts 0 but keeps its grams.
        m_views->setSourcesMeasure(3);
        const NutrientSources::Ranking& r = m_views->sources();
        QCOMPARE(r.title, p().nutrients().byIndex(Protein).label);
        QCOMPARE(int(r.bars.size()), 2);
        QCOMPARE(r.bars[0].value, 12.25f);
        const NutrientInfo& info = p().nutrients().byIndex(Protein);
        QCOMPARE(r.bars[1].label,
                 u"Bröd (100g) "_s + NumberFormat::fixedWidth(0, 6, info.decimals) + info.unit);
        QCOMPARE(r.bars[1].value, 0.0f);

        // All days bring in the cheese of day 2: 7.5 g protein.
        m_views->setSourcesDays(NutrientSources::Days::All);
        QCOMPARE(int(m_views->sources().bars.size()), 3);
        QCOMPARE(m_views->sources().bars[1].value, 7.5f);
    }

    void sourcesRankLargestFirstTiesByDescendingName()
    {
        reg().edit(0, 0, 1) = food(u"1_1"_s, u"Apelsin"_s, 100, {{EnergyKj, 200}});
        reg().edit(0, 0, 2) = food(u"1_2"_s, u"Citron"_s, 100, {{EnergyKj, 200}});
        reg().edit(0, 0, 3) = food(u"1_3"_s, u"Banan"_s, 100, {{EnergyKj, 200}});
        reg().edit(0, 0, 4) = food(u"1_4"_s, u"Vatten"_s, 300, {{EnergyKj, 0}});
        reg().edit(0, 0, 5) = food(u"1_5"_s, u"Salt"_s, 0.1f, {{EnergyKj, 0}}); // 0.1 g: no bar
        p().recalculateAll();
        const auto entries = NutrientSources::rank(p(), 0, NutrientSources::Days::Current);
        QStringList names;
        for (const auto& e : entries)
            names << e.name;
        QCOMPARE(names, (QStringList{u"Vatten"_s, u"Citron"_s, u"Banan"_s, u"Apelsin"_s}));
        // By energy (item 1) water gives nothing and comes last.
        const auto byEnergy = NutrientSources::rank(p(), 1, NutrientSources::Days::Current);
        QCOMPARE(byEnergy.back().name, u"Vatten"_s);
    }

    void sourcesSkipMealsWithoutEnergy()
    {
        reg().edit(0, 3, 1) = food(u"1_1"_s, u"Vatten"_s, 500, {{EnergyKj, 0}});
        p().recalculateAll();
        QVERIFY(NutrientSources::rank(p(), 0, NutrientSources::Days::Current).empty());
    }

    void sourcesMeasureItems()
    {
        QCOMPARE(NutrientSources::nutrientOfItem(0), -1);
        QCOMPARE(NutrientSources::nutrientOfItem(1), int(EnergyKj));
        QCOMPARE(NutrientSources::nutrientOfItem(2), int(EnergyKcal));
        QCOMPARE(NutrientSources::nutrientOfItem(3), int(Protein));
        QCOMPARE(NutrientSources::nutrientOfItem(70), int(Extra3));
        QCOMPARE(NutrientSources::nutrientOfItem(71), -1);
        QCOMPARE(NutrientSources::measureItems(p()).size(), 71);
    }

    void pagesNeverEndWithASingleBar_data()
    {
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("perPage");
        QTest::newRow("12 bars, room for 11") << 12 << 308 << 10;
        QTest::newRow("5 bars, room for 11") << 5 << 308 << 5;
        QTest::newRow("23 bars, room for 11") << 23 << 308 << 10;
    }
    void pagesNeverEndWithASingleBar()
    {
        QFETCH(int, bars);
        QFETCH(int, height);
        QFETCH(int, perPage);
        QCOMPARE(ResultDisplay::barsPerPage(bars, height), perPage);
    }

    // --- food groups ----------------------------------------------------------------------

    void foodGroupMappingFile()
    {
        const FoodGroups::Mapping m = FoodGroups::Mapping::parse(
            {u"* kommentar"_s, u"1;Mjölk, ost;Mejeri; glass ;Pålägg/Ost"_s, u"2;Kött;Pålägg:Chark"_s,
             u"3;Fisk;Fisk, skaldjur"_s, u"x;Fel;Bröd"_s, u"13;Fel;Bröd"_s, u"10;Övrigt"_s,
             u"12;Smaksättare, övrigt;Pålägg"_s, QString()});
        QCOMPARE(m.groupOf(u"Mejeri"_s), 1);
        QCOMPARE(m.groupOf(u"GLASS"_s), 1);
        QCOMPARE(m.groupOf(u"Fisk, skaldjur"_s), 3);
        QCOMPARE(m.groupOf(u"Bröd"_s), FoodGroups::Unknown);
        QCOMPARE(m.groupOf(QString()), FoodGroups::Unknown);
        // A mixed agency group split by Grupp2, either way of writing it; a
        // subgroup without a line of its own falls back to the whole group.
        QCOMPARE(m.groupOf(u"Pålägg"_s, u"Ost"_s), 1);
        QCOMPARE(m.groupOf(u"pålägg"_s, u" chark "_s), 2);
        QCOMPARE(m.groupOf(u"Pålägg"_s, u"Sylt"_s), 12);
        QCOMPARE(m.groupOf(u"Pålägg"_s), 12);
        QCOMPARE(m.groupOf(u"Mejeri"_s, u"Ost"_s), 1);
        QCOMPARE(m.name(1), u"Mjölk, ost"_s);
        QCOMPARE(m.name(10), u"Övrigt"_s);
        QCOMPARE(FoodGroups::Mapping().name(10), u"okänt"_s);
        // Group 11 has no name here and is not shown; 12 is, after "okänt".
        QCOMPARE(m.shownGroups(), (std::vector<int>{10, 12, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
        QCOMPARE(FoodGroups::Mapping().shownGroups().size(), std::size_t(10));
    }

    // Every agency group and subgroup of the shipped tables has a group of
    // its own in the shipped mapping: "okänt" holds only foods without an
    // agency group. Cheese and ham among the spreads go to dairy and meat,
    // composite dishes to a labelled group.
    void shippedMappingCoversTheShippedTables()
    {
        const std::optional<FoodGroups::Mapping> m =
            FoodGroups::Mapping::read(m_folder->filePath(QString::fromLatin1(FoodGroups::FileName)));
        QVERIFY(m);
        QStringList unmapped;
        int withoutGroup = 0;
        for (const QString& table : {u"livtab100"_s, u"livtab2005"_s}) {
            QSqlQuery q(p().tables().database());
            QVERIFY(q.exec(u"SELECT \"Grupp1\", \"Grupp2\", \"Livsmedel\" FROM %1"_s.arg(table)));
            while (q.next()) {
                const QString group = q.value(0).toString();
                if (group.isEmpty()) {
                    ++withoutGroup;
                    continue;
                }
                if (m->groupOf(group, q.value(1).toString()) == FoodGroups::Unknown)
                    unmapped << table + u": "_s + group + u'/' + q.value(1).toString();
            }
        }
        unmapped.removeDuplicates();
        QVERIFY2(unmapped.isEmpty(), qPrintable(unmapped.join(u", "_s)));
        QCOMPARE(withoutGroup, 5); // five foods of the 2025 edition have none
        QCOMPARE(m->name(11), u"Sammansatta rätter"_s);

        auto groupOfFood = [this, &m](const QString& name) {
            QSqlQuery q(p().tables().database());
            q.prepare(u"SELECT \"Grupp1\", \"Grupp2\" FROM livtab100 WHERE \"Livsmedel\" = ?"_s);
            q.addBindValue(name);
            return q.exec() && q.next() ? m->groupOf(q.value(0).toString(), q.value(1).toString()) : -1;
        };
        QCOMPARE(groupOfFood(u"Ost hårdost fett 28%"_s), 1);
        QCOMPARE(groupOfFood(u"Gris skinka rökt fett 6%"_s), 2);
        QCOMPARE(groupOfFood(u"Leverpastej bredbar fett ca 24%"_s), 2);
        QCOMPARE(groupOfFood(u"Makrill filé i tomatsås konserv."_s), 3);
        QCOMPARE(groupOfFood(u"Jordnötssmör"_s), 6);
        QCOMPARE(groupOfFood(u"Tiramisu"_s), FoodGroups::Unknown);
    }

    void foodGroupsOfTheShippedTable()
    {
        // A national dairy food, a national dish (not a raw-food group), a
        // commercial article and an own food.
        QString dairy, dish;
        for (const CatalogueEntry& e : p().catalogue().section(CatalogueSectionId::National).entries()) {
            if (dairy.isEmpty() && e.group == u"Mejeri"_s)
                dairy = e.code;
            if (dish.isEmpty() && e.group == u"Rätter"_s)
                dish = e.code;
        }
        QVERIFY(!dairy.isEmpty() && !dish.isEmpty());
        reg().edit(0, 0, 1) = food(dairy, u"Mjölk"_s, 200, {{EnergyKj, 270}});
        reg().edit(0, 0, 2) = food(dish, u"Gryta"_s, 300, {{EnergyKj, 500}});
        reg().edit(0, 0, 3) = food(u"dab123"_s, u"Artikel"_s, 50, {{EnergyKj, 500}});
        reg().edit(0, 0, 4) = food(u"egna12"_s, u"Egen"_s, 25, {{EnergyKj, 500}});
        reg().edit(2, 0, 1) = food(dairy, u"Mjölk"_s, 400, {{EnergyKj, 270}});
        p().recalculateAll();
        const auto& bars = m_views->foodGroups();
        // "okänt", the two further groups of the shipped mapping, then 9 down to 1.
        QCOMPARE(int(bars.size()), 12);
        QCOMPARE(bars[0].value, 75.0f); // "okänt" first: the article and the own food
        QCOMPARE(bars[0].label, u"okänt 75 g"_s);
        QCOMPARE(bars[2].label, u"Sammansatta rätter 300 g"_s); // the dish, labelled
        QCOMPARE(bars[11].value, 200.0f);                       // group 1 last
        QCOMPARE(bars[11].label, m_views->foodGroupMapping().name(1) + u" 200 g"_s);
        // Per day over the two counted days: (200 + 400) / 2 dairy.
        m_views->setFoodGroupLevel(FoodGroups::Level::AveragePerDay);
        QCOMPARE(m_views->foodGroups()[11].value, 300.0f);
        QCOMPARE(m_views->foodGroups()[0].value, 37.5f);
        QCOMPARE(m_views->foodGroups()[2].value, 150.0f);
    }

    void foodGroupAverageWithNoCountedDayDividesByOne()
    {
        reg().edit(0, 0, 1) = food(u"dab1"_s, u"Vatten"_s, 500, {{EnergyKj, 0}});
        p().recalculateAll();
        QCOMPARE(p().totals().countedDays, 0);
        m_views->setFoodGroupLevel(FoodGroups::Level::AveragePerDay);
        QCOMPARE(m_views->foodGroups()[0].value, 500.0f);
    }

    void foodGroupsWithoutTheMappingFile()
    {
        auto* folder = new TestFolder;
        folder->remove(QString::fromLatin1(FoodGroups::FileName));
        cleanup();
        start(folder);
        QString dairy;
        for (const CatalogueEntry& e : p().catalogue().section(CatalogueSectionId::National).entries())
            if (dairy.isEmpty() && e.group == u"Mejeri"_s)
                dairy = e.code;
        reg().edit(0, 0, 1) = food(dairy, u"Mjölk"_s, 200, {{EnergyKj, 270}});
        p().recalculateAll();
        QCOMPARE(m_views->foodGroups()[0].value, 200.0f);
        QCOMPARE(m_views->foodGroups()[0].label, u"okänt 200 g"_s);
    }

    // --- fat composition -------------------------------------------------------------------

    void fatComposition_data()
    {
        QTest::addColumn<float>("fat");
        QTest::addColumn<float>("saturated");
        QTest::addColumn<float>("mono");
        QTest::addColumn<float>("poly");
        QTest::addColumn<float>("rest");
        QTest::newRow("three percent other fat") << 30.0f << 10.0f << 12.0f << 5.0f << 3.0f;
        QTest::newRow("rounding beyond the whole") << 27.0f << 10.0f << 12.0f << 5.1f << 0.0f;
        QTest::newRow("no fat") << 0.0f << 0.0f << 0.0f << 0.0f << 0.0f;
    }
    void fatComposition()
    {
        QFETCH(float, fat);
        QFETCH(float, saturated);
        QFETCH(float, mono);
        QFETCH(float, poly);
        QFETCH(float, rest);
        FatComposition::Figures f;
        f.fatShare = fat;
        f.saturatedShare = saturated;
        f.monoShare = mono;
        f.polyShare = poly;
        f.saturated = 12.34f;
        const FatComposition::View pie = FatComposition::build(f, FatComposition::Display::Pie);
        QCOMPARE(int(pie.slices.size()), 4);
        QCOMPARE(pie.slices[3].label, u"Övrigt fett"_s);
        QVERIFY(std::abs(pie.slices[3].value - rest) < 0.0001f);
        const FatComposition::View bars = FatComposition::build(f, FatComposition::Display::Bars);
        QCOMPARE(int(bars.bars.size()), 3);
        QCOMPARE(bars.bars[0].label, u"Mättat    12.3g"_s);
        QCOMPARE(bars.bars[0].value, saturated);
        QCOMPARE(bars.bars[2].value, poly);
    }

    void omegaRatio_data()
    {
        QTest::addColumn<float>("omega3");
        QTest::addColumn<float>("omega6");
        QTest::addColumn<QString>("label");
        QTest::newRow("12 to 1") << 0.5f << 6.0f << u"    12.0"_s;
        QTest::newRow("omega-3 at the limit") << 0.01f << 6.0f << u"     0.0"_s;
        QTest::newRow("no omega-3") << 0.0f << 1.0f << u"     0.0"_s;
        QTest::newRow("above the axis") << 0.1f << 3.0f << u"    30.0"_s;
    }
    void omegaRatio()
    {
        QFETCH(float, omega3);
        QFETCH(float, omega6);
        QFETCH(QString, label);
        FatComposition::Figures f;
        f.omega3 = omega3;
        f.omega6 = omega6;
        const FatComposition::View v = FatComposition::build(f, FatComposition::Display::Omega);
        QCOMPARE(v.ratio.label, label);
        QCOMPARE(int(v.bars.size()), 2);
        QVERIFY(v.bars[0].label.startsWith(u"Omega3"_s));
    }

    void fatOfTheRegistration()
    {
        // 10 g fat of which 4 saturated, with omega-3 from two fatty acids.
        reg().edit(0, 0, 1) = food(u"1_1"_s, u"Lax"_s, 100,
                                   {{EnergyKj, 800},
                                    {Protein, 20},
                                    {Fat, 10},
                                    {Saturated, 4},
                                    {FaC18_3, 0.5f},
                                    {FaC22_6, 1.0f},
                                    {FaC18_2, 2.0f},
                                    {FaC20_4, 1.0f}});
        p().recalculateAll();
        const FatComposition::Figures f = FatComposition::figures(p());
        QCOMPARE(f.omega3, 1.5f);
        QCOMPARE(f.omega6, 3.0f);
        // E = 1700 × 20 + 3700 × 10 = 71000; saturated 100 × 3700 × 4 / 71000.
        QVERIFY(std::abs(f.saturatedShare - 20.845f) < 0.01f);
        m_views->setFatDisplay(FatComposition::Display::Omega);
        QCOMPARE(m_views->fat().ratio.value, 2.0f);
    }

    // --- refresh order and flags ------------------------------------------------------------

    void refreshOrderAfterEveryRecalculation()
    {
        QStringList order;
        auto record = [&order, this](auto signal, const QString& name) {
            connect(m_views.get(), signal, this, [&order, name] { order << name; });
        };
        record(&AnalysisViews::rowNutrientsRefreshed, u"siffror"_s);
        record(&AnalysisViews::perKgRefreshed, u"kg"_s);
        record(&AnalysisViews::mealPer100gRefreshed, u"100g"_s);
        record(&AnalysisViews::energyCircleRefreshed, u"cirkel"_s);
        record(&AnalysisViews::fatRefreshed, u"fett"_s);
        record(&AnalysisViews::foodGroupsRefreshed, u"grupper"_s);
        record(&AnalysisViews::saltRefreshed, u"salt"_s);
        record(&AnalysisViews::sourcesRefreshed, u"källor"_s);
        // At start the numbers view is active and the per-kg and circle views are not.
        p().recalculateAll();
        QCOMPARE(order,
                 (QStringList{u"siffror"_s, u"100g"_s, u"fett"_s, u"grupper"_s, u"salt"_s, u"källor"_s}));
        order.clear();
        m_views->openPerKg();
        m_views->openEnergyCircle();
        QCOMPARE(order.last(), u"cirkel"_s); // the circle draws only itself
        order.clear();
        p().recalculateAll();
        QCOMPARE(order, (QStringList{u"siffror"_s, u"kg"_s, u"100g"_s, u"cirkel"_s, u"fett"_s, u"grupper"_s,
                                     u"salt"_s, u"källor"_s}));
    }

    // --- top list ---------------------------------------------------------------------------

    void topList()
    {
        auto* folder = new TestFolder;
        QVERIFY(makeFixtureDatabase(*folder, [](TableStore& s) {
            return insertFood(s, u"livtab100"_s,
                              {u"1_1"_s, u"Apelsin"_s, 150.0, u"st"_s, {{AscorbicAcid, 50}}}) &&
                   insertFood(s, u"livtab100"_s,
                              {u"1_2"_s, u"Kiwi"_s, 80.0, u"st"_s, {{AscorbicAcid, 50}}}) &&
                   insertFood(s, u"livtab100"_s,
                              {u"1_3"_s, u"Paprika"_s, 0.4, u"st"_s, {{AscorbicAcid, 120}}}) &&
                   insertFood(s, u"livtab100"_s,
                              {u"1_4"_s, u"Äpple"_s, 100.0, u"st"_s, {{AscorbicAcid, 0.02}}}) &&
                   insertFood(s, u"livtab100"_s,
                              {u"1_5"_s, u"Päron"_s, 100.0, u"st"_s, {{AscorbicAcid, 0.01}}}) &&
                   insertFood(s, u"livtab100"_s,
                              {u"1_6"_s, u"Tyttebær /No"_s, 100.0, u"st"_s, {{AscorbicAcid, 9}}}) &&
                   insertFood(s, u"livtab100"_s, {u"1_7"_s, u"Bröd"_s, 40.0, u"st"_s, {}}) &&
                   insertFood(s, u"egna"_s,
                              {u"egna1"_s, u"RESERV"_s, 100.0, u"st"_s, {{AscorbicAcid, 99}}}) &&
                   insertFood(s, u"egna"_s,
                              {u"egna2"_s, u"Egen saft"_s, 100.0, u"st"_s, {{AscorbicAcid, 30}}});
        }));
        cleanup();
        start(folder);
        const int item = 13 - 2; // ascorbic acid, index 13
        QCOMPARE(TopList::nutrientOfItem(item), int(AscorbicAcid));
        const QString unit = u' ' + p().nutrients().byIndex(AscorbicAcid).unit + u' ';
        m_views->buildTopList(TopList::Source::National100g, item);
        QCOMPARE(m_views->topList().heading, u"Livsmedelsverket per 100 gram"_s);
        // 0.01 is not listed, 0.02 is; Norwegian food only while it is shown;
        // equal values in descending name order.
        QCOMPARE(m_views->topList().lines,
                 (QStringList{u"    120.00"_s + unit + u"Paprika"_s, u"     50.00"_s + unit + u"Kiwi"_s,
                              u"     50.00"_s + unit + u"Apelsin"_s, u"      0.02"_s + unit + u"Äpple"_s}));
        p().filters().norwegian = true;
        m_views->buildTopList(TopList::Source::National100g, item);
        QCOMPARE(m_views->topList().lines.size(), 5);
        p().filters().norwegian = false;

        // Per portion: the paprika has no portion size (below 0.5 g).
        m_views->buildTopList(TopList::Source::NationalPortion, item);
        QCOMPARE(m_views->topList().lines, (QStringList{u"     75.00"_s + unit + u"Apelsin (150 g)"_s,
                                                        u"     40.00"_s + unit + u"Kiwi (80 g)"_s,
                                                        u"      0.02"_s + unit + u"Äpple (100 g)"_s}));
        // The placeholder records of the own table are never listed.
        m_views->buildTopList(TopList::Source::Own, item);
        QCOMPARE(m_views->topList().lines, QStringList{u"     30.00"_s + unit + u"Egen saft"_s});
        // A record changed in the table shows at the next list, whether
        // through the program's connection or another one.
        QSqlQuery q(p().tables().database());
        QVERIFY(q.exec(u"UPDATE livtab100 SET \"%1\" = 200 WHERE \"Kod\" = '1_2'"_s.arg(
            TableLayout::foodFields(
                TableLayout::FoodTableKind::National)[std::size_t(TableLayout::FirstNutrient) + AscorbicAcid]
                .name)));
        m_views->buildTopList(TopList::Source::National100g, item);
        QCOMPARE(m_views->topList().lines.first(), u"    200.00"_s + unit + u"Kiwi"_s);
        QVERIFY(FoodFixture::editDatabase(m_folder->path(), [](TableStore& s) {
            return insertFood(s, u"livtab100"_s,
                              {u"1_8"_s, u"Nypon"_s, 100.0, u"st"_s, {{AscorbicAcid, 500}}});
        }));
        m_views->buildTopList(TopList::Source::National100g, item);
        QCOMPARE(m_views->topList().lines.first(), u"    500.00"_s + unit + u"Nypon"_s);
        // A table that does not exist gives an empty list.
        m_views->buildTopList(TopList::Source::Commercial, item);
        QVERIFY(m_views->topList().lines.isEmpty());
    }

    void writeTopList_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("lines"); // -1: nothing written
        QTest::newRow("all") << u"9999"_s << 9999;
        QTest::newRow("the first two") << u"2"_s << 2;
        QTest::newRow("the suggested text") << u"9999=alla"_s << -1;
        QTest::newRow("not a number") << u"tre"_s << -1;
        QTest::newRow("zero") << u"0"_s << 0;
    }
    void writeTopList()
    {
        QFETCH(QString, answer);
        QFETCH(int, lines);
        m_views->buildTopList(TopList::Source::National100g, 2); // protein, shipped table
        QVERIFY(m_views->topList().lines.size() > 3);
        const QString path = m_folder->filePath(u"Naringstoppen.txt"_s);
        m_dialogs.inputs.push_back(answer);
        QCOMPARE(m_views->writeTopList(), lines >= 0);
        QCOMPARE(m_dialogs.inputPrompts.last(), u"Utskrift|Hur många rader vill du skriva ut?"_s);
        if (lines < 0) {
            QVERIFY(!QFile::exists(path));
            return;
        }
        const QStringList written = TextFile::readLines(path).value_or(QStringList());
        const int expected = std::min(lines, int(m_views->topList().lines.size()));
        QCOMPARE(written.size(), 3 + expected);
        QCOMPARE(written[1], u"Näringsämne "_s + p().nutrients().byIndex(Protein).label.left(24));
        // The file is Windows-1252: a sign it lacks is written in a readable
        // form ("kakao ≥ 70%" as "kakao >= 70%"), never as "?".
        QStringList listed;
        for (const QString& line : m_views->topList().lines.mid(0, expected))
            listed << QString(line).replace(u"≥"_s, u">="_s);
        QCOMPARE(written.mid(3), listed);
        if (lines == 9999) {
            QVERIFY(written.join(u'\n').contains(u"Mörk choklad kakao >= 70%"_s));
            QVERIFY(!written.join(u'\n').contains(u'?'));
        }
        QVERIFY(m_dialogs.messages.last().contains(QDir::toNativeSeparators(m_folder->path())));
    }

    void topListWithoutADesktopGoesToTheRegistrationFolder()
    {
        m_views->desktopFolder = m_folder->filePath(u"finns-inte"_s);
        m_views->buildTopList(TopList::Source::National100g, 2);
        m_dialogs.inputs.push_back(u"5"_s);
        QVERIFY(m_views->writeTopList());
        QVERIFY(QFile::exists(QDir(p().registrationFolder()).filePath(u"Naringstoppen.txt"_s)));
    }

    // --- food nutrient view ----------------------------------------------------------------

    void foodNutrientView()
    {
        auto* folder = new TestFolder;
        QVERIFY(makeFixtureDatabase(*folder, [](TableStore& s) {
            return insertFood(s, u"livtab100"_s,
                              {u"1_1"_s, u"Ägg"_s, 60.0, u"st"_s, {{Protein, 10}, {Fat, 5}}}) &&
                   insertFood(s, u"fabrikant"_s, {u"F1"_s, u"Vatten"_s, 100.0, u"st"_s, {{Water, 100}}}) &&
                   insertFood(s, u"egna"_s,
                              {u"egna2"_s, u"Egen saft"_s, 100.0, u"st"_s, {{Carbohydrate, 10}}}) &&
                   insertFood(s, u"dabas"_s, {u"dab7"_s, u"Artikel"_s, 100.0, u"st"_s, {{Protein, 1}}});
        }));
        cleanup();
        start(folder);
        select(p(), {Protein, Fat});
        FoodNutrientView& v = m_views->foodView;
        QVERIFY(m_views->showFoodNutrients(u"1_1"_s));
        const QString protein = p().nutrients().byIndex(Protein).shortName.leftJustified(10, u' ', true);
        QCOMPARE(v.left.size(), 4);
        QCOMPARE(v.left[0], u"Ägg"_s);
        QCOMPARE(v.left[2], protein + NumberFormat::fixed(10, p().nutrients().byIndex(Protein).decimals));
        QVERIFY(std::abs(v.leftShares.protein - 47.887f) < 0.01f);
        QVERIFY(v.right.isEmpty());

        // The one shown before moves to the right.
        QVERIFY(m_views->showFoodNutrients(u"F1"_s));
        QCOMPARE(v.left[0], u"Vatten"_s);
        QCOMPARE(v.right[0], u"Ägg"_s);
        QVERIFY(FoodEnergy::slices(v.leftShares).empty()); // only water: an empty pie
        QCOMPARE(int(FoodEnergy::slices(v.rightShares).size()), 3);

        // Locked: the left keeps its food, the right shows each new one.
        v.lockLeft = true;
        QVERIFY(m_views->showFoodNutrients(u"egna2"_s));
        QVERIFY(m_views->showFoodNutrients(u"dab7"_s));
        QCOMPARE(v.left[0], u"Vatten"_s);
        QCOMPARE(v.right[0], u"Artikel"_s);

        // Unknown code: the message, and nothing changes.
        QVERIFY(!m_views->showFoodNutrients(u"9_999"_s));
        QCOMPARE(m_dialogs.messages.last(), u"Livsmedel med nr 9_999 finns ej."_s);
        QCOMPARE(v.right[0], u"Artikel"_s);

        // All 72 nutrients, a missing one as "-".
        v.lockLeft = false;
        v.showAll = true;
        QVERIFY(m_views->showFoodNutrients(u"1_1"_s));
        QCOMPARE(v.left.size(), 2 + Nutrient::Count);
        QVERIFY(v.left[2 + VitaminD].endsWith(u'-'));
    }
};

QTEST_GUILESS_MAIN(TestAnalysisViews)
#include "tst_analysis_views.moc"
