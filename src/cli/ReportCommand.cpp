#include "ReportCommand.h"

#include "CommandLine.h"
#include "ConsoleDialogs.h"
#include "ReportOutputs.h"
#include "StatisticsCommand.h"
#include "files/RegistrationFiles.h"
#include "printing/ReportDocument.h"
#include "program/Program.h"
#include "program/ReportSourceOf.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{

constexpr const char* Usage =
    "usage: velkora [--folder PROGRAMFOLDER] report FILE.diet --scope meal|day|all [--day N --meal M] "
    "--level 0..3 [--compact] [--fat] [--bars] [--pies] [--notes] [--nutrients 15,16,19,...] "
    "[--title TEXT] [--layout detail|summary] --format pdf|rtf|xlsx|html|text --out OUT";

int fail(int code, const QString& text)
{
    std::fprintf(stderr, "velkora report: %s\n", text.toLocal8Bit().constData());
    if (code == StatisticsCommand::BadOption)
        std::fprintf(stderr, "%s\n", Usage);
    return code;
}

} // namespace

int runReportCommand(QStringList args)
{
    using namespace StatisticsCommand;
    QString programFolder;
    QString dietFile;
    QString out;
    bool commandSeen = false;
    bool scopeGiven = false;
    bool levelGiven = false;
    bool formatGiven = false;
    bool dayOrMealGiven = false;
    std::optional<std::vector<int>> nutrients;
    PrintOptions options;
    options.energyBlock = false;
    options.bars = false;
    int day = 1;
    int meal = 1;
    ReportFormat format = ReportFormat::Pdf;

    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString a = args.at(i);
        QString v;
        const auto value = [&] {
            if (i + 1 >= args.size())
                return false;
            v = args.at(++i);
            return true;
        };
        if (a == u"--folder"_s) {
            if (!value())
                return fail(BadOption, u"--folder needs a folder"_s);
            programFolder = v;
        } else if (a == u"--scope"_s) {
            static const QStringList scopes = {u"meal"_s, u"day"_s, u"all"_s};
            if (!value() || !scopes.contains(v))
                return fail(BadOption, u"--scope must be meal, day or all"_s);
            options.scope = static_cast<PrintScope>(scopes.indexOf(v));
            scopeGiven = true;
        } else if (a == u"--level"_s) {
            int level = 0;
            if (!value() || !CommandLine::readInteger(v, level, 0, 3))
                return fail(BadOption, u"--level must be 0, 1, 2 or 3"_s);
            options.level = static_cast<PrintLevel>(level);
            levelGiven = true;
        } else if (a == u"--day"_s) {
            if (!value() || !CommandLine::readInteger(v, day, 1, Registration::Days))
                return fail(BadOption, u"--day must be 1-21"_s);
            dayOrMealGiven = true;
        } else if (a == u"--meal"_s) {
            if (!value() || !CommandLine::readInteger(v, meal, 1, Registration::Meals))
                return fail(BadOption, u"--meal must be 1-9"_s);
            dayOrMealGiven = true;
        } else if (a == u"--compact"_s) {
            options.compact = true;
        } else if (a == u"--fat"_s) {
            options.energyBlock = true;
        } else if (a == u"--bars"_s) {
            options.bars = true;
        } else if (a == u"--pies"_s) {
            options.pies = true;
        } else if (a == u"--notes"_s) {
            options.notes = true;
        } else if (a == u"--layout"_s) {
            if (!value() || (v != u"detail"_s && v != u"summary"_s))
                return fail(BadOption, u"--layout must be detail or summary"_s);
            options.summary = v == u"summary"_s;
        } else if (a == u"--title"_s) {
            if (!value())
                return fail(BadOption, u"--title needs a text"_s);
            options.title = v;
        } else if (a == u"--nutrients"_s) {
            if (!value())
                return fail(BadOption, u"--nutrients needs a list of nutrient numbers"_s);
            nutrients.emplace();
            QString bad;
            if (!CommandLine::readNutrientNumbers(v, *nutrients, bad))
                return fail(BadOption, u"not a nutrient number (15-86): %1"_s.arg(bad));
        } else if (a == u"--format"_s) {
            static const QStringList formats = {u"pdf"_s, u"rtf"_s, u"xlsx"_s, u"html"_s, u"text"_s};
            if (!value() || !formats.contains(v))
                return fail(BadOption, u"--format must be pdf, rtf, xlsx, html or text"_s);
            format = static_cast<ReportFormat>(formats.indexOf(v));
            formatGiven = true;
        } else if (a == u"--out"_s) {
            if (!value() || v.isEmpty())
                return fail(BadOption, u"--out needs a file name"_s);
            out = v;
        } else if (a.startsWith(u"--"_s)) {
            return fail(BadOption, u"unknown option %1"_s.arg(a));
        } else if (!commandSeen) {
            if (a != u"report"_s)
                return fail(BadOption, u"unknown command %1"_s.arg(a));
            commandSeen = true;
        } else if (dietFile.isEmpty()) {
            dietFile = a;
        } else {
            return fail(BadOption, u"more than one registration given: %1"_s.arg(a));
        }
    }
    if (!commandSeen)
        return fail(BadOption, u"no command given"_s);
    if (dietFile.isEmpty())
        return fail(BadOption, u"no registration (.diet file) given"_s);
    if (!scopeGiven || !levelGiven || !formatGiven || out.isEmpty())
        return fail(BadOption, u"--scope, --level, --format and --out are required"_s);
    if (dayOrMealGiven && options.scope == PrintScope::AllDays)
        return fail(BadOption, u"--day and --meal belong to --scope meal or day"_s);
    if (options.compact && options.scope == PrintScope::Meal)
        return fail(BadOption, u"--compact belongs to --scope day or all"_s);

    const QFileInfo dietInfo(dietFile);
    if (!dietInfo.isFile() || !dietInfo.isReadable())
        return fail(BadFolder,
                    u"the registration %1 cannot be read"_s.arg(QDir::toNativeSeparators(dietFile)));
    ConsoleDialogs dialogs;
    QString error;
    const std::unique_ptr<Program> started = CommandLine::startProgram(programFolder, dialogs, error);
    if (!started)
        return fail(BadFolder, error);
    Program& program = *started;
    if (nutrients) {
        program.selection().clear();
        for (int n : *nutrients)
            program.selection().set(n, true);
    }
    RegistrationFiles files(program);
    if (!files.openByName(dietInfo.absoluteFilePath()))
        return fail(BadFolder,
                    u"the registration %1 could not be read"_s.arg(QDir::toNativeSeparators(dietFile)));
    program.recalculateAll();
    options.day = day - 1;
    options.meal = meal - 1;

    const ReportDocument document = ReportDocument::build(reportSourceOf(program), options);
    ReportOutputs writer;
    if (!writer.write(format, document, out, error))
        return fail(NotWritten, error);
    const QString where = QDir::toNativeSeparators(QFileInfo(out).absoluteFilePath());
    const QString done =
        document.summary ? u"%1: client summary, %2 pages"_s.arg(where).arg(document.summary->pages.size())
                         : u"%1: %2 lines, %3 groups"_s.arg(where)
                               .arg(document.lines.size())
                               .arg(document.groups().size());
    std::printf("%s\n", done.toLocal8Bit().constData());
    return Ok;
}
