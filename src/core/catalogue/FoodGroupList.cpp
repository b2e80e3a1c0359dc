#include "catalogue/FoodGroupList.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString FoodGroupList::defaultCaption()
{
    return u" Livsmedelsgrupper"_s;
}

void FoodGroupList::begin(const QString& caption)
{
    m_caption = caption;
    m_all = {caption, u"Bröd"_s};
}

void FoodGroupList::addGroup(const QString& group)
{
    if (group.isEmpty())
        return;
    for (qsizetype i = 1; i < m_all.size(); ++i) {
        if (m_all[i] == group)
            return;
    }
    // Kept sorted as a sorted list box would: the caption's leading blank keeps it first.
    const auto pos =
        std::lower_bound(m_all.begin() + 1, m_all.end(), group, [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    m_all.insert(pos, group);
}

QStringList FoodGroupList::visible(const QString& caption, bool swedish, bool norwegian) const
{
    QStringList out{caption};
    for (qsizetype i = 1; i < m_all.size(); ++i) {
        const QString& g = m_all[i];
        const bool norwegianGroup = g.contains(u"/No"_s);
        if ((norwegian || !norwegianGroup) && (swedish || norwegianGroup))
            out.append(g);
    }
    return out;
}
