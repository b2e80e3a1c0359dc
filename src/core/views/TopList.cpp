#include "views/TopList.h"

#include "tables/TableLayout.h"
#include "tables/TableStore.h"
#include "text/NumberFormat.h"
#include "views/ViewSource.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace TopList
{
namespace
{

// A value of at most this is not listed (0.01 is treated as nothing).
constexpr double ListLimit = 0.011;

// A value in hundredths, rounded as the two decimals shown are.
long long cents(double value)
{
    return NumberFormat::rounded(value * 100.0 + 1e-9);
}

} // namespace

QString tableOf(Source s)
{
    switch (s) {
    case Source::National100g:
    case Source::NationalPortion:
        return u"livtab100"_s;
    case Source::Own:
        return u"egna"_s;
    case Source::Manufacturers:
        return u"fabrikant"_s;
    case Source::Commercial:
        return u"dabas"_s;
    }
    return {};
}

QString headingOf(Source s)
{
    switch (s) {
    case Source::National100g:
        return u"Livsmedelsverket per 100 gram"_s;
    case Source::NationalPortion:
        return u"Livsmedelsverket per portion"_s;
    case Source::Own:
        return u"Egna livsmedel per 100 gram"_s;
    case Source::Manufacturers:
        return u"Fabrikant livsmedel per 100 gram"_s;
    case Source::Commercial:
        return u"DABAS livsmedel per 100 gram"_s;
    }
    return {};
}

QStringList sourceItems()
{
    return {u"Livsmedelsverket per 100g"_s, u"Livsmedelsverket per port"_s, u"Egna livsmedel per 100g"_s,
            u"Fabrikanter per 100g"_s, u"DABAS per 100g"_s};
}

int nutrientOfItem(int item)
{
    if (item < 0 || item > Nutrient::Count - 3)
        return -1;
    return item <= 1 ? item : item + 2;
}

QStringList nutrientItems(const ViewSource& p)
{
    QStringList items;
    for (int item = 0; item <= Nutrient::Count - 3; ++item)
        items << p.nutrients().byIndex(nutrientOfItem(item)).label;
    return items;
}

namespace
{

// Changes since the connection opened, and a number that changes when another
// connection writes the database.
std::pair<qint64, qint64> databaseStamp(const TableStore& store)
{
    QSqlQuery q(store.database());
    qint64 version = 0;
    qint64 changes = 0;
    if (q.exec(u"PRAGMA data_version"_s) && q.next())
        version = q.value(0).toLongLong();
    if (q.exec(u"SELECT total_changes()"_s) && q.next())
        changes = q.value(0).toLongLong();
    return {version, changes};
}

} // namespace

const std::vector<TableSnapshots::Record>& TableSnapshots::records(const TableStore& store,
                                                                   const QString& table)
{
    Snapshot& s = m_tables[table];
    const auto [version, changes] = databaseStamp(store);
    if (s.version == version && s.changes == changes)
        return s.records;
    s.records.clear();
    s.version = version;
    s.changes = changes;
    if (!store.hasTable(table))
        return s.records;
    const auto& fields = TableLayout::foodFields(TableLayout::kindOfTable(table));
    QStringList columns{TableLayout::quoted(fields[TableLayout::Livsmedel].name),
                        TableLayout::quoted(fields[TableLayout::Portionsstorlek].name)};
    for (int j = 0; j < Nutrient::Count; ++j)
        columns << TableLayout::quoted(fields[std::size_t(TableLayout::FirstNutrient + j)].name);
    QSqlQuery q(store.database());
    q.setForwardOnly(true);
    if (!q.exec(u"SELECT %1 FROM %2 ORDER BY rowid"_s.arg(columns.join(u", "_s), TableLayout::quoted(table))))
        return s.records;
    while (q.next()) {
        Record r;
        r.name = q.value(0).toString();
        const QVariant portion = q.value(1);
        r.portion = portion.isNull() ? 0.0 : portion.toDouble();
        for (int j = 0; j < Nutrient::Count; ++j) {
            const QVariant v = q.value(2 + j);
            bool ok = false;
            const double d = v.toDouble(&ok);
            r.values[std::size_t(j)] = v.isNull() || !ok ? -1.0 : d;
        }
        s.records.push_back(std::move(r));
    }
    // A snapshot read while the stamp moved is read again next time.
    if (databaseStamp(store) != std::pair{version, changes})
        s.version = -1;
    return s.records;
}

List build(const ViewSource& p, Source source, int nutrientItem)
{
    TableSnapshots once;
    return build(p, source, nutrientItem, once);
}

List build(const ViewSource& p, Source source, int nutrientItem, TableSnapshots& snapshots)
{
    List list;
    list.heading = headingOf(source);
    const int n = nutrientOfItem(nutrientItem);
    const QString table = tableOf(source);
    if (n < 0)
        return list;
    const std::vector<TableSnapshots::Record>& records = snapshots.records(p.tables(), table);
    const bool national = table == u"livtab100"_s;
    const SearchFilters& f = p.filters();
    const QString unit = p.nutrients().byIndex(n).unit;
    const bool perPortion = source == Source::NationalPortion;
    // Each line with its value in hundredths as shown: the list is in
    // descending text order, which for the right-aligned values is their
    // numeric order, and for equal values the rest of the line (the name)
    // without regard to case.
    struct Line {
        long long cents;
        QString text;
    };
    std::vector<Line> lines;
    for (const TableSnapshots::Record& r : records) {
        const QString& name = r.name;
        if (name == u"RESERV"_s)
            continue;
        if (national) {
            const bool norwegian = name.contains(u"/No"_s);
            const bool danish = name.contains(u"/Dk"_s);
            if ((norwegian && !f.norwegian) || (danish && !f.danish) || (!norwegian && !danish && !f.swedish))
                continue;
        }
        const double v = r.values[std::size_t(n)];
        if (v <= ListLimit)
            continue;
        double portion = r.portion;
        if (portion < 0.5)
            portion = 0;
        if (!perPortion) {
            lines.push_back({cents(v), NumberFormat::fixedWidth(v, 10, 2) + u' ' + unit + u' ' + name});
        } else {
            if (portion <= 0.1)
                continue;
            const double shown = v * portion / 100.0;
            lines.push_back({cents(shown), NumberFormat::fixedWidth(shown, 10, 2) + u' ' + unit + u' ' +
                                               name + u" ("_s + NumberFormat::fixed(portion, 0) + u" g)"_s});
        }
    }
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        if (a.cents != b.cents)
            return a.cents > b.cents;
        return QString::compare(a.text, b.text, Qt::CaseInsensitive) > 0;
    });
    list.lines.reserve(qsizetype(lines.size()));
    for (Line& l : lines)
        list.lines.append(std::move(l.text));
    return list;
}

QStringList fileLines(const QString& nutrientName, const QStringList& list, int count)
{
    QStringList lines{QString(), u"Näringsämne "_s + nutrientName.left(24), QString()};
    const int n = std::clamp<qsizetype>(count, 0, list.size());
    for (int i = 0; i < n; ++i)
        lines << list[i];
    return lines;
}

} // namespace TopList
