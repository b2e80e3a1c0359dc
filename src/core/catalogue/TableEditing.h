#pragma once

#include <QString>
#include <QStringList>

class Dialogs;
struct LanguageState;
struct StartupSettings;

// The four windows that show a food table in a grid, and switching on their
// editing. A table is read-only until the user switches editing on through
// the window's protection; from then on it stays editable for the run.
namespace TableEditing
{

enum class TableWindowKind { National, Manufacturers, Own, Commercial };

enum class Protection {
    Confirmation,   // a Yes/No/Cancel question
    StoredPassword, // the table password of "losenord.txt" ("ULVE": none)
    FixedWord,      // the fixed table word of "velkora.cfg"
};

struct TableWindowInfo {
    TableWindowKind kind;
    QString objectName;      // "FormTab", "FormFabrikant", "FormEgna", "FormDabas"
    QString caption;         // the window title
    QString table;           // livtab100, fabrikant, egna, dabas
    QString switchOnText;    // the caption of the button that switches editing on
    QString readOnlyMessage; // shown when the user types into the read-only grid
    QStringList editNote;    // shown once editing is switched on
    QString takesEffect;     // when the food list shows a change, said in the window
    Protection protection;
};

const TableWindowInfo& info(TableWindowKind kind);

// The password used when "losenord.txt" or "velkora.cfg" gives none: an
// empty stored password would otherwise be matched by an empty answer.
inline constexpr const char* BuiltInPassword = "KORVBAN";

// The stored password and the fixed word in force, never empty.
QString storedPassword(const StartupSettings& settings);
QString fixedWord(const StartupSettings& settings);

// Upper-cases the letters a-z only, as the password prompt compares them.
QString upperAsciiLetters(const QString& text);

// Asks as the window's protection requires; true when editing may start.
// Wrong answers are told ("Wrong password!", "Fel lösenord!"). The prompt
// never shows the password itself and the input is masked.
bool switchOnEditing(TableWindowKind kind, Dialogs& dialogs, const StartupSettings& settings,
                     const LanguageState* language = nullptr);

} // namespace TableEditing
