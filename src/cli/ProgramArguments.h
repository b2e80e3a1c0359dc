#pragma once

#include <QString>
#include <QStringList>

// What the program was asked to do on its command line: open its window
// (with a registration to open, in a program folder), print its help or
// version, or run one of the batch commands.
struct ProgramArguments {
    enum class Action {
        Start,   // the main window
        Help,    // --help
        Version, // --version
        Command, // "statistics" or "report": the command reads the rest itself
        Invalid  // an unknown option, a missing value, a second file
    };

    Action action = Action::Start;
    QString folder;     // --folder, empty when not given
    QString fileToOpen; // the registration named, as an absolute path
    bool exitAfterStart = false;
    QString error; // what was wrong, for Invalid
    // Invalid for an unknown single-dash option: it may be one of the window
    // system's own (-platform, -style, ...), which the application takes
    // out of the arguments before they are read again.
    bool mayBeWindowSystemOption = false;

    // Reads the arguments after the program's name. A relative file name is
    // taken from `currentFolder` (the registration dialogs start elsewhere);
    // a file manager's "file:" address is taken as its local file.
    static ProgramArguments parse(const QStringList& arguments, const QString& currentFolder);
};
