#pragma once

#include "lang/LanguageFile.h"
#include "lang/TextPack.h"

#include <QString>

struct LanguageState;

// Switching the interface language, the part that is not about widgets:
// reading "sprak.skv" and the language's pack from the program folder,
// keeping the program-wide texts and meal names in the language state, and
// handing the windows the texts to put on their elements.
//
// There is no fallback text: an element the file or the pack leaves out keeps
// what it shows, the design text or that of the language before.
namespace LanguageSwitch
{

struct Plan {
    // From "sprak.skv", for the main window, in file order.
    QList<LanguageFile::ElementText> mainWindowTexts;
    // From the pack, for the windows, in file order.
    QList<TextPack::Entry> windowEntries;
    // Empty when everything was read; otherwise the message to show. A faulty
    // "sprak.skv" stops before the pack: the lines before it still apply.
    QString error;
};

// Reads both files for `name` ("svenska", "engelska", "danska", "norska"),
// sets the program texts, meal names and (when any text of the file applied)
// the language name in `state`. The language number is the caller's to set.
Plan prepare(const QString& programFolder, const QString& name, LanguageState& state);

} // namespace LanguageSwitch
