#include "catalogue/FoodRecord.h"

#include "tables/TableLayout.h"
#include "text/LenientNumber.h"

#include <QSqlRecord>
#include <QVariant>

namespace
{

QString textAt(const QSqlRecord& r, int pos)
{
    return pos < r.count() ? FoodRecord::textFromField(r.value(pos)) : QString();
}

std::optional<double> numberAt(const QSqlRecord& r, int pos)
{
    return pos < r.count() ? FoodRecord::numberFromField(r.value(pos)) : std::nullopt;
}

} // namespace

std::optional<double> FoodRecord::numberFromField(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        if (s.trimmed().isEmpty())
            return std::nullopt;
        return ParseLenientNumber(s);
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

QString FoodRecord::textFromField(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

FoodRecord FoodRecord::fromSqlRecord(const QSqlRecord& r)
{
    using namespace TableLayout;
    FoodRecord f;
    f.code = textAt(r, Kod);
    f.name = textAt(r, Livsmedel);
    f.portion = numberAt(r, Portionsstorlek);
    f.unit = textAt(r, Enhet);
    f.group1 = textAt(r, Grupp1);
    f.group2 = textAt(r, Grupp2);
    f.kgPrice = textAt(r, Kgpris);
    f.date = textAt(r, Datum);
    f.wholesaler = textAt(r, Grossist);
    f.wholesalerArticle = textAt(r, Grossartnr);
    f.ean = textAt(r, Ean);
    f.res1 = textAt(r, Res1);
    f.res2 = textAt(r, Res2);
    f.waste = numberAt(r, Avfall);
    for (int i = 0; i < Nutrient::Count; ++i) {
        const std::optional<double> v = numberAt(r, FirstNutrient + i);
        f.nutrients[std::size_t(i)] = v ? float(*v) : MissingValue;
    }
    for (int u = 0; u < 4; ++u) {
        f.unitWeights[std::size_t(u)] = numberAt(r, Port1 + 2 * u);
        f.unitNames[std::size_t(u)] = textAt(r, Enhet1 + 2 * u);
    }
    f.extraString = textAt(r, Extrastring);
    f.www = textAt(r, Www);
    return f;
}
