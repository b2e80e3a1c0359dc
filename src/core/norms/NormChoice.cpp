#include "norms/NormChoice.h"

#include "catalogue/FoodRecord.h"
#include "norms/EnergyDistribution.h"
#include "norms/NormTable.h"
#include "base/Dialogs.h"
#include "lang/LanguageText.h"
#include "program/Program.h"
#include "text/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace NormChoice
{

void chooseRow(Program& p, const FoodRecord& row)
{
    Norm& norm = p.norm;
    NormTable::LoadNormRow(row, norm);
    if (const auto warning = EnergyDistribution::energyConsistencyWarning(norm.active))
        p.dialogs().message(*warning);
    norm.caption = NormTable::choiceCaption(norm, p.settings().normEdition,
                                            languageText(p.language(), u"energibehov saknas"_s));
    p.dialogs().message(u"Vald "_s + norm.caption);
    if (norm.kind == u"ketogennorm"_s)
        p.dialogs().message(
            u"Om du räknat på ketogen kost bör du kolla måltidsfördelningen under Arkiv/Inställningar, "
            "de kan ha ändrats."_s);
    norm.kind = u"standarnorm"_s;

    updateDistributionFromNorm(p);
    p.recalculateAll();
}

void updateDistributionFromNorm(Program& p)
{
    IdealEnergyDistribution distribution;
    const auto& applied = p.instSettings().appliedIdeal();
    for (int i = 0; i < IdealEnergyDistribution::Count; ++i)
        distribution.percent[std::size_t(i)] = float(applied[std::size_t(i)]);
    if (EnergyDistribution::updateFromNorm(p.norm.active, distribution)) {
        std::array<double, IdealEnergyDistribution::Count> values{};
        for (int i = 0; i < IdealEnergyDistribution::Count; ++i) {
            values[std::size_t(i)] = distribution.percent[std::size_t(i)];
            // The settings grid shows protein, fat and carbohydrate whole, the fat kinds with one decimal.
            p.instSettings().setIdealText(i, NumberFormat::fixed(values[std::size_t(i)], i < 3 ? 0 : 1));
        }
        p.instSettings().setAppliedIdeal(values);
    }
}

bool unlockEditing(Program& p)
{
    const QString stored = p.settings().tablePassword;
    if (stored == u"ULVE"_s)
        return true;
    const std::optional<QString> typed =
        p.dialogs().input(u"Ange lösenord"_s, u"LÖSENORD"_s, QString(), true);
    if (!typed)
        return false;
    if (typed->toUpper() != stored) {
        p.dialogs().message(u"Fel lösenord!"_s);
        return false;
    }
    return true;
}

} // namespace NormChoice
