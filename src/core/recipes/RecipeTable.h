#pragma once

#include <QString>
#include <optional>

class TableStore;

// One record of the recipe tables `recept` (own recipes) and `recept2`
// (general recipes).
struct RecipeRecord {
    QString title;               // Rubrik, the primary key
    QString group1;              // Grupp1
    QString group2;              // Grupp2
    QString kodgram;             // the ingredient list
    QString description;         // Beskrivning, the method
    std::optional<int> portions; // GrundPort
    QString reserv1;
    QString reserv2;
    QString reserv3; // the weight of the finished dish in grams, empty when not weighed
    QString price;
};

namespace RecipeTable
{

inline constexpr const char16_t* Own = u"recept";
inline constexpr const char16_t* General = u"recept2";

// Exact lookup of a title in `recept` or `recept2` (any other name finds nothing).
std::optional<RecipeRecord> find(const TableStore& store, const QString& table, const QString& title);
// Appends a record; false when the table refuses it (e.g. a title it already holds).
bool insert(TableStore& store, const QString& table, const RecipeRecord& record);
// Rewrites the record titled record.title; with `keepExtras` its Reserv1 and
// Reserv2 stay as stored (Reserv3, the finished weight, is always written).
// False when nothing was written.
bool update(TableStore& store, const QString& table, const RecipeRecord& record, bool keepExtras);
// Deletes the record with this title; false when there is none.
bool remove(TableStore& store, const QString& table, const QString& title);
// Number of recipes in the table.
int count(const TableStore& store, const QString& table);

} // namespace RecipeTable
