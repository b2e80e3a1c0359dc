#pragma once

#include <QString>
#include <QStringList>
#include <array>

// Links search words to the foods the user picked after searching for them:
// 2001 entries of a keyword and 8 code slots. An empty keyword marks an unused
// entry, an empty slot an unused slot; a keyword may own several entries once
// its first is full. Texts are cut to 22 characters.
class SmartSearchMemory
{
public:
    static constexpr int EntryCount = 2001;
    static constexpr int SlotCount = 8;
    static constexpr int TextLength = 22;
    static constexpr int LineCount = EntryCount * (1 + SlotCount); // 18009

    struct Entry {
        QString keyword;
        std::array<QString, SlotCount> codes;
    };

    const Entry& entry(int i) const { return m_entries[std::size_t(i)]; }

    // The user picked `code` after searching for `keyword` (already
    // upper-cased). False when nothing could be stored: every entry of the
    // keyword is full and no unused entry is left.
    bool remember(const QString& keyword, const QString& code);

    // The codes remembered for a search word, in entry and slot order, from
    // the entries before the first unused one.
    QStringList codesFor(const QString& keyword) const;

    void clear();

    // The file form: exactly 18009 lines, each entry's keyword then its slots.
    QStringList toLines() const;
    // Fills entries in file order; a short file leaves the rest empty, lines
    // beyond 18009 are ignored.
    void readLines(const QStringList& lines);

private:
    std::array<Entry, EntryCount> m_entries;
};
