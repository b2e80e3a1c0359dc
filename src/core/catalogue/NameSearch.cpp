#include "catalogue/NameSearch.h"

#include "lists/SmartSearchMemory.h"

#include <QStringMatcher>
#include <vector>

using namespace Qt::StringLiterals;

namespace NameSearch
{
namespace
{

// The tests a section applies before matching a name.
enum Skip : unsigned {
    SkipNone = 0,
    SkipReservInPrefixPass = 1, // the placeholder record "RESERV"
    SkipDiscontinued = 2,       // names containing "UTGÅ" while those are hidden
    SkipCountry = 4,            // the country switches (national section only)
};

struct Query {
    QString text; // upper-cased
    bool twoWords = false;
    QString first;
    QString second;
    // Prepared once per search: every name is scanned with them.
    QStringMatcher textMatcher;
    QStringMatcher firstMatcher;
    QStringMatcher secondMatcher;

    bool matchesElsewhere(const QString& name) const
    {
        if (twoWords)
            return firstMatcher.indexIn(name) >= 0 && secondMatcher.indexIn(name) >= 0;
        return textMatcher.indexIn(name) >= 0;
    }
};

// Both passes of one section in a single scan: prefix matches are listed at
// once, the other matches are kept aside and listed after them, which gives
// the same order as two passes over the section.
int scanSection(const CatalogueSection& section, const Query& q, unsigned skips, const SearchFilters& filters,
                FoodList& out, std::vector<int>& later)
{
    later.clear();
    const bool hideDiscontinued = (skips & SkipDiscontinued) && !filters.showDiscontinued;
    const bool testCountry = skips & SkipCountry;
    const bool skipReserv = skips & SkipReservInPrefixPass;
    const std::vector<CatalogueEntry>& entries = section.entries();
    int listed = 0;
    const int n = int(entries.size());
    for (int i = 0; i < n; ++i) {
        const CatalogueEntry& e = entries[std::size_t(i)];
        if (e.code.isEmpty())
            continue; // padding of the shorter recipe section
        const QString& name = e.upperName;
        if (hideDiscontinued && e.discontinued)
            continue;
        if (testCountry && !passesCountry(e, filters))
            continue;
        if (name.startsWith(q.text)) {
            if (skipReserv && e.reserved)
                continue;
            out.append(e.name, e.listLine);
            ++listed;
        } else if (q.matchesElsewhere(name)) {
            later.push_back(i);
        }
    }
    for (int i : later) {
        const CatalogueEntry& e = entries[std::size_t(i)];
        out.append(e.name, e.listLine);
    }
    return listed + int(later.size());
}

int smartFoods(const FoodCatalogue& catalogue, const SmartSearchMemory& smart, const QString& text,
               FoodList& out)
{
    const QStringList codes = smart.codesFor(text);
    int listed = 0;
    const CatalogueSection& national = catalogue.section(CatalogueSectionId::National);
    for (const QString& code : codes) {
        for (const CatalogueEntry& e : national.entries()) {
            if (e.code == code) {
                out.append(e.name, e.listLine);
                ++listed;
            }
        }
    }
    return listed;
}

} // namespace

bool passesCountry(const CatalogueEntry& entry, const SearchFilters& filters)
{
    if (entry.norwegian && !filters.norwegian)
        return false;
    if (entry.danish && !filters.danish)
        return false;
    if (!entry.norwegian && !entry.danish && !filters.swedish)
        return false;
    return true;
}

int run(const FoodCatalogue& catalogue, const SearchFilters& filters, const SmartSearchMemory& smart,
        const QString& text, FoodList& out)
{
    out.clear();
    out.setMode(QString::fromUtf16(ListMode::Name));

    Query q;
    q.text = upperForSearch(text);
    const qsizetype blank = q.text.indexOf(u' ');
    if (blank >= 0) {
        q.twoWords = true;
        q.first = q.text.left(blank);
        q.second = q.text.mid(blank + 1);
        q.firstMatcher.setPattern(q.first);
        q.secondMatcher.setPattern(q.second);
    } else {
        q.textMatcher.setPattern(q.text);
    }

    int listed = 0;
    if (filters.smart && q.text.size() > 1) {
        const int remembered = smartFoods(catalogue, smart, q.text, out);
        if (remembered > 0)
            out.append(SectionHeading::national());
        listed += remembered;
    }

    std::vector<int> later;
    later.reserve(1024);
    using Id = CatalogueSectionId;
    listed += scanSection(catalogue.section(Id::National), q,
                          SkipReservInPrefixPass | SkipDiscontinued | SkipCountry, filters, out, later);

    out.append(SectionHeading::manufacturers());
    listed += scanSection(catalogue.section(Id::Manufacturers), q, SkipReservInPrefixPass | SkipDiscontinued,
                          filters, out, later);

    out.append(SectionHeading::own());
    listed += scanSection(catalogue.section(Id::Own), q, SkipReservInPrefixPass, filters, out, later);

    if (filters.dabas) {
        out.append(SectionHeading::commercial());
        listed +=
            scanSection(catalogue.section(Id::Commercial), q, SkipReservInPrefixPass, filters, out, later);
    } else {
        out.append(SectionHeading::commercialOff());
    }

    out.append(SectionHeading::ownRecipes());
    listed += scanSection(catalogue.section(Id::OwnRecipes), q, SkipNone, filters, out, later);
    out.append(SectionHeading::generalRecipes());
    listed += scanSection(catalogue.section(Id::GeneralRecipes), q, SkipNone, filters, out, later);

    if (listed == 0)
        out.append(SectionHeading::noHit(q.text));
    return listed;
}

int byGroup(const FoodCatalogue& catalogue, const QString& group, FoodList& out)
{
    out.clear();
    out.setMode(QString::fromUtf16(ListMode::Name));
    const QString g = upperForSearch(group);
    int listed = 0;
    for (const CatalogueEntry& e : catalogue.section(CatalogueSectionId::National).entries()) {
        if (e.code.isEmpty())
            continue;
        if (g.size() < 3 ? e.upperGroup == g : e.upperGroup.contains(g)) {
            out.append(e.name, e.listLine);
            ++listed;
        }
    }
    return listed;
}

} // namespace NameSearch
