#pragma once

#include <QString>

// Whether the main menu shows "Kostundersökningar". The survey is a research
// tool that most users never need, so the item is hidden unless the user
// ticks "Visa kostundersökningar" in the settings window. The choice is the
// line "showDietSurveys=1" (or 0) of "velkora.cfg" in the program folder.
namespace SurveyMenuSetting
{

inline constexpr const char* Key = "showDietSurveys";

// False when the file or the line is missing.
bool read(const QString& cfgPath);
// Rewrites the line, keeping every other line of the file. False when the
// file could not be written.
bool write(const QString& cfgPath, bool shown);

} // namespace SurveyMenuSetting
