#pragma once

#include "catalogue/Nutrients.h"
#include "diabetes/Ketogenic.h"
#include "norms/Activities.h"
#include "norms/HarrisBenedict.h"
#include "norms/OwnEnergyNorm.h"
#include "norms/PerKgNorm.h"
#include "norms/PersonalNorm.h"

class Program;

// The tools that compute a norm for one person, with the inputs their windows
// show, and their side files in the program's registry: saving a
// registration whose norm a tool produced writes the tool's inputs beside
// it, and opening it gives them back to the tool.
//
// The inputs stay for the whole run, across a new registration, as the
// norm they produced does: the program-wide norm is kept on purpose when a
// new registration starts, and a registration saved with it must carry the
// inputs that explain it. Reading a tool's side file replaces that tool's
// inputs whole.
class NormTools
{
public:
    explicit NormTools(Program& program);
    ~NormTools();
    NormTools(const NormTools&) = delete;
    NormTools& operator=(const NormTools&) = delete;

    // The proposed norm the own-norm, per-kg and ketogenic tools fill in
    // (zero at start). Its amino acids and extra fields are never written by
    // any tool, so they stay 0.
    NutrientValues ownNormValues{};

    PersonalNorm personal;
    OwnEnergyNorm own;
    HarrisBenedict harris;
    Activities activities;
    PerKgNorm perKg;
    Ketogenic ketogenic;

    // Gives the registry of side files this object's readers and writers. Run
    // by the constructor; again after the registry itself was replaced.
    void registerSideFiles();
    // Reads "aktiv.txt" of the program folder into the activity picker.
    void readActivityTable();

private:
    Program& m_program;
};
