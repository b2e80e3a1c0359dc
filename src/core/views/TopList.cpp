#include "views/TopList.h"

#include "program/Program.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"
#include "text/NumberFormat.h"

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

QStringList nutrientItems(const Program& p)
{
    QStringList items;
    for (int item = 0; item <= Nutrient::Count - 3; ++item)
        items << p.nutrients().byIndex(nutrientOfItem(item)).label;
    return items;
}

List build(const Program& p, Source source, int nutrientItem)
{
    List list;
    list.heading = headingOf(source);
    const int n = nutrientOfItem(nutrientItem);
    const QString table = tableOf(source);
    if (n < 0 || !p.tables().hasTable(table))
        return list;
    const auto& fields = TableLayout::foodFields(TableLayout::kindOfTable(table));
    const QString field = TableLayout::quoted(fields[std::size_t(TableLayout::FirstNutrient + n)].name);
    QSqlQuery q(p.tables().database());
    q.setForwardOnly(true);
    // Only what the list shows, and only foods with some of the nutrient.
    if (!q.exec(u"SELECT %1, %2, %3 FROM %4 WHERE %3 > %5 ORDER BY rowid"_s.arg(
            TableLayout::quoted(fields[TableLayout::Livsmedel].name),
            TableLayout::quoted(fields[TableLayout::Portionsstorlek].name), field, TableLayout::quoted(table),
            QString::number(ListLimit))))
        return list;
    const bool national = table == u"livtab100"_s;
    const SearchFilters& f = p.filters();
    const QString unit = p.nutrients().byIndex(n).unit;
    const bool perPortion = source == Source::NationalPortion;
    QStringList lines;
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (name == u"RESERV"_s)
            continue;
        if (national) {
            const bool norwegian = name.contains(u"/No"_s);
            const bool danish = name.contains(u"/Dk"_s);
            if ((norwegian && !f.norwegian) || (danish && !f.danish) || (!norwegian && !danish && !f.swedish))
                continue;
        }
        bool ok = false;
        const double v = q.value(2).toDouble(&ok);
        if (!ok || v <= ListLimit)
            continue;
        double portion = q.value(1).isNull() ? 0.0 : q.value(1).toDouble();
        if (portion < 0.5)
            portion = 0;
        if (!perPortion) {
            lines << NumberFormat::fixedWidth(v, 10, 2) + u' ' + unit + u' ' + name;
        } else {
            if (portion <= 0.1)
                continue;
            lines << NumberFormat::fixedWidth(v * portion / 100.0, 10, 2) + u' ' + unit + u' ' + name +
                         u" ("_s + NumberFormat::fixed(portion, 0) + u" g)"_s;
        }
    }
    // Sorted by text without regard to case, then read from the last line:
    // the largest values first, equal values in descending name order.
    std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) > 0;
    });
    list.lines = std::move(lines);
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
