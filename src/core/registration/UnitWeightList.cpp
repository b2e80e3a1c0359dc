#include "registration/UnitWeightList.h"

#include "text/LenientNumber.h"
#include "text/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace UnitWeightList
{
namespace
{

QString line(double grams, const QString& suffix)
{
    return NumberFormat::fixedWidth(grams, 3, 0) + suffix;
}

} // namespace

QStringList lines(const MealRow& row, bool danish)
{
    const QString tablespoon = danish ? u" g/spsk"_s : u" g/msk"_s;
    QStringList out;
    out.append(row.name.toString());
    for (const RowUnit& u : row.units) {
        if (u.weight <= 0.001f)
            continue;
        const double w = u.weight;
        const QString name = u.name.toString();
        out.append(line(w, u" g/"_s + name));
        if (name == u"dl"_s) {
            out.append(line(w / 6.6, tablespoon));
            out.append(line(w / 20, u" g/tsk"_s));
        } else if (name == u"msk"_s || name == u"spsk"_s || name == u"ssk"_s) {
            out.append(line(w * 6.6, u" g/dl"_s));
            out.append(line(w / 3, u" g/tsk"_s));
        } else if (name == u"tsk"_s) {
            out.append(line(w * 20, u" g/dl"_s));
            out.append(line(w * 3, tablespoon));
        }
    }
    if (row.waste > 0.1f)
        out.append(line(row.waste, u" % avfall"_s));
    if (!row.extraText.isEmpty())
        out.append(row.extraText.toString());
    out.append(u"Vikt avser ätlig del"_s);
    return out;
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
