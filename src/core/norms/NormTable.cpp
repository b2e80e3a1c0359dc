#include "norms/NormTable.h"

#include "norms/AgeGroups.h"
#include "tables/TableStore.h"
#include "text/NumberFormat.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace NormTable
{

std::optional<FoodRecord> findRow(const TableStore& store, NormEdition edition, int nr,
                                  std::optional<int> currentNr)
{
    const QString table = NormEditions::tableName(edition);
    if (std::optional<FoodRecord> r = store.findByCode(table, QString::number(nr)))
        return r;
    if (currentNr) {
        if (std::optional<FoodRecord> r = store.findByCode(table, QString::number(*currentNr)))
            return r;
    }
    if (!store.hasTable(table))
        return std::nullopt;
    QSqlQuery q(store.database());
    if (!q.exec(u"SELECT * FROM \"%1\" ORDER BY \"Nr\" LIMIT 1"_s.arg(table)) || !q.next())
        return std::nullopt;
    return FoodRecord::fromSqlRecord(q.record());
}

void LoadNormRow(const FoodRecord& row, Norm& norm)
{
    norm.baseNumber = row.code.toInt();
    norm.baseName = row.name.left(Norm::NameLength);
    for (int i = 0; i < Nutrient::Count; ++i) {
        const float v = row.nutrients[std::size_t(i)];
        norm.baseValues[std::size_t(i)] = v < 0 ? Norm::Missing : v;
    }
    norm.active = norm.baseValues;
}

QString choiceCaption(const Norm& norm, NormEdition edition, const QString& energyMissingText)
{
    const float kcal = norm.active[Nutrient::EnergyKcal];
    return NormEditions::captionPrefix(edition) + norm.baseName + u"   "_s +
           (Norm::isMissing(kcal) ? energyMissingText : NumberFormat::fixed(kcal, 0) + u" kcal/dag"_s);
}

bool chooseStartUpNorm(const TableStore& store, NormEdition edition, Norm& norm)
{
    const std::optional<FoodRecord> row = findRow(store, edition, AgeGroups::StartUpRow);
    if (!row)
        return false;
    LoadNormRow(*row, norm);
    norm.caption = NormEditions::captionPrefix(edition) + norm.baseName;
    norm.kind = u"standardnorm"_s;
    return true;
}

} // namespace NormTable
