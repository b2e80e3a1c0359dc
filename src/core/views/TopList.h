#pragma once

#include <QString>
#include <QStringList>

class Program;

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
QStringList nutrientItems(const Program& program);

struct List {
    QString heading;
    QStringList lines; // largest first
};

// Reads the whole table in table order. A missing table gives an empty list.
List build(const Program& program, Source source, int nutrientItem);

// The lines of "Naringstoppen.txt": an empty line, "Näringsämne " and the
// nutrient's name (at most 24 characters), an empty line, then the first
// `count` lines of the list (all when the count exceeds it).
QStringList fileLines(const QString& nutrientName, const QStringList& list, int count);

} // namespace TopList
