#pragma once

#include "views/AnalysisTable.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class FoodCatalogue;
class Program;

// "Antalet gram per livsmedelsgrupp.": the grams eaten per food group, for
// the current day or as an average per counted day.
//
// The view has nine raw-food groups and "okänt". The national codes we ship
// are the agency's food numbers, whose first digit says nothing about the
// kind of food, so a food's group is found from its agency group (`Grupp1`)
// through the mapping file "livsgrupper.txt" of the program folder. Foods
// outside the national table, and national foods whose agency group the file
// does not map, count as "okänt".
namespace FoodGroups
{

inline constexpr int Count = 10;
inline constexpr int Unknown = 10;
inline constexpr const char* FileName = "livsgrupper.txt";

enum class Level { CurrentDay = 0, AveragePerDay = 1 };

// The view's group names and which agency groups belong to each.
class Mapping
{
public:
    // Lines "n;name;agency group;agency group;..." for n 1-9 and "10;name";
    // lines starting with "*" and blank lines are comments. Unknown numbers
    // and malformed lines are skipped. Agency groups compare without regard
    // to case or surrounding blanks.
    static Mapping parse(const QStringList& lines);
    // Nothing when the file cannot be read.
    static std::optional<Mapping> read(const QString& path);

    // The group 1-9 of an agency group, or Unknown.
    int groupOf(const QString& agencyGroup) const;
    // The name of group 1-10 ("okänt" for 10 unless the file names it).
    QString name(int group) const;

private:
    std::array<QString, Count> m_names;
    QHash<QString, int> m_groups;
};

// The group of every national food code, from the catalogue's agency groups.
class Classifier
{
public:
    void rebuild(const FoodCatalogue& catalogue, const Mapping& mapping);
    int groupOfCode(const QString& code) const { return m_byCode.value(code, Unknown); }

private:
    QHash<QString, int> m_byCode;
};

using DaySums = std::array<float, Count>; // index group - 1

// Every day's grams per group, worked out from the rows of that day.
std::array<DaySums, 21> sumsPerDay(const Program& program, const Classifier& classifier);

// The ten bars, group 10 first and group 1 last: the group's name, the grams
// without decimals and " g". Averages divide by the counted days (at least 1)
// and add up the included days.
std::vector<LabelledBar> bars(const Program& program, const std::array<DaySums, 21>& sums, Level level,
                              const Mapping& mapping);

} // namespace FoodGroups
