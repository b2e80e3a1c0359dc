#pragma once

#include <array>

// The 72 nutrients of the program. A nutrient's number (15-86) is its field
// position in the food-table layout plus one; its index (0-71) is the number
// minus 15. Every 72-element array of the program is in index order.
namespace Nutrient
{

inline constexpr int Count = 72;
inline constexpr int FirstNumber = 15;
inline constexpr int LastNumber = FirstNumber + Count - 1; // 86
// Field position (counted from 0) of the first nutrient in a food record.
inline constexpr int FirstFieldPosition = 14;

constexpr int indexOfNumber(int number)
{
    return number - FirstNumber;
}
constexpr int numberOfIndex(int index)
{
    return index + FirstNumber;
}

// Indices the calculations name explicitly.
enum Index : int {
    EnergyKj = 0,
    EnergyKcal = 1,
    Water = 2,
    Ash = 3,
    Protein = 4,
    Fat = 5,
    Carbohydrate = 6,
    Retinol = 7,
    Carotene = 8,
    RetinolEquivalents = 9,
    VitaminD = 10,
    Tocopherol = 11,
    Thiamin = 12,
    AscorbicAcid = 13,
    Riboflavin = 14,
    Niacin = 15,
    NiacinEquivalents = 16,
    VitaminB6 = 17,
    VitaminB12 = 18,
    Calcium = 19,
    Phosphorus = 20,
    Iron = 21,
    Magnesium = 22,
    Sodium = 23,
    Potassium = 24,
    Zinc = 25,
    Saturated = 26,
    Monounsaturated = 27,
    Polyunsaturated = 28,
    Cholesterol = 29,
    Monosaccharides = 30,
    Disaccharides = 31,
    Sucrose = 32,
    Fibre = 33,
    Alcohol = 34,
    FaC4C10 = 35,
    FaC12 = 36,
    FaC14 = 37,
    FaC16 = 38,
    FaC18 = 39,
    FaC20 = 40,
    FaC16_1 = 41,
    FaC18_1 = 42,
    FaC18_2 = 43,
    FaC18_3 = 44,
    FaC20_4 = 45,
    FaC20_5 = 46,
    FaC22_5 = 47,
    FaC22_6 = 48,
    Folate = 49,
    Selenium = 50,
    FirstAminoAcid = 51, // ILE ... SER, 18 of them
    LastAminoAcid = 68,
    Extra1 = 69,
    Extra2 = 70,
    Extra3 = 71,
};

} // namespace Nutrient

// Amounts per 100 g of a food's edible part, in each nutrient's unit.
// -1 means that the table has no value for the nutrient.
using NutrientValues = std::array<float, Nutrient::Count>;

inline constexpr float MissingValue = -1.0f;

inline NutrientValues allMissing()
{
    NutrientValues v;
    v.fill(MissingValue);
    return v;
}
