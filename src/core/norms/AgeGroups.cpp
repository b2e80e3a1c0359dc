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

// NNR 2023 harmonised its age groups with EFSA's; every tool uses them as given.
constexpr Groups Groups2023 = {{{11, 14}, {15, 17}, {18, 24}, {25, 50}, {51, 70}, {71, 110}}};
constexpr Range Children2012[] = {{2, 5}, {6, 9}};
constexpr Range Children2023[] = {{4, 6}, {7, 10}};
constexpr int FirstChildRow = 24;

const Groups& groupsOf(Tool tool, Sex sex, NormEdition edition)
{
    if (edition == NormEdition::Nnr2023)
        return Groups2023;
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

// The tools that take a child's norm from the children's rows. With NNR 2012
// the ketogenic calculation gives children the youngest group's row (from
// age 0); NNR 2023's children's rows fit them better.
bool hasChildRows(Tool tool, NormEdition edition)
{
    return tool == Tool::OwnEnergyNorm || tool == Tool::NormPerKg ||
           (tool == Tool::Ketogenic && edition == NormEdition::Nnr2023);
}

} // namespace

std::optional<int> AgeGroupRow(Tool tool, Sex sex, int age, NormEdition edition)
{
    const Groups& groups = groupsOf(tool, sex, edition);
    for (int g = 0; g < int(groups.size()); ++g) {
        if (age >= groups[std::size_t(g)].from && age <= groups[std::size_t(g)].to)
            return (sex == Sex::Male ? 1 : 11) + g;
    }
    if (hasChildRows(tool, edition)) {
        const auto& children = edition == NormEdition::Nnr2023 ? Children2023 : Children2012;
        for (int c = 0; c < 2; ++c) {
            if (age >= children[c].from && age <= children[c].to)
                return FirstChildRow + c;
        }
    }
    return std::nullopt;
}

} // namespace AgeGroups
