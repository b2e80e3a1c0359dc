#include "catalogue/FoodCatalogue.h"

#include "catalogue/FoodListLine.h"

#include <QLocale>

void CatalogueEntry::set(const QString& c, const QString& n, const QString& u, const QString& p,
                         const QString& g)
{
    code = c.left(CodeLength);
    name = n.left(NameLength);
    unit = u.left(UnitLength);
    portion = p.left(PortionLength);
    group = g.left(GroupLength);
    upperName = upperForSearch(name);
    upperGroup = upperForSearch(group);
    listLine = FoodListLine::make(name, code, portion, unit);
    reserved = upperName == u"RESERV";
    discontinued = upperName.contains(u"UTGÅ");
    norwegian = upperName.contains(u"/NO");
    danish = upperName.contains(u"/DK");
}

void CatalogueSection::clear()
{
    m_entries.clear();
    m_leftOut = 0;
}

bool CatalogueSection::append(CatalogueEntry entry)
{
    if (int(m_entries.size()) >= m_capacity) {
        ++m_leftOut;
        return false;
    }
    if (m_entries.capacity() == 0)
        m_entries.reserve(std::size_t(m_capacity));
    m_entries.push_back(std::move(entry));
    return true;
}

void CatalogueSection::padTo(int count)
{
    while (int(m_entries.size()) < count && int(m_entries.size()) < m_capacity)
        m_entries.emplace_back();
}

FoodCatalogue::FoodCatalogue()
    : m_sections{CatalogueSection(NationalCapacity), CatalogueSection(ManufacturerCapacity),
                 CatalogueSection(OwnCapacity),      CatalogueSection(CommercialCapacity),
                 CatalogueSection(RecipeCapacity),   CatalogueSection(RecipeCapacity)}
{
}

int FoodCatalogue::totalCount() const
{
    int n = 0;
    for (const CatalogueSection& s : m_sections) {
        for (const CatalogueEntry& e : s.entries()) {
            if (!e.code.isEmpty())
                ++n;
        }
    }
    return n;
}

QString upperForSearch(const QString& text)
{
    static const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    return swedish.toUpper(text);
}
