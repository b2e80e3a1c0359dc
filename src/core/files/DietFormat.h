#pragma once

#include "files/RegistrationFileState.h"
#include "registration/MealRow.h"

#include <QString>
#include <QStringList>

class DietFoodSource;
class Registration;

// The ".diet" registration file: header lines, each meal's rows as a code
// line and an amount line, a meal end line per meal, then the glucose,
// insulin and carbohydrate lines. An older fixed layout without a header
// (first line 0) is read but never written.
namespace DietFormat
{

inline constexpr int FormatMark = 199;
inline constexpr int OlderRowsPerMeal = 30;

// The lines of a registration. `date` is the date of saving as the system
// writes it.
QStringList write(const Registration& registration, const RegistrationFileState& state, const QString& date);

// The amount line of a row: 150.0/120@port, 35.0/12@skiva&07:30.
QString amountLine(const MealRow& row);

struct ReadResult {
    enum class Status { Ok, OlderLayout, Error };
    Status status = Status::Error;
    QString date; // line 2 of the current layout
    // Rows that had no place in the registration (a meal beyond row 199, or
    // a day after the 21st) and were left out.
    int droppedRows = 0;
    // The older layout's messages for codes that no table has, one per code.
    QStringList unknownCodes;
    // Rows of the current layout left out because no table has their code
    // (one entry per row), or because a text row was longer than a row holds.
    QStringList missingCodes;
    int overlongTextRows = 0;
    // Glucose and insulin rows left out: beyond a day's twenty rows, or for
    // a day the registration does not have.
    int droppedGlucoseRows = 0;
    int droppedInsulinRows = 0;
};

// Reads a registration file's lines into an emptied registration and the
// state's glucose, insulin and carbohydrate texts. Whatever a file holds,
// nothing is written outside the registration; on an error what was read
// before it stays.
ReadResult read(const QStringList& lines, Registration& registration, RegistrationFileState& state,
                DietFoodSource& source);

// Splits raw file bytes (Windows-1252, LF or CR LF) into lines.
QStringList decodeLines(const QByteArray& bytes);

} // namespace DietFormat
