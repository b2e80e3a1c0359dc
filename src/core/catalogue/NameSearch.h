#pragma once

#include "catalogue/FoodCatalogue.h"
#include "catalogue/FoodList.h"
#include "catalogue/SearchFilters.h"

class SmartSearchMemory;
class SynonymList;

// The searches that fill the food list from the in-memory catalogue. They
// never touch the tables; names were upper-cased when the catalogue was
// loaded, so a search is a scan of memory.
namespace NameSearch
{

// The name search: remembered foods first (while "Smart" is on), then each
// section under its heading, prefix matches before other matches, and the
// no-hit line when nothing matched. Returns the number of foods listed.
// With "Enkla livsmedel först" (filters.simpleFirst) a typed word matches at
// a word start only, and each pass lists first the names that begin with
// the typed words as whole words, then those with fewer words. When nothing
// is found and `synonyms` turns the typed words into table names, the search
// runs once more on those.
int run(const FoodCatalogue& catalogue, const SearchFilters& filters, const SmartSearchMemory& smart,
        const QString& text, FoodList& out, const SynonymList* synonyms = nullptr);

// How plain a name is for the typed words (upper-cased, split at blanks):
// how many of them, in order, are the name's first whole words, and how many
// words the name has. Names with more leading words, then fewer words, are
// the plainer ones.
struct Plainness {
    int leadingWords = 0;
    int wordCount = 0;
};
Plainness plainness(const QString& upperName, const QStringList& words);

// Whether `word` occurs in `upperName` where a word of the name begins.
bool matchesAtWordStart(const QString& upperName, const QString& word);

// The group filter: national foods whose group equals the chosen group
// (fewer than 3 characters) or contains it, regardless of the switches.
int byGroup(const FoodCatalogue& catalogue, const QString& group, FoodList& out);

// The country test for a national food: "/NO" foods only with "Norsk mat",
// "/DK" foods only with "Dansk mat", the others only with "Svensk mat".
bool passesCountry(const CatalogueEntry& entry, const SearchFilters& filters);

} // namespace NameSearch
