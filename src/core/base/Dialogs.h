#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// Everything the core needs to ask of, or tell, the user. The core never opens
// a window itself: the desktop program implements this with Qt dialogs, tests
// with a scripted fake that records every text.
class Dialogs
{
public:
    enum class Answer { Yes, No, Cancel };

    struct FileRequest {
        QString title;
        QString filter;   // Qt filter text, e.g. "Beräkningar (*.diet)"
        QString folder;   // initial folder
        QString fileName; // proposed file name
        // False when the caller adds an extension to the chosen name and asks
        // itself about the file actually written (see askReplaceExisting).
        bool confirmOverwrite = true;
        // Added to a name typed without an extension ("skv"): an open dialog
        // then finds "enkat.skv" when the user typed "enkat".
        QString defaultSuffix{};
    };

    virtual ~Dialogs() = default;

    virtual void message(const QString& text) = 0;
    virtual Answer askYesNo(const QString& text) = 0;
    virtual Answer askYesNoCancel(const QString& text) = 0;
    // A one-line input; nothing when the user cancels.
    virtual std::optional<QString> input(const QString& caption, const QString& prompt,
                                         const QString& initial, bool masked) = 0;
    // A chosen file or folder name; empty when the user cancels.
    virtual QString openFileName(const FileRequest& request) = 0;
    virtual QString saveFileName(const FileRequest& request) = 0;
    virtual QString folderName(const QString& title, const QString& folder) = 0;
    // Opens a web address or a local page (.html) in the system's browser;
    // nothing else is passed on.
    virtual bool openUrl(const QUrl& url) = 0;
    virtual void beep() = 0;
    // Progress of long work, shown in the status line; an empty text hides it.
    virtual void status(const QString& text) = 0;

    // Asks before a save replaces an existing file: true when `path` does not
    // exist or the user answers Yes.
    bool askReplaceExisting(const QString& path);
};
