#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Which column of a readable source goes into which field of the program's
// layout. The sources name their columns in English with the unit as suffix;
// the mapping is by name, so a reordered source still lands in the right
// fields, and a renamed or new column stops the build instead of being lost.
namespace ColumnMapping
{

struct NutrientColumn {
    QString column; // name in the source's header
    int index;      // nutrient index 0-71 (field position minus 14)
};

// The food composition sources (data/slv*/foods.csv).
namespace Food
{
inline const QString Number = QStringLiteral("number");
inline const QString Name = QStringLiteral("name");
inline const QString Group = QStringLiteral("group");
inline const QString Waste = QStringLiteral("waste_pct");

// Source columns that fill a nutrient field. Nutrients without a source
// column (sucrose, the amino acids) are not listed and stay empty.
const std::vector<NutrientColumn>& nutrients();
// Source columns that have no field in the layout and are deliberately left
// out (data/README.md gives the reason for each).
const QStringList& unused();
// Every column the source must have: descriptive, nutrient and unused.
QStringList expectedHeader();
} // namespace Food

// The norm source (data/norms/normer.csv): `Nr`, `Norm` and all 72 nutrients.
namespace Norm
{
inline const QString Number = QStringLiteral("Nr");
inline const QString Name = QStringLiteral("Norm");

const std::vector<NutrientColumn>& nutrients(); // all 72, in layout order
QStringList expectedHeader();
} // namespace Norm

// The per-kg norm source (data/norms-per-kg/normkroppsvikt.csv): `Nr`,
// `Norm` and the amounts per kg body weight it has. Energy is not a column:
// the program computes it from protein, fat and carbohydrate.
namespace PerKg
{
const std::vector<NutrientColumn>& nutrients();
QStringList expectedHeader();
} // namespace PerKg

// The activity source (data/activities/aktiv.csv).
namespace Activity
{
inline const QString Group = QStringLiteral("group");
inline const QString Name = QStringLiteral("name");
inline const QString Factor = QStringLiteral("factor");
inline const QString Code = QStringLiteral("compendium_code");
QStringList expectedHeader();
} // namespace Activity

// Matches a header against the expected column names: each expected name
// exactly once and nothing else. Gives the position of each name, or nothing
// with a message listing the missing, unexpected and repeated columns.
std::optional<QHash<QString, int>> indexHeader(const QStringList& header, const QStringList& expected,
                                               QString& error);

} // namespace ColumnMapping
