#include "EditionUpdate.h"

#include "CsvReader.h"
#include "RowConversion.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"
#include "text/NumberFormat.h"
#include "text/TextFile.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace EditionUpdate
{
namespace
{

using RowConversion::Record;

// The fields that say how a food is measured, carried to the new edition.
const std::vector<int>& unitPositions()
{
    static const std::vector<int> p = {
        TableLayout::Portionsstorlek, TableLayout::Enhet,  TableLayout::Port1,      TableLayout::Enhet1,
        TableLayout::Port2,           TableLayout::Enhet2, TableLayout::Port3,      TableLayout::Enhet3,
        TableLayout::Port4,           TableLayout::Enhet4, TableLayout::Extrastring};
    return p;
}

std::optional<std::map<QString, Record>> readTable(const TableStore& store, const QString& table,
                                                   QString& error)
{
    QSqlQuery q(store.database());
    q.setForwardOnly(true);
    if (!q.exec(u"SELECT * FROM %1"_s.arg(TableLayout::quoted(table)))) {
        error = u"%1 cannot be read: %2"_s.arg(table, q.lastError().text());
        return std::nullopt;
    }
    std::map<QString, Record> rows;
    while (q.next()) {
        const QSqlRecord r = q.record();
        Record values;
        for (int i = 0; i < TableLayout::FoodFieldCount && i < r.count(); ++i)
            values.append(r.value(i));
        while (values.size() < TableLayout::FoodFieldCount)
            values.append(QVariant());
        rows.emplace(values.at(TableLayout::Kod).toString(), values);
    }
    return rows;
}

std::optional<double> number(const QVariant& v)
{
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

QString shown(double v)
{
    return QString::number(v, 'g', 6);
}

bool exec(QSqlQuery& q, const QString& sql, QString& error)
{
    if (!q.exec(sql)) {
        error = q.lastError().text();
        return false;
    }
    return true;
}

bool replaceTables(TableStore& store, const std::vector<Record>& fresh, QString& error)
{
    QSqlDatabase db = store.database();
    if (!db.transaction()) {
        error = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    bool ok = exec(q, u"DROP TABLE IF EXISTS \"livtab2005\""_s, error);
    for (const QString& sql : TableLayout::createFoodTableSql(u"livtab2005"_s)) {
        if (ok)
            ok = exec(q, sql, error);
    }
    ok = ok && exec(q, u"INSERT INTO \"livtab2005\" SELECT * FROM \"livtab100\""_s, error);
    ok = ok && exec(q, u"DELETE FROM \"livtab100\""_s, error);
    if (ok) {
        q.prepare(u"INSERT INTO \"livtab100\" VALUES (%1)"_s.arg(
            QStringList(TableLayout::FoodFieldCount, u"?"_s).join(u", "_s)));
        for (const Record& r : fresh) {
            for (int i = 0; i < TableLayout::FoodFieldCount; ++i)
                q.bindValue(i, r.at(i));
            if (!q.exec()) {
                error = u"food %1: %2"_s.arg(r.at(TableLayout::Kod).toString(), q.lastError().text());
                ok = false;
                break;
            }
        }
    }
    if (!ok) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        error = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

} // namespace

bool run(const QString& databasePath, const QString& newCsv, const QString& reportPath, Summary& s,
         QString& error)
{
    const std::optional<Csv::Table> source = Csv::readFile(newCsv, error);
    if (!source)
        return false;
    std::optional<std::vector<Record>> fresh = RowConversion::foodRecords(*source, error);
    if (!fresh) {
        error = newCsv + u": "_s + error;
        return false;
    }
    TableStore store;
    if (!store.open(databasePath)) {
        error = store.error();
        return false;
    }
    if (!store.hasTable(u"livtab100"_s)) {
        error = u"%1 has no table livtab100"_s.arg(databasePath);
        return false;
    }
    const std::optional<std::map<QString, Record>> current = readTable(store, u"livtab100"_s, error);
    if (!current)
        return false;

    const auto& fields = TableLayout::foodFields(TableLayout::FoodTableKind::National);
    QStringList added, removed, renamed, changed;
    std::map<QString, const Record*> freshByCode;
    for (Record& r : *fresh) {
        const QString code = r.at(TableLayout::Kod).toString();
        freshByCode.emplace(code, &r);
        const auto old = current->find(code);
        if (old == current->end()) {
            added.append(u"  %1  %2"_s.arg(code, r.at(TableLayout::Livsmedel).toString()));
            continue;
        }
        const Record& o = old->second;
        const QString oldName = o.at(TableLayout::Livsmedel).toString();
        const QString newName = r.at(TableLayout::Livsmedel).toString();
        if (oldName != newName)
            renamed.append(u"  %1  %2  ->  %3"_s.arg(code, oldName, newName));
        QStringList moves;
        for (int p = TableLayout::FirstNutrient; p <= TableLayout::LastNutrient; ++p) {
            const std::optional<double> before = number(o.at(p));
            const std::optional<double> after = number(r.at(p));
            if (!before || !after || *before == *after)
                continue;
            if (*before != 0 && std::abs(*after - *before) <= ReportedChange * std::abs(*before))
                continue;
            const QString share = *before == 0
                                      ? u"från 0"_s
                                      : u"%1%2 %"_s.arg(*after > *before ? u"+"_s : QString())
                                            .arg(NumberFormat::fixed((*after - *before) / *before * 100, 1));
            moves.append(u"      %1: %2 -> %3 (%4)"_s.arg(fields[std::size_t(p)].name, shown(*before),
                                                          shown(*after), share));
        }
        if (!moves.isEmpty()) {
            ++s.foodsWithChangedNutrients;
            s.changedValues += int(moves.size());
            changed.append(u"  %1  %2"_s.arg(code, newName));
            changed.append(moves);
        }
        for (int p : unitPositions())
            r[p] = o.at(p);
    }
    for (const auto& [code, o] : *current) {
        if (freshByCode.find(code) == freshByCode.end())
            removed.append(u"  %1  %2"_s.arg(code, o.at(TableLayout::Livsmedel).toString()));
    }
    s.oldCount = int(current->size());
    s.newCount = int(fresh->size());
    s.added = int(added.size());
    s.removed = int(removed.size());
    s.renamed = int(renamed.size());

    QStringList& rep = s.report;
    rep = {u"Ny utgåva av livsmedelstabellen"_s,
           u"Ny livtab100: %1 livsmedel från %2."_s.arg(s.newCount).arg(QFileInfo(newCsv).fileName()),
           u"Förra livtab100 (%1 livsmedel) är nu livtab2005, där koder i äldre beräkningar och recept "
           "slås upp."_s.arg(s.oldCount),
           u"Egna, fabrikant, dabas och recepten är orörda. Enheter och portioner följer med koden."_s,
           QString(),
           u"Tillkomna livsmedel: %1"_s.arg(s.added)};
    rep += added;
    rep += {QString(), u"Borttagna livsmedel: %1"_s.arg(s.removed)};
    rep += removed;
    rep += {QString(), u"Nya namn: %1"_s.arg(s.renamed)};
    rep += renamed;
    rep +=
        {QString(), u"Näringsvärden som ändrats mer än 10 %: %1 värden i %2 livsmedel"_s.arg(s.changedValues)
                        .arg(s.foodsWithChangedNutrients)};
    rep += changed;

    if (!replaceTables(store, *fresh, error)) {
        error = databasePath + u": "_s + error;
        return false;
    }
    store.close();
    if (!TextFile::writeLines(reportPath, rep)) {
        error = u"%1: the report cannot be written"_s.arg(reportPath);
        return false;
    }
    return true;
}

} // namespace EditionUpdate
