#include "MealFixture.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/FoodRecord.h"
#include "catalogue/NutrientList.h"
#include "program/Program.h"
#include "surveys/DietSurvey.h"
#include "surveys/SurveyCompilation.h"
#include "surveys/SurveyFiles.h"
#include "surveys/SurveyMenuSetting.h"
#include "surveys/SurveyStatistics.h"
#include "surveys/SurveyTable.h"
#include "text/Cp1252.h"
#include "text/TextFile.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Two nutrients: energy in kJ without decimals and protein with one.
NutrientList names()
{
    NutrientList list;
    list.set(Nutrient::numberOfIndex(Nutrient::EnergyKj), {u"Energi"_s, u"kJ"_s, u"Energi kJ"_s, 0});
    list.set(Nutrient::numberOfIndex(Nutrient::Protein), {u"Protein"_s, u"g"_s, u"Protein g"_s, 1});
    return list;
}

SurveyTable twoNutrientTable()
{
    SurveyTable t;
    t.setNutrients({Nutrient::EnergyKj, Nutrient::Protein}, names());
    return t;
}

// A row as the researcher fills it: person, day, meal, grams and the two
// amounts as text.
void putRow(SurveyTable& t, int row, const QString& id, const QString& day, const QString& meal,
            double energy, double protein, const QString& grams = u"100"_s)
{
    t.setCell(row, SurveyTable::Id, id);
    t.setCell(row, SurveyTable::DayNumber, day);
    t.setCell(row, SurveyTable::Meal, meal);
    t.setCell(row, SurveyTable::Grams, grams);
    t.setCell(row, SurveyTable::Food, u"Mat %1"_s.arg(row));
    t.setCell(row, SurveyTable::FirstAmount, QString::number(energy));
    t.setCell(row, SurveyTable::FirstAmount + 1, QString::number(protein));
}

QStringList lineTexts(const SurveyCompilation& c)
{
    QStringList out;
    for (int i = 0; i < c.lineCount(); ++i)
        out << QStringList{c.cell(i, 1), c.cell(i, 2), c.cell(i, 4), c.cell(i, 5), c.cell(i, 8), c.cell(i, 9)}
                   .join(u'|');
    return out;
}

bool fillFoods(TableStore& s)
{
    FixtureFood bread{
        u"1_234"_s, u"Rågbröd"_s, 40.0, u"skiva"_s, {{Nutrient::EnergyKj, 1000}, {Nutrient::Protein, 8.5}}};
    bread.units[0] = {u"skiva"_s, 40};
    bread.units[1] = {u"dl"_s, 66};
    FixtureFood milk{u"1_5"_s, u"Mjölk"_s, 200.0, u"glas"_s, {{Nutrient::EnergyKj, 270}}};
    return insertFood(s, u"livtab100"_s, bread) && insertFood(s, u"livtab100"_s, milk);
}

} // namespace

// The diet survey: its table, compilation, statistics and files, and the
// survey commands as the program runs them.
class TestDietSurvey : public QObject
{
    Q_OBJECT

private slots:
    // Two persons with two days each, the first day with two meals, summed
    // by hand: meal lines, a day sum after each day and the person's average
    // over the days.
    void compilationSumsMealsDaysAndAverages()
    {
        SurveyTable t = twoNutrientTable();
        putRow(t, 1, u"A"_s, u"1"_s, u"Frukost"_s, 100, 10, u"150"_s);
        putRow(t, 2, u"A"_s, u"1"_s, u"Frukost"_s, 50, 5);
        putRow(t, 3, u"A"_s, u"1"_s, u"Lunch"_s, 200, 20.5);
        putRow(t, 4, u"A"_s, u"2"_s, u"Frukost"_s, 300, 30);
        putRow(t, 5, u" B"_s, u"1"_s, u"Frukost"_s, 10, 1); // blanks around an ID do not split a person
        putRow(t, 6, u"B"_s, u"2"_s, u"Lunch"_s, 30, 3.25);
        const SurveyCompilation c = SurveyCompilation::compile(t);
        const QStringList expected = {
            u"A|1|Frukost|250.00|150.00|15.00"_s,  u"A|1|Lunch|100.00|200.00|20.50"_s,
            u"A|1|Dagsumma|350.00|350.00|35.50"_s, u"A|2|Frukost|100.00|300.00|30.00"_s,
            u"A|2|Dagsumma|100.00|300.00|30.00"_s, u"A|Medelvärde||225.00|325.00|32.75"_s,
            u"B|1|Frukost|100.00|10.00|1.00"_s,    u"B|1|Dagsumma|100.00|10.00|1.00"_s,
            u"B|2|Lunch|100.00|30.00|3.25"_s,      u"B|2|Dagsumma|100.00|30.00|3.25"_s,
            u"B|Medelvärde||100.00|20.00|2.13"_s,
        };
        QCOMPARE(lineTexts(c), expected);
        QCOMPARE(c.line(5).days, 2);
        QCOMPARE(c.value(10, 1), 2.125);
        QCOMPARE(c.compiledRows(), 6);
        QVERIFY(c.problems().empty());
        // Column 3 ("Dag Id") stays empty; the titles follow the table.
        QCOMPARE(c.cell(0, 3), QString());
        QCOMPARE(c.columnCount(), 10);
    }

