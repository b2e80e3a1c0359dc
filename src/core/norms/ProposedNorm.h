#pragma once

#include "catalogue/Nutrients.h"
#include "norms/AgeGroups.h"
#include "norms/NormToolInputs.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

class NormToolHost;

// What the own energy norm and the ketogenic calculator share: both propose a
// whole norm from a few typed cells (vitamins and minerals from the norm row
// of the sex and age group), let the user adjust it cell by cell in a grid,
// make the grid the norm, and keep sex, cells and grid in a side file.
namespace ProposedNorm
{

// The age cell as whole years in a group of the tool; otherwise a message
// ("Skriv ålder som ett heltal.", a value no person has, or an age in no
// group) and nothing.
std::optional<int> checkedAge(NormToolHost& host, AgeGroups::Tool tool, AgeGroups::Sex sex,
                              const QString& ageCell);

// Indices 0-50 of the age group's norm row into `proposal`; an age in no
// group keeps the vitamins and minerals shown.
void takeStandardPart(NormToolHost& host, AgeGroups::Tool tool, AgeGroups::Sex sex, int age,
                      NutrientValues& proposal);

// True when the grid row is a norm at all: energy above 0 in kcal or kJ. An
// empty or all-zero row would compare every intake with nothing.
bool holdsNorm(const QStringList& gridRow);
// The message when it is not.
QString emptyNormMessage(NormToolHost& host);

// The side file: the sex, the cells, the grid row and the "dummy" lines.
QStringList save(const ProposedNormInputs& inputs, std::span<const QString> cells);
// Reads it back. A file shorter than `currentLines` is of an older version,
// with 66 grid cells; anything shorter than that is no file of this kind.
bool load(const QStringList& lines, int currentLines, ProposedNormInputs& inputs, std::span<QString> cells);

} // namespace ProposedNorm
