#pragma once

#include "printing/ReportDocument.h"
#include "printing/ReportSaving.h"
#include "recipes/RecipePrintLines.h"

#include <QDate>
#include <QString>

struct RecipeWork;
class ReportWriter;
class Registration;

// Where the recipe print goes: the screen preview ("Papper"), a PDF file or
// a Word (RTF) file.
enum class RecipeOutput { Preview, Pdf, Rtf };

// The recipe print ("Skriv ut" of the recipe window, "Skriv" of the
// cookbook): the current meal as a recipe with its amounts scaled to the
// portions the user asks for, drawn by the report renderer.
namespace RecipeReport
{

// Characters of a detail line: the name column, the weight column
// (right-aligned) and the household measure after it. Together they fill the
// report's 96-character line.
inline constexpr int NameWidth = 58;
inline constexpr int WeightWidth = 12;
inline constexpr int LineWidth = 96;

// Grams per portion as the cookbook's weight label shows it: the meal's
// grams ÷ the portions, a whole number, or "-" when the portions are 0.01 or less.
QString gramsPerPortion(const Registration& registration, const QString& portions);

// What the print needs from the program: the recipe window's fields, the
// meal's period sums per base portion and the meal's energy shares of the
// current day, for `wanted` portions (below 0.01: the base).
RecipePrintInput input(const RecipeWork& work, double wanted);

// The report lines of one printed line: the name, the weight right-aligned
// and the measure; a name too long for its column gets a line of its own
// above its amounts; a text without amounts is wrapped at word boundaries.
QStringList detailTexts(const RecipePrintLine& line);

// The whole report: one group titled by the recipe, the owner's organisation
// and `date` as the page heading, the column header with the wanted portions,
// then the lines.
ReportDocument document(const RecipeWork& work, double wanted, const QDate& date);

using Outcome = ReportSaving::Outcome;
using Result = ReportSaving::Result;

// Asks "Hur många portioner ska du göra?" offering the last answer of this
// run, builds the report and, for a file, asks where to save it, writes it
// through `writer` and says where it went. For the preview the caller shows
// the returned document.
Result print(const RecipeWork& work, RecipeOutput output, ReportWriter& writer);

} // namespace RecipeReport
