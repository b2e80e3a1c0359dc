#include "ColumnMapping.h"

#include "catalogue/Nutrients.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace ColumnMapping
{

namespace Food
{

const std::vector<NutrientColumn>& nutrients()
{
    using namespace Nutrient;
    // Every unit in the source equals the unit of its field (kJ, kcal, g, mg,
    // and µg for the fields the layout calls "mcg"), so values are copied as
    // they are. Vitamin A is the retinol equivalents, vitamin E the agency's
    // alpha-tocopherol equivalents and folate the total folate.
    static const std::vector<NutrientColumn> columns = {
        {u"energy_kj"_s, EnergyKj},
        {u"energy_kcal"_s, EnergyKcal},
        {u"water_g"_s, Water},
        {u"ash_g"_s, Ash},
        {u"protein_g"_s, Protein},
        {u"fat_g"_s, Fat},
        {u"carbohydrate_g"_s, Carbohydrate},
        {u"retinol_ug"_s, Retinol},
        {u"beta_carotene_ug"_s, Carotene},
        {u"retinol_equivalents_ug"_s, RetinolEquivalents},
        {u"vitamin_d_ug"_s, VitaminD},
        {u"vitamin_e_mg"_s, Tocopherol},
        {u"thiamin_mg"_s, Thiamin},
        {u"vitamin_c_mg"_s, AscorbicAcid},
        {u"riboflavin_mg"_s, Riboflavin},
        {u"niacin_mg"_s, Niacin},
        {u"niacin_equivalents_mg"_s, NiacinEquivalents},
        {u"vitamin_b6_mg"_s, VitaminB6},
        {u"vitamin_b12_ug"_s, VitaminB12},
        {u"calcium_mg"_s, Calcium},
        {u"phosphorus_mg"_s, Phosphorus},
        {u"iron_mg"_s, Iron},
        {u"magnesium_mg"_s, Magnesium},
        {u"sodium_mg"_s, Sodium},
        {u"potassium_mg"_s, Potassium},
        {u"zinc_mg"_s, Zinc},
        {u"fa_saturated_g"_s, Saturated},
        {u"fa_monounsaturated_g"_s, Monounsaturated},
        {u"fa_polyunsaturated_g"_s, Polyunsaturated},
        {u"cholesterol_mg"_s, Cholesterol},
        {u"monosaccharides_g"_s, Monosaccharides},
        {u"disaccharides_g"_s, Disaccharides},
        {u"fibre_g"_s, Fibre},
        {u"alcohol_g"_s, Alcohol},
        {u"fa_4_0_10_0_g"_s, FaC4C10},
        {u"fa_12_0_g"_s, FaC12},
        {u"fa_14_0_g"_s, FaC14},
        {u"fa_16_0_g"_s, FaC16},
        {u"fa_18_0_g"_s, FaC18},
        {u"fa_20_0_g"_s, FaC20},
        {u"fa_16_1_g"_s, FaC16_1},
        {u"fa_18_1_g"_s, FaC18_1},
        {u"fa_18_2_g"_s, FaC18_2},
        {u"fa_18_3_g"_s, FaC18_3},
        {u"fa_20_4_g"_s, FaC20_4},
        {u"fa_20_5_epa_g"_s, FaC20_5},
        {u"fa_22_5_dpa_g"_s, FaC22_5},
        {u"fa_22_6_dha_g"_s, FaC22_6},
        {u"folate_ug"_s, Folate},
        {u"selenium_ug"_s, Selenium},
        // The three reserve nutrients carry what today's dietetics asks for
        // and the old layout has no field for.
        {u"iodine_ug"_s, Extra1},
        {u"vitamin_k_ug"_s, Extra2},
        {u"added_sugar_g"_s, Extra3},
    };
    return columns;
}

const QStringList& unused()
{
    static const QStringList columns = {
        u"sugars_total_g"_s,           // monosaccharides + disaccharides cover it
        u"free_sugar_g"_s,             // no field; added sugar (extra3) is the one the norms speak of
        u"wholegrain_g"_s,             // not a nutrient; no field
        u"vitamin_d_incl_25ohd3_ug"_s, // newer counting of vitamin D, only in the 2025 edition
        u"salt_g"_s,                   // the program derives salt from sodium
    };
    return columns;
}

QStringList expectedHeader()
{
    QStringList h = {Number, Name, Group, Waste};
    for (const NutrientColumn& c : nutrients())
        h.append(c.column);
    h.append(unused());
    return h;
}

} // namespace Food

namespace Norm
{

const std::vector<NutrientColumn>& nutrients()
{
    static const std::vector<NutrientColumn> columns = [] {
        const QStringList names = {
            u"energy_kj"_s,
            u"energy_kcal"_s,
            u"water_g"_s,
            u"ash_g"_s,
            u"protein_g"_s,
            u"fat_g"_s,
            u"carbohydrate_g"_s,
            u"retinol_ug"_s,
            u"carotene_ug"_s,
            u"retinol_equivalents_ug"_s,
            u"vitamin_d_ug"_s,
            u"alpha_tocopherol_mg"_s,
            u"thiamin_mg"_s,
            u"vitamin_c_mg"_s,
            u"riboflavin_mg"_s,
            u"niacin_mg"_s,
            u"niacin_equivalents_mg"_s,
            u"vitamin_b6_mg"_s,
            u"vitamin_b12_ug"_s,
            u"calcium_mg"_s,
            u"phosphorus_mg"_s,
            u"iron_mg"_s,
            u"magnesium_mg"_s,
            u"sodium_mg"_s,
            u"potassium_mg"_s,
            u"zinc_mg"_s,
            u"saturated_fa_g"_s,
            u"monounsaturated_fa_g"_s,
            u"polyunsaturated_fa_g"_s,
            u"cholesterol_mg"_s,
            u"monosaccharides_g"_s,
            u"disaccharides_g"_s,
            u"sucrose_g"_s,
            u"fibre_g"_s,
            u"alcohol_g"_s,
            u"fa_4_0_10_0_g"_s,
            u"fa_12_0_g"_s,
            u"fa_14_0_g"_s,
            u"fa_16_0_g"_s,
            u"fa_18_0_g"_s,
            u"fa_20_0_g"_s,
            u"fa_16_1_g"_s,
            u"fa_18_1_g"_s,
            u"fa_18_2_g"_s,
            u"fa_18_3_g"_s,
            u"fa_20_4_g"_s,
            u"fa_20_5_g"_s,
            u"fa_22_5_g"_s,
            u"fa_22_6_g"_s,
            u"folate_ug"_s,
            u"selenium_ug"_s,
            u"ile_mg"_s,
            u"leu_mg"_s,
            u"lys_mg"_s,
            u"met_mg"_s,
            u"cys_mg"_s,
            u"phe_mg"_s,
            u"tyr_mg"_s,
            u"thr_mg"_s,
            u"trp_mg"_s,
            u"val_mg"_s,
            u"arg_mg"_s,
            u"his_mg"_s,
            u"ala_mg"_s,
            u"asp_mg"_s,
            u"glu_mg"_s,
            u"gly_mg"_s,
            u"pro_mg"_s,
            u"ser_mg"_s,
            u"extra1"_s,
            u"extra2"_s,
            u"extra3"_s,
        };
        Q_ASSERT(names.size() == Nutrient::Count);
        std::vector<NutrientColumn> c;
        for (int i = 0; i < int(names.size()); ++i)
            c.push_back({names.at(i), i});
        return c;
    }();
    return columns;
}

QStringList expectedHeader()
{
    QStringList h = {Number, Name};
    for (const NutrientColumn& c : nutrients())
        h.append(c.column);
    return h;
}

} // namespace Norm

namespace PerKg
{

const std::vector<NutrientColumn>& nutrients()
{
    // Water per kg is given in ml, which is grams of water.
    static const std::vector<NutrientColumn> columns = {
        {u"water_ml_per_kg"_s, 2},       {u"protein_g_per_kg"_s, 4}, {u"fat_g_per_kg"_s, 5},
        {u"carbohydrate_g_per_kg"_s, 6}, {u"fibre_g_per_kg"_s, 33},
    };
    return columns;
}

QStringList expectedHeader()
{
    QStringList h = {Norm::Number, Norm::Name};
    for (const NutrientColumn& c : nutrients())
        h.append(c.column);
    return h;
}

} // namespace PerKg

namespace Activity
{

QStringList expectedHeader()
{
    return {Group, Name, Factor, Code};
}

} // namespace Activity

std::optional<QHash<QString, int>> indexHeader(const QStringList& header, const QStringList& expected,
                                               QString& error)
{
    QHash<QString, int> positions;
    QStringList repeated;
    QStringList unexpected;
    const QSet<QString> wanted(expected.cbegin(), expected.cend());
    for (int i = 0; i < int(header.size()); ++i) {
        const QString& name = header.at(i);
        if (!wanted.contains(name))
            unexpected.append(name);
        else if (positions.contains(name))
            repeated.append(name);
        else
            positions.insert(name, i);
    }
    QStringList missing;
    for (const QString& name : expected) {
        if (!positions.contains(name))
            missing.append(name);
    }
    if (missing.isEmpty() && unexpected.isEmpty() && repeated.isEmpty())
        return positions;
    QStringList parts;
    if (!missing.isEmpty())
        parts.append(u"missing columns: "_s + missing.join(u", "_s));
    if (!unexpected.isEmpty())
        parts.append(u"unexpected columns: "_s + unexpected.join(u", "_s));
    if (!repeated.isEmpty())
        parts.append(u"repeated columns: "_s + repeated.join(u", "_s));
    error = u"wrong header ("_s + parts.join(u"; "_s) + u')';
    return std::nullopt;
}

} // namespace ColumnMapping
