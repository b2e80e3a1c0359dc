#include "ScriptedDialogs.h"

void ScriptedDialogs::message(const QString& text)
{
    messages.append(text);
}

Dialogs::Answer ScriptedDialogs::askYesNo(const QString& text)
{
    questions.append(text);
    if (answers.empty())
        return Answer::No;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

Dialogs::Answer ScriptedDialogs::askYesNoCancel(const QString& text)
{
    questions.append(text);
    if (answers.empty())
        return Answer::Cancel;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::input(const QString& caption, const QString& prompt,
                                              const QString& initial, bool)
{
    inputPrompts.append(caption + QLatin1Char('|') + prompt);
    inputInitials.append(initial);
    if (inputs.empty())
        return std::nullopt;
    const std::optional<QString> v = inputs.front();
    inputs.pop_front();
    return v;
}

static QString takeName(std::deque<QString>& names)
{
    if (names.empty())
        return {};
    const QString n = names.front();
    names.pop_front();
    return n;
}

QString ScriptedDialogs::openFileName(const FileRequest& request)
{
    fileRequests.append(request);
    return takeName(fileNames);
}

QString ScriptedDialogs::saveFileName(const FileRequest& request)
{
    fileRequests.append(request);
    return takeName(fileNames);
}

QString ScriptedDialogs::folderName(const QString& title, const QString& folder)
{
    fileRequests.append({title, QString(), folder, QString()});
    return takeName(fileNames);
}

bool ScriptedDialogs::openUrl(const QUrl& url)
{
    openedUrls.append(url);
    return true;
}

void ScriptedDialogs::beep()
{
    ++beeps;
}

void ScriptedDialogs::status(const QString& text)
{
    statusTexts.append(text);
}

void ScriptedDialogs::clear()
{
    answers.clear();
    inputs.clear();
    fileNames.clear();
    messages.clear();
    questions.clear();
    inputPrompts.clear();
    inputInitials.clear();
    fileRequests.clear();
    openedUrls.clear();
    statusTexts.clear();
    beeps = 0;
}
