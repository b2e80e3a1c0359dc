#pragma once

#include <optional>

// Which norm row a tool takes for a person of a given sex and age. Rows 1-6
// are men's and 11-16 women's norms from the youngest age group to the
// oldest; rows 24 and 25 are children of 2-5 and 6-9 years. Where the age
// groups begin and end differs from tool to tool.
namespace AgeGroups
{

enum class Tool { PersonalNorm, OwnEnergyNorm, HarrisBenedict, Activities, Ketogenic, NormPerKg };
enum class Sex { Male, Female };

inline constexpr int StartUpRow = 18;

// Nothing for an age that falls in no group of the tool.
std::optional<int> AgeGroupRow(Tool tool, Sex sex, int age);

} // namespace AgeGroups
