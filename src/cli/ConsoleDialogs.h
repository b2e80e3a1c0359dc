#pragma once

#include "base/Dialogs.h"

// The dialogs of a batch command: messages go to standard error, questions
// take the answer that lets a run go on, and no file dialog is ever shown.
class ConsoleDialogs : public Dialogs
{
public:
    void message(const QString& text) override;
    Answer askYesNo(const QString& text) override;
    Answer askYesNoCancel(const QString& text) override;
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial,
                                 bool masked) override;
    QString openFileName(const FileRequest& request) override;
    QString saveFileName(const FileRequest& request) override;
    QString folderName(const QString& title, const QString& folder) override;
    bool openUrl(const QUrl& url) override;
    void beep() override {}
    void status(const QString& text) override;

    int messages = 0;
};
