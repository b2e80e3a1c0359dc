#pragma once

#include "CsvReader.h"
#include "RowConversion.h"

#include <QString>
#include <optional>
#include <vector>

class TableStore;

// Where each value of the NNR 2023 norm table comes from
// (data/norms-2023/normer_2023_sources.csv: `Nr`, `column`, `status`), kept in
// the database so the norm window can mark the values a dietitian should check.
namespace NormSources
{

struct Entry {
    int nr = 0;
    int index = 0; // nutrient index 0-71
    QString status;
};

// The statuses a value can have: from a table of the recommendations, per MJ
// of a table, derived by a rule, from a secondary source, or an estimate.
const QStringList& statuses();

// Reads the sources and checks them against the norm records they describe:
// the header `Nr,column,status`, a known norm number and nutrient column, a
// known status, each cell once, and exactly the filled cells of the table
// named (a filled cell without its source stops the build as much as a
// source for an empty cell).
std::optional<std::vector<Entry>> read(const Csv::Table& source,
                                       const std::vector<RowConversion::Record>& norms, QString& error);

// Creates the sources table and fills it in one transaction.
bool writeTable(TableStore& store, const std::vector<Entry>& entries, QString& error);

} // namespace NormSources
