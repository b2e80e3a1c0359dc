#include "norms/AgeGroups.h"

#include <array>

namespace AgeGroups
{
namespace
{

struct Range {
    int from;
    int to;
};
using Groups = std::array<Range, 6>;

constexpr Groups PersonalGroups = {{{11, 14}, {15, 18}, {19, 30}, {31, 60}, {61, 75}, {76, 110}}};
constexpr Groups StandardGroups = {{{10, 13}, {14, 17}, {18, 30}, {31, 60}, {61, 74}, {75, 110}}};
constexpr Groups KetogenicMen = {{{0, 14}, {15, 18}, {19, 30}, {31, 60}, {61, 75}, {76, 110}}};
constexpr Groups KetogenicWomen = {{{0, 13}, {14, 17}, {18, 30}, {31, 60}, {61, 74}, {76, 110}}};
constexpr Groups PerKgGroups = {{{10, 13}, {14, 17}, {18, 30}, {31, 60}, {61, 74}, {76, 110}}};

const Groups& groupsOf(Tool tool, Sex sex)
{
    switch (tool) {
    case Tool::PersonalNorm:
        return PersonalGroups;
    case Tool::Ketogenic:
        return sex == Sex::Male ? KetogenicMen : KetogenicWomen;
    case Tool::NormPerKg:
        return PerKgGroups;
    case Tool::OwnEnergyNorm:
    case Tool::HarrisBenedict:
    case Tool::Activities:
        return StandardGroups;
    }
    return StandardGroups;
}

bool hasChildRows(Tool tool)
{
    return tool == Tool::OwnEnergyNorm || tool == Tool::NormPerKg;
}

} // namespace

std::optional<int> AgeGroupRow(Tool tool, Sex sex, int age)
{
    const Groups& groups = groupsOf(tool, sex);
    for (int g = 0; g < int(groups.size()); ++g) {
        if (age >= groups[std::size_t(g)].from && age <= groups[std::size_t(g)].to)
            return (sex == Sex::Male ? 1 : 11) + g;
    }
    if (hasChildRows(tool)) {
        if (age >= 2 && age <= 5)
            return 24;
        if (age >= 6 && age <= 9)
            return 25;
    }
    return std::nullopt;
}

} // namespace AgeGroups
