#pragma once

#include "norms/Norm.h"
#include "norms/NormEdition.h"

#include <optional>

class TableStore;
struct FoodRecord;

// Reading norm rows from the table of an edition (`normer` for NNR 2012,
// `normer2023` for NNR 2023).
namespace NormTable
{

// The row with that `Nr`; when it is missing, the row the table stands on
// (`currentNr`), and when that is missing too, the first row. Nothing only
// when the table is empty or absent.
std::optional<FoodRecord> findRow(const TableStore& store, NormEdition edition, int nr,
                                  std::optional<int> currentNr = std::nullopt);

// Copies a row into the norm: number, name (cut to 80 characters), and its
// nutrient values into both the base and the active values. An empty cell
// gives no value: it becomes `Norm::Missing`, which no comparison divides
// by and which is shown as missing, never as 0.
void LoadNormRow(const FoodRecord& row, Norm& norm);

// "Norm (NNR 2023): " + the norm's name, then its energy per day
// ("   2151 kcal/dag") or, when the row gives no energy, that it is missing.
QString choiceCaption(const Norm& norm, NormEdition edition, const QString& energyMissingText);

// The start-up choice: row 18 of the edition (or what stands in for it),
// kind "standardnorm", caption "Norm (NNR 2023): " + name. False when the
// table has no rows.
bool chooseStartUpNorm(const TableStore& store, NormEdition edition, Norm& norm);

} // namespace NormTable
