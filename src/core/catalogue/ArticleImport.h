#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <vector>

class Dialogs;
class FoodCatalogue;
class TableStore;

// Articles a supplier sends as a CSV file (a header row, then one article a
// row: name, EAN, energy, protein, fat, carbohydrate and what else it has),
// into the manufacturers' table `fabrikant` or the commercial table `dabas`.
// Columns are found by their header names, in Swedish or English; numbers
// may have a decimal comma or point. The file is read into a preview first:
// the rows that can be imported and, for every other row, its line and why.
// Importing is one transaction: every readable row or nothing.
namespace ArticleImport
{

enum class Target { Manufacturers, Commercial };

QString tableOf(Target target);
// The most articles the table may hold: what its catalogue section can list.
int capacity(Target target);

struct Rejected {
    int line;
    QString reason;
};

struct Preview {
    Target target = Target::Commercial;
    QString error; // a fault of the whole file (encoding, header): nothing can be imported
    std::vector<QVariantList> records; // the readable rows, 96 fields each
    std::vector<int> lines;            // the file line of each record
    std::vector<Rejected> rejected;
    int replacing = 0; // records whose code the table holds already (they are replaced)

    bool ok() const { return error.isEmpty(); }
};

// Reads the bytes of a supplier's file. Codes are "dab" + EAN in `dabas`;
// in `fabrikant` the file's code column when it has one, else "fab" + EAN.
Preview read(const QByteArray& bytes, Target target, const TableStore& store);

// The preview as the user sees it before importing.
QStringList describe(const Preview& preview, int shownRejections = 30);

// Writes the preview's records in one transaction (a code the table holds
// is replaced). False with `error` and the table unchanged on any failure,
// or when the table would hold more than its capacity.
bool commit(TableStore& store, const Preview& preview, QString& error);

// The whole command: choose the file and the table, show the preview, ask,
// import, reload the changed catalogue section. Returns the number imported.
int run(TableStore& store, Dialogs& dialogs, FoodCatalogue& catalogue, const QString& folder);

} // namespace ArticleImport
