#pragma once

#include "CsvReader.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <vector>

// Turns the rows of the readable sources into records of the program's
// 96-field layout (TableLayout), one QVariantList per record in field order.
// A null QVariant is an empty field: for a nutrient that means "unknown",
// which the program keeps apart from a real 0.
namespace RowConversion
{

using Record = QVariantList;

// A numeric cell: empty gives a null value; otherwise the cell must be a
// plain decimal number with a point, not negative (the program would read a
// negative amount as a missing one).
std::optional<QVariant> numberCell(const QString& cell, QString& error);

// Cuts a text to a field's length. A list of words separated by ", " (as the
// agency's food groups are) loses whole trailing items first, so
// "Quorn, sojaprotein, vegetariska produkter" becomes "Quorn, sojaprotein"
// rather than stopping in the middle of a word; a single long item is cut.
QString fitText(const QString& text, int length);

// The portion a food gets when it is added to a meal. The agency publishes
// no portion sizes, so every food starts at 100 g, except drinks, which are
// measured by the glass.
struct Portion {
    double grams;
    QString unit;
};
Portion defaultPortion(const QString& group);

// One record per food of a food composition source (columns as in
// ColumnMapping::Food). Fails on a wrong header, a food number that is not a
// positive whole number or appears twice, an empty name or a bad number cell.
std::optional<std::vector<Record>> foodRecords(const Csv::Table& source, QString& error);

// One record per norm row (columns as in ColumnMapping::Norm).
std::optional<std::vector<Record>> normRecords(const Csv::Table& source, QString& error);

// One record per per-kg norm (columns as in ColumnMapping::PerKg).
std::optional<std::vector<Record>> perKgNormRecords(const Csv::Table& source, QString& error);

// The own-foods table ships with numbered placeholder records "egna001" ...
// named "RESERV", which the user overwrites with own foods; the search skips
// them until then.
std::vector<Record> reservedOwnFoods(int count);

} // namespace RowConversion
