#include "tables/TableLayout.h"

#include <QHash>

namespace TableLayout
{
namespace
{

using namespace Qt::StringLiterals;

const QStringList& nationalNutrientNames()
{
    static const QStringList names = {
        u"Energi _kJ_ _kJ_"_s,
        u"Energi _kcal_ _kcal_"_s,
        u"Vatten _g_"_s,
        u"Aska _g_"_s,
        u"Protein _g_"_s,
        u"Fett _g_"_s,
        u"Kolhydrater _g_"_s,
        u"Retinol _mcg_"_s,
        u"Karoten _mcg_"_s,
        u"Retinolekv _mcg_"_s,
        u"D vitamin _mcg_"_s,
        u"a-Tokoferol _mg_"_s,
        u"Tiamin _mg_"_s,
        u"Askorbinsyra _mg_"_s,
        u"Riboflavin _mg_"_s,
        u"Niacin _mg_"_s,
        u"Niacinekv _mg_"_s,
        u"Vitamin B6 _mg_"_s,
        u"Vitamin B12 _mcg_"_s,
        u"Kalcium _mg_"_s,
        u"Fosfor _mg_"_s,
        u"Järn _mg_"_s,
        u"Magnesium _mg_"_s,
        u"Natrium _mg_"_s,
        u"Kalium _mg_"_s,
        u"Zink _mg_"_s,
        u"Mättade fettsyror _g_"_s,
        u"Enkelomättade fettsyror _"_s,
        u"Fleromättade fettsyror _g"_s,
        u"Kolesterol _mg_"_s,
        u"Monosackarider _g_"_s,
        u"Disackarider _g_"_s,
        u"Sackaros _g_"_s,
        u"Fibrer _g_"_s,
        u"Alkohol _g_"_s,
        u"Fettsyra C4-C10 _g_"_s,
        u"Fettsyra C12:0 _g_"_s,
        u"Fettsyra C14:0 _g_"_s,
        u"Fettsyra C16:0 _g_"_s,
        u"Fettsyra C18:0 _g_"_s,
        u"Fettsyra C20:0 _g_"_s,
        u"Fettsyra C16:1 _g_"_s,
        u"Fettsyra C18:1 _g_"_s,
        u"Fettsyra C18:2 _g_"_s,
        u"Fettsyra C18:3 _g_"_s,
        u"Fettsyra C20:4 _g_"_s,
        u"Fettsyra C20:5 _g_"_s,
        u"Fettsyra C22:5 _g_"_s,
        u"Fettsyra C22:6 _g_"_s,
        u"Folat _mcg_"_s,
        u"Selen _mcg_"_s,
        u"ILE_mg"_s,
        u"LEU_mg"_s,
        u"LYS_mg"_s,
        u"MET_mg"_s,
        u"CYS_mg"_s,
        u"PHE_mg"_s,
        u"TYR_mg"_s,
        u"THR_mg"_s,
        u"TRP_mg"_s,
        u"VAL_mg"_s,
        u"ARG_mg"_s,
        u"HIS_mg"_s,
        u"ALA_mg"_s,
        u"ASP_mg"_s,
        u"GLU_mg"_s,
        u"GLY_mg"_s,
        u"PRO_mg"_s,
        u"SER_mg"_s,
        u"extra1"_s,
        u"extra2"_s,
        u"extra3"_s,
    };
    return names;
}

const QStringList& commercialNutrientNames()
{
    static const QStringList names = [] {
        QStringList n = {
            u"kj"_s,
            u"kcal"_s,
            u"vatten g"_s,
            u"aska g"_s,
            u"prot g"_s,
            u"fett g"_s,
            u"kolhydrat g"_s,
            u"Retinol ug"_s,
            u"Karoten ug"_s,
            u"Retinolekv ug"_s,
            u"D vitamin ug"_s,
            u"a-Tokoferol mg"_s,
            u"Tiamin mg"_s,
            u"Askorbinsyra mg"_s,
            u"Riboflavin mg"_s,
            u"Niacin mg"_s,
            u"Niacinekv mg"_s,
            u"Vitamin B6 mg"_s,
            u"Vitamin B12 ug"_s,
            u"Kalcium mg"_s,
            u"Fosfor mg"_s,
            u"Järn mg"_s,
            u"Magnesium mg"_s,
            u"Natrium mg"_s,
            u"Kalium mg"_s,
            u"Zink mg"_s,
            u"Mättade fettsyror g"_s,
            u"Enkelomättade fettsyror g"_s,
            u"Fleromättade fettsyror g"_s,
            u"Kolesterol mg"_s,
            u"Monosackarider g"_s,
            u"Disackarider g"_s,
            u"Sackaros g"_s,
            u"Fibrer g"_s,
            u"Alkohol g"_s,
            u"Fettsyra C4-C10 g"_s,
            u"Fettsyra C12:0 g"_s,
            u"Fettsyra C14:0 g"_s,
            u"Fettsyra C16:0 g"_s,
            u"Fettsyra C18:0 g"_s,
            u"Fettsyra C20:0 g"_s,
            u"Fettsyra C16:1 g"_s,
            u"Fettsyra C18:1 g"_s,
            u"Fettsyra C18:2 g"_s,
            u"Fettsyra C18:3 g"_s,
            u"Fettsyra C20:4 g"_s,
            u"Fettsyra C20:5 g"_s,
            u"Fettsyra C22:5 g"_s,
            u"Fettsyra C22:6 g"_s,
            u"Folat ug"_s,
            u"Selen ug"_s,
        };
        // The amino acids and the three extra nutrients carry the same names in both layouts.
        const QStringList& national = nationalNutrientNames();
        for (int i = int(n.size()); i < int(national.size()); ++i)
            n.append(national.at(i));
        return n;
    }();
    return names;
}

std::vector<Field> buildFoodFields(FoodTableKind kind)
{
    std::vector<Field> f;
    f.reserve(FoodFieldCount);
    if (kind == FoodTableKind::Norm) {
        f.push_back({u"Nr"_s, FieldType::Integer, 0});
        f.push_back({u"Norm"_s, FieldType::Text, 100});
    } else {
        f.push_back({u"Kod"_s, FieldType::Text, kind == FoodTableKind::Commercial ? 24 : 12});
        f.push_back({u"Livsmedel"_s, FieldType::Text, 100});
    }
    f.push_back({u"Portionsstorlek"_s, FieldType::Real, 0});
    f.push_back({u"Enhet"_s, FieldType::Text, 10});
    f.push_back({u"Grupp1"_s, FieldType::Text, 30});
    f.push_back({u"Grupp2"_s, FieldType::Text, 30});
    f.push_back({u"kgpris"_s, FieldType::Text, 10});
    f.push_back({u"Datum"_s, FieldType::Text, 10});
    f.push_back({u"Grossist"_s, FieldType::Text, 12});
    f.push_back({u"Grossartnr"_s, FieldType::Text, 20});
    f.push_back({u"ean"_s, FieldType::Text, 20});
    f.push_back({u"Res1"_s, FieldType::Text, 20});
    f.push_back({u"Res2"_s, FieldType::Text, 20});
    f.push_back({u"Avfall _%_"_s, FieldType::Real, 0});
    const QStringList& nutrients =
        kind == FoodTableKind::Commercial ? commercialNutrientNames() : nationalNutrientNames();
    for (const QString& n : nutrients)
        f.push_back({n, FieldType::Real, 0});
    for (int i = 1; i <= 4; ++i) {
        f.push_back({u"port%1"_s.arg(i), FieldType::Real, 0});
        f.push_back({u"enhet%1"_s.arg(i), FieldType::Text, 16});
    }
    f.push_back({u"extrastring"_s, FieldType::Text, 20});
    f.push_back({u"www"_s, FieldType::Text, 60});
    Q_ASSERT(int(f.size()) == FoodFieldCount);
    return f;
}

QString sqlType(FieldType t)
{
    switch (t) {
    case FieldType::Text:
    case FieldType::Memo:
        return u"TEXT"_s;
    case FieldType::Real:
        return u"REAL"_s;
    case FieldType::Integer:
        return u"INTEGER"_s;
    }
    return u"TEXT"_s;
}

// The table with its fields in order; the first field is the primary key.
QString createTableSql(const QString& table, const std::vector<Field>& fields)
{
    QStringList columns;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        QString col = quoted(fields[i].name) + u' ' + sqlType(fields[i].type);
        if (i == 0)
            col += u" PRIMARY KEY NOT NULL"_s;
        columns.append(col);
    }
    return u"CREATE TABLE %1 (%2)"_s.arg(quoted(table), columns.join(u", "_s));
}

} // namespace

