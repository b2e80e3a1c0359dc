#include "norms/EnergyDistribution.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace EnergyDistribution
{

bool updateFromNorm(const NutrientValues& active, IdealEnergyDistribution& d)
{
    // Energy in kJ per 100 g of each nutrient: protein and carbohydrate 17 kJ/g,
    // fat 37 kJ/g, fibre 8 kJ/g.
    const double p = active[Nutrient::Protein];
    const double f = active[Nutrient::Fat];
    const double c = active[Nutrient::Carbohydrate];
    const double fi = active[Nutrient::Fibre];
    const double e = 1700.0 * p + 3700.0 * f + 1700.0 * c + 800.0 * fi;
    if (e <= 5.0)
        return false;
    const double fat = 100.0 * 3700.0 * f / e;
    d.percent[IdealEnergyDistribution::Protein] = float(100.0 * 1700.0 * p / e);
    d.percent[IdealEnergyDistribution::Fat] = float(fat);
    d.percent[IdealEnergyDistribution::Carbohydrate] = float(100.0 * (1700.0 * c + 800.0 * fi) / e);
    d.percent[IdealEnergyDistribution::Monounsaturated] =
        float(fat * IdealEnergyDistribution::MonounsaturatedShare);
    d.percent[IdealEnergyDistribution::Polyunsaturated] =
        float(fat * IdealEnergyDistribution::PolyunsaturatedShare);
    d.percent[IdealEnergyDistribution::Saturated] = float(fat * IdealEnergyDistribution::SaturatedShare);
    return true;
}

std::optional<QString> energyConsistencyWarning(const NutrientValues& active)
{
    const double kj = active[Nutrient::EnergyKj];
    const double kcal = active[Nutrient::EnergyKcal];
    if (std::fabs(kj - 4.21 * kcal) <= 400.0)
        return std::nullopt;
    return u"För stor skillnad mellan kJ (%1) och kcal (%2). Om du ändrat normen kolla den, kontakta annars "
           "Velkoras support."_s.arg(QString::number(std::llround(kj)), QString::number(std::llround(kcal)));
}

} // namespace EnergyDistribution
