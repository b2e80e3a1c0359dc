#include "ConsoleDialogs.h"

#include <cstdio>

namespace
{
void printError(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}
} // namespace

void ConsoleDialogs::message(const QString& text)
{
    ++messages;
    printError(text);
}

// A file that cannot be read is reported and the run goes on with the others.
Dialogs::Answer ConsoleDialogs::askYesNo(const QString& text)
{
    printError(text + QStringLiteral(" Ja"));
    return Answer::Yes;
}

// Nothing is changed in a batch run, so nothing needs saving.
Dialogs::Answer ConsoleDialogs::askYesNoCancel(const QString& text)
{
    printError(text + QStringLiteral(" Nej"));
    return Answer::No;
}

std::optional<QString> ConsoleDialogs::input(const QString&, const QString&, const QString&, bool)
{
    return std::nullopt;
}

QString ConsoleDialogs::openFileName(const FileRequest&)
{
    return {};
}
QString ConsoleDialogs::saveFileName(const FileRequest&)
{
    return {};
}
QString ConsoleDialogs::folderName(const QString&, const QString&)
{
    return {};
}
bool ConsoleDialogs::openUrl(const QUrl&)
{
    return false;
}
void ConsoleDialogs::status(const QString&) {}
