#pragma once

#include "surveys/SurveyStatistics.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class NutrientList;
class SurveyCompilation;
class SurveyTable;

// The files of a diet survey. The survey and its compilation are saved as
// ".skv" text for a spreadsheet: Windows-1252, CR LF, every cell followed by
// ";" and one more ";" at the end of a line, numbers with a decimal comma.
// The compilation can also go to an Excel workbook and, for statistics
// programs, to a long table with one line per person, day and nutrient.
namespace SurveyFiles
{

// Writes the title row and every row with a food, columns 0-139. The number
// of rows written (title row not counted), or nothing when writing failed.
std::optional<int> writeSurvey(const QString& path, const SurveyTable& table);

struct ReadResult {
    QStringList titles;  // the file's title row, by column
    int rowsRead = 0;    // data rows filled
    int rowsLeftOut = 0; // data lines past row 4999
};
// Fills the table from a survey file: line i into row i, the first line
// being the titles (which the table keeps as its own). Nothing when the file
// cannot be read; the table is then unchanged.
std::optional<ReadResult> readSurvey(const QString& path, SurveyTable& table);
// The same from the file's bytes.
ReadResult readSurveyBytes(const QByteArray& bytes, SurveyTable& table);

// The compilation as text: every line, columns 1-74. The number of lines
// written, or nothing when writing failed.
std::optional<int> writeCompilationText(const QString& path, const SurveyCompilation& compilation);

// The compilation, its descriptive statistics and the problems found, as an
// Excel workbook with numbers in number cells. `titles` are the compilation's
// column titles from column 1. False when writing failed.
bool writeCompilationWorkbook(const QString& path, const SurveyCompilation& compilation,
                              const QStringList& titles, const std::vector<NutrientStatistics>& statistics,
                              const NutrientList& names);

// The day sums in long format for R, SPSS or pandas: UTF-8, comma-separated,
// a header "person_id,day,day_id,nutrient_number,nutrient,unit,amount",
// texts in double quotes, amounts with a decimal point. The number of data
// lines written, or nothing when writing failed.
std::optional<int> writeLongFormat(const QString& path, const SurveyCompilation& compilation,
                                   const std::vector<int>& nutrientIndices, const NutrientList& names);

} // namespace SurveyFiles
