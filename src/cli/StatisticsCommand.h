#pragma once

#include <QStringList>

// `velkora [--folder PROGRAMFOLDER] statistics DIR --kind 0|1|2|3
// [--nutrients 15,16,19,...] [--meal-sums-only] [--source ITEM]
// [--summed|--per-file]`: writes "statistik.skv" in DIR from every ".diet"
// file of DIR, in name order, exactly as the statistics window does.
// `arguments` are the program's arguments without the program name. Needs a
// QCoreApplication. Returns the exit code: 0 done, 2 a bad option, 3 a bad
// folder, 4 the run stopped without writing.
int runStatisticsCommand(QStringList arguments);

namespace StatisticsCommand
{
inline constexpr int Ok = 0;
inline constexpr int BadOption = 2;
inline constexpr int BadFolder = 3;
inline constexpr int NotWritten = 4;

// The first argument that is neither an option nor an option's value
// ("statistics" in `velkora --folder X statistics DIR`).
QString commandName(const QStringList& arguments);
} // namespace StatisticsCommand