    // What is typed wrongly is shown, never silently summed.
    void problemsAreReported()
    {
        SurveyTable t = twoNutrientTable();
        putRow(t, 1, u"A"_s, u"1"_s, u"F"_s, 1, 1);
        putRow(t, 2, u"A"_s, u"2"_s, u"F"_s, 1, 1);
        putRow(t, 3, u"A"_s, u"1"_s, u"F"_s, 1, 1);           // day 1 again after day 2
        putRow(t, 4, u"B"_s, u"l"_s, u"F"_s, 1, 1);           // a letter l for a one
        putRow(t, 5, u"A"_s, u"3"_s, u"F"_s, 1, 1, u"1OO"_s); // A again, grams with letters
        putRow(t, 6, QString(), u"1"_s, u"F"_s, 1, 1);        // no ID: the compilation ends here
        putRow(t, 7, u"C"_s, u"1"_s, u"F"_s, 1, 1);
        const SurveyCompilation c = SurveyCompilation::compile(t);
        QStringList texts;
        for (const SurveyProblem& p : c.problems())
            texts << u"%1/%2: %3"_s.arg(p.row).arg(p.column).arg(p.text);
        const QStringList expected = {
            u"3/2: Rad 3: dag \"1\" för ID \"A\" fanns redan på rad 1 med en annan dag emellan, så den räknas som en dag till. Samla dagens rader i följd."_s,
            u"4/2: Rad 4: dagnumret \"l\" är inget heltal."_s,
            u"5/1: Rad 5: ID \"A\" fanns redan på rad 1 med en annan person emellan, så personen räknas två gånger. Samla personens rader i följd."_s,
            u"5/5: Rad 5: gram \"1OO\" är inget tal, så raden räknas som 0 g."_s,
            u"6/1: Rad 6 saknar ID, så sammanställningen slutar där: 2 rader med livsmedel från den raden och nedåt räknas inte."_s,
        };
        QCOMPARE(texts, expected);
        QCOMPARE(c.compiledRows(), 5);
        // A table whose first row has no ID compiles nothing and says why.
        SurveyTable empty = twoNutrientTable();
        putRow(empty, 1, QString(), u"1"_s, u"F"_s, 1, 1);
        const SurveyCompilation none = SurveyCompilation::compile(empty);
        QCOMPARE(none.lineCount(), 0);
        QCOMPARE(none.problems().size(), std::size_t(1));
    }

    void quantiles_data()
    {
        QTest::addColumn<QList<double>>("sorted");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("expected");
        QTest::newRow("median odd") << QList<double>{2, 4, 4, 5, 10} << 0.5 << 4.0;
        QTest::newRow("median even") << QList<double>{1, 2, 3, 4} << 0.5 << 2.5;
        QTest::newRow("p10 interpolates") << QList<double>{2, 4, 4, 5, 10} << 0.1 << 2.8;
        QTest::newRow("p90 interpolates") << QList<double>{2, 4, 4, 5, 10} << 0.9 << 8.0;
        QTest::newRow("one value") << QList<double>{7} << 0.9 << 7.0;
        QTest::newRow("none") << QList<double>{} << 0.5 << 0.0;
    }
    void quantiles()
    {
        QFETCH(QList<double>, sorted);
        QFETCH(double, p);
        QFETCH(double, expected);
        QCOMPARE(SurveyStatistics::quantile(std::vector<double>(sorted.begin(), sorted.end()), p), expected);
    }

