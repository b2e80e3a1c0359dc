#pragma once

#include "catalogue/FoodRecord.h"
#include "catalogue/Nutrients.h"
#include "registration/FixedText.h"

#include <cstdint>
#include <type_traits>

// The quarter-hour slot 0-95 of a row's time of day; NoTimeSlot when the row
// has no valid time.
inline constexpr int NoTimeSlot = 96;

// One unit a food can be counted in, with its weight in grams.
struct RowUnit {
    FixedText<16> name;
    float weight = 0;
};

// One row of a meal: a food (or a text row) and the amount eaten. Plain data
// of fixed size, so the whole registration is one block that the undo copy
// and the clipboards copy in one go.
struct MealRow {
    FixedText<81> code;   // the food code; "0" for an empty row; a text with ":" for a text row
    FixedText<80> name;   // shown in the grid's first column
    FixedText<16> unit;   // the unit the count refers to
    float unitWeight = 0; // grams per unit
    std::array<RowUnit, 4> units{};
    float grams = 0;      // the amount eaten, edible weight
    float pricePerKg = 0; // carried with the row, never summed
    float waste = 0;      // percent; shown only
    FixedText<20> extraText;
    FixedText<5> timeText; // as typed, e.g. 8.30
    std::int32_t timeSlot = NoTimeSlot;
    NutrientValues nutrients{}; // per 100 g; negative where the table has no value

    MealRow() { code.setAscii("0"); }

    // The four extra units of the row's food (port1-4 / enhet1-4).
    void setUnits(const FoodRecord& f)
    {
        for (std::size_t u = 0; u < units.size(); ++u) {
            units[u].name.set(f.unitNames[u]);
            units[u].weight = float(f.unitWeights[u].value_or(0));
        }
    }

    bool inUse() const { return !code.equalsAscii('0'); }
    bool isTextRow() const { return code.contains(':'); }
    // The count shown in the grid: grams / unit weight.
    double count() const { return unitWeight > 0.01f ? double(grams) / double(unitWeight) : 0.0; }
};

static_assert(std::is_trivially_copyable_v<MealRow>, "the registration is copied as one block");
