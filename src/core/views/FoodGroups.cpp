#include "views/FoodGroups.h"

#include "catalogue/FoodCatalogue.h"
#include "program/Program.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"
#include "text/TextFile.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace FoodGroups
{
namespace
{

QString key(const QString& agencyGroup)
{
    return agencyGroup.trimmed().toCaseFolded();
}

} // namespace

Mapping Mapping::parse(const QStringList& lines)
{
    Mapping m;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty() || line.startsWith(u'*'))
            continue;
        const QStringList parts = line.split(u';');
        double number = 0;
        if (parts.size() < 2 || !ReadLenientNumber(parts[0].trimmed(), number))
            continue;
        const int group = int(number);
        if (double(group) != number || group < 1 || group > Count)
            continue;
        m.m_names[std::size_t(group - 1)] = parts[1].trimmed();
        if (group == Unknown)
            continue;
        for (qsizetype i = 2; i < parts.size(); ++i) {
            if (!parts[i].trimmed().isEmpty())
                m.m_groups.insert(key(parts[i]), group);
        }
    }
    return m;
}

std::optional<Mapping> Mapping::read(const QString& path)
{
    const std::optional<QStringList> lines = TextFile::readLines(path);
    if (!lines)
        return std::nullopt;
    return parse(*lines);
}

int Mapping::groupOf(const QString& agencyGroup) const
{
    return m_groups.value(key(agencyGroup), Unknown);
}

QString Mapping::name(int group) const
{
    if (group < 1 || group > Count)
        return {};
    const QString& n = m_names[std::size_t(group - 1)];
    if (n.isEmpty() && group == Unknown)
        return u"okänt"_s;
    return n;
}

void Classifier::rebuild(const FoodCatalogue& catalogue, const Mapping& mapping)
{
    m_byCode.clear();
    const CatalogueSection& national = catalogue.section(CatalogueSectionId::National);
    m_byCode.reserve(national.count());
    for (const CatalogueEntry& e : national.entries()) {
        const int g = mapping.groupOf(e.group);
        if (g != Unknown)
            m_byCode.insert(e.code, g);
    }
}

std::array<DaySums, 21> sumsPerDay(const Program& p, const Classifier& classifier)
{
    const Registration& reg = p.registration();
    std::array<DaySums, 21> sums{};
    for (int d = 0; d < Registration::Days; ++d) {
        for (int m = 0; m < Registration::Meals; ++m) {
            const int end = reg.usedEnd(d, m);
            for (int r = Registration::FirstRow; r < end; ++r) {
                const MealRow& row = reg.at(d, m, r);
                if (!row.inUse())
                    continue;
                const int g = classifier.groupOfCode(row.code.toString());
                sums[std::size_t(d)][std::size_t(g - 1)] += row.grams;
            }
        }
    }
    return sums;
}

std::vector<LabelledBar> bars(const Program& p, const std::array<DaySums, 21>& sums, Level level,
                              const Mapping& mapping)
{
    const Registration& reg = p.registration();
    DaySums shown{};
    if (level == Level::CurrentDay) {
        shown = sums[std::size_t(reg.currentDay)];
    } else {
        const int days = std::max(1, p.totals().countedDays);
        for (int d = 0; d < Registration::Days; ++d) {
            if (!reg.dayIncluded[std::size_t(d)])
                continue;
            for (int g = 0; g < Count; ++g)
                shown[std::size_t(g)] += sums[std::size_t(d)][std::size_t(g)];
        }
        for (float& v : shown)
            v /= float(days);
    }
    std::vector<LabelledBar> out;
    out.reserve(Count);
    for (int g = Count; g >= 1; --g) {
        const float grams = shown[std::size_t(g - 1)];
        out.push_back({mapping.name(g) + u' ' + NumberFormat::fixed(double(grams), 0) + u" g"_s, grams});
    }
    return out;
}

} // namespace FoodGroups
