#include "registration/UnitWeightList.h"

#include "text/LenientNumber.h"
#include "text/NumberFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace UnitWeightList
{
namespace
{

QString weightText(double grams)
{
    if (grams < 9.95 && std::abs(grams - std::round(grams)) >= 0.05)
        return NumberFormat::fixedWidth(grams, 3, 1);
    return NumberFormat::fixedWidth(grams, 3, 0);
}

// A tablespoon goes by three names (Danish "spsk", Norwegian "ss(k)").
QString sameUnit(const QString& name)
{
    return name == u"spsk"_s || name == u"ssk"_s ? u"msk"_s : name;
}

// The lines of the list's units, one per unit: a weight the food has of its
// own wins over one derived from another unit (a tablespoon of oil weighs
// 13.5 g, not the 13.6 g its dl weight gives), and a derived unit is shown
// once.
class UnitLines
{
public:
    UnitLines(std::vector<Entry>& out, const MealRow& row) : m_out(out)
    {
        for (const RowUnit& u : row.units) {
            if (u.weight > 0.001f)
                m_own.append(sameUnit(u.name.toString()));
        }
    }

    void own(double grams, const QString& unit)
    {
        if (m_shown.contains(unit))
            return;
        m_shown.append(unit);
        m_out.push_back({weightText(grams) + u" g/"_s + unit, Choice{unit.left(16), grams}});
    }

    void derived(double grams, const QString& unit)
    {
        if (!m_own.contains(sameUnit(unit)))
            own(grams, unit);
    }

private:
    std::vector<Entry>& m_out;
    QStringList m_own;
    QStringList m_shown;
};

} // namespace

std::vector<Entry> entries(const MealRow& row, bool danish)
{
    const QString tablespoon = danish ? u"spsk"_s : u"msk"_s;
    std::vector<Entry> out;
    out.push_back({row.name.toString(), std::nullopt});
    UnitLines units(out, row);
    for (const RowUnit& u : row.units) {
        if (u.weight <= 0.001f)
            continue;
        const double w = u.weight;
        const QString name = u.name.toString();
        units.own(w, name);
        if (name == u"dl"_s) {
            units.derived(w / 6.6, tablespoon);
            units.derived(w / 20, u"tsk"_s);
        } else if (sameUnit(name) == u"msk"_s) {
            units.derived(w * 6.6, u"dl"_s);
            units.derived(w / 3, u"tsk"_s);
        } else if (name == u"tsk"_s) {
            units.derived(w * 20, u"dl"_s);
            units.derived(w * 3, tablespoon);
        }
    }
    if (row.waste > 0.1f)
        out.push_back({NumberFormat::fixedWidth(row.waste, 3, 0) + u" % avfall"_s, std::nullopt});
    if (!row.extraText.isEmpty())
        out.push_back({row.extraText.toString(), std::nullopt});
    out.push_back({u"Vikt avser ätlig del"_s, std::nullopt});
    return out;
}

QStringList lines(const MealRow& row, bool danish)
{
    QStringList out;
    for (const Entry& e : entries(row, danish))
        out.append(e.text);
    return out;
}

std::optional<Choice> choose(const MealRow& row, bool danish, const QString& line)
{
    if (line.contains(u"vfall"_s) || line.contains(u"ätlig"_s))
        return std::nullopt;
    for (const Entry& e : entries(row, danish)) {
        if (e.text == line)
            return e.choice;
    }
    return parse(line);
}

std::optional<Choice> choose(const MealRow& row, bool danish, int line)
{
    const std::vector<Entry> list = entries(row, danish);
    if (line < 0 || line >= int(list.size()))
        return std::nullopt;
    return list[std::size_t(line)].choice;
}

std::optional<Choice> parse(const QString& text)
{
    if (text.contains(u"vfall"_s) || text.contains(u"ätlig"_s))
        return std::nullopt;
    // Weights below 100 are padded with leading blanks (" 50 g/dl"): the
    // number is the first word, not the text before the first blank.
    const QString t = text.trimmed();
    const qsizetype blank = t.indexOf(u' ');
    const qsizetype slash = t.indexOf(u'/');
    if (blank <= 0 || slash < 0 || t.mid(blank, slash - blank + 1) != u" g/"_s)
        return std::nullopt;
    Choice c;
    c.weight = ParseLenientNumber(t.left(blank));
    c.unit = t.mid(slash + 1).left(16);
    return c;
}

} // namespace UnitWeightList
