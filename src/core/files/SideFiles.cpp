#include "files/SideFiles.h"

#include "text/LenientNumber.h"
#include "text/NumberFormat.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace SideFiles
{

namespace
{
constexpr int NormReservedLines = 10;
}

QString withExtension(const QString& fileName, const QString& extension)
{
    const QFileInfo fi(fileName);
    const QString suffix = fi.suffix();
    if (suffix.isEmpty())
        return fileName + extension;
    return fileName.left(fileName.size() - suffix.size() - 1) + extension;
}

QStringList writeDayNames(const std::array<QString, Registration::Days>& names)
{
    QStringList out;
    for (const QString& n : names)
        out << n;
    return out;
}

void readDayNames(const QStringList& lines, std::array<QString, Registration::Days>& names)
{
    const qsizetype n = std::min<qsizetype>(lines.size(), Registration::Days);
    for (qsizetype i = 0; i < n; ++i)
        names[std::size_t(i)] = lines.at(i);
}

QStringList writeNorm(const NormFile& norm)
{
    QStringList out;
    for (int i = 0; i < NormReservedLines; ++i)
        out << u"reserv"_s;
    out << norm.kind << norm.caption;
    for (float v : norm.values)
        out << NumberFormat::fixed(double(v), 3);
    return out;
}

NormRead readNorm(const QStringList& lines)
{
    NormRead r;
    if (lines.size() > NormReservedLines) {
        r.hasKind = true;
        r.norm.kind = lines.at(NormReservedLines);
    }
    if (lines.size() > NormReservedLines + 1) {
        r.hasCaption = true;
        r.norm.caption = lines.at(NormReservedLines + 1).left(NormCaptionLength);
    }
    const qsizetype first = NormReservedLines + 2;
    for (int j = 0; j < Nutrient::Count && first + j < lines.size(); ++j) {
        r.norm.values[std::size_t(j)] = float(ParseLenientNumber(lines.at(first + j)));
        r.valueCount = j + 1;
    }
    return r;
}

} // namespace SideFiles
