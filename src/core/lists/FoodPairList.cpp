#include "lists/FoodPairList.h"

#include "catalogue/NameOrder.h"

#include <algorithm>

bool FoodPairList::add(const QString& name, const QString& line)
{
    for (const FoodListItem& item : m_items) {
        if (item.text == name)
            return false;
    }
    const auto pos = std::upper_bound(
        m_items.begin(), m_items.end(), name,
        [](const QString& n, const FoodListItem& item) { return NameOrder::less(n, item.text); });
    m_items.insert(pos, FoodListItem{name, line});
    if (m_limit >= 0 && size() > m_limit)
        m_items.erase(m_items.begin());
    return true;
}

bool FoodPairList::removeAt(int position)
{
    if (position < 0 || position >= size())
        return false;
    m_items.erase(m_items.begin() + position);
    return true;
}

QStringList FoodPairList::toLines() const
{
    QStringList lines;
    lines.reserve(2 * size());
    for (const FoodListItem& item : m_items) {
        lines.append(item.text);
        lines.append(item.line);
    }
    return lines;
}

void FoodPairList::readLines(const QStringList& lines)
{
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        add(lines[i], lines[i + 1]);
}
