#include "StatisticsCommand.h"

#include "CommandLine.h"
#include "ConsoleDialogs.h"
#include "files/RegistrationFiles.h"
#include "files/StatisticsRun.h"
#include "program/Program.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace StatisticsCommand
{

QString commandName(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == u"--folder"_s) {
            ++i;
            continue;
        }
        if (!a.startsWith(u"--"_s))
            return a;
    }
    return {};
}

} // namespace StatisticsCommand

namespace
{

constexpr const char* Usage =
    "usage: velkora [--folder PROGRAMFOLDER] statistics DIR --kind 0|1|2|3 [--nutrients 15,16,19,...] "
    "[--meal-sums-only] [--source ITEM] [--summed|--per-file]";

int fail(int code, const QString& text)
{
    std::fprintf(stderr, "velkora statistics: %s\n", text.toLocal8Bit().constData());
    if (code == StatisticsCommand::BadOption)
        std::fprintf(stderr, "%s\n", Usage);
    return code;
}

} // namespace

int runStatisticsCommand(QStringList args)
{
    using namespace StatisticsCommand;
    QString programFolder;
    QString dir;
    bool commandSeen = false;
    bool kindGiven = false;
    bool nutrientsGiven = false;
    bool sourceGiven = false;
    bool summedGiven = false;
    bool perFileGiven = false;
    StatisticsOptions options;

    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString a = args.at(i);
        const auto valueOf = [&](QString& out) {
            if (i + 1 >= args.size())
                return false;
            out = args.at(++i);
            return true;
        };
        QString v;
        if (a == u"--folder"_s) {
            if (!valueOf(programFolder))
                return fail(BadOption, u"--folder needs a folder"_s);
        } else if (a == u"--kind"_s) {
            if (!valueOf(v) || !CommandLine::readInteger(v, options.kind, 0, 3))
                return fail(BadOption, u"--kind must be 0, 1, 2 or 3"_s);
            kindGiven = true;
        } else if (a == u"--nutrients"_s) {
            if (!valueOf(v))
                return fail(BadOption, u"--nutrients needs a list of nutrient numbers"_s);
            std::vector<int> numbers;
            QString bad;
            if (!CommandLine::readNutrientNumbers(v, numbers, bad))
                return fail(BadOption, u"not a nutrient number (15-86): %1"_s.arg(bad));
            options.selected.fill(false);
            for (int n : numbers)
                options.selected[std::size_t(Nutrient::indexOfNumber(n))] = true;
            nutrientsGiven = true;
        } else if (a == u"--meal-sums-only"_s) {
            options.mealSumsOnly = true;
        } else if (a == u"--source"_s) {
            if (!valueOf(v) || !CommandLine::readInteger(v, options.sourceItem, 0, Nutrient::Count - 1))
                return fail(BadOption, u"--source must be an item 0-71 of the nutrient list (0 weight)"_s);
            sourceGiven = true;
        } else if (a == u"--summed"_s) {
            summedGiven = true;
        } else if (a == u"--per-file"_s) {
            perFileGiven = true;
        } else if (a.startsWith(u"--"_s)) {
            return fail(BadOption, u"unknown option %1"_s.arg(a));
        } else if (!commandSeen) {
            if (a != u"statistics"_s)
                return fail(BadOption, u"unknown command %1"_s.arg(a));
            commandSeen = true;
        } else if (dir.isEmpty()) {
            dir = a;
        } else {
            return fail(BadOption, u"more than one folder given: %1"_s.arg(a));
        }
    }
    if (!commandSeen)
        return fail(BadOption, u"no command given"_s);
    if (dir.isEmpty())
        return fail(BadOption, u"no folder of registrations given"_s);
    if (!kindGiven)
        return fail(BadOption, u"--kind is required"_s);
    if (summedGiven && perFileGiven)
        return fail(BadOption, u"--summed and --per-file exclude each other"_s);
    if (options.mealSumsOnly && options.kind != StatisticsOptions::Detail)
        return fail(BadOption, u"--meal-sums-only belongs to --kind 0"_s);
    if ((sourceGiven || summedGiven || perFileGiven) && options.kind != StatisticsOptions::Sources)
        return fail(BadOption, u"--source, --summed and --per-file belong to --kind 3"_s);
    options.summed = !perFileGiven;

    const QFileInfo dirInfo(dir);
    if (!dirInfo.exists() || !dirInfo.isDir())
        return fail(BadFolder, u"the folder %1 does not exist"_s.arg(QDir::toNativeSeparators(dir)));
    if (!QFileInfo(dirInfo.absoluteFilePath()).isWritable())
        return fail(BadFolder, u"the folder %1 cannot be written"_s.arg(QDir::toNativeSeparators(dir)));

    ConsoleDialogs dialogs;
    QString error;
    const std::unique_ptr<Program> started = CommandLine::startProgram(programFolder, dialogs, error);
    if (!started)
        return fail(BadFolder, error);
    Program& program = *started;
    RegistrationFiles files(program);

    // Without --nutrients: the selection saved in "nvval.txt", read at start-up.
    if (!nutrientsGiven)
        options.selected = program.selection().indexFlags();

    const QString folder = dirInfo.absoluteFilePath();
    const QStringList dietFiles = StatisticsRun::dietFiles(folder);
    StatisticsRun run(program, files);
    const StatisticsRun::Result r = run.run(folder, dietFiles, options);
    if (!r.written)
        return fail(NotWritten, u"stopped; %1 was not written"_s.arg(StatisticsRun::outputFileName()));
    std::printf("%s\n",
                u"%1: %2 files, kind %3, %4 lines, %5 read with errors"_s
                    .arg(QDir::toNativeSeparators(QDir(folder).filePath(StatisticsRun::outputFileName())))
                    .arg(r.files)
                    .arg(options.kind)
                    .arg(r.lines)
                    .arg(r.readErrors)
                    .toLocal8Bit()
                    .constData());
    return Ok;
}
