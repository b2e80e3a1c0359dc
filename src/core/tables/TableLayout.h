#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The field layouts of the program's tables. Every food table shares one field
// order (positions 0-95); the norm tables use it with `Nr` and `Norm` in place
// of `Kod` and `Livsmedel`. Field names are matched without regard to case.
namespace TableLayout
{

enum class FieldType { Text, Real, Integer, Memo };

struct Field {
    QString name;
    FieldType type;
    int length; // maximum text length; 0 for numbers and memos
};

inline constexpr int FoodFieldCount = 96;

// Positions in the food-record layout.
enum FoodPosition : int {
    Kod = 0,
    Livsmedel = 1,
    Portionsstorlek = 2,
    Enhet = 3,
    Grupp1 = 4,
    Grupp2 = 5,
    Kgpris = 6,
    Datum = 7,
    Grossist = 8,
    Grossartnr = 9,
    Ean = 10,
    Res1 = 11,
    Res2 = 12,
    Avfall = 13,
    FirstNutrient = 14,
    LastNutrient = 85,
    Port1 = 86,
    Enhet1 = 87,
    Port2 = 88,
    Enhet2 = 89,
    Port3 = 90,
    Enhet3 = 91,
    Port4 = 92,
    Enhet4 = 93,
    Extrastring = 94,
    Www = 95,
};

enum class FoodTableKind {
    National,   // livtab100, livtab2005, egna: the national table's nutrient names
    Commercial, // dabas, fabrikant: the commercial database's nutrient names
    Norm,       // normer, normer2023, normkroppsvikt: `Nr` and `Norm` in place of `Kod` and `Livsmedel`
};

// The 96 fields of a food or norm table of the given kind.
const std::vector<Field>& foodFields(FoodTableKind kind);

// The kind of a named table (livtab100, livtab2005, egna, fabrikant, dabas, normer, normkroppsvikt).
FoodTableKind kindOfTable(const QString& table);

// The fields of the recipe tables `recept` and `recept2`.
const std::vector<Field>& recipeFields();

// SQL that creates a table and its indexes (no data). Table names are the
// program's own constants, never user input.
QStringList createFoodTableSql(const QString& table);
QStringList createRecipeTableSql(const QString& table);

// Every table the program folder's database holds.
const QStringList& foodTableNames();   // livtab100, livtab2005, fabrikant, egna, dabas
const QStringList& recipeTableNames(); // recept, recept2

// A double-quoted SQL identifier for a field name.
QString quoted(const QString& identifier);

} // namespace TableLayout
