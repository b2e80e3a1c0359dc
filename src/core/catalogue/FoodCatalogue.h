#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// One listable food (or recipe) of the in-memory catalogue. Texts are cut to
// their maximum lengths when an entry is filled.
struct CatalogueEntry {
    static constexpr int CodeLength = 22;
    static constexpr int NameLength = 80;
    static constexpr int UnitLength = 16;
    static constexpr int PortionLength = 8;
    static constexpr int GroupLength = 30;

    QString code;
    QString name;
    QString unit;
    QString portion;
    QString group;
    // The name upper-cased once at load (Swedish letters included), so that a
    // search is a plain memory scan.
    QString upperName;
    // The group upper-cased once, for the group filter.
    QString upperGroup;
    // The hidden companion line of the entry in the food list, built once so
    // that listing a food only shares a string.
    QString listLine;
    // The marks of the upper-cased name, found once at load: the placeholder
    // "RESERV", a discontinued article ("UTGÅ"), a Norwegian ("/NO") or
    // Danish ("/DK") food.
    bool reserved = false;
    bool discontinued = false;
    bool norwegian = false;
    bool danish = false;

    void set(const QString& code, const QString& name, const QString& unit, const QString& portion,
             const QString& group);
};

enum class CatalogueSectionId { National, Manufacturers, Own, Commercial, OwnRecipes, GeneralRecipes };
inline constexpr int CatalogueSectionCount = 6;

// A fixed-capacity array of entries and the count of those loaded.
class CatalogueSection
{
public:
    explicit CatalogueSection(int capacity = 0) : m_capacity(capacity) {}

    int capacity() const { return m_capacity; }
    int count() const { return int(m_entries.size()); }
    // Records a load found but could not hold.
    int leftOut() const { return m_leftOut; }

    const CatalogueEntry& at(int i) const { return m_entries[std::size_t(i)]; }
    const std::vector<CatalogueEntry>& entries() const { return m_entries; }

    void clear();
    // False (and the record counted as left out) when the section is full.
    bool append(CatalogueEntry entry);
    // Empty entries up to `count` (the shorter recipe section is padded to the
    // shared recipe count with entries that never match a search).
    void padTo(int count);

private:
    int m_capacity;
    int m_leftOut = 0;
    std::vector<CatalogueEntry> m_entries;
};

// The in-memory copy of everything the food list can show.
class FoodCatalogue
{
public:
    static constexpr int NationalCapacity = 6001;
    static constexpr int ManufacturerCapacity = 2001;
    static constexpr int OwnCapacity = 2001;
    static constexpr int CommercialCapacity = 25001;
    static constexpr int RecipeCapacity = 801;

    FoodCatalogue();

    CatalogueSection& section(CatalogueSectionId id) { return m_sections[std::size_t(id)]; }
    const CatalogueSection& section(CatalogueSectionId id) const { return m_sections[std::size_t(id)]; }

    // The larger of the two recipe counts.
    int recipeCount() const { return m_recipeCount; }
    void setRecipeCount(int n) { m_recipeCount = n; }

    bool commercialLoaded() const { return m_commercialLoaded; }
    void setCommercialLoaded(bool loaded) { m_commercialLoaded = loaded; }

    // Number of listable entries in all sections (recipes counted once each).
    int totalCount() const;

private:
    std::array<CatalogueSection, CatalogueSectionCount> m_sections;
    int m_recipeCount = 0;
    bool m_commercialLoaded = false;
};

// Upper-cases a food name the way the search compares it: locale-aware, so
// that å, ä, ö become Å, Ä, Ö.
QString upperForSearch(const QString& text);
