#include "norms/NormTable.h"

#include "norms/AgeGroups.h"
#include "tables/TableStore.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace NormTable
{

std::optional<FoodRecord> findRow(const TableStore& store, int nr, std::optional<int> currentNr)
{
    if (std::optional<FoodRecord> r = store.findByCode(u"normer"_s, QString::number(nr)))
        return r;
    if (currentNr) {
        if (std::optional<FoodRecord> r = store.findByCode(u"normer"_s, QString::number(*currentNr)))
            return r;
    }
    if (!store.hasTable(u"normer"_s))
        return std::nullopt;
    QSqlQuery q(store.database());
    if (!q.exec(u"SELECT * FROM \"normer\" ORDER BY \"Nr\" LIMIT 1"_s) || !q.next())
        return std::nullopt;
    return FoodRecord::fromSqlRecord(q.record());
}

void LoadNormRow(const FoodRecord& row, Norm& norm)
{
    norm.baseNumber = row.code.toInt();
    norm.baseName = row.name.left(Norm::NameLength);
    for (int i = 0; i < Nutrient::Count; ++i) {
        const float v = row.nutrients[std::size_t(i)];
        norm.baseValues[std::size_t(i)] = v < 0 ? 0.0f : v;
    }
    norm.active = norm.baseValues;
}

bool chooseStartUpNorm(const TableStore& store, Norm& norm)
{
    const std::optional<FoodRecord> row = findRow(store, AgeGroups::StartUpRow);
    if (!row)
        return false;
    LoadNormRow(*row, norm);
    norm.caption = u"Norm: "_s + norm.baseName;
    norm.kind = u"standardnorm"_s;
    return true;
}

} // namespace NormTable
