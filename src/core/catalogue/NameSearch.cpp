#include "catalogue/NameSearch.h"

#include "catalogue/SynonymList.h"
#include "lists/SmartSearchMemory.h"

#include <QStringMatcher>
#include <algorithm>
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

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

// The words of a name or a search text: runs of letters and digits, so that
// "m." and "3%" count as the words M and 3.
QStringList wordsOf(const QString& upper)
{
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= upper.size(); ++i) {
        const bool inWord = i < upper.size() && isWordCharacter(upper[i]);
        if (inWord && start < 0)
            start = i;
        else if (!inWord && start >= 0) {
            words.append(upper.mid(start, i - start));
            start = -1;
        }
    }
    return words;
}

bool atWordStart(const QStringMatcher& matcher, const QString& name)
{
    for (qsizetype pos = matcher.indexIn(name); pos >= 0; pos = matcher.indexIn(name, pos + 1)) {
        if (pos == 0 || !isWordCharacter(name[pos - 1]))
            return true;
    }
    return false;
}

struct Query {
    QString text; // upper-cased
    bool twoWords = false;
    QString first;
    QString second;
    // Prepared once per search: every name is scanned with them.
    QStringMatcher textMatcher;
    QStringMatcher firstMatcher;
    QStringMatcher secondMatcher;

    // "Enkla livsmedel först": every blank-separated word must begin a word
    // of the name; `plainWords` are the words the ranking compares.
    bool simple = false;
    std::vector<QStringMatcher> wordMatchers;
    QStringList plainWords;

    bool matchesElsewhere(const QString& name) const
    {
        if (simple) {
            for (const QStringMatcher& m : wordMatchers) {
                if (!atWordStart(m, name))
                    return false;
            }
            return !wordMatchers.empty();
        }
        if (twoWords)
            return firstMatcher.indexIn(name) >= 0 && secondMatcher.indexIn(name) >= 0;
        return textMatcher.indexIn(name) >= 0;
    }
};

// Puts the plainest names of one pass first, keeping catalogue order among equals.
void rankPlainFirst(const std::vector<CatalogueEntry>& entries, const Query& q, std::vector<int>& hits)
{
    if (hits.size() < 2)
        return;
    struct Ranked {
        int index;
        Plainness p;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(hits.size());
    for (int i : hits)
        ranked.push_back({i, plainness(entries[std::size_t(i)].upperName, q.plainWords)});
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.p.leadingWords != b.p.leadingWords)
            return a.p.leadingWords > b.p.leadingWords;
        return a.p.wordCount < b.p.wordCount;
    });
    for (std::size_t k = 0; k < ranked.size(); ++k)
        hits[k] = ranked[k].index;
}

// Both passes of one section in a single scan: prefix matches are listed at
// once, the other matches are kept aside and listed after them, which gives
// the same order as two passes over the section.
int scanSection(const CatalogueSection& section, const Query& q, unsigned skips, const SearchFilters& filters,
                FoodList& out, std::vector<int>& first, std::vector<int>& later)
{
    first.clear();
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
            if (q.simple) {
                first.push_back(i);
            } else {
                out.append(e.name, e.listLine);
                ++listed;
            }
        } else if (q.matchesElsewhere(name)) {
            later.push_back(i);
        }
    }
    if (q.simple) {
        rankPlainFirst(entries, q, first);
        rankPlainFirst(entries, q, later);
        for (int i : first) {
            const CatalogueEntry& e = entries[std::size_t(i)];
            out.append(e.name, e.listLine);
        }
        listed = int(first.size());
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

Plainness plainness(const QString& upperName, const QStringList& words)
{
    const QStringList nameWords = wordsOf(upperName);
    Plainness p;
    p.wordCount = int(nameWords.size());
    while (p.leadingWords < words.size() && p.leadingWords < nameWords.size() &&
           nameWords[p.leadingWords] == words[p.leadingWords])
        ++p.leadingWords;
    return p;
}

bool matchesAtWordStart(const QString& upperName, const QString& word)
{
    return !word.isEmpty() && atWordStart(QStringMatcher(word), upperName);
}

namespace
{

int runOnce(const FoodCatalogue& catalogue, const SearchFilters& filters, const SmartSearchMemory& smart,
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
    if (filters.simpleFirst) {
        q.simple = true;
        for (const QString& w : q.text.split(u' ', Qt::SkipEmptyParts))
            q.wordMatchers.emplace_back(w);
        q.plainWords = wordsOf(q.text);
    }

    int listed = 0;
    if (filters.smart && q.text.size() > 1) {
        const int remembered = smartFoods(catalogue, smart, q.text, out);
        if (remembered > 0)
            out.append(SectionHeading::national());
        listed += remembered;
    }

    std::vector<int> first;
    std::vector<int> later;
    later.reserve(1024);
    using Id = CatalogueSectionId;
    listed +=
        scanSection(catalogue.section(Id::National), q,
                    SkipReservInPrefixPass | SkipDiscontinued | SkipCountry, filters, out, first, later);

    out.append(SectionHeading::manufacturers());
    listed += scanSection(catalogue.section(Id::Manufacturers), q, SkipReservInPrefixPass | SkipDiscontinued,
                          filters, out, first, later);

    out.append(SectionHeading::own());
    listed += scanSection(catalogue.section(Id::Own), q, SkipReservInPrefixPass, filters, out, first, later);

    if (filters.dabas) {
        out.append(SectionHeading::commercial());
        listed += scanSection(catalogue.section(Id::Commercial), q, SkipReservInPrefixPass, filters, out,
                              first, later);
    } else {
        out.append(SectionHeading::commercialOff());
    }

    out.append(SectionHeading::ownRecipes());
    listed += scanSection(catalogue.section(Id::OwnRecipes), q, SkipNone, filters, out, first, later);
    out.append(SectionHeading::generalRecipes());
    listed += scanSection(catalogue.section(Id::GeneralRecipes), q, SkipNone, filters, out, first, later);

    if (listed == 0)
        out.append(SectionHeading::noHit(q.text));
    return listed;
}

} // namespace

int run(const FoodCatalogue& catalogue, const SearchFilters& filters, const SmartSearchMemory& smart,
        const QString& text, FoodList& out, const SynonymList* synonyms)
{
    const int listed = runOnce(catalogue, filters, smart, text, out);
    if (listed > 0 || !synonyms)
        return listed;
    // Nothing found: the table may call the food something else. The list
    // of the typed words (with its no-hit line) stays when the synonyms find
    // nothing either.
    const QString other = synonyms->rewrite(upperForSearch(text));
    if (other.isEmpty())
        return 0;
    FoodList found;
    const int n = runOnce(catalogue, filters, smart, other, found);
    if (n > 0)
        out = std::move(found);
    return n;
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
