#pragma once

#include "norms/NormEdition.h"

#include <optional>

// Which norm row a tool takes for a person of a given sex and age. Rows 1-6
// are men's and 11-16 women's norms from the youngest age group to the
// oldest; rows 24 and 25 are children's norms. Both editions of the table
// keep these row numbers, but their age groups differ:
// - NNR 2012: children 2-5 and 6-9 years, then 10-13, 14-17, 18-30, 31-60,
//   61-74 and 75 years and older; where a group begins and ends differs a
//   little from tool to tool.
// - NNR 2023: children 4-6 and 7-10 years, then 11-14, 15-17, 18-24, 25-50,
//   51-70 and 71 years and older, the same for every tool.
namespace AgeGroups
{

enum class Tool { PersonalNorm, OwnEnergyNorm, HarrisBenedict, Activities, Ketogenic, NormPerKg };
enum class Sex { Male, Female };

inline constexpr int StartUpRow = 18;

// Nothing for an age that falls in no group of the tool in that edition.
std::optional<int> AgeGroupRow(Tool tool, Sex sex, int age, NormEdition edition);

} // namespace AgeGroups
