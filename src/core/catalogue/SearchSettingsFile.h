#pragma once

#include <QString>

// The name search's settings kept between runs, in "sokval.txt" of the
// program folder: lines "key=value"; today only "enklaForst=1" or "=0" for
// "Enkla livsmedel först". Unknown keys are left for later versions; a
// missing file means the default (unticked).
namespace SearchSettingsFile
{

inline constexpr const char* FileName = "sokval.txt";

bool readSimpleFirst(const QString& path);
// Writes the file anew; false when it could not be written.
bool writeSimpleFirst(const QString& path, bool on);

} // namespace SearchSettingsFile
