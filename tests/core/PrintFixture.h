#pragma once

// A program with a hand-made registration for the report tests: two foods at
// breakfast of day 1, the nutrients energy (kJ), protein and fat selected, and
// a norm of 10000 kJ, 50 g protein and 70 g fat.

#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/Program.h"

#include <memory>

struct PrintFixture {
    TestFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;

    explicit PrintFixture(const QByteArray& selection = "15\r\n19\r\n20\r\n")
    {
        folder.write(QStringLiteral("nvval.txt"), selection);
        program = std::make_unique<Program>(folder.path(), dialogs);
        if (!program->startUp())
            return;
        program->completeStartUp();
        Norm& n = program->norm;
        n.active.fill(0);
        n.active[Nutrient::EnergyKj] = 10000;
        n.active[Nutrient::Protein] = 50;
        n.active[Nutrient::Fat] = 70;
        n.caption = QStringLiteral("Norm: Test");
    }

    Program& p() { return *program; }

    // A food row: per 100 g kJ, protein and fat (negative: no value).
    MealRow& putRow(int day, int meal, int row, const QString& name, const QString& unit, float unitWeight,
                    float grams, float kj, float protein, float fat)
    {
        MealRow& r = program->registration().edit(day, meal, row);
        r.code.setAscii("1_1");
        r.name.set(name);
        r.unit.set(unit);
        r.unitWeight = unitWeight;
        r.grams = grams;
        r.nutrients.fill(0);
        r.nutrients[Nutrient::EnergyKj] = kj;
        r.nutrients[Nutrient::Protein] = protein;
        r.nutrients[Nutrient::Fat] = fat;
        return r;
    }

    // Breakfast of day 1: porridge without a fat value, and milk.
    void breakfast()
    {
        putRow(0, 0, 1, QStringLiteral("Gröt"), QStringLiteral("port"), 200, 300, 300, 2.5f, -1);
        putRow(0, 0, 2, QStringLiteral("Mjölk"), QStringLiteral("dl"), 103, 206, 200, 3.4f, 1.5f);
    }
};
