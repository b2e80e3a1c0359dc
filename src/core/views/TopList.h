#pragma once

#include "catalogue/Nutrients.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class ViewSource;
class TableStore;

// "Topplistan" (menu "Näringstoppen"): every food of one table in
// descending order of one nutrient, per 100 g or per portion.
namespace TopList
{

inline constexpr const char* FileName = "Naringstoppen.txt";

enum class Source { National100g = 0, NationalPortion = 1, Own = 2, Manufacturers = 3, Commercial = 4 };
inline constexpr int SourceCount = 5;

QString tableOf(Source source);
QString headingOf(Source source);
// The radio items "Livsmedelsverket per 100g" ...
QStringList sourceItems();

// The nutrients offered: all but water and ash; item 0 is energy in kJ,
// item 1 in kcal, item k ≥ 2 the nutrient index k + 2. -1 out of range.
int nutrientOfItem(int item);
QStringList nutrientItems(const ViewSource& program);

struct List {
    QString heading;
    QStringList lines; // largest first
};

// The records of the food tables as the top list reads them. Scanning a wide
// table takes longer than everything else the list does, so each table is
// read once and read again only when the database has changed since (a
// record edited, added or removed through this program or by another).
class TableSnapshots
{
public:
    struct Record {
        QString name;
        double portion = 0;                           // 0 when the field is empty
        std::array<double, Nutrient::Count> values{}; // -1 when the field is empty
    };
    // The records of `table` in table order; empty when it does not exist.
    const std::vector<Record>& records(const TableStore& store, const QString& table);

private:
    struct Snapshot {
        qint64 version = -1;
        qint64 changes = -1;
        std::vector<Record> records;
    };
    QHash<QString, Snapshot> m_tables;
};

// Every record of the source's table in table order, as lines with the
// largest value first. A missing table gives an empty list.
List build(const ViewSource& program, Source source, int nutrientItem, TableSnapshots& snapshots);
List build(const ViewSource& program, Source source, int nutrientItem);

// The lines of "Naringstoppen.txt": an empty line, "Näringsämne " and the
// nutrient's name (at most 24 characters), an empty line, then the first
// `count` lines of the list (all when the count exceeds it).
QStringList fileLines(const QString& nutrientName, const QStringList& list, int count);

} // namespace TopList
