#include "norm_tools_bench.h"
#include "Bench.h"

#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "norms/NormTools.h"
#include "program/Program.h"
#include "registration/Registration.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// A week of ten rows in every meal.
void fillWeek(Registration& reg)
{
    int seed = 0;
    for (int d = 0; d < 7; ++d) {
        for (int m = 0; m < Registration::Meals; ++m) {
            for (int r = 1; r <= 10; ++r) {
                MealRow& row = reg.edit(d, m, r);
                ++seed;
                row.code.set(u"1_%1"_s.arg(seed % 997));
                row.name.set(u"Livsmedel %1"_s.arg(seed));
                row.grams = float(50 + seed % 200);
                row.unitWeight = 40;
                for (int j = 0; j < Nutrient::Count; ++j)
                    row.nutrients[std::size_t(j)] = float((seed * 7 + j * 13) % 500) / 10.0f;
            }
        }
    }
}

} // namespace

void benchNormTools()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    Program program(folder.path(), dialogs);
    if (!program.startUp()) {
        std::fprintf(stderr, "norm tools: start-up failed\n");
        return;
    }
    fillWeek(program.registration());
    NormTools& tools = program.normTools();
    tools.personal.inputs().age = u"40"_s;
    tools.personal.inputs().weight = u"60"_s;
    tools.personal.inputs().height = u"165"_s;
    tools.harris.inputs().cells = {u"40"_s, u"60"_s, u"165"_s, u"1.3"_s};
    tools.activities.inputs().rows[1] = {u"Promenad (4)"_s, QString(), u"60"_s, QString(), u"4"_s};
    tools.perKg.inputs().weight = u"20"_s;
    tools.perKg.inputs().age = u"7"_s;
    tools.perKg.choose(10);
    tools.ketogenic.inputs().cells = {u"8"_s, u"25"_s, u"70"_s, u"1.2"_s, u"3"_s, u"4"_s};

    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"norm_tool_personal_ms", [&] { tools.personal.takeOver(); }},
        {"norm_tool_own_ms",
         [&] {
             tools.own.compute();
             tools.own.accept();
         }},
        {"norm_tool_harris_ms", [&] { tools.harris.accept(); }},
        {"norm_tool_activities_ms", [&] { tools.activities.recompute(); }},
        {"norm_tool_per_kg_ms",
         [&] {
             tools.perKg.choose();
             tools.perKg.activate();
         }},
        {"norm_tool_ketogenic_ms",
         [&] {
             tools.ketogenic.compute();
             tools.ketogenic.apply();
         }},
    };
    double slowest = 0;
    for (const auto& [name, step] : steps) {
        const double ms = Bench::medianMs(step, 50);
        Bench::report(name, ms, "ms");
        slowest = std::max(slowest, ms);
    }
    Bench::report("norm_tool_apply_ms", slowest, "ms");
    program.registration().modified = false;
}
