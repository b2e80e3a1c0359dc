// velkora_mkdata: builds the program-folder template (the database and the
// shipped text files) from the readable sources in data/. Run by the build;
// see data/README.md for the sources and how they are mapped.
#include "EditionUpdate.h"
#include "TemplateBuilder.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{

QString option(const QStringList& args, const QString& name)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A new edition of the national table for a program folder in use.
    if (args.contains(u"--new-edition"_s)) {
        const QString csv = option(args, u"--new-edition"_s);
        const QString db = option(args, u"--db"_s);
        const QString report = option(args, u"--report"_s);
        if (csv.isEmpty() || db.isEmpty() || report.isEmpty()) {
            std::fprintf(
                stderr,
                "usage: velkora_mkdata --new-edition <foods.csv> --db <velkora.db> --report <report.txt>\n");
            return 2;
        }
        EditionUpdate::Summary summary;
        QString error;
        if (!EditionUpdate::run(db, csv, report, summary, error)) {
            std::fprintf(stderr, "velkora_mkdata: %s\n", qPrintable(error));
            return 1;
        }
        std::printf(
            "%d foods added, %d removed, %d renamed, %d values in %d foods changed by more than 10 %%, "
            "%d values appeared, %d vanished\n",
            summary.added, summary.removed, summary.renamed, summary.changedValues,
            summary.foodsWithChangedNutrients, summary.appearedValues, summary.vanishedValues);
        if (!summary.backupPath.isEmpty())
            std::printf(
                "the previous livtab2005 (%d foods) is kept in the copy %s; %d foods only it had stay in "
                "livtab2005\n",
                summary.droppedCount, qPrintable(summary.backupPath), summary.keptFromDropped);
        return 0;
    }
    const QString data = option(args, u"--data"_s);
    const QString out = option(args, u"--out"_s);
    if (data.isEmpty() || out.isEmpty()) {
        std::fprintf(
            stderr,
            "usage: velkora_mkdata --data <source folder> --out <template folder>\n"
            "       velkora_mkdata --new-edition <foods.csv> --db <velkora.db> --report <report.txt>\n");
        return 2;
    }
    QString error;
    if (!TemplateBuilder::build(data, out, error)) {
        std::fprintf(stderr, "velkora_mkdata: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
