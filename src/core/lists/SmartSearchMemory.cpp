#include "lists/SmartSearchMemory.h"

#include <algorithm>

bool SmartSearchMemory::remember(const QString& keywordText, const QString& codeText)
{
    const QString keyword = keywordText.left(TextLength);
    const QString code = codeText.left(TextLength);
    if (keyword.isEmpty() || code.isEmpty())
        return false;
    for (Entry& e : m_entries) {
        if (e.keyword != keyword)
            continue;
        if (std::find(e.codes.begin(), e.codes.end(), code) != e.codes.end())
            return true;
        const auto empty = std::find(e.codes.begin(), e.codes.end(), QString());
        if (empty != e.codes.end()) {
            *empty = code;
            return true;
        }
        // This entry is full without the code: a later entry of the same
        // keyword may still have room.
    }
    for (Entry& e : m_entries) {
        if (e.keyword.isEmpty()) {
            e.keyword = keyword;
            e.codes.fill(QString());
            e.codes[0] = code;
            return true;
        }
    }
    return false;
}

QStringList SmartSearchMemory::codesFor(const QString& keywordText) const
{
    const QString keyword = keywordText.left(TextLength);
    QStringList codes;
    if (keyword.isEmpty())
        return codes;
    for (const Entry& e : m_entries) {
        if (e.keyword.isEmpty())
            break;
        if (e.keyword != keyword)
            continue;
        for (const QString& slot : e.codes) {
            if (slot.isEmpty())
                break;
            codes.append(slot);
        }
    }
    return codes;
}

void SmartSearchMemory::clear()
{
    for (Entry& e : m_entries) {
        e.keyword.clear();
        e.codes.fill(QString());
    }
}

QStringList SmartSearchMemory::toLines() const
{
    QStringList lines;
    lines.reserve(LineCount);
    for (const Entry& e : m_entries) {
        lines.append(e.keyword);
        for (const QString& slot : e.codes)
            lines.append(slot);
    }
    return lines;
}

void SmartSearchMemory::readLines(const QStringList& lines)
{
    clear();
    const qsizetype n = std::min<qsizetype>(lines.size(), LineCount);
    for (qsizetype i = 0; i < n; ++i) {
        Entry& e = m_entries[std::size_t(i / (1 + SlotCount))];
        const int field = int(i % (1 + SlotCount));
        const QString text = lines[i].left(TextLength);
        if (field == 0)
            e.keyword = text;
        else
            e.codes[std::size_t(field - 1)] = text;
    }
}
