#pragma once

#include <QString>
#include <vector>

// The order of the tables' name indexes (`livsmedel`, `rubrikindex`):
// alphabetical in Swedish, so that Å, Ä and Ö come after Z, and without regard
// to case.
namespace NameOrder
{

// Permutation that puts `names` in name order (stable for equal names).
std::vector<int> sortedIndexes(const std::vector<QString>& names);

bool less(const QString& a, const QString& b);

} // namespace NameOrder
