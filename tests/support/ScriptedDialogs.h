#pragma once

#include "base/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>

// A Dialogs fake for tests: answers are queued in advance, and every text the
// program shows is recorded so that tests can assert the exact messages.
// A question without a queued answer is answered No (Cancel for Yes/No/Cancel
// questions), so a forgotten answer never blocks a test.
class ScriptedDialogs : public Dialogs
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
    void beep() override;
    void status(const QString& text) override;

    // Queued replies, taken in order.
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> inputs;
    std::deque<QString> fileNames; // for open, save and folder choices

    // What the program showed.
    QStringList messages;
    QStringList questions;
    QStringList inputPrompts;
    QStringList inputInitials; // the text each input box offered
    QList<FileRequest> fileRequests;
    QList<QUrl> openedUrls;
    QStringList statusTexts;
    int beeps = 0;

    void clear();
};
