#include "catalogue/FoodRecord.h"

#include "tables/TableLayout.h"
#include "text/LenientNumber.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace
{

// A record's field values by position: a field past the last one is empty.
template <typename Source> struct Fields {
    const Source& source;
    int count;

    QString textAt(int pos) const
    {
        return pos < count ? FoodRecord::textFromField(source.value(pos)) : QString();
    }
    std::optional<double> numberAt(int pos) const
    {
        return pos < count ? FoodRecord::numberFromField(source.value(pos)) : std::nullopt;
    }
};

template <typename Source> FoodRecord read(const Fields<Source>& r)
{
    using namespace TableLayout;
    FoodRecord f;
    f.code = r.textAt(Kod);
    f.name = r.textAt(Livsmedel);
    f.portion = r.numberAt(Portionsstorlek);
    f.unit = r.textAt(Enhet);
    f.group1 = r.textAt(Grupp1);
    f.group2 = r.textAt(Grupp2);
    f.kgPrice = r.textAt(Kgpris);
    f.date = r.textAt(Datum);
    f.wholesaler = r.textAt(Grossist);
    f.wholesalerArticle = r.textAt(Grossartnr);
    f.ean = r.textAt(Ean);
    f.res1 = r.textAt(Res1);
    f.res2 = r.textAt(Res2);
    f.waste = r.numberAt(Avfall);
    for (int i = 0; i < Nutrient::Count; ++i) {
        const std::optional<double> v = r.numberAt(FirstNutrient + i);
        f.nutrients[std::size_t(i)] = v ? float(*v) : MissingValue;
    }
    for (int u = 0; u < 4; ++u) {
        f.unitWeights[std::size_t(u)] = r.numberAt(Port1 + 2 * u);
        f.unitNames[std::size_t(u)] = r.textAt(Enhet1 + 2 * u);
    }
    f.extraString = r.textAt(Extrastring);
    f.www = r.textAt(Www);
    return f;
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
    return read(Fields<QSqlRecord>{r, r.count()});
}

FoodRecord FoodRecord::fromQuery(const QSqlQuery& q, int columns)
{
    return read(Fields<QSqlQuery>{q, columns});
}
