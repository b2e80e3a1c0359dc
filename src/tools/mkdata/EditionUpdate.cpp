#include "EditionUpdate.h"

#include "CsvReader.h"
#include "RowConversion.h"
#include "catalogue/NutrientList.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"
#include "text/Cp1252.h"
#include "text/NumberFormat.h"
#include "text/TextFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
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

// An empty field: NULL from the database, a typed empty value from the
// converter (which reads as "0"), or a blank text.
bool isBlank(const QVariant& v)
{
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

std::optional<double> number(const QVariant& v)
{
    if (isBlank(v))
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

bool isUnitPosition(int position)
{
    const std::vector<int>& units = unitPositions();
    return std::find(units.begin(), units.end(), position) != units.end();
}

// Whether the new edition holds exactly the foods and values of the current
// one (units and portions aside: they are the user's, carried by code).
bool sameEdition(const std::map<QString, Record>& current, const std::vector<Record>& fresh)
{
    if (current.size() != fresh.size())
        return false;
    for (const Record& r : fresh) {
        const auto old = current.find(r.at(TableLayout::Kod).toString());
        if (old == current.end())
            return false;
        for (int p = 0; p < TableLayout::FoodFieldCount; ++p) {
            if (isUnitPosition(p) || p == TableLayout::Grupp2)
                continue;
            const std::optional<double> a = number(old->second.at(p));
            const std::optional<double> b = number(r.at(p));
            if (a || b) {
                if (a != b)
                    return false;
            } else if (!(isBlank(old->second.at(p)) && isBlank(r.at(p))) &&
                       old->second.at(p).toString() != r.at(p).toString()) {
                return false;
            }
        }
    }
    return true;
}

// The nutrients' names as the program shows them, from the program folder
// the database is in.
std::optional<NutrientList> programNutrientNames(const QString& databasePath, QString& error)
{
    const QString path = QFileInfo(databasePath).dir().filePath(u"nvnamn.txt"_s);
    const std::optional<QByteArray> bytes = TextFile::readBytes(path);
    std::optional<NutrientList> names = bytes ? NutrientList::parse(*bytes) : std::nullopt;
    if (!names)
        error = u"%1 is missing or malformed: the report names nutrients as the program does"_s.arg(path);
    return names;
}

// A name for the copy of the database that no earlier copy has.
QString backupName(const QString& databasePath)
{
    const QString base = databasePath + u".bak-"_s + QDate::currentDate().toString(u"yyyy-MM-dd"_s);
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + u'-' + QString::number(n);
    return name;
}

// A consistent copy of the whole database, taken through SQLite itself.
bool backUp(TableStore& store, const QString& path, QString& error)
{
    QSqlQuery q(store.database());
    q.prepare(u"VACUUM INTO ?"_s);
    q.addBindValue(QDir::toNativeSeparators(path));
    if (!q.exec()) {
        error = u"the copy %1 cannot be made: %2"_s.arg(path, q.lastError().text());
        QFile::remove(path);
        return false;
    }
    return true;
}

bool insertAll(QSqlQuery& q, const QString& table, const std::vector<const Record*>& rows, QString& error)
{
    q.prepare(u"INSERT INTO %1 VALUES (%2)"_s.arg(
        TableLayout::quoted(table), QStringList(TableLayout::FoodFieldCount, u"?"_s).join(u", "_s)));
    for (const Record* r : rows) {
        for (int i = 0; i < TableLayout::FoodFieldCount; ++i)
            q.bindValue(i, r->at(i));
        if (!q.exec()) {
            error = u"food %1: %2"_s.arg(r->at(TableLayout::Kod).toString(), q.lastError().text());
            return false;
        }
    }
    return true;
}

// Inside the caller's transaction: livtab100 moves to livtab2005 with the
// foods kept from the dropped edition, and the new edition becomes livtab100.
bool replaceTables(TableStore& store, const std::vector<Record>& fresh,
                   const std::vector<const Record*>& kept, QString& error)
{
    QSqlQuery q(store.database());
    bool ok = exec(q, u"DROP TABLE IF EXISTS \"livtab2005\""_s, error);
    for (const QString& sql : TableLayout::createFoodTableSql(u"livtab2005"_s)) {
        if (ok)
            ok = exec(q, sql, error);
    }
    ok = ok && exec(q, u"INSERT INTO \"livtab2005\" SELECT * FROM \"livtab100\""_s, error);
    ok = ok && insertAll(q, u"livtab2005"_s, kept, error);
    ok = ok && exec(q, u"DELETE FROM \"livtab100\""_s, error);
    if (!ok)
        return false;
    std::vector<const Record*> rows;
    rows.reserve(fresh.size());
    for (const Record& r : fresh)
        rows.push_back(&r);
    return insertAll(q, u"livtab100"_s, rows, error);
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
    const std::optional<NutrientList> names = programNutrientNames(databasePath, error);
    if (!names)
        return false;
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
    if (sameEdition(*current, *fresh)) {
        error = u"%1 holds the same foods and values as livtab100 now: this edition is already in use, "
                "nothing was changed"_s.arg(newCsv);
        return false;
    }
    std::map<QString, Record> dropped;
    if (store.hasTable(u"livtab2005"_s)) {
        std::optional<std::map<QString, Record>> older = readTable(store, u"livtab2005"_s, error);
        if (!older)
            return false;
        dropped = std::move(*older);
    }

    auto nutrientName = [&names](int position) {
        return names->byNumber(Nutrient::FirstNumber + position - TableLayout::FirstNutrient).label.trimmed();
    };
    QStringList added, removed, renamed, changed, appeared, vanished;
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
        QStringList moves, cameIn, wentOut;
        for (int p = TableLayout::FirstNutrient; p <= TableLayout::LastNutrient; ++p) {
            const std::optional<double> before = number(o.at(p));
            const std::optional<double> after = number(r.at(p));
            if (!before && after) {
                cameIn.append(u"      %1: inget -> %2"_s.arg(nutrientName(p), shown(*after)));
                continue;
            }
            if (before && !after) {
                wentOut.append(u"      %1: %2 -> inget"_s.arg(nutrientName(p), shown(*before)));
                continue;
            }
            if (!before || !after || *before == *after)
                continue;
            if (*before != 0 && std::abs(*after - *before) <= ReportedChange * std::abs(*before))
                continue;
            const QString share = *before == 0
                                      ? u"från 0"_s
                                      : u"%1%2 %"_s.arg(*after > *before ? u"+"_s : QString())
                                            .arg(NumberFormat::fixed((*after - *before) / *before * 100, 1));
            moves.append(
                u"      %1: %2 -> %3 (%4)"_s.arg(nutrientName(p), shown(*before), shown(*after), share));
        }
        const QString head = u"  %1  %2"_s.arg(code, newName);
        if (!moves.isEmpty()) {
            ++s.foodsWithChangedNutrients;
            s.changedValues += int(moves.size());
            changed.append(head);
            changed.append(moves);
        }
        if (!cameIn.isEmpty()) {
            s.appearedValues += int(cameIn.size());
            appeared.append(head);
            appeared.append(cameIn);
        }
        if (!wentOut.isEmpty()) {
            s.vanishedValues += int(wentOut.size());
            vanished.append(head);
            vanished.append(wentOut);
        }
        for (int p : unitPositions())
            r[p] = o.at(p);
        // The subgroup that splits a mixed agency group (cheese among the
        // spreads) goes with the code while the agency group stays the same.
        if (r.at(TableLayout::Grupp2).toString().isEmpty() &&
            r.at(TableLayout::Grupp1).toString() == o.at(TableLayout::Grupp1).toString())
            r[TableLayout::Grupp2] = o.at(TableLayout::Grupp2);
    }
    for (const auto& [code, o] : *current) {
        if (freshByCode.find(code) == freshByCode.end())
            removed.append(u"  %1  %2"_s.arg(code, o.at(TableLayout::Livsmedel).toString()));
    }
    // Foods that only the dropped edition has: registrations and recipes
    // recorded against it would lose them, so they stay in livtab2005.
    std::vector<const Record*> kept;
    QStringList keptLines;
    for (const auto& [code, o] : dropped) {
        if (current->find(code) == current->end() && freshByCode.find(code) == freshByCode.end()) {
            kept.push_back(&o);
            keptLines.append(u"  %1  %2"_s.arg(code, o.at(TableLayout::Livsmedel).toString()));
        }
    }
    s.oldCount = int(current->size());
    s.newCount = int(fresh->size());
    s.added = int(added.size());
    s.removed = int(removed.size());
    s.renamed = int(renamed.size());
    s.droppedCount = int(dropped.size());
    s.keptFromDropped = int(kept.size());

    if (!dropped.empty())
        s.backupPath = backupName(databasePath);
    QStringList& rep = s.report;
    rep = {u"Ny utgåva av livsmedelstabellen"_s,
           u"Ny livtab100: %1 livsmedel från %2."_s.arg(s.newCount).arg(QFileInfo(newCsv).fileName()),
           u"Förra livtab100 (%1 livsmedel) är nu livtab2005, där koder i äldre beräkningar och recept "
           "slås upp."_s.arg(s.oldCount),
           u"Egna, fabrikant, dabas och recepten är orörda. Enheter och portioner följer med koden."_s};
    if (!dropped.empty()) {
        rep.append(u"Den äldsta utgåvan (förra livtab2005, %1 livsmedel) finns kvar i kopian %2."_s
                       .arg(s.droppedCount)
                       .arg(QFileInfo(s.backupPath).fileName()));
        rep.append(
            u"Livsmedel som bara fanns i den och som behålls i livtab2005: %1"_s.arg(s.keptFromDropped));
        rep += keptLines;
    }
    rep += {QString(), u"Tillkomna livsmedel: %1"_s.arg(s.added)};
    rep += added;
    rep += {QString(), u"Borttagna livsmedel: %1"_s.arg(s.removed)};
    rep += removed;
    rep += {QString(), u"Nya namn: %1"_s.arg(s.renamed)};
    rep += renamed;
    rep +=
        {QString(), u"Näringsvärden som ändrats mer än 10 %: %1 värden i %2 livsmedel"_s.arg(s.changedValues)
                        .arg(s.foodsWithChangedNutrients)};
    rep += changed;
    rep += {QString(), u"Näringsvärden som tillkommit: %1"_s.arg(s.appearedValues)};
    rep += appeared;
    rep += {QString(), u"Näringsvärden som försvunnit: %1"_s.arg(s.vanishedValues)};
    rep += vanished;

    // The report and the tables as one step: the report is written in full
    // but put in place only when the tables are replaced, and the tables are
    // committed only when the report is in place.
    QByteArray bytes;
    for (const QString& line : rep) {
        Cp1252::appendEncoded(bytes, line);
        bytes += "\r\n";
    }
    QSaveFile reportFile(reportPath);
    if (!reportFile.open(QIODevice::WriteOnly) || reportFile.write(bytes) != bytes.size()) {
        error = u"%1: the report cannot be written; nothing was changed"_s.arg(reportPath);
        return false;
    }
    // The edition that is dropped lives on in a copy of the whole database;
    // a copy of a database that then stays as it was is removed again.
    if (!s.backupPath.isEmpty() && !backUp(store, s.backupPath, error))
        return false;
    auto fail = [&s](QString& err, const QString& text) {
        err = text + u"; nothing was changed"_s;
        if (!s.backupPath.isEmpty())
            QFile::remove(s.backupPath);
        s.backupPath.clear();
        return false;
    };
    QSqlDatabase db = store.database();
    if (!db.transaction())
        return fail(error, databasePath + u": "_s + db.lastError().text());
    if (!replaceTables(store, *fresh, kept, error)) {
        db.rollback();
        return fail(error, databasePath + u": "_s + error);
    }
    if (!reportFile.commit()) {
        db.rollback();
        return fail(error, u"%1: the report cannot be written"_s.arg(reportPath));
    }
    if (!db.commit()) {
        const QString text = databasePath + u": "_s + db.lastError().text();
        db.rollback();
        QFile::remove(reportPath);
        return fail(error, text);
    }
    store.close();
    return true;
}

} // namespace EditionUpdate
