#pragma once

#include "norms/Norm.h"
#include "norms/NormEdition.h"
#include "norms/NormToolInputs.h"

#include <QString>

class Dialogs;
class InstSettings;
class NutrientList;
class TableStore;

// What the norm tools use of the program, and nothing more: the dialogs, the
// norm tables, the nutrient names, the energy settings (ideal split and meal
// shares), the norm in force and the inputs of the registration open now. A
// tool computes a norm and hands it over; the program applies it and
// recalculates.
class NormToolHost
{
public:
    virtual ~NormToolHost() = default;

    virtual Dialogs& dialogs() = 0;
    // A message or question text in the language in force.
    virtual QString text(const QString& swedish) const = 0;
    virtual TableStore& tables() = 0;
    // The edition of the norm table in force: its rows and age groups.
    virtual NormEdition normEdition() const = 0;
    virtual const NutrientList& nutrients() const = 0;
    virtual InstSettings& energySettings() = 0;
    // The word that guards the activity and per-kg norm tables.
    virtual QString tableWord() const = 0;
    // Where activity lists are saved and opened by default.
    virtual QString registrationFolder() const = 0;

    virtual const Norm& norm() const = 0;
    // The tools' inputs of the registration open now.
    virtual NormToolInputs& inputs() = 0;

    // Makes `norm` the program's norm and recalculates everything.
    virtual void applyNorm(const Norm& norm) = 0;
    // The registration open now counts as changed (the save question follows).
    virtual void markRegistrationChanged() = 0;
    // Recalculates without a new norm (the tools' comparisons with the intake).
    virtual void recalculate() = 0;
    // The energy eaten on the day shown, in kJ or kcal, after the last recalculation.
    virtual double energyEatenToday(bool kj) const = 0;
};
