#pragma once

#include "printing/PrintOptions.h"
#include "printing/ReportDocument.h"

#include <QString>

class Dialogs;
class ReportWriter;

// What became of a print: shown on the screen, written to a file, given up
// by the user, or failed; and saving a built report to a file of the user's choice.
namespace ReportSaving
{

enum class Outcome { Preview, Written, Cancelled, Failed };
struct Result {
    Outcome outcome = Outcome::Cancelled;
    ReportDocument document;
    QString path;
};

// Asks where to save `result.document` (dialog `title`, the folder and file
// name proposed), adds the format's extension when none was typed, writes
// the file through `writer` and says where it went or why it failed.
// `result.outcome` and `result.path` tell the caller what happened.
void saveToFile(Dialogs& dialogs, ReportWriter& writer, ReportFormat format, const QString& title,
                const QString& folder, const QString& fileName, Result& result);

} // namespace ReportSaving
