#pragma once

#include <QString>
#include <QStringList>

// The recently saved registrations of the menu "Tidigare beräkningar",
// newest first. The shown list starts with a pseudo-entry that closes it.
class RecentFiles
{
public:
    // At most this many names go to the file.
    static constexpr int MaxWritten = 51;

    // 88 blanks and "CLOSE": the first line of the shown list.
    static QString closeEntry();

    // The file names, newest first, without the pseudo-entry.
    const QStringList& names() const { return m_names; }
    // The list as shown: the pseudo-entry, then the names.
    QStringList shown() const;

    // A registration was saved under `fileName`: it moves (or comes) to the top.
    void noteSaved(const QString& fileName);

    // The file form: one name a line, newest first, at most 51.
    QStringList toLines() const;
    // Empty lines are skipped.
    void readLines(const QStringList& lines);

private:
    QStringList m_names;
};
