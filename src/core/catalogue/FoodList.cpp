#include "catalogue/FoodList.h"

using namespace Qt::StringLiterals;

namespace SectionHeading
{

FoodListItem national()
{
    return {u"           --- LIVSMEDELSVERKET ---"_s, u" --- LIVSMEDELSVERKET ---"_s};
}

FoodListItem manufacturers()
{
    return {u"           --- FABRIKANTER (+ = wwwinfo) ---"_s, u" --- FABRIKANTER ---"_s};
}

FoodListItem own()
{
    return {u"                         --- EGNA VÄRDEN ---"_s, u" --- EGNA VÄRDEN ---"_s};
}

FoodListItem commercial()
{
    return {u"                         --- DABAS ---"_s, u" --- DABAS ---"_s};
}

FoodListItem commercialOff()
{
    return {u"                         --- DABAS EJ AKTIVERAD ---"_s,
            u"         --- DABAS EJ AKTIVERAD ---"_s};
}

FoodListItem ownRecipes()
{
    return {u"                         --- RECEPT EGNA ---"_s, u" --- RECEPT EGNA---"_s};
}

FoodListItem generalRecipes()
{
    return {u"                         --- RECEPT ALLMÄNNA ---"_s, u" --- RECEPT ALLMÄNNA---"_s};
}

FoodListItem noHit(const QString& upperText)
{
    const QString text = u"Ingen träff på  "_s + upperText;
    return {text, text};
}

} // namespace SectionHeading

FoodListItem FoodList::at(int row) const
{
    if (row < 0 || row >= size())
        return {};
    return m_items[std::size_t(row)];
}
