#pragma once

#include <QString>
#include <QStringList>

// A new edition of the national food table for a program folder in use:
// the newer agency CSV becomes `livtab100`, the current `livtab100` becomes
// the older edition `livtab2005` (where codes of old registrations and
// recipes are looked up), and `egna`, `fabrikant`, `dabas` and the recipes
// stay as they are. Units and portions a food had (shipped household units or
// the user's standard weights) go with its code into the new edition, since
// the agency publishes none. A report tells the dietitian what moved.
//
// The edition that was `livtab2005` is dropped, so before anything changes
// the whole database is copied to "velkora.db.bak-<date>"; and a food that
// existed only there (no registration could otherwise find it again) is kept
// in the new `livtab2005`. A CSV identical to the current `livtab100` is
// refused: running the update twice would otherwise drop the previous
// edition for nothing.
namespace EditionUpdate
{

// Nutrients whose value changed by more than this share are reported.
inline constexpr double ReportedChange = 0.10;

struct Summary {
    int oldCount = 0;
    int newCount = 0;
    int added = 0;
    int removed = 0;
    int renamed = 0;
    int foodsWithChangedNutrients = 0;
    int changedValues = 0;
    int appearedValues = 0; // no value before, one now
    int vanishedValues = 0; // a value before, none now
    int droppedCount = 0;   // foods of the edition that was livtab2005
    int keptFromDropped = 0;
    QString backupPath; // the copy made before the older edition was dropped
    QStringList report; // the report's lines
};

// Reads and converts `newCsv` (the layout of data/slv/foods.csv), then
// replaces the tables of the database at `databasePath` and writes the report
// to `reportPath` (Windows-1252, CR LF) as one step: when the report cannot
// be written the tables stay as they were, and the other way round. The
// nutrients are named as the program names them ("nvnamn.txt" beside the
// database). Nothing is changed when the source is malformed, identical to
// the current edition, or any step fails.
bool run(const QString& databasePath, const QString& newCsv, const QString& reportPath, Summary& summary,
         QString& error);

} // namespace EditionUpdate
