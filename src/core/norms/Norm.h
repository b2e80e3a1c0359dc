#pragma once

#include "catalogue/Nutrients.h"

#include <QString>

// The program-wide recommended intake that totals are compared with. A norm
// row of the table is its base; the norm tools overwrite the active values.
struct Norm {
    static constexpr int NameLength = 80;
    // An active value at or below this means "no requirement": its percentage shows as 0.
    static constexpr float NoRequirement = 0.001f;
    // A value the norm table does not give (an empty cell). Below
    // `NoRequirement`, so nothing is divided by it, but shown as missing
    // rather than as 0: an energy need that is not known is not 0 kcal.
    static constexpr float Missing = MissingValue;
    static bool isMissing(float value) { return value < 0.0f; }

    int baseNumber = 0;
    QString baseName;
    NutrientValues baseValues{};
    NutrientValues active{};
    // Which tool produced the active values ("standardnorm", "standarnorm",
    // "personnorm", "egennorm", "harrisnorm", "aktivnorm",
    // "kgkroppsviktnorm", "ketogennorm").
    QString kind;
    // Shown in the main window title after the program name.
    QString caption;

    Norm()
    {
        active.fill(100.0f);
        baseValues.fill(100.0f);
    }
};