QString quoted(const QString& identifier)
{
    QString q = identifier;
    q.replace(u'"', u"\"\""_s);
    return u'"' + q + u'"';
}

const std::vector<Field>& foodFields(FoodTableKind kind)
{
    static const std::vector<Field> national = buildFoodFields(FoodTableKind::National);
    static const std::vector<Field> commercial = buildFoodFields(FoodTableKind::Commercial);
    static const std::vector<Field> norm = buildFoodFields(FoodTableKind::Norm);
    switch (kind) {
    case FoodTableKind::National:
        return national;
    case FoodTableKind::Commercial:
        return commercial;
    case FoodTableKind::Norm:
        return norm;
    }
    return national;
}

FoodTableKind kindOfTable(const QString& table)
{
    const QString t = table.toLower();
    if (t == u"dabas"_s || t == u"fabrikant"_s)
        return FoodTableKind::Commercial;
    if (t == u"normer"_s || t == u"normer2023"_s || t == u"normkroppsvikt"_s)
        return FoodTableKind::Norm;
    return FoodTableKind::National;
}

const std::vector<Field>& recipeFields()
{
    static const std::vector<Field> fields = {
        {u"Rubrik"_s, FieldType::Text, 100},    {u"Grupp1"_s, FieldType::Text, 30},
        {u"Grupp2"_s, FieldType::Text, 30},     {u"kodgram"_s, FieldType::Memo, 0},
        {u"Beskrivning"_s, FieldType::Memo, 0}, {u"GrundPort"_s, FieldType::Integer, 0},
        {u"Reserv1"_s, FieldType::Text, 250},   {u"Reserv2"_s, FieldType::Text, 50},
        {u"Reserv3"_s, FieldType::Text, 20},    {u"Pris"_s, FieldType::Text, 10},
    };
    return fields;
}

