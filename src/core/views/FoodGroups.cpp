#include "views/FoodGroups.h"

#include "tables/TableLayout.h"
#include "tables/TableStore.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"
#include "text/TextFile.h"
#include "views/ViewSource.h"

#include <QSqlQuery>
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

// "Pålägg/Ost" and "Pålägg:Ost" (the agency group refined by Grupp2) share
// one key, which no plain agency group can have.
QString refinedKey(const QString& agencyGroup, const QString& subgroup)
{
    return key(agencyGroup) + u'\x1f' + key(subgroup);
}

QString tokenKey(const QString& token)
{
    const qsizetype at = std::max(token.indexOf(u'/'), token.indexOf(u':'));
    return at > 0 ? refinedKey(token.left(at), token.mid(at + 1)) : key(token);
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
                m.m_groups.insert(tokenKey(parts[i]), group);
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

int Mapping::groupOf(const QString& agencyGroup, const QString& subgroup) const
{
    if (!subgroup.trimmed().isEmpty()) {
        const auto refined = m_groups.constFind(refinedKey(agencyGroup, subgroup));
        if (refined != m_groups.constEnd())
            return *refined;
    }
    return m_groups.value(key(agencyGroup), Unknown);
}

std::vector<int> Mapping::shownGroups() const
{
    std::vector<int> out{Unknown};
    for (int g = Count; g >= 1; --g) {
        if (g != Unknown && (g < Unknown || !name(g).isEmpty()))
            out.push_back(g);
    }
    return out;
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

void Classifier::rebuild(const TableStore& tables, const Mapping& mapping)
{
    m_byCode.clear();
    for (const QString& table : {u"livtab100"_s, u"livtab2005"_s}) {
        if (!tables.hasTable(table))
            continue;
        QSqlQuery q(tables.database());
        q.setForwardOnly(true);
        if (!q.exec(u"SELECT \"Kod\", \"Grupp1\", \"Grupp2\" FROM %1"_s.arg(TableLayout::quoted(table))))
            continue;
        while (q.next()) {
            const QString code = q.value(0).toString();
            if (m_byCode.contains(code))
                continue; // the current edition's group wins
            const int g = mapping.groupOf(q.value(1).toString(), q.value(2).toString());
            if (g != Unknown)
                m_byCode.insert(code, g);
        }
    }
}

std::array<DaySums, 21> sumsPerDay(const ViewSource& p, const Classifier& classifier)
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

std::vector<LabelledBar> bars(const ViewSource& p, const std::array<DaySums, 21>& sums, Level level,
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
    for (int g : mapping.shownGroups()) {
        const float grams = shown[std::size_t(g - 1)];
        out.push_back({mapping.name(g) + u' ' + NumberFormat::fixed(double(grams), 0) + u" g"_s, grams});
    }
    return out;
}

} // namespace FoodGroups
