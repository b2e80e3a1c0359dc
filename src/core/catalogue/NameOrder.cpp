#include "catalogue/NameOrder.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace NameOrder
{
namespace
{

QCollator makeCollator()
{
    QCollator c{QLocale(QLocale::Swedish, QLocale::Sweden)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(false);
    return c;
}

} // namespace

std::vector<int> sortedIndexes(const std::vector<QString>& names)
{
    const QCollator collator = makeCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.size());
    for (const QString& n : names)
        keys.push_back(collator.sortKey(n));
    std::vector<int> order(names.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[std::size_t(a)].compare(keys[std::size_t(b)]) < 0; });
    return order;
}

bool less(const QString& a, const QString& b)
{
    static const QCollator collator = makeCollator();
    return collator.compare(a, b) < 0;
}

} // namespace NameOrder
