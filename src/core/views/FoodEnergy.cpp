#include "views/FoodEnergy.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace FoodEnergy
{

Shares shares(const NutrientValues& v, float alcoholFactor)
{
    auto grams = [&v](int index) { return std::max(0.0, double(v[std::size_t(index)])); };
    const double p = grams(Nutrient::Protein);
    const double f = grams(Nutrient::Fat);
    const double c = grams(Nutrient::Carbohydrate);
    const double a = grams(Nutrient::Alcohol);
    const double k = double(alcoholFactor);
    const double e = 1700.0 * p + 3700.0 * f + 1700.0 * c + k * a;
    Shares s;
    if (e <= 5.0)
        return s;
    s.protein = float(100.0 * 1700.0 * p / e);
    s.fat = float(100.0 * 3700.0 * f / e);
    s.carbohydrate = float(100.0 * 1700.0 * c / e);
    s.alcohol = float(100.0 * k * a / e);
    return s;
}

std::vector<ResultDisplay::Slice> slices(const Shares& s)
{
    using ResultDisplay::SliceColour;
    std::vector<ResultDisplay::Slice> out;
    if (s.sum() <= 10.0f)
        return out;
    out.push_back({u"Prot"_s, s.protein, SliceColour::Green});
    out.push_back({u"Fett"_s, s.fat, SliceColour::Red});
    out.push_back({u"Kolh"_s, s.carbohydrate, SliceColour::Blue});
    if (s.alcohol > 1.0f)
        out.push_back({u"Alko"_s, s.alcohol, SliceColour::Yellow});
    return out;
}

} // namespace FoodEnergy
