#include "search_bench.h"

#include "Bench.h"

#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/FoodCatalogue.h"
#include "catalogue/NameSearch.h"
#include "lists/SmartSearchMemory.h"
#include "program/Program.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// Typical words a user searches for: short prefixes, whole words, two words.
const QStringList& searchWords()
{
    static const QStringList words{u"mjölk"_s, u"banan"_s, u"kokt potatis"_s, u"ost"_s,     u"bröd"_s,
                                   u"gröt"_s,  u"lax"_s,   u"äpple"_s,        u"yoghurt"_s, u"fil"_s};
    return words;
}

// A deterministic catalogue name of two to six words, as long as real food names.
QString generatedName(unsigned& seed)
{
    static const QStringList parts{
        u"Mjölk"_s, u"Filmjölk"_s, u"Ost"_s,   u"Bröd"_s,    u"Potatis"_s, u"kokt"_s,     u"stekt"_s,
        u"Lax"_s,   u"Torsk"_s,    u"Äpple"_s, u"Banan"_s,   u"Gröt"_s,    u"havre"_s,    u"råg"_s,
        u"fett"_s,  u"3%"_s,       u"0,5%"_s,  u"Yoghurt"_s, u"Smör"_s,    u"Kyckling"_s, u"fläsk"_s,
        u"nöt"_s,   u"Ärtor"_s,    u"Morot"_s, u"rå"_s,      u"fryst"_s,   u"Soppa"_s,    u"Sås"_s,
        u"Korv"_s,  u"Pasta"_s,    u"Ris"_s,   u"Müsli"_s,   u"Juice"_s,   u"Te"_s,       u"Kaffe"_s};
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    QString name = parts[next() % parts.size()];
    const unsigned words = 1 + next() % 5;
    for (unsigned w = 0; w < words; ++w)
        name += u' ' + parts[next() % parts.size()];
    return name;
}

void fillSection(CatalogueSection& section, const QString& codePrefix, const QString& suffix, unsigned& seed)
{
    section.clear();
    for (int i = 0; i < section.capacity(); ++i) {
        CatalogueEntry e;
        e.set(codePrefix + QString::number(i), generatedName(seed) + suffix, u"port"_s, u"100"_s,
              u"Grupp %1"_s.arg(i % 40));
        section.append(std::move(e));
    }
}

// The median time in milliseconds of one search, over every word many times.
double medianSearchMs(const FoodCatalogue& catalogue, const SearchFilters& filters, int rounds)
{
    SmartSearchMemory smart;
    FoodList list;
    std::vector<double> times;
    times.reserve(std::size_t(rounds * searchWords().size()));
    for (int r = 0; r < rounds; ++r) {
        for (const QString& word : searchWords()) {
            QElapsedTimer t;
            t.start();
            NameSearch::run(catalogue, filters, smart, word, list);
            times.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    }
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    return times[times.size() / 2];
}

// QtSql needs an application object; the bench program may not have one yet.
std::unique_ptr<QCoreApplication> ensureApplication()
{
    if (QCoreApplication::instance())
        return nullptr;
    static int argc = 1;
    static char name[] = "velkora_bench";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

namespace
{

// Every section at capacity, with generated names.
std::unique_ptr<FoodCatalogue> fullCatalogue()
{
    auto catalogue = std::make_unique<FoodCatalogue>();
    unsigned seed = 20240601u;
    using Id = CatalogueSectionId;
    fillSection(catalogue->section(Id::National), u"1_"_s, QString(), seed);
    fillSection(catalogue->section(Id::Manufacturers), u"F"_s, QString(), seed);
    fillSection(catalogue->section(Id::Own), u"E"_s, QString(), seed);
    fillSection(catalogue->section(Id::Commercial), u"dab731"_s, u" /FÖRETAG"_s, seed);
    fillSection(catalogue->section(Id::OwnRecipes), u"receptegna"_s, QString(), seed);
    fillSection(catalogue->section(Id::GeneralRecipes), u"receptallm"_s, QString(), seed);
    catalogue->setRecipeCount(FoodCatalogue::RecipeCapacity);
    catalogue->setCommercialLoaded(true);
    return catalogue;
}

SearchFilters allSections()
{
    SearchFilters filters;
    filters.dabas = true; // every section is scanned
    filters.smart = true;
    return filters;
}

// The least a search over the catalogue can cost: one pass that looks for
// the upper-cased word in every name, as folded when the catalogue loaded.
int plainScan(const FoodCatalogue& catalogue, const QString& upperWord)
{
    int hits = 0;
    for (int s = 0; s < CatalogueSectionCount; ++s) {
        for (const CatalogueEntry& e : catalogue.section(CatalogueSectionId(s)).entries()) {
            if (QStringView(e.upperName).indexOf(upperWord) >= 0)
                ++hits;
        }
    }
    return hits;
}

} // namespace

void benchSearchFull()
{
    const auto catalogue = fullCatalogue();
    Bench::report("search_full_ms", medianSearchMs(*catalogue, allSections(), 30), "ms");
    std::fflush(stdout);
}

void benchSearchFullVsScan()
{
    const auto catalogue = fullCatalogue();
    const SearchFilters filters = allSections();
    SmartSearchMemory smart;
    FoodList list;
    constexpr int rounds = 30;
    // Per word the median of each, taken turn about so that both see the
    // same state of the machine; the figure is the ratio of their sums.
    double searchMs = 0;
    double scanMs = 0;
    volatile int sink = 0;
    for (const QString& word : searchWords()) {
        const QString upper = upperForSearch(word);
        std::vector<double> search;
        std::vector<double> scan;
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer t;
            t.start();
            NameSearch::run(*catalogue, filters, smart, word, list);
            search.push_back(double(t.nsecsElapsed()) / 1e6);
            t.restart();
            sink = sink + plainScan(*catalogue, upper);
            scan.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        searchMs += Bench::median(search);
        scanMs += Bench::median(scan);
    }
    const double words = double(searchWords().size());
    Bench::report("search_full_word_ms", searchMs / words, "ms");
    Bench::report("search_scan_word_ms", scanMs / words, "ms");
    Bench::report("search_full_vs_scan", scanMs > 0 ? searchMs / scanMs : -1, "ratio");
    std::fflush(stdout);
}

void benchSearchShipped()
{
    const auto app = ensureApplication();
    TestFolder folder;
    ScriptedDialogs dialogs;
    Program program(folder.path(), dialogs);
    if (!program.startUp()) {
        Bench::report("search_shipped_ms", -1, "ms");
        return;
    }
    SearchFilters filters;
    Bench::report("search_shipped_ms", medianSearchMs(program.catalogue(), filters, 200), "ms");
    std::fflush(stdout);
}
