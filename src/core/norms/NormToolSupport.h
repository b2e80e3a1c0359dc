#pragma once

#include "catalogue/Nutrients.h"
#include "norms/AgeGroups.h"
#include "norms/NormToolInputs.h"

#include <QString>
#include <QStringList>
#include <optional>

class NormToolHost;
class NutrientList;
struct FoodRecord;

// What the norm tools share: the sex words of captions and side files, the
// reading of ages, the norm row of an age group, the proposed-norm grid row
// and the grams that the ideal energy distribution gives an energy.
namespace NormToolSupport
{

using Sex = AgeGroups::Sex;

// The norm grid of the own-norm, per-kg and ketogenic tools is 87 cells wide:
// the 72 nutrients and 15 cells the side files carry empty.
inline constexpr int GridCells = NormToolGrid::Cells;
// Side files of older versions carry only the first 66 cells.
inline constexpr int OlderGridCells = 66;
inline constexpr int DummyLines = 10;
// The row's nutrients the tools take from a norm row: energy (index 0) up to
// selenium (50). Amino acids and the extra fields keep their values.
inline constexpr int StandardPartEnd = Nutrient::Selenium;

// "Man " / "Kvinna " in captions.
QString sexWord(Sex sex);
// Line 1 of a side file: "Man" or "Kvinna"; anything but "Man" reads as a woman.
QString sexLine(Sex sex);
Sex sexFromLine(const QString& line);

// An age typed as a whole number of years (leading and trailing blanks
// allowed); nothing for "40.5", "" or text.
std::optional<int> wholeNumber(const QString& text);

// The message when an age falls in none of a tool's age groups: the norm is
// then left as it is rather than taken from an arbitrary row.
QString ageGapMessage(int age);

// The `normer` row of that number; when it is missing, the row the norm was
// last based on, then the first row (nothing only without any rows).
std::optional<FoodRecord> normRow(NormToolHost& host, int number);

// Copies indices 0-50 of a norm row into `values`; an empty cell is 0.
void copyStandardPart(const FoodRecord& row, NutrientValues& values);

// Protein, fat and carbohydrate grams (and, with `fatKinds`, the saturated,
// mono- and polyunsaturated grams) that the ideal energy distribution in
// force gives `kj` kilojoules: protein and carbohydrate at 17 kJ/g, fat at
// 37 kJ/g, the percentages used as given.
void setIdealGrams(NormToolHost& host, double kj, bool fatKinds, NutrientValues& values);

// A person's value that no person has (a weight of 65,000 kg, a height of
// 20 m, an age of 400 years): the message naming the field and the range
// taken as plausible; nothing when the value is plausible, or zero, negative
// or no number at all (the tools have their own refusals for those).
std::optional<QString> implausibleAge(NormToolHost& host, const QString& text);
std::optional<QString> implausibleWeight(NormToolHost& host, const QString& text);
std::optional<QString> implausibleHeight(NormToolHost& host, const QString& text);
// The first message of those, for the fields given (an empty text is not checked).
std::optional<QString> implausiblePerson(NormToolHost& host, const QString& age, const QString& weight,
                                         const QString& height = QString());

// Plausible ranges of a person's values.
inline constexpr double MinAge = 0, MaxAge = 120;        // years
inline constexpr double MinWeight = 1, MaxWeight = 350;  // kg
inline constexpr double MinHeight = 40, MaxHeight = 250; // cm

// The grid row of 87 cells: each nutrient with its display decimals, the
// rest empty.
QStringList gridRow(const NutrientList& names, const NutrientValues& values);
// The 72 nutrient cells of a grid row read back (an empty cell is 0).
NutrientValues readGridRow(const QStringList& cells);
// An empty grid row of 87 cells.
QStringList emptyGridRow();
// Sets the first `count` cells of `cells` from `lines` starting at `from`.
void setGridCells(QStringList& cells, const QStringList& lines, int from, int count);

// "dummy" lines that end every list-shaped side file.
QStringList dummyLines();

// Asks for the word that guards the activity and per-kg norm tables
// (setting `tableWord`); the typed text counts in upper case. A wrong word
// says "Fel lösenord!". The caption never shows the word itself.
bool unlockWithTableWord(NormToolHost& host);

} // namespace NormToolSupport
