#include "NormSources.h"

#include "ColumnMapping.h"
#include "catalogue/Nutrients.h"
#include "norms/NormEdition.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace NormSources
{

const QStringList& statuses()
{
    static const QStringList s = {u"table"_s, u"table/MJ"_s, u"rule"_s, u"secondary"_s, u"estimate"_s};
    return s;
}

std::optional<std::vector<Entry>> read(const Csv::Table& source,
                                       const std::vector<RowConversion::Record>& norms, QString& error)
{
    const std::optional<QHash<QString, int>> header =
        ColumnMapping::indexHeader(source.header, {u"Nr"_s, u"column"_s, u"status"_s}, error);
    if (!header)
        return std::nullopt;
    const int nrCol = header->value(u"Nr"_s);
    const int columnCol = header->value(u"column"_s);
    const int statusCol = header->value(u"status"_s);

    QHash<QString, int> indexOfColumn;
    for (const ColumnMapping::NutrientColumn& c : ColumnMapping::Norm::nutrients())
        indexOfColumn.insert(c.column, c.index);
    // The filled cells of the norm table, by `Nr` and nutrient index.
    QSet<qint64> filled;
    QSet<int> numbers;
    for (const RowConversion::Record& r : norms) {
        const int nr = r.at(TableLayout::Kod).toInt();
        numbers.insert(nr);
        for (int i = 0; i < Nutrient::Count; ++i) {
            if (!r.at(TableLayout::FirstNutrient + i).isNull())
                filled.insert(qint64(nr) * 100 + i);
        }
    }

    std::vector<Entry> entries;
    QHash<qint64, int> lineOfCell;
    for (std::size_t row = 0; row < source.rows.size(); ++row) {
        const QStringList& cells = source.rows[row];
        const int line = source.lineNumbers[row];
        bool isNumber = false;
        const int nr = cells.at(nrCol).trimmed().toInt(&isNumber);
        if (!isNumber || !numbers.contains(nr)) {
            error = u"line %1: \"%2\" is not a norm number of the table"_s.arg(line).arg(cells.at(nrCol));
            return std::nullopt;
        }
        const QString column = cells.at(columnCol).trimmed();
        if (!indexOfColumn.contains(column)) {
            error = u"line %1: unknown column \"%2\""_s.arg(line).arg(column);
            return std::nullopt;
        }
        const QString status = cells.at(statusCol).trimmed();
        if (!statuses().contains(status)) {
            error = u"line %1: unknown status \"%2\""_s.arg(line).arg(status);
            return std::nullopt;
        }
        const int index = indexOfColumn.value(column);
        const qint64 key = qint64(nr) * 100 + index;
        if (lineOfCell.contains(key)) {
            error =
                u"line %1: norm %2, column %3 already appears on line %4"_s.arg(line).arg(nr).arg(column).arg(
                    lineOfCell.value(key));
            return std::nullopt;
        }
        if (!filled.contains(key)) {
            error = u"line %1: norm %2 has no value in column %3"_s.arg(line).arg(nr).arg(column);
            return std::nullopt;
        }
        lineOfCell.insert(key, line);
        entries.push_back(Entry{nr, index, status});
    }
    for (qint64 key : std::as_const(filled)) {
        if (!lineOfCell.contains(key)) {
            const auto& columns = ColumnMapping::Norm::nutrients();
            error = u"norm %1, column %2: the value has no source"_s.arg(key / 100).arg(
                columns.at(std::size_t(key % 100)).column);
            return std::nullopt;
        }
    }
    return entries;
}

bool writeTable(TableStore& store, const std::vector<Entry>& entries, QString& error)
{
    QSqlDatabase db = store.database();
    QSqlQuery q(db);
    if (!q.exec(NormEditions::createSourcesTableSql()) || !db.transaction()) {
        error = u"the norm sources table cannot be created: %1"_s.arg(q.lastError().text());
        return false;
    }
    bool ok = q.prepare(
        u"INSERT INTO \"%1\" VALUES (?, ?, ?)"_s.arg(QString::fromUtf16(NormEditions::SourcesTable)));
    for (std::size_t i = 0; ok && i < entries.size(); ++i) {
        q.bindValue(0, entries[i].nr);
        q.bindValue(1, entries[i].index);
        q.bindValue(2, entries[i].status);
        ok = q.exec();
    }
    if (!ok || !db.commit()) {
        error = u"the norm sources table: %1"_s.arg(q.lastError().text());
        db.rollback();
        return false;
    }
    return true;
}

} // namespace NormSources
