#pragma once

#include "catalogue/Nutrients.h"

#include <QString>
#include <array>
#include <optional>

// The ideal split of energy over the energy nutrients, in percent, in this
// order: protein, fat, carbohydrate, monounsaturated, polyunsaturated and
// saturated fat. The norm tools turn an energy requirement into grams with it.
struct IdealEnergyDistribution {
    enum Part { Protein, Fat, Carbohydrate, Monounsaturated, Polyunsaturated, Saturated, Count };

    std::array<float, Count> percent = {15.0f, 30.0f, 55.0f, 12.5f, 7.5f, 10.0f};

    // How fat energy splits over its three kinds wherever fat% is divided.
    static constexpr double MonounsaturatedShare = 0.4167;
    static constexpr double PolyunsaturatedShare = 0.25;
    static constexpr double SaturatedShare = 0.3333;

    bool operator==(const IdealEnergyDistribution&) const = default;
};

namespace EnergyDistribution
{

// Derives the distribution from a norm's protein, fat, carbohydrate and fibre
// grams (fibre energy counts with carbohydrate). A norm with next to no
// energy from them (5 kJ or less) leaves the distribution as it was; returns
// whether it changed.
bool updateFromNorm(const NutrientValues& active, IdealEnergyDistribution& distribution);

// The warning when the norm's kJ and kcal disagree by more than 400 kJ
// (kJ against 4.21 x kcal); nothing when they agree.
std::optional<QString> energyConsistencyWarning(const NutrientValues& active);

} // namespace EnergyDistribution
