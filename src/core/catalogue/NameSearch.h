#pragma once

#include "catalogue/FoodCatalogue.h"
#include "catalogue/FoodList.h"
#include "catalogue/SearchFilters.h"

class SmartSearchMemory;

// The searches that fill the food list from the in-memory catalogue. They
// never touch the tables; names were upper-cased when the catalogue was
// loaded, so a search is a scan of memory.
namespace NameSearch
{

// The name search: remembered foods first (while "Smart" is on), then each
// section under its heading, prefix matches before other matches, and the
// no-hit line when nothing matched. Returns the number of foods listed.
int run(const FoodCatalogue& catalogue, const SearchFilters& filters, const SmartSearchMemory& smart,
        const QString& text, FoodList& out);

// The group filter: national foods whose group equals the chosen group
// (fewer than 3 characters) or contains it, regardless of the switches.
int byGroup(const FoodCatalogue& catalogue, const QString& group, FoodList& out);

// The country test for a national food: "/NO" foods only with "Norsk mat",
// "/DK" foods only with "Dansk mat", the others only with "Svensk mat".
bool passesCountry(const CatalogueEntry& entry, const SearchFilters& filters);

} // namespace NameSearch
