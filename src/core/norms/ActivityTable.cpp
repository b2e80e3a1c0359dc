#include "norms/ActivityTable.h"

#include "text/TextFile.h"

#include <QFile>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

QString pickerLine(const ActivityTable::Activity& a)
{
    return a.name + u" ("_s + a.factor + u')';
}

} // namespace

bool ActivityTable::read(const QString& path)
{
    m_activities.clear();
    if (!QFile::exists(path))
        return false;
    const std::optional<QStringList> lines = TextFile::readLines(path);
    if (!lines)
        return false;
    for (const QString& line : *lines) {
        if (int(m_activities.size()) >= MaxActivities)
            break;
        const QStringList f = line.split(u';');
        Activity a;
        a.group = f.value(1);
        a.name = f.value(2);
        a.factor = f.value(3);
        if (a.name.size() > 2)
            m_activities.push_back(a);
    }
    return true;
}

bool ActivityTable::write(const QString& path, const std::vector<Activity>& activities)
{
    QStringList lines;
    for (const Activity& a : activities) {
        if (a.name.size() > 2)
            lines.append(u"0;"_s + a.group + u';' + a.name + u';' + a.factor + u';');
    }
    return TextFile::writeLines(path, lines);
}

QStringList ActivityTable::groups() const
{
    QStringList g = {AllGroups};
    for (const Activity& a : m_activities) {
        if (!a.group.isEmpty() && !g.contains(a.group, Qt::CaseInsensitive))
            g.append(a.group);
    }
    g.sort(Qt::CaseInsensitive);
    return g;
}

QStringList ActivityTable::pickerLines(const QString& group) const
{
    QStringList l;
    for (const Activity& a : m_activities) {
        if (group == AllGroups || a.group.compare(group, Qt::CaseInsensitive) == 0)
            l.append(pickerLine(a));
    }
    l.sort(Qt::CaseInsensitive);
    return l;
}

QString ActivityTable::factorOfPickerLine(const QString& line) const
{
    for (const Activity& a : m_activities) {
        if (pickerLine(a) == line)
            return a.factor;
    }
    return QString();
}
