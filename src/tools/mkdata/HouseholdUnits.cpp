#include "HouseholdUnits.h"

#include "catalogue/FoodCode.h"
#include "tables/TableLayout.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace HouseholdUnits
{
namespace
{

// Source unit -> the name the program shows, in slot order. A piece, a
// slice, a cup and a portion are what a food is counted in; the volumes
// follow, and a tablespoon or teaspoon is left out first because the unit
// list derives both from a dl.
struct Known {
    const char16_t* source;
    const char16_t* shown;
    int rank;
};
constexpr std::array<Known, 7> known = {{
    {u"st", u"st", 0},
    {u"skiva", u"skiva", 1},
    {u"kopp", u"kopp", 2},
    {u"portion", u"port", 3},
    {u"dl", u"dl", 4},
    {u"msk", u"msk", 5},
    {u"tsk", u"tsk", 6},
}};

const Known* find(const QString& unit)
{
    for (const Known& k : known) {
        if (unit == QStringView(k.source))
            return &k;
    }
    return nullptr;
}

// One checked row of a units or default-units file.
struct Row {
    QString at; // "line N: " for the messages
    int food;
    QString unitName; // as the file writes it
    Unit unit;
    QString last; // the fourth field: the source, or the rule
};

// The rows of a file "food_number;unit;grams;<lastColumn>", each checked for
// its food number, unit and weight.
std::optional<std::vector<Row>> readRows(const QByteArray& bytes, const QString& lastColumn, QString& error)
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
    const QString header = u"food_number;unit;grams;"_s + lastColumn;
    if (lines.isEmpty() || lines.first().trimmed() != header) {
        error = u"line 1: the header must be "_s + header;
        return std::nullopt;
    }
    static const QRegularExpression number(u"^[0-9]{1,9}$"_s);
    static const QRegularExpression decimal(u"^[0-9]{1,6}(\\.[0-9]{1,4})?$"_s);
    std::vector<Row> rows;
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
        rows.push_back({at,
                        cells[0].toInt(),
                        cells[1],
                        {QString::fromUtf16(unit->shown), cells[2].toDouble(), unit->rank},
                        cells[3]});
    }
    return rows;
}

const Unit* unitNamed(const std::vector<Unit>& units, const QString& name)
{
    const auto it =
        std::find_if(units.begin(), units.end(), [&name](const Unit& u) { return u.name == name; });
    return it == units.end() ? nullptr : &*it;
}

bool byRank(const Unit& a, const Unit& b)
{
    return a.rank < b.rank;
}

// The food numbers in ascending order, so that a fault is reported for the
// same food on every run.
template <typename Hash> QList<int> foodsInOrder(const Hash& hash)
{
    QList<int> foods = hash.keys();
    std::sort(foods.begin(), foods.end());
    return foods;
}

template <typename T>
std::optional<T> readWith(const QString& path, QString& error,
                          std::optional<T> (*parser)(const QByteArray&, QString&))
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = u"%1: cannot be read: %2"_s.arg(path, f.errorString());
        return std::nullopt;
    }
    std::optional<T> t = parser(f.readAll(), error);
    if (!t)
        error = path + u": "_s + error;
    return t;
}

} // namespace

std::optional<Table> parse(const QByteArray& bytes, QString& error)
{
    const std::optional<std::vector<Row>> rows = readRows(bytes, u"source"_s, error);
    if (!rows)
        return std::nullopt;
    Table table;
    for (const Row& row : *rows) {
        std::vector<Unit>& units = table[row.food];
        if (unitNamed(units, row.unit.name)) {
            error = row.at + u"food %1 has the unit %2 twice"_s.arg(row.food).arg(row.unitName);
            return std::nullopt;
        }
        units.push_back(row.unit);
    }
    for (auto it = table.begin(); it != table.end(); ++it)
        std::stable_sort(it->begin(), it->end(), byRank);
    return table;
}

