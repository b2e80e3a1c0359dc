#pragma once

#include <QSet>
#include <QString>
#include <optional>

class TableStore;

// Which edition of the Nordic Nutrition Recommendations the norm table, the
// start-up norm and every norm tool take their rows from. Both editions ship
// in the database with the same row numbers; a new program folder starts
// with NNR 2023, a folder made before it existed keeps NNR 2012 until the
// user switches ("Normtabell" in the settings window and in "velkora.cfg").
enum class NormEdition { Nnr2012, Nnr2023 };

namespace NormEditions
{

inline constexpr NormEdition Newest = NormEdition::Nnr2023;

// The table of the edition: "normer" (NNR 2012) or "normer2023".
QString tableName(NormEdition edition);
// "NNR 2012", "NNR 2023": the setting's value and the captions' name.
QString label(NormEdition edition);
// The edition a setting's value names (blanks and case ignored).
std::optional<NormEdition> fromLabel(const QString& text);

// The start of every caption of a norm taken from the table: "Norm (NNR 2023): ".
QString captionPrefix(NormEdition edition);

// Where each NNR 2023 value comes from, cell by cell (`Nr`, nutrient index
// 0-71, status "table", "table/MJ", "rule", "secondary" or "estimate").
inline constexpr char16_t SourcesTable[] = u"normer2023kallor";
// The statement that creates the sources table.
QString createSourcesTableSql();

// A cell of a norm table: row `Nr` and nutrient index.
struct Cell {
    int nr = 0;
    int index = 0;
    bool operator==(const Cell&) const = default;
};
inline size_t qHash(const Cell& c, size_t seed = 0) noexcept
{
    return ::qHash(qint64(c.nr) * 1000 + c.index, seed);
}

// The cells of an edition that rest on a secondary source or an estimate,
// which a dietitian should check. None for NNR 2012 or without the table.
QSet<Cell> cellsToCheck(const TableStore& store, NormEdition edition);

// Brings the tables of the editions a program folder's database lacks (a
// folder made before NNR 2023 shipped) in from the template's database, in
// one transaction; tables the folder has are never touched. False with
// `error` set when the database cannot be written.
bool addMissingTables(const QString& folderDatabase, const QString& templateDatabase, QString* error);

} // namespace NormEditions
