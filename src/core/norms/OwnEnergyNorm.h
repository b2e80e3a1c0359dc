#pragma once

#include "catalogue/Nutrients.h"
#include "norms/AgeGroups.h"

#include <QString>
#include <QStringList>
#include <array>

class Program;

// "Ange själv önskad energiförbrukning": the user types the wanted energy per
// day, the age and the split of energy over protein, fat and carbohydrate;
// the tool proposes a whole norm (vitamins and minerals from the norm row of
// the sex and age group), which the user may adjust cell by cell, activate,
// or store as a new row of the norm table.
class OwnEnergyNorm
{
public:
    using Sex = AgeGroups::Sex;
    enum Input { Kcal, Age, ProteinPercent, FatPercent, CarbohydratePercent, InputCount };

    OwnEnergyNorm(Program& program, NutrientValues& ownNormValues);

    Sex sex = Sex::Female;
    std::array<QString, InputCount> cells = {QStringLiteral("2180"), QStringLiteral("50"),
                                             QStringLiteral("15"), QStringLiteral("30"),
                                             QStringLiteral("55")};
    // The proposed norm as shown and edited: 87 cells.
    QStringList gridRow;
    // "Summa energi%": the three percentages summed, whole, with "%".
    QString sumText;

    // Recomputes the proposal. False, with "Skriv ålder som ett heltal.",
    // when the age is not a whole number.
    bool compute();
    // "OK": the grid row becomes the norm. False (nothing changed) when the
    // age is not usable or the energy is not a positive number.
    bool accept();
    // "Spara denna norm": appends the grid row to the norm table under a name
    // the user types. False when cancelled or not written.
    bool saveAsNormRow();

    // The ".enorm" side file.
    QStringList save() const;
    bool load(const QStringList& lines);

    static QString basisText();

private:
    Program& m_program;
    NutrientValues& m_ownNormValues;
};
