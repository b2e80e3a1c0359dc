#include "printing/PrintLines.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void PrintLines::clear()
{
    m_lines.clear();
    m_pies.clear();
    m_records.clear();
    m_longestBarLabel = 0;
    m_group.clear();
    m_groupNumber = 0;
}

void PrintLines::beginGroup(const QString& title)
{
    m_group = title;
    ++m_groupNumber;
}

void PrintLines::append(const QString& text, int firstColumn, const QStringList& cells)
{
    const LineKind kind = firstColumn >= 0        ? LineKind::Table
                          : text.startsWith(u'!') ? LineKind::Bar
                                                  : LineKind::Text;
    if (kind == LineKind::Bar) {
        const qsizetype q = text.indexOf(u'?');
        const int label = int(QStringView(text).mid(1, q < 0 ? -1 : q - 1).trimmed().size());
        m_longestBarLabel = std::max(m_longestBarLabel, label);
    }
    m_lines.push_back({text, m_group, m_groupNumber, firstColumn, cells, kind});
}

void PrintLines::append(LineKind kind, const QString& text)
{
    m_lines.push_back({text, m_group, m_groupNumber, -1, {}, kind});
}

void PrintLines::appendRecord(ReportRecord record)
{
    record.line = size();
    m_records.push_back(std::move(record));
}

void PrintLines::appendPie(float protein, float fat, float carbohydrate, float alcohol)
{
    m_pies.push_back({protein, fat, carbohydrate, alcohol, m_groupNumber});
}

QString PrintLines::fallbackTitle() const
{
    return m_lines.empty() ? QString() : m_lines.front().group;
}

QString PrintLines::titleOf(const PrintLine& line) const
{
    return line.group.isEmpty() ? fallbackTitle() : line.group;
}

QString PrintLines::fieldValue(int record, QStringView field) const
{
    if (record < 1 || record > size())
        return {};
    const PrintLine& line = at(record - 1);
    if (field == u"del1")
        return line.text;
    if (field == u"del2")
        return line.group;
    return {};
}
