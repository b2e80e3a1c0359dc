#pragma once

#include "catalogue/FoodCatalogue.h"

#include <QString>
#include <functional>

class TableStore;
class FoodGroupList;

// Fills the catalogue sections from the tables, each in its table's order.
namespace CatalogueLoader
{

// Called after each record of a long load with the number read so far.
using Progress = std::function<void(int)>;

// livtab100 in name order; builds the food-group list on the way.
int loadNational(const TableStore& store, FoodCatalogue& catalogue, FoodGroupList& groups);
// fabrikant and egna in primary-key order.
int loadManufacturers(const TableStore& store, FoodCatalogue& catalogue);
int loadOwn(const TableStore& store, FoodCatalogue& catalogue);
// "Klar" in the own-foods window: the own-foods section again, in name order.
int reloadOwnInNameOrder(const TableStore& store, FoodCatalogue& catalogue);
// recept and recept2 in title order, coded "receptegna"N / "receptallm"N;
// sets the shared recipe count.
void loadRecipes(const TableStore& store, FoodCatalogue& catalogue);
// dabas in name order, on demand. Marks the section loaded in any case.
int loadCommercial(const TableStore& store, FoodCatalogue& catalogue, const Progress& progress = {});

} // namespace CatalogueLoader
