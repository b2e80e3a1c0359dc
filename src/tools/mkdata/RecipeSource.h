#pragma once

#include "RowConversion.h"
#include "recipes/RecipeTable.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The general recipes the template ships (`recept2`), read from a readable
// UTF-8 text of blocks separated by blank lines, one recipe per block:
//
//   recept: Havregrynsgröt
//   grupp1: Gröt och välling
//   grupp2: Frukost
//   portioner: 2
//   ingrediens: 7_02 | 90 | Havregryn fullkorn | dl 40
//   ingrediens: 1_975 | 1 | Salt m. jod
//   arbetsgång:
//   Koka upp vattnet med saltet.
//   ...
//
// An ingredient is the food's code as the national table stores it, its
// grams, its name as the table has it (a check that the code is the food
// meant), and optionally a unit name and the grams of one unit. Every line
// after "arbetsgång:" up to the end of the block is one line of the method.
// Lines starting with "#" are comments. data/recipes/README.md describes the
// format for the people who edit it.
namespace RecipeSource
{

struct Ingredient {
    QString code;
    int grams = 0;
    QString name;
    QString unit;       // empty: the food's own unit and portion
    int unitWeight = 0; // grams per unit when `unit` is given
    int line = 0;
};

struct Recipe {
    QString title;
    QString group1;
    QString group2;
    int portions = 0;
    std::vector<Ingredient> ingredients;
    QStringList method;
    int line = 0; // the line of "recept:"
};

// The longest method line: each is printed as one line of the recipe print,
// whose text field holds 100 characters.
inline constexpr int MaxMethodLineLength = 100;
// A recipe must fit an empty meal together with its start and end marker rows.
inline constexpr int MaxIngredients = 197;

// Reads the blocks and checks everything that needs no food table: the keys,
// the numbers, the title (present, at most 80 characters, no ";", "{" or "}",
// not used twice, compared without regard to case), the groups (at most 30
// characters), the portions (a whole number, at least 1), at least one
// ingredient and a method. False with a message naming the line.
std::optional<std::vector<Recipe>> parse(const QByteArray& utf8, QString& error);

// The recipes as records of `recept2`, each ingredient looked up among the
// converted national records: a code the table does not have, or a name that
// is not the table's name for the code, is refused naming the line. The
// ingredient list is encoded the way the program stores a meal as a recipe
// (RecipeEditing::encodeIngredients): an ingredient without a unit of its own
// carries the food's unit and portion, as a loaded row would.
std::optional<std::vector<RecipeRecord>> toRecords(const std::vector<Recipe>& recipes,
                                                   const std::vector<RowConversion::Record>& national,
                                                   QString& error);

// parse() and toRecords() on a file; messages start with the file's path.
std::optional<std::vector<RecipeRecord>>
readFile(const QString& path, const std::vector<RowConversion::Record>& national, QString& error);

} // namespace RecipeSource
