#pragma once

#include "norms/Norm.h"

#include <optional>

class TableStore;
struct FoodRecord;

// Reading norm rows from the table `normer`.
namespace NormTable
{

// The row with that `Nr`; when it is missing, the row the table stands on
// (`currentNr`), and when that is missing too, the first row. Nothing only
// when the table is empty or absent.
std::optional<FoodRecord> findRow(const TableStore& store, int nr,
                                  std::optional<int> currentNr = std::nullopt);

// Copies a row into the norm: number, name (cut to 80 characters), and its
// nutrient values into both the base and the active values. An empty cell
// has no requirement: it becomes 0, not the -1 of a food's missing value.
void LoadNormRow(const FoodRecord& row, Norm& norm);

// The start-up choice: row 18 (or what stands in for it), kind
// "standardnorm", caption "Norm: " + name. False when the table has no rows.
bool chooseStartUpNorm(const TableStore& store, Norm& norm);

} // namespace NormTable
