#pragma once

#include "catalogue/Nutrients.h"
#include "norms/AgeGroups.h"
#include "norms/NormToolInputs.h"

#include <QString>
#include <QStringList>

class NormToolHost;

// "Ange själv önskad energiförbrukning": the user types the wanted energy per
// day, the age and the split of energy over protein, fat and carbohydrate;
// the tool proposes a whole norm (vitamins and minerals from the norm row of
// the sex and age group), which the user may adjust cell by cell, activate,
// or store as a new row of the norm table.
class OwnEnergyNorm
{
public:
    using Sex = AgeGroups::Sex;
    using Inputs = OwnEnergyNormInputs;
    using Input = Inputs::Input;
    static constexpr Input Kcal = Inputs::Kcal;
    static constexpr Input Age = Inputs::Age;
    static constexpr Input ProteinPercent = Inputs::ProteinPercent;
    static constexpr Input FatPercent = Inputs::FatPercent;
    static constexpr Input CarbohydratePercent = Inputs::CarbohydratePercent;
    static constexpr int InputCount = Inputs::InputCount;

    explicit OwnEnergyNorm(NormToolHost& host) : m_host(host) {}

    // Sex, cells, the proposed norm (87 cells) and "Summa energi%", kept with
    // the registration.
    Inputs& inputs();
    const Inputs& inputs() const;

    // Recomputes the proposal. False, with "Skriv ålder som ett heltal.",
    // when the age is not a whole number.
    bool compute();
    // What opening the window does: a registration without a proposal of its
    // own gets one computed from the cells, so "OK" at once takes a whole
    // norm; a proposal read with the registration (and adjusted by the user)
    // stays as it is.
    void prepare();
    // "OK": the grid row becomes the norm. False (nothing changed) when the
    // age is not usable, the energy is not a positive number or the grid
    // holds no norm.
    bool accept();
    // "Spara denna norm": appends the grid row to the norm table under a name
    // the user types. False when cancelled, when the grid holds no norm or
    // when nothing was written.
    bool saveAsNormRow();

    // The ".enorm" side file.
    QStringList save() const;
    bool load(const QStringList& lines);

    static QString basisText();

private:
    NormToolHost& m_host;
};
