#include "survey_bench.h"
#include "Bench.h"

#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/NutrientList.h"
#include "program/Program.h"
#include "surveys/DietSurvey.h"
#include "surveys/SurveyCompilation.h"
#include "surveys/SurveyFiles.h"
#include "surveys/SurveyStatistics.h"
#include "surveys/SurveyTable.h"

using namespace Qt::StringLiterals;

namespace
{

std::vector<int> sixtyNutrients()
{
    std::vector<int> v;
    for (int i = 0; i < SurveyTable::MaxNutrients; ++i)
        v.push_back(i);
    return v;
}

NutrientList benchNames()
{
    NutrientList names;
    for (int i = 0; i < Nutrient::Count; ++i)
        names.set(Nutrient::numberOfIndex(i), {u"N%1"_s.arg(i), u"g"_s, u"N%1 g"_s.arg(i), i % 3});
    return names;
}

// Every row used: 100 persons, 7 days each, 7 or 8 foods a day in 4 meals.
void fillFullTable(SurveyTable& t)
{
    for (int r = 1; r <= SurveyTable::LastRow; ++r) {
        const int person = (r - 1) / 50;
        const int day = ((r - 1) % 50) / 7 + 1;
        t.setCell(r, SurveyTable::Id, u"P%1"_s.arg(person, 3, 10, QChar(u'0')));
        t.setCell(r, SurveyTable::DayNumber, QString::number(day));
        t.setCell(r, SurveyTable::Meal, QString::number((r % 7) / 2 + 1));
        t.setCell(r, SurveyTable::Grams, QString::number(50 + r % 200));
        t.setCell(r, SurveyTable::Food, u"Livsmedel %1"_s.arg(r % 900));
        t.setCell(r, SurveyTable::Code, u"1_%1"_s.arg(r % 900));
        for (int k = 0; k < SurveyTable::MaxNutrients; ++k)
            t.setCell(r, SurveyTable::FirstPer100 + k,
                      QString::number(double((r * 7 + k * 13) % 500) / 10.0));
    }
    t.recomputeAll();
}

} // namespace

void benchSurveyRecompute()
{
    SurveyTable t;
    t.setNutrients(sixtyNutrients(), benchNames());
    fillFullTable(t);
    Bench::report("survey_recompute_ms", Bench::medianMs([&] { t.recomputeAll(); }, 21), "ms");
}

void benchSurveyCompile()
{
    SurveyTable t;
    t.setNutrients(sixtyNutrients(), benchNames());
    fillFullTable(t);
    NutrientValues norm;
    norm.fill(10.0f);
    std::size_t persons = 0;
    const double ms = Bench::medianMs(
        [&] {
            const SurveyCompilation c = SurveyCompilation::compile(t);
            persons += SurveyStatistics::describe(c, t.nutrients(), norm).size();
        },
        21);
    if (persons == 0)
        qFatal("the survey compiled to nothing");
    Bench::report("survey_compile_ms", ms, "ms");
}

void benchSurveyOpen()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    Program program(folder.path(), dialogs);
    if (!program.startUp())
        qFatal("cannot start the bench program");
    SurveyTable t;
    t.setNutrients(sixtyNutrients(), program.nutrients());
    fillFullTable(t);
    const QString path = folder.filePath(u"enkat.skv"_s);
    if (!SurveyFiles::writeSurvey(path, t))
        qFatal("cannot write the bench survey");
    DietSurvey& survey = program.dietSurvey();
    const double ms = Bench::medianMs([&] { survey.openFile(path); }, 11);
    if (survey.table().usedRowCount() != SurveyTable::LastRow)
        qFatal("the survey did not open whole");
    Bench::report("survey_open_ms", ms, "ms");
}
