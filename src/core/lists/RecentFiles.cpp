#include "lists/RecentFiles.h"

using namespace Qt::StringLiterals;

QString RecentFiles::closeEntry()
{
    return QString(88, u' ') + u"CLOSE"_s;
}

QStringList RecentFiles::shown() const
{
    return QStringList{closeEntry()} + m_names;
}

void RecentFiles::noteSaved(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    m_names.removeAll(fileName);
    m_names.prepend(fileName);
}

QStringList RecentFiles::toLines() const
{
    return m_names.mid(0, MaxWritten);
}

void RecentFiles::readLines(const QStringList& lines)
{
    m_names.clear();
    for (const QString& line : lines) {
        // A name equal to the pseudo-entry would show as a second "CLOSE".
        if (!line.trimmed().isEmpty() && line != closeEntry())
            m_names.append(line);
    }
}
