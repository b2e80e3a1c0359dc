#pragma once

#include <QString>
#include <vector>

// One line of the food list: what the user sees and its hidden companion line
// (a `FoodListLine` for a food, a fixed text for a heading).
struct FoodListItem {
    QString text;
    QString line;

    bool operator==(const FoodListItem&) const = default;
};

// The section headings of the food list, visible and hidden texts exactly as
// the list has always shown them.
namespace SectionHeading
{
FoodListItem national();
FoodListItem manufacturers();
FoodListItem own();
FoodListItem commercial();
FoodListItem commercialOff();
FoodListItem ownRecipes();
FoodListItem generalRecipes();
// "Ingen träff på  " + the upper-cased search text.
FoodListItem noHit(const QString& upperText);
} // namespace SectionHeading

// What the food list shows: after a name search ("namn"), the recent foods
// ("senaste") or the favourites ("favorit"). The pop-up menu offers removing
// a favourite only in the last mode.
namespace ListMode
{
inline constexpr char16_t Name[] = u"namn";
inline constexpr char16_t Recent[] = u"senaste";
inline constexpr char16_t Favourites[] = u"favorit";
} // namespace ListMode

// The content of the food list: an ordered list of pairs. Every search,
// filter or list command replaces it completely.
class FoodList
{
public:
    const std::vector<FoodListItem>& items() const { return m_items; }
    int size() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    // The item at a row, or nothing (an empty item) outside the list.
    FoodListItem at(int row) const;

    void clear() { m_items.clear(); }
    void reserve(int n) { m_items.reserve(std::size_t(n)); }
    void append(const FoodListItem& item) { m_items.push_back(item); }
    void append(const QString& text, const QString& line) { m_items.push_back({text, line}); }
    void assign(std::vector<FoodListItem> items) { m_items = std::move(items); }

    QString mode() const { return m_mode; }
    void setMode(const QString& mode) { m_mode = mode; }

private:
    std::vector<FoodListItem> m_items;
    QString m_mode = QString::fromUtf16(ListMode::Name);
};
