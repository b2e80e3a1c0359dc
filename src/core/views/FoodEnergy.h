#pragma once

#include "catalogue/Nutrients.h"
#include "views/ResultDisplay.h"

#include <array>
#include <vector>

// The energy distribution of one food per 100 g (the energy circle of a meal
// row, the food nutrient view): protein, fat, carbohydrate and alcohol in
// percent of their energy. Fibre does not count here.
namespace FoodEnergy
{

struct Shares {
    float protein = 0;
    float fat = 0;
    float carbohydrate = 0;
    float alcohol = 0;
    float sum() const { return protein + fat + carbohydrate + alcohol; }
};

// E = 1700 P + 3700 F + 1700 C + K A (kJ per 100 g times 100; K is the alcohol
// factor, 0 while alcohol is not counted). Above 5 the four shares; otherwise
// all 0. A missing value (negative) counts as 0.
Shares shares(const NutrientValues& perHundredGrams, float alcoholFactor);

// The pie of the shares: "Prot" (green), "Fett" (red), "Kolh" (blue) and
// "Alko" (yellow) when alcohol is above 1 %; no slices when the shares add
// up to 10 or less.
std::vector<ResultDisplay::Slice> slices(const Shares& shares);

} // namespace FoodEnergy
