#include "FoodSubgroups.h"

#include "tables/TableLayout.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FoodSubgroups
{

std::optional<std::vector<Rule>> parse(const QByteArray& utf8, QString& error)
{
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(utf8);
    if (decode.hasError()) {
        error = u"not UTF-8"_s;
        return std::nullopt;
    }
    const QStringList lines = text.split(u'\n');
    if (lines.value(0).trimmed() != u"group;subgroup;name_starts_with") {
        error = u"line 1: the header must be group;subgroup;name_starts_with"_s;
        return std::nullopt;
    }
    std::vector<Rule> rules;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = line.split(u';');
        // The name start keeps its trailing blank: "Ren " is reindeer, not "Rensad".
        if (f.size() != 3 || f[0].trimmed().isEmpty() || f[1].trimmed().isEmpty() ||
            f[2].trimmed().isEmpty()) {
            error = u"line %1: group;subgroup;name_starts_with, none of them empty"_s.arg(i + 1);
            return std::nullopt;
        }
        rules.push_back({f[0].trimmed(), f[1].trimmed(), f[2]});
    }
    return rules;
}

std::optional<std::vector<Rule>> readFile(const QString& path, QString& error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = path + u": cannot be read"_s;
        return std::nullopt;
    }
    std::optional<std::vector<Rule>> rules = parse(f.readAll(), error);
    if (!rules)
        error = path + u": "_s + error;
    return rules;
}

bool apply(const std::vector<Rule>& rules, std::vector<RowConversion::Record>& records, QString& error)
{
    QSet<QString> ruledGroups;
    for (const Rule& r : rules)
        ruledGroups.insert(r.group);
    for (RowConversion::Record& record : records) {
        const QString group = record.at(TableLayout::Grupp1).toString();
        if (!ruledGroups.contains(group))
            continue;
        const QString name = record.at(TableLayout::Livsmedel).toString();
        const auto rule = std::find_if(rules.begin(), rules.end(), [&](const Rule& r) {
            return r.group == group && name.startsWith(r.nameStart);
        });
        if (rule == rules.end()) {
            error = u"food %1 \"%2\" of the group \"%3\" matches no subgroup rule"_s.arg(
                record.at(TableLayout::Kod).toString(), name, group);
            return false;
        }
        record[TableLayout::Grupp2] = rule->subgroup;
    }
    return true;
}

} // namespace FoodSubgroups
