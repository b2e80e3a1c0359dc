#pragma once

#include "catalogue/FoodList.h"

#include <QStringList>
#include <vector>

// A user's list of foods (favourites, recent foods, the recent foods of one
// meal type): pairs of visible name and `FoodListLine`, kept sorted by the
// visible name as the food list sorts, one entry per name.
class FoodPairList
{
public:
    static constexpr int Unlimited = -1;
    static constexpr int RecentLimit = 40;

    explicit FoodPairList(int limit = Unlimited) : m_limit(limit) {}

    const std::vector<FoodListItem>& items() const { return m_items; }
    int size() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    int limit() const { return m_limit; }

    // Inserts the pair at its sorted place unless an entry of that name
    // exists. When a limited list grows beyond its limit, its first
    // (alphabetically first) entry is dropped. True when the list changed.
    bool add(const QString& name, const QString& line);
    // Removes the entry at a position; false outside the list.
    bool removeAt(int position);
    void clear() { m_items.clear(); }

    // The file form: name and line on two lines each, in list order.
    QStringList toLines() const;
    // Reads pairs of lines with the result of `add` for each pair in turn, in
    // time proportional to the file for a file in list order (as written). A
    // last name without its line is dropped; nothing in the lines can make
    // this fail.
    void readLines(const QStringList& lines);

private:
    std::vector<FoodListItem> m_items;
    int m_limit;
};