    // Five persons of one day each with energy 2, 4, 4, 5, 10 kJ: mean 5,
    // sample standard deviation sqrt((9 + 1 + 1 + 0 + 25) / 4) = 3, median 4,
    // 10th percentile 2 + 0.4 x 2 = 2.8, 90th 5 + 0.6 x 5 = 8; below a norm
    // of 4.5 are 3 of 5 persons. Protein has no norm: no share is given.
    void descriptiveStatistics()
    {
        SurveyTable t = twoNutrientTable();
        const double energy[] = {4, 10, 2, 5, 4};
        for (int i = 0; i < 5; ++i)
            putRow(t, i + 1, u"P%1"_s.arg(i), u"1"_s, u"F"_s, energy[i], 1);
        NutrientValues norm{};
        norm[Nutrient::EnergyKj] = 4.5f;
        const SurveyCompilation c = SurveyCompilation::compile(t);
        const std::vector<NutrientStatistics> s =
            SurveyStatistics::describe(c, {Nutrient::EnergyKj, Nutrient::Protein}, norm);
        QCOMPARE(s.size(), std::size_t(2));
        QCOMPARE(s[0].persons, 5);
        QCOMPARE(s[0].mean, 5.0);
        QVERIFY(s[0].standardDeviation);
        QCOMPARE(*s[0].standardDeviation, 3.0);
        QCOMPARE(s[0].median, 4.0);
        QCOMPARE(s[0].percentile10, 2.8);
        QCOMPARE(s[0].percentile90, 8.0);
        QVERIFY(s[0].percentBelowNorm);
        QCOMPARE(*s[0].percentBelowNorm, 60.0);
        QVERIFY(!s[1].norm);
        QVERIFY(!s[1].percentBelowNorm);
        // One person: no standard deviation.
        SurveyTable one = twoNutrientTable();
        putRow(one, 1, u"A"_s, u"1"_s, u"F"_s, 3, 1);
        const auto single = SurveyStatistics::describe(SurveyCompilation::compile(one), {0, 4}, norm);
        QVERIFY(!single[0].standardDeviation);
        QCOMPARE(single[0].median, 3.0);
    }

    // The grams of a row scale its amounts from the values per 100 g,
    // rounded to the nutrient's decimals; a food without a value gets none.
    void gramsRecomputeTheRow()
    {
        SurveyTable t = twoNutrientTable();
        FoodRecord food;
        food.name = u"Rågbröd"_s;
        food.code = u"1_234"_s;
        food.nutrients[Nutrient::EnergyKj] = 1001.0f;
        food.nutrients[Nutrient::Protein] = 12.3f;
        t.putFood(1, food);
        QCOMPARE(t.cell(1, SurveyTable::Grams), u"100"_s);
        QCOMPARE(t.cell(1, SurveyTable::FirstPer100 + 1), u"12.3"_s);
        t.setCell(1, SurveyTable::Grams, u"250"_s);
        t.recomputeRow(1);
        QCOMPARE(t.cell(1, SurveyTable::FirstAmount), u"2503"_s);     // 2502.5 away from zero
        QCOMPARE(t.cell(1, SurveyTable::FirstAmount + 1), u"30.8"_s); // 30.75
        QCOMPARE(t.number(1, SurveyTable::FirstAmount + 1), 30.8);
        food.nutrients[Nutrient::Protein] = -1; // no value in the table
        t.putFood(2, food);
        t.setCell(2, SurveyTable::Grams, u"12,5"_s);
        t.recomputeRow(2);
        QCOMPARE(t.cell(2, SurveyTable::FirstAmount), u"125"_s);
        QCOMPARE(t.cell(2, SurveyTable::FirstAmount + 1), QString());
    }

