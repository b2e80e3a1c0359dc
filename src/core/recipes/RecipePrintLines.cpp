#include "recipes/RecipePrintLines.h"

#include "lang/LanguageText.h"
#include "registration/Registration.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace RecipePrint
{
namespace
{

QString whole(double v)
{
    return QString::number(static_cast<qint64>(std::llround(v)));
}

// The name as printed: at most 80 characters, without a language mark.
QString printedName(const QString& name)
{
    QString n = name.left(80);
    for (const QString& mark : {u"/Dk"_s, u"/No"_s}) {
        const qsizetype at = n.indexOf(mark);
        if (at >= 0)
            n = n.left(at);
    }
    return n;
}

} // namespace

double factor(const RecipePrintInput& input)
{
    double base = input.basePortions;
    if (base < 0.001)
        base = 1;
    double wanted = input.wantedPortions;
    if (wanted < 0.01)
        wanted = base;
    const double f = wanted / base;
    return f < 0.0001 ? 1 : f;
}

QString measure(double count, const QString& unitName, double factor, bool danish)
{
    if (unitName.isEmpty() || unitName == u"port"_s)
        return {};
    QString unit = unitName;
    double c = count * factor;
    // Each step works on the result of the one before.
    if (unit == u"tsk"_s && c > 2.9) {
        unit = danish ? u"spsk"_s : u"msk"_s;
        c /= 3;
    }
    if (unit == u"spsk"_s && c > 2.9) {
        unit = u"dl"_s;
        c /= 6.667;
    }
    if (unit == u"msk"_s && c > 2.9) {
        unit = u"dl"_s;
        c /= 6.667;
    }
    if (unit == u"dl"_s && c > 9.9) {
        unit = u"l"_s;
        c /= 10;
    }
    return QString::asprintf("%5.2f", c) + u' ' + unit;
}

QString weight(double g)
{
    if (g >= 999)
        return QString::asprintf("%.2f", g / 1000) + u" kg "_s;
    return whole(g) + u" g "_s;
}

QString totalWeight(double total)
{
    if (total < 0.0001)
        return {};
    return total >= 999 ? QString::asprintf("%.2f", total / 1000) + u" kg"_s : whole(total) + u" g"_s;
}

QList<RecipePrintLine> lines(const Registration& reg, const RecipePrintInput& in)
{
    const auto label = [&in](const QString& swedish) {
        return in.language ? languageText(*in.language, swedish) : swedish;
    };
    const double f = factor(in);
    QList<RecipePrintLine> out;
    double total = 0;
    for (int row = Registration::FirstRow; row <= Registration::LastRow; ++row) {
        const MealRow& r = reg.current(row);
        if (!r.inUse() || r.name.toString().isEmpty())
            continue;
        RecipePrintLine line{printedName(r.name.toString()), {}, {}};
        const double g = double(r.grams) * f;
        total += g;
        if (g >= 0.00001) {
            line.measure = measure(r.count(), r.unit.toString(), f, in.danish);
            line.weight = weight(g);
        }
        out.append(line);
    }
    out.append({label(u"Vikt"_s), {}, totalWeight(total)});
    // A weighed dish also shows what it weighs when done, scaled like the amounts.
    if (in.cookedWeight > 0.0001)
        out.append({u"Färdig vikt"_s, {}, totalWeight(in.cookedWeight * f)});
    out.append({label(u"Vikt/port: "_s) + u"  "_s + in.gramsPerPortion + u" g"_s, {}, {}});
    out.append(RecipePrintLine());
    out.append(RecipePrintLine());
    out.append({label(u"Arbetsgång"_s), {}, {}});
    if (!in.method.isEmpty()) {
        QString method = in.method;
        method.replace(u"\r\n"_s, u"\n"_s);
        for (const QString& l : method.split(u'\n'))
            out.append({l, {}, {}});
    }
    out.append(RecipePrintLine());
    out.append({label(u"Näring/port: "_s) + u"  kJ "_s + whole(in.kj) + u"  kcal "_s + whole(in.kcal) +
                    u"  Prot "_s + whole(in.protein) + u"g  Fett "_s + whole(in.fat) + u"g  Kolh "_s +
                    whole(in.carbohydrate) + u"g"_s,
                {},
                {}});
    out.append({label(u"Energifördelning: "_s) + u"         Prot "_s + whole(in.proteinShare) +
                    u"%     Fett "_s + whole(in.fatShare) + u"%     Kolh "_s + whole(in.carbohydrateShare) +
                    u"%"_s,
                {},
                {}});
    out.append(RecipePrintLine());
    out.append({in.extra, {}, {}});
    return out;
}

} // namespace RecipePrint
