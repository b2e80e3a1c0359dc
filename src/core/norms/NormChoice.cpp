#include "norms/NormChoice.h"

#include "base/Dialogs.h"
#include "catalogue/FoodRecord.h"
#include "lang/LanguageText.h"
#include "norms/EnergyDistribution.h"
#include "norms/NormTable.h"
#include "norms/NormToolHost.h"
#include "settings/InstSettings.h"
#include "text/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace NormChoice
{

void chooseRow(NormToolHost& host, const FoodRecord& row)
{
    Norm norm = host.norm();
    NormTable::LoadNormRow(row, norm);
    if (const auto warning = EnergyDistribution::energyConsistencyWarning(norm.active))
        host.dialogs().message(*warning);
    norm.caption = NormTable::choiceCaption(norm, host.normEdition(), host.text(u"energibehov saknas"_s));
    host.dialogs().message(u"Vald "_s + norm.caption);
    if (norm.kind == u"ketogennorm"_s)
        host.dialogs().message(
            u"Om du räknat på ketogen kost bör du kolla måltidsfördelningen under Arkiv/Inställningar, "
            "de kan ha ändrats."_s);
    norm.kind = u"standarnorm"_s;

    updateDistributionFromNorm(norm.active, host.energySettings());
    host.applyNorm(norm);
}

void updateDistributionFromNorm(const NutrientValues& active, InstSettings& settings)
{
    IdealEnergyDistribution distribution;
    const auto& applied = settings.appliedIdeal();
    for (int i = 0; i < IdealEnergyDistribution::Count; ++i)
        distribution.percent[std::size_t(i)] = float(applied[std::size_t(i)]);
    if (EnergyDistribution::updateFromNorm(active, distribution)) {
        std::array<double, IdealEnergyDistribution::Count> values{};
        for (int i = 0; i < IdealEnergyDistribution::Count; ++i) {
            values[std::size_t(i)] = distribution.percent[std::size_t(i)];
            // The settings grid shows protein, fat and carbohydrate whole, the fat kinds with one decimal.
            settings.setIdealText(i, NumberFormat::fixed(values[std::size_t(i)], i < 3 ? 0 : 1));
        }
        settings.setAppliedIdeal(values);
    }
}

bool unlockEditing(Dialogs& dialogs, const QString& stored)
{
    if (stored == u"ULVE"_s)
        return true;
    const std::optional<QString> typed = dialogs.input(u"Ange lösenord"_s, u"LÖSENORD"_s, QString(), true);
    if (!typed)
        return false;
    if (typed->toUpper() != stored) {
        dialogs.message(u"Fel lösenord!"_s);
        return false;
    }
    return true;
}

} // namespace NormChoice
