#pragma once

#include "catalogue/Nutrients.h"
#include "registration/Registration.h"

#include <QString>
#include <QStringList>
#include <array>

// The small side files of a registration: the day names (".dnamn") and the
// norm it was compared with (".norm").
namespace SideFiles
{

// A file name with its extension replaced ("a/kalle.diet", ".norm" gives
// "a/kalle.norm"; a name without extension gets one).
QString withExtension(const QString& fileName, const QString& extension);

// ".dnamn": the names of days 1 to 21, one a line.
QStringList writeDayNames(const std::array<QString, Registration::Days>& names);
// Takes up to 21 lines into the names; later names keep their value.
void readDayNames(const QStringList& lines, std::array<QString, Registration::Days>& names);

// ".norm": ten reserved lines, the norm kind, the caption, the 72 active
// values with three decimals.
inline constexpr int NormCaptionLength = 80;
struct NormFile {
    QString kind;
    QString caption;
    NutrientValues values{};
};
QStringList writeNorm(const NormFile& norm);

// What a ".norm" file's lines hold, as far as they go: a short file gives
// the kind and caption without values, or some of the values.
struct NormRead {
    bool hasKind = false;
    bool hasCaption = false;
    int valueCount = 0; // values read from the start, 0-72
    NormFile norm;
};
NormRead readNorm(const QStringList& lines);

} // namespace SideFiles