    // A saved survey reads back cell for cell: national letters, empty cells,
    // decimal commas in number cells only, and the line ends of the format.
    void surveyFileRoundTrip()
    {
        TestFolder folder(false);
        SurveyTable t = twoNutrientTable();
        putRow(t, 1, u"Åsa"_s, u"1"_s, u"Frukost"_s, 12.5, 0.5);
        t.setCell(1, SurveyTable::Food, u"Bröd, fullk. 5% fett"_s);
        t.setCell(1, SurveyTable::DayId, u"måndag"_s);
        putRow(t, 2, u"Åsa"_s, QString(), u"Mellanmål"_s, 0, 1.25, u" 45.5"_s);
        t.setCell(2, SurveyTable::Unit, u"dl"_s);
        t.setCell(2, SurveyTable::Unit + 1, u"66.6"_s);
        const QString path = folder.filePath(u"enkat.skv"_s);
        QCOMPARE(SurveyFiles::writeSurvey(path, t), std::optional<int>(2));

        const QByteArray bytes = *TextFile::readBytes(path);
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 4); // three lines and nothing after the last CR LF
        QVERIFY(lines[0].startsWith(";ID;Dagnr;Dag Id;M\xe5ltid;Gram;Livsmedel;Livskod;Energi;Protein;"));
        QVERIFY(lines[1].startsWith("1;\xc5sa;1;m\xe5ndag;Frukost;100;Br\xf6"
                                    "d, fullk. 5% fett;;12,5;0,5;"));
        QVERIFY(lines[1].endsWith(";;\r"));
        QVERIFY(lines[2].startsWith("2;\xc5sa;;;Mellanm\xe5l;45,5;Mat 2;;0;1,25;"));
        QCOMPARE(lines[2].count(';'), SurveyTable::ColumnCount + 1);
        QVERIFY(lines[2].contains(";dl;66,6;"));

