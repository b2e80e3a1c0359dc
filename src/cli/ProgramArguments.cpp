#include "ProgramArguments.h"

#include <QDir>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace
{

ProgramArguments invalid(const QString& error)
{
    ProgramArguments result;
    result.action = ProgramArguments::Action::Invalid;
    result.error = error;
    return result;
}

QString localFile(const QString& argument, const QString& currentFolder)
{
    QString path = argument;
    if (argument.startsWith(u"file:"_s))
        path = QUrl(argument).toLocalFile();
    return QDir::cleanPath(QDir(currentFolder).absoluteFilePath(path));
}

} // namespace

ProgramArguments ProgramArguments::parse(const QStringList& arguments, const QString& currentFolder)
{
    ProgramArguments result;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        const bool option = !optionsEnded && a.startsWith(u'-') && a.size() > 1;
        if (option) {
            if (a == u"--"_s) {
                optionsEnded = true;
            } else if (a == u"--help"_s || a == u"-h"_s) {
                result.action = Action::Help;
                return result;
            } else if (a == u"--version"_s) {
                result.action = Action::Version;
                return result;
            } else if (a == u"--folder"_s) {
                if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty())
                    return invalid(u"--folder needs the program folder"_s);
                result.folder = arguments.at(++i);
            } else if (a.startsWith(u"--folder="_s)) {
                result.folder = a.mid(9);
                if (result.folder.isEmpty())
                    return invalid(u"--folder needs the program folder"_s);
            } else if (a == u"--exit-after-start"_s) {
                result.exitAfterStart = true;
            } else {
                ProgramArguments unknown = invalid(u"unknown option %1"_s.arg(a));
                unknown.mayBeWindowSystemOption = !a.startsWith(u"--"_s);
                return unknown;
            }
            continue;
        }
        if (a.isEmpty())
            return invalid(u"an empty file name"_s);
        // The batch commands come first among the names and read the rest.
        if (!optionsEnded && result.fileToOpen.isEmpty() && (a == u"statistics"_s || a == u"report"_s)) {
            result.action = Action::Command;
            return result;
        }
        if (!result.fileToOpen.isEmpty())
            return invalid(u"only one registration can be opened (%1 and %2)"_s.arg(
                QDir::toNativeSeparators(result.fileToOpen), a));
        result.fileToOpen = localFile(a, currentFolder);
    }
    return result;
}
