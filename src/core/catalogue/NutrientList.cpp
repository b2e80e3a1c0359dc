#include "catalogue/NutrientList.h"

#include "text/Cp1252.h"
#include "text/OemText.h"
#include "text/TextFile.h"

std::optional<NutrientList> NutrientList::parse(const QByteArray& oemBytes)
{
    NutrientList list;
    for (const QByteArray& raw : TextFile::splitLines(oemBytes)) {
        if (raw.isEmpty())
            continue; // a blank line (often the last) names no nutrient
        if (raw.startsWith('*'))
            continue; // comment
        const QString line = Cp1252::decode(ConvertOemText(raw));
        bool ok = false;
        const int number = line.left(2).trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        const QString rest = line.mid(3);
        const qsizetype blank = rest.indexOf(u' ');
        const qsizetype comma = rest.indexOf(u',');
        NutrientInfo info;
        // The short name ends at the first blank; without a blank it is empty
        // and the unit then starts at the beginning of the text.
        info.shortName = blank < 0 ? QString() : rest.left(blank).left(ShortNameLength);
        const qsizetype unitStart = blank < 0 ? 0 : blank + 1;
        const qsizetype unitEnd = comma < 0 ? rest.size() : comma;
        info.unit =
            unitEnd > unitStart ? rest.mid(unitStart, unitEnd - unitStart).left(UnitLength) : QString();
        info.label = rest.left(comma < 0 ? rest.size() : comma).left(LabelLength);
        if (comma >= 0 && comma + 1 < rest.size() && rest[comma + 1].isDigit())
            info.decimals = rest[comma + 1].digitValue();
        if (number >= 0 && number < StorageSize)
            list.m_entries[std::size_t(number)] = info;
    }
    return list;
}

const NutrientInfo& NutrientList::byNumber(int number) const
{
    static const NutrientInfo none;
    if (number < 0 || number >= StorageSize)
        return none;
    return m_entries[std::size_t(number)];
}

void NutrientList::set(int number, const NutrientInfo& info)
{
    if (number >= 0 && number < StorageSize)
        m_entries[std::size_t(number)] = info;
}
