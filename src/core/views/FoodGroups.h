#pragma once

#include "views/AnalysisTable.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class ViewSource;
class TableStore;

// "Antalet gram per livsmedelsgrupp.": the grams eaten per food group, for
// the current day or as an average per counted day.
//
// The national codes we ship are the agency's food numbers, whose first digit
// says nothing about the kind of food, so a food's group is found from its
// agency group (`Grupp1`) through the mapping file "livsgrupper.txt" of the
// program folder. Groups 1-9 are the raw-food groups, 10 is "okänt" (foods
// without an agency group, foods outside the national tables, and agency
// groups the file does not map), and the file may name two more: 11 for
// composite dishes and 12 for seasonings and the rest, so that a meatball
// dish counts as a dish rather than as unknown. An agency group that mixes
// kinds of food ("Pålägg": cheese, ham, liver pâté) is split by its foods'
// `Grupp2`: "Pålägg/Ost" or "Pålägg:Ost" maps only the spreads whose Grupp2
// is "Ost", before the line that maps "Pålägg" as a whole.
namespace FoodGroups
{

inline constexpr int Count = 12;
inline constexpr int Unknown = 10;
inline constexpr const char* FileName = "livsgrupper.txt";

enum class Level { CurrentDay = 0, AveragePerDay = 1 };

// The view's group names and which agency groups belong to each.
class Mapping
{
public:
    // Lines "n;name;agency group;agency group/Grupp2;..." for n 1-12, and
    // "10;name" for the unknown group; lines starting with "*" and blank
    // lines are comments. Unknown numbers and malformed lines are skipped.
    // Agency groups compare without regard to case or surrounding blanks.
    static Mapping parse(const QStringList& lines);
    // Nothing when the file cannot be read.
    static std::optional<Mapping> read(const QString& path);

    // The group of an agency group and subgroup: the refined line for both,
    // else the line for the agency group, else Unknown.
    int groupOf(const QString& agencyGroup, const QString& subgroup = QString()) const;
    // The name of group 1-12 ("okänt" for 10 unless the file names it; empty
    // for 11 and 12 unless the file names them, and they are then not shown).
    QString name(int group) const;
    // The groups shown, in the order of the bars: "okänt" first, then the
    // named groups from the highest number to group 1.
    std::vector<int> shownGroups() const;

private:
    std::array<QString, Count> m_names;
    QHash<QString, int> m_groups;
};

// The group of every national food code, from the agency groups of the
// national tables (`livtab100`, then the older edition `livtab2005` for codes
// only it has).
class Classifier
{
public:
    void rebuild(const TableStore& tables, const Mapping& mapping);
    int groupOfCode(const QString& code) const { return m_byCode.value(code, Unknown); }

private:
    QHash<QString, int> m_byCode;
};

using DaySums = std::array<float, Count>; // index group - 1

// Every day's grams per group, worked out from the rows of that day.
std::array<DaySums, 21> sumsPerDay(const ViewSource& program, const Classifier& classifier);

// One bar per shown group (`Mapping::shownGroups`, "okänt" first and group 1
// last): the group's name, the grams without decimals and " g". Averages
// divide by the counted days (at least 1) and add up the included days.
std::vector<LabelledBar> bars(const ViewSource& program, const std::array<DaySums, 21>& sums, Level level,
                              const Mapping& mapping);

} // namespace FoodGroups