        SurveyTable back = twoNutrientTable();
        const auto read = SurveyFiles::readSurvey(path, back);
        QVERIFY(read);
        QCOMPARE(read->rowsRead, 2);
        QCOMPARE(read->rowsLeftOut, 0);
        QCOMPARE(read->titles.value(SurveyTable::FirstAmount + 1), u"Protein"_s);
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c < SurveyTable::ColumnCount; ++c) {
                // The nutrient columns read back as the same numbers; the
                // other cells as the texts saved.
                QString expected = t.cell(r, c).trimmed();
                if (c == SurveyTable::Grams || c == SurveyTable::Unit + 1)
                    expected.replace(u'.', u',');
                QCOMPARE(back.cell(r, c), expected);
            }
        QCOMPARE(back.number(2, SurveyTable::FirstAmount + 1), 1.25);
        QCOMPARE(SurveyCompilation::compile(back).value(4, 1), 0.875); // the average of 0.5 and 1.25
        // A file that cannot be read leaves the table as it was.
        QVERIFY(!SurveyFiles::readSurvey(folder.filePath(u"saknas.skv"_s), back));
        QCOMPARE(back.cell(1, SurveyTable::Id), u"Åsa"_s);
        // A file that cannot be written is reported, and the old one stays.
        QVERIFY(!SurveyFiles::writeSurvey(folder.filePath(u"saknas/enkat.skv"_s), t));
    }

    // The compilation's text form and its long format for statistics programs.
    void compilationFiles()
    {
        TestFolder folder(false);
        SurveyTable t = twoNutrientTable();
        putRow(t, 1, u"A \"x\""_s, u"1"_s, u"F"_s, 100, 10.5);
        t.setCell(1, SurveyTable::DayId, u"mån"_s);
        putRow(t, 2, u"A \"x\""_s, u"2"_s, u"F"_s, 300, 20);
        const SurveyCompilation c = SurveyCompilation::compile(t);
        const QString skv = folder.filePath(u"samman.skv"_s);
        QCOMPARE(SurveyFiles::writeCompilationText(skv, c), std::optional<int>(5));
        const QStringList lines = *TextFile::readLines(skv);
        QCOMPARE(lines.value(0), u"A \"x\";1;;F;100,00;;;100,00;10,50;"_s + QString(65, u';') + u';');
        QCOMPARE(lines.value(4).left(28), u"A \"x\";Medelvärde;;;100,00;;;"_s);

        const QString csv = folder.filePath(u"lang.csv"_s);
        QCOMPARE(SurveyFiles::writeLongFormat(csv, c, t.nutrients(), names()), std::optional<int>(4));
        QCOMPARE(QString::fromUtf8(*TextFile::readBytes(csv)),
                 u"person_id,day,day_id,nutrient_number,nutrient,unit,amount\r\n"
                 "\"A \"\"x\"\"\",\"1\",\"mån\",15,\"Energi\",\"kJ\",100.00\r\n"
                 "\"A \"\"x\"\"\",\"1\",\"mån\",19,\"Protein\",\"g\",10.50\r\n"
                 "\"A \"\"x\"\"\",\"2\",\"\",15,\"Energi\",\"kJ\",300.00\r\n"
                 "\"A \"\"x\"\"\",\"2\",\"\",19,\"Protein\",\"g\",20.00\r\n"_s);

        const QString xlsx = folder.filePath(u"samman.xlsx"_s);
        NutrientValues norm{};
        QVERIFY(SurveyFiles::writeCompilationWorkbook(
            xlsx, c, {u"Id"_s}, SurveyStatistics::describe(c, t.nutrients(), norm), names()));
        QVERIFY(TextFile::readBytes(xlsx)->startsWith("PK"));
        QVERIFY(
            !SurveyFiles::writeCompilationWorkbook(folder.filePath(u"saknas/x.xlsx"_s), c, {}, {}, names()));
    }

    // A full table refuses more rows with a message; a too long file loads
    // what fits and says how many lines were left out.
    void limits()
    {
        TestFolder folder;
        QVERIFY(makeFixtureDatabase(folder, fillFoods));
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        program.completeStartUp();
        DietSurvey& survey = program.dietSurvey();

        QByteArray file = ";ID;Dagnr;Dag Id;Måltid;Gram;Livsmedel;Livskod;\r\n";
        for (int r = 1; r <= SurveyTable::LastRow + 6; ++r)
            file += QByteArray::number(r) + ";P;1;;F;100;Mat " + QByteArray::number(r) + ";;;\r\n";
        folder.write(u"lang.skv"_s, file);
        QVERIFY(survey.openFile(folder.filePath(u"lang.skv"_s)));
        QCOMPARE(survey.table().usedRowCount(), SurveyTable::LastRow);
        QCOMPARE(survey.table().cell(SurveyTable::LastRow, SurveyTable::Food), u"Mat 4999"_s);
        QCOMPARE(
            dialogs.messages.last(),
            u"Filen har fler rader än tabellens 4999: 6 rader lästes inte in. Dela upp filen och öppna resten för sig."_s);

        dialogs.clear();
        survey.setWindowVisible(true);
        QVERIFY(!program.addCatalogueItemToMeal(u"Rågbröd{1_234}40@skiva"_s));
        QCOMPARE(dialogs.messages, QStringList{DietSurvey::fullMessage()});
        QVERIFY(!survey.insertEmptyRow(10));
        QCOMPARE(survey.table().cell(10, SurveyTable::Food), u"Mat 10"_s);
        QCOMPARE(survey.table().cell(SurveyTable::LastRow, SurveyTable::Food), u"Mat 4999"_s);
        // Deleting a row makes room at the end.
        survey.removeRow(10);
        QCOMPARE(survey.table().cell(10, SurveyTable::Food), u"Mat 11"_s);
        QVERIFY(!survey.table().isUsed(SurveyTable::LastRow));
        QVERIFY(survey.insertEmptyRow(10));
        QVERIFY(!survey.table().isUsed(10));
        QCOMPARE(survey.table().cell(11, SurveyTable::Food), u"Mat 11"_s);
    }

    // While the survey window is visible, a food chosen in the food list
    // goes into the survey's first free row and the meal stays as it was.
    void foodsFromTheListGoIntoTheSurvey()
    {
        TestFolder folder;
        QVERIFY(makeFixtureDatabase(folder, fillFoods));
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        program.selection().clear();
        program.selection().set(Nutrient::numberOfIndex(Nutrient::EnergyKj), true);
        program.selection().set(Nutrient::numberOfIndex(Nutrient::Protein), true);
        DietSurvey& survey = program.dietSurvey();
        survey.setWindowVisible(true);
        dialogs.clear();

        QVERIFY(program.addCatalogueItemToMeal(u"Rågbröd{1_234}40@skiva"_s));
        const SurveyTable& t = survey.table();
        QCOMPARE(t.nutrientCount(), 2);
        QCOMPARE(t.cell(1, SurveyTable::Food), u"Rågbröd"_s);
        QCOMPARE(t.cell(1, SurveyTable::Code), u"1_234"_s);
        QCOMPARE(t.cell(1, SurveyTable::Grams), u"100"_s);
        QCOMPARE(t.cell(1, SurveyTable::FirstAmount + 1), u"8.5"_s);
        QCOMPARE(t.cell(1, SurveyTable::Unit), u"skiva"_s);
        QCOMPARE(t.cell(1, SurveyTable::Unit + 1), u"40"_s);
        QCOMPARE(t.cell(1, SurveyTable::FirstExtraUnit + 2), u"dl"_s);
        QCOMPARE(dialogs.messages,
                 QStringList{
                     u"Om du fyller i Id, Dagnr, DagId och Måltid så kopieras de vid nästa livsmedelsval"_s});
        QVERIFY(survey.modified());
        QVERIFY(!program.registration().current(1).inUse());
        QVERIFY(!program.registration().modified);

        survey.editCell(1, SurveyTable::Id, u"Kalle"_s);
        survey.editCell(1, SurveyTable::DayNumber, u"3"_s);
        survey.editCell(1, SurveyTable::Meal, u"Lunch"_s);
        QVERIFY(program.addCatalogueItemToMeal(u"Mjölk{1_5}200@glas"_s));
        QCOMPARE(t.cell(2, SurveyTable::Food), u"Mjölk"_s);
        QCOMPARE(t.cell(2, SurveyTable::Id), u"Kalle"_s);
        QCOMPARE(t.cell(2, SurveyTable::DayNumber), u"3"_s);
        QCOMPARE(t.cell(2, SurveyTable::Meal), u"Lunch"_s);
        QCOMPARE(t.cell(2, SurveyTable::FirstAmount + 1), QString()); // milk has no protein value
        QCOMPARE(survey.currentRow, 2);

        // Two decilitres of bread by the unit list: 66 g per dl, 10 g per msk.
        QCOMPARE(survey.unitLines(1), (QStringList{u"Rågbröd"_s, u" 40 g/skiva"_s, u" 66 g/dl"_s,
                                                   u" 10 g/msk"_s, u"  3 g/tsk"_s}));
        survey.chooseUnitLine(1, u" 66 g/dl"_s);
        QCOMPARE(t.cell(1, SurveyTable::Grams), u"66"_s);
        QCOMPARE(t.cell(1, SurveyTable::FirstAmount), u"660"_s);
        // A tablespoon of its own is listed once, with its own weight.
        survey.editCell(1, SurveyTable::FirstExtraUnit + 4, u"msk"_s);
        survey.editCell(1, SurveyTable::FirstExtraUnit + 5, u"9"_s);
        QCOMPARE(survey.unitLines(1), (QStringList{u"Rågbröd"_s, u" 40 g/skiva"_s, u" 66 g/dl"_s,
                                                   u"  3 g/tsk"_s, u"  9 g/msk"_s}));

        // With the window closed the meal gets the food again.
        survey.setWindowVisible(false);
        QVERIFY(program.addCatalogueItemToMeal(u"Mjölk{1_5}200@glas"_s));
        QCOMPARE(program.registration().current(1).name.toString(), u"Mjölk"_s);
        QCOMPARE(t.usedRowCount(), 2);
    }

    // "Ny", "Spara" and "Hämta" with their questions and messages.
    void surveyCommands()
    {
        TestFolder folder;
        QVERIFY(makeFixtureDatabase(folder, fillFoods));
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        program.selection().clear();
        program.selection().set(Nutrient::numberOfIndex(Nutrient::EnergyKj), true);
        DietSurvey& survey = program.dietSurvey();
        survey.setWindowVisible(true);
        QVERIFY(program.addCatalogueItemToMeal(u"Rågbröd{1_234}40@skiva"_s));
        survey.editCell(1, SurveyTable::Id, u"Åke"_s);
        dialogs.clear();

        // Cancel keeps everything.
        dialogs.answers = {Dialogs::Answer::Cancel};
        QVERIFY(!survey.newSurvey());
        QCOMPARE(survey.table().usedRowCount(), 1);
        QCOMPARE(dialogs.questions, QStringList{u"Vill du spara pågående registrering innan ny startas?"_s});

        // Yes saves first, under the name given plus ".skv".
        dialogs.clear();
        dialogs.answers = {Dialogs::Answer::Yes};
        dialogs.fileNames = {folder.filePath(u"studie"_s)};
        QVERIFY(survey.newSurvey());
        QCOMPARE(dialogs.fileRequests.value(0).title, u"Spara projekt"_s);
        QCOMPARE(
            dialogs.messages,
            (QStringList{u"1 rader sparade."_s,
                         u"Bestäm vilka näringsämnen du vill räkna med, du kan inte ändra det sedan."_s}));
        QCOMPARE(survey.table().usedRowCount(), 0);
        QVERIFY(!survey.modified());

        // Another selection now: opening the file shows its values under the
        // nutrients it was made with, and says so.
        program.selection().set(Nutrient::numberOfIndex(Nutrient::Protein), true);
        survey.takeSelectedNutrients();
        QCOMPARE(survey.table().nutrientCount(), 2);
        dialogs.clear();
        dialogs.fileNames = {folder.filePath(u"studie"_s)};
        QVERIFY(survey.open());
        QCOMPARE(dialogs.fileRequests.value(0).title, u"Öppna registrering"_s);
        QCOMPARE(survey.caption(), u"studie.skv"_s);
        QCOMPARE(survey.table().nutrientCount(), 1);
        QCOMPARE(survey.table().cell(1, SurveyTable::Id), u"Åke"_s);
        QCOMPARE(survey.table().cell(1, SurveyTable::FirstAmount), u"1000"_s);
        QCOMPARE(
            dialogs.messages,
            (QStringList{
                u"Kolla att du räknar med samma näringsämnen som tidgare, annars blir det fel."_s,
                u"Filen räknar med andra näringsämnen än de valda; tabellen visar filens näringsämnen."_s}));
        // An unreadable file keeps the survey.
        dialogs.clear();
        QVERIFY(!survey.openFile(folder.filePath(u"saknas.skv"_s)));
        QCOMPARE(dialogs.messages, QStringList{u"Kan ej läsa filen"_s});
        QCOMPARE(survey.table().usedRowCount(), 1);
        // A write error has its own message.
        dialogs.clear();
        QVERIFY(!survey.saveFile(folder.filePath(u"saknas/studie.skv"_s)));
        QCOMPARE(dialogs.messages, QStringList{u"Kan ej spara beräkningen"_s});

        // "Till Excel": the warning, then xlsx by default and text for ".skv".
        survey.compile();
        dialogs.clear();
        dialogs.fileNames = {folder.filePath(u"resultat"_s), folder.filePath(u"resultat.skv"_s)};
        QVERIFY(survey.exportCompilation());
        QVERIFY(survey.exportCompilation());
        QVERIFY(QFile::exists(folder.filePath(u"resultat.xlsx"_s)));
        QVERIFY(QFile::exists(folder.filePath(u"resultat.skv"_s)));
        QCOMPARE(dialogs.messages.value(1), u"3 rader sparade."_s);
        QCOMPARE(dialogs.fileRequests.value(0).title, u"Spara till Excel"_s);
    }

    // The menu item's setting lives beside the other lines of "velkora.cfg".
    void menuSetting()
    {
        TestFolder folder(false);
        const QString cfg = folder.filePath(u"velkora.cfg"_s);
        QVERIFY(!SurveyMenuSetting::read(cfg));
        folder.write(u"velkora.cfg"_s, "# Velkora\r\ntableWord=KORVBAN\r\n\r\ninfoUrl=x\r\n");
        QVERIFY(!SurveyMenuSetting::read(cfg));
        QVERIFY(SurveyMenuSetting::write(cfg, true));
        QVERIFY(SurveyMenuSetting::read(cfg));
        QVERIFY(SurveyMenuSetting::write(cfg, false));
        QVERIFY(!SurveyMenuSetting::read(cfg));
        QCOMPARE(*TextFile::readLines(cfg), (QStringList{u"# Velkora"_s, u"tableWord=KORVBAN"_s, QString(),
                                                         u"infoUrl=x"_s, u"showDietSurveys=0"_s}));
    }
};

QTEST_GUILESS_MAIN(TestDietSurvey)
#include "tst_diet_survey.moc"