QStringList createFoodTableSql(const QString& table)
{
    const FoodTableKind kind = kindOfTable(table);
    QStringList sql;
    sql.append(createTableSql(table, foodFields(kind)));
    if (kind != FoodTableKind::Norm)
        sql.append(
            u"CREATE INDEX %1 ON %2 (\"Livsmedel\")"_s.arg(quoted(table + u"_livsmedel"_s), quoted(table)));
    return sql;
}

QStringList createRecipeTableSql(const QString& table)
{
    return {
        createTableSql(table, recipeFields()),
        u"CREATE INDEX %1 ON %2 (\"Rubrik\")"_s.arg(quoted(table + u"_rubrikindex"_s), quoted(table)),
        u"CREATE INDEX %1 ON %2 (\"Grupp1\")"_s.arg(quoted(table + u"_grupp1index"_s), quoted(table)),
        u"CREATE INDEX %1 ON %2 (\"Grupp2\")"_s.arg(quoted(table + u"_grupp2index"_s), quoted(table)),
    };
}

const QStringList& foodTableNames()
{
    static const QStringList names = {u"livtab100"_s, u"livtab2005"_s, u"fabrikant"_s, u"egna"_s, u"dabas"_s};
    return names;
}

const QStringList& recipeTableNames()
{
    static const QStringList names = {u"recept"_s, u"recept2"_s};
    return names;
}

} // namespace TableLayout