std::optional<Table> readFile(const QString& path, QString& error)
{
    return readWith<Table>(path, error, parse);
}

bool merge(Table& table, const Table& more, QString& error)
{
    for (const int food : foodsInOrder(more)) {
        std::vector<Unit>& units = table[food];
        for (const Unit& u : more.value(food)) {
            if (unitNamed(units, u.name)) {
                error = u"food %1 has the unit %2 twice"_s.arg(food).arg(u.name);
                return false;
            }
            units.push_back(u);
        }
        std::stable_sort(units.begin(), units.end(), byRank);
    }
    return true;
}

std::optional<Defaults> parseDefaults(const QByteArray& bytes, QString& error)
{
    const std::optional<std::vector<Row>> rows = readRows(bytes, u"rule"_s, error);
    if (!rows)
        return std::nullopt;
    static const QRegularExpression rule(u"^[A-G]$"_s);
    Defaults defaults;
    for (const Row& row : *rows) {
        if (!rule.match(row.last).hasMatch()) {
            error = row.at + u"\"%1\" is not a rule (A-G)"_s.arg(row.last);
            return std::nullopt;
        }
        if (defaults.contains(row.food)) {
            error = row.at + u"food %1 has a second default unit"_s.arg(row.food);
            return std::nullopt;
        }
        defaults.insert(row.food, row.unit);
    }
    return defaults;
}

std::optional<Defaults> readDefaultsFile(const QString& path, QString& error)
{
    return readWith<Defaults>(path, error, parseDefaults);
}

bool apply(const Table& units, const Defaults& defaults, std::vector<RowConversion::Record>& records,
           QString& error)
{
    for (const int food : foodsInOrder(defaults)) {
        if (!units.contains(food)) {
            error = u"food %1 has a default unit but no units"_s.arg(food);
            return false;
        }
    }
    QHash<QString, std::size_t> byCode;
    for (std::size_t i = 0; i < records.size(); ++i)
        byCode.insert(records[i].at(TableLayout::Kod).toString(), i);
    for (const int food : foodsInOrder(units)) {
        const std::vector<Unit>& list = *units.constFind(food);
        const QString code = FoodCode::nationalCodeFromNumber(food);
        const auto found = byCode.constFind(code);
        if (found == byCode.cend()) {
            error = u"food %1 has units but is not in the food table"_s.arg(food);
            return false;
        }
        const auto chosen = defaults.constFind(food);
        if (chosen == defaults.cend()) {
            error = u"food %1 has units but no default unit"_s.arg(food);
            return false;
        }
        const Unit* own = unitNamed(list, chosen->name);
        if (!own) {
            error = u"food %1: the default unit %2 is not one of its units"_s.arg(food).arg(chosen->name);
            return false;
        }
        if (std::abs(own->grams - chosen->grams) > 1e-9) {
            error = u"food %1: the default %2 weighs %3 g, the unit %4 g"_s.arg(food)
                        .arg(chosen->name)
                        .arg(chosen->grams)
                        .arg(own->grams);
            return false;
        }
        const Unit* primary = own;
        if (own->name == u"port"_s) {
            const Unit* cup = unitNamed(list, u"kopp"_s);
            if (cup && std::abs(cup->grams - own->grams) < 1e-9)
                primary = cup;
        }
        std::vector<Unit> ordered{*primary};
        for (const Unit& u : list) {
            if (u.name != primary->name)
                ordered.push_back(u);
        }
        RowConversion::Record& r = records[*found];
        r[TableLayout::Portionsstorlek] = primary->grams;
        r[TableLayout::Enhet] = primary->name;
        for (std::size_t slot = 0; slot < 4 && slot < ordered.size(); ++slot) {
            r[TableLayout::Port1 + int(2 * slot)] = ordered[slot].grams;
            r[TableLayout::Enhet1 + int(2 * slot)] = ordered[slot].name;
        }
    }
    return true;
}

} // namespace HouseholdUnits
