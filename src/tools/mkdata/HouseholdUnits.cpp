#include "HouseholdUnits.h"

#include "catalogue/FoodCode.h"
#include "tables/TableLayout.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace HouseholdUnits
{
namespace
{

// Source unit -> the name the program shows, in slot order. A piece, a slice
// and a portion are what a food is counted in; the volumes follow, and a
// tablespoon or teaspoon is left out first because the unit list derives
// both from a dl.
struct Known {
    const char16_t* source;
    const char16_t* shown;
    int rank;
};
constexpr std::array<Known, 6> known = {{
    {u"st", u"st", 0},
    {u"skiva", u"skiva", 1},
    {u"portion", u"port", 2},
    {u"dl", u"dl", 3},
    {u"msk", u"msk", 4},
    {u"tsk", u"tsk", 5},
}};

const Known* find(const QString& unit)
{
    for (const Known& k : known) {
        if (unit == QStringView(k.source))
            return &k;
    }
    return nullptr;
}

} // namespace

std::optional<Table> parse(const QByteArray& bytes, QString& error)
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(bytes);
    if (decode.hasError()) {
        error = u"not UTF-8"_s;
        return std::nullopt;
    }
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty() || lines.first().trimmed() != u"food_number;unit;grams;source"_s) {
        error = u"line 1: the header must be food_number;unit;grams;source"_s;
        return std::nullopt;
    }
    static const QRegularExpression number(u"^[0-9]{1,9}$"_s);
    static const QRegularExpression decimal(u"^[0-9]{1,6}(\\.[0-9]{1,4})?$"_s);
    Table table;
    QHash<int, std::vector<int>> ranks;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].endsWith(u'\r') ? lines[i].chopped(1) : lines[i];
        const QString at = u"line %1: "_s.arg(i + 1);
        const QStringList cells = line.split(u';');
        if (cells.size() != 4) {
            error = at + u"%1 fields instead of 4"_s.arg(cells.size());
            return std::nullopt;
        }
        if (!number.match(cells[0]).hasMatch() || cells[0].toInt() < 1) {
            error = at + u"\"%1\" is not a food number"_s.arg(cells[0]);
            return std::nullopt;
        }
        const Known* unit = find(cells[1]);
        if (!unit) {
            error = at + u"unknown unit \"%1\""_s.arg(cells[1]);
            return std::nullopt;
        }
        if (!decimal.match(cells[2]).hasMatch() || cells[2].toDouble() <= 0) {
            error = at + u"\"%1\" is not a weight in grams"_s.arg(cells[2]);
            return std::nullopt;
        }
        const int food = cells[0].toInt();
        std::vector<int>& seen = ranks[food];
        if (std::find(seen.begin(), seen.end(), unit->rank) != seen.end()) {
            error = at + u"food %1 has the unit %2 twice"_s.arg(food).arg(cells[1]);
            return std::nullopt;
        }
        seen.push_back(unit->rank);
        table[food].push_back({QString::fromUtf16(unit->shown), cells[2].toDouble(), unit->rank});
    }
    for (auto it = table.begin(); it != table.end(); ++it) {
        std::stable_sort(it->begin(), it->end(),
                         [](const Unit& a, const Unit& b) { return a.rank < b.rank; });
    }
    return table;
}

std::optional<Table> readFile(const QString& path, QString& error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = u"%1: cannot be read: %2"_s.arg(path, f.errorString());
        return std::nullopt;
    }
    std::optional<Table> t = parse(f.readAll(), error);
    if (!t)
        error = path + u": "_s + error;
    return t;
}

bool apply(const Table& units, std::vector<RowConversion::Record>& records, QString& error)
{
    QHash<QString, std::size_t> byCode;
    for (std::size_t i = 0; i < records.size(); ++i)
        byCode.insert(records[i].at(TableLayout::Kod).toString(), i);
    for (auto it = units.cbegin(); it != units.cend(); ++it) {
        const QString code = FoodCode::nationalCodeFromNumber(it.key());
        const auto found = byCode.constFind(code);
        if (found == byCode.cend()) {
            error = u"food %1 has units but is not in the food table"_s.arg(it.key());
            return false;
        }
        RowConversion::Record& r = records[*found];
        const std::vector<Unit>& list = it.value();
        const Unit& first = list.front();
        const bool counted = first.name == u"st"_s || first.name == u"skiva"_s || first.name == u"port"_s;
        if (counted) {
            r[TableLayout::Portionsstorlek] = first.grams;
            r[TableLayout::Enhet] = first.name;
        }
        for (std::size_t slot = 0; slot < 4 && slot < list.size(); ++slot) {
            r[TableLayout::Port1 + int(2 * slot)] = list[slot].grams;
            r[TableLayout::Enhet1 + int(2 * slot)] = list[slot].name;
        }
    }
    return true;
}

} // namespace HouseholdUnits
