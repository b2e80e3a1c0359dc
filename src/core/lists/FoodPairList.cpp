#include "lists/FoodPairList.h"

#include "catalogue/NameOrder.h"

#include <QSet>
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
    // A limited list never holds more than its limit, so adding pair by pair
    // costs a bounded amount per pair. So does a list that already has
    // entries, which no reading at start-up meets.
    if (m_limit >= 0 || !m_items.empty()) {
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
            add(lines[i], lines[i + 1]);
        return;
    }
    // The favourites can be tens of thousands of entries: inserting each one
    // at its sorted place would move the whole list every time. The result is
    // the same as adding one by one: the first pair of each name is kept, and
    // a stable sort leaves names that sort alike in file order, as inserting
    // after their equals does.
    std::vector<FoodListItem> items;
    items.reserve(std::size_t(lines.size() / 2));
    QSet<QString> names;
    names.reserve(lines.size() / 2);
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        if (names.contains(lines[i]))
            continue;
        names.insert(lines[i]);
        items.push_back(FoodListItem{lines[i], lines[i + 1]});
    }
    const auto less = [](const FoodListItem& a, const FoodListItem& b) {
        return NameOrder::less(a.text, b.text);
    };
    // The file is written in list order, so it is normally sorted already:
    // one pass tells.
    if (!std::is_sorted(items.begin(), items.end(), less))
        std::stable_sort(items.begin(), items.end(), less);
    m_items = std::move(items);
}
