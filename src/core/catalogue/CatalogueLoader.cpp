#include "catalogue/CatalogueLoader.h"

#include "catalogue/FoodGroupList.h"
#include "catalogue/NameOrder.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace CatalogueLoader
{
namespace
{

struct Row {
    QString code, name, portion, unit, group;
};

// A stored number as the catalogue shows it: whole numbers without decimals.
QString portionText(const QVariant& v)
{
    if (v.isNull())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return v.toString();
    return QString::number(d, 'g', 10);
}

std::vector<Row> readRows(const TableStore& store, const QString& table, bool withGroup,
                          const Progress& progress = {})
{
    std::vector<Row> rows;
    if (!store.hasTable(table))
        return rows;
    QSqlQuery q(store.database());
    q.setForwardOnly(true);
    const QString group = withGroup ? u"\"Grupp1\""_s : u"NULL"_s;
    if (!q.exec(
            u"SELECT \"Kod\", \"Livsmedel\", \"Portionsstorlek\", \"Enhet\", %1 FROM %2 ORDER BY \"Kod\""_s
                .arg(group, TableLayout::quoted(table))))
        return rows;
    while (q.next()) {
        rows.push_back({q.value(0).toString(), q.value(1).toString(), portionText(q.value(2)),
                        q.value(3).toString(), q.value(4).toString()});
        // Reading the table is the slow part of a long load: report it here.
        if (progress)
            progress(int(rows.size()));
    }
    return rows;
}

std::vector<Row> inNameOrder(std::vector<Row> rows)
{
    std::vector<QString> names;
    names.reserve(rows.size());
    for (const Row& r : rows)
        names.push_back(r.name);
    std::vector<Row> out;
    out.reserve(rows.size());
    for (int i : NameOrder::sortedIndexes(names))
        out.push_back(std::move(rows[std::size_t(i)]));
    return out;
}

int fill(CatalogueSection& section, const std::vector<Row>& rows)
{
    section.clear();
    for (const Row& r : rows) {
        CatalogueEntry e;
        e.set(r.code, r.name, r.unit, r.portion, r.group);
        section.append(std::move(e));
    }
    return section.count();
}

int loadRecipeSection(const TableStore& store, const QString& table, const QString& prefix,
                      CatalogueSection& section)
{
    section.clear();
    if (!store.hasTable(table))
        return 0;
    QSqlQuery q(store.database());
    q.setForwardOnly(true);
    if (!q.exec(u"SELECT \"Rubrik\", \"GrundPort\" FROM %1"_s.arg(TableLayout::quoted(table))))
        return 0;
    std::vector<Row> rows;
    while (q.next())
        rows.push_back({QString(), q.value(0).toString(), portionText(q.value(1)), QString(), QString()});
    rows = inNameOrder(std::move(rows));
    for (std::size_t n = 0; n < rows.size(); ++n) {
        CatalogueEntry e;
        e.set(prefix + QString::number(n), rows[n].name, QString(), rows[n].portion, QString());
        section.append(std::move(e));
    }
    return section.count();
}

} // namespace

int loadNational(const TableStore& store, FoodCatalogue& catalogue, FoodGroupList& groups)
{
    const std::vector<Row> rows = inNameOrder(readRows(store, u"livtab100"_s, true));
    groups.begin(FoodGroupList::defaultCaption());
    for (const Row& r : rows)
        groups.addGroup(r.group);
    return fill(catalogue.section(CatalogueSectionId::National), rows);
}

int loadManufacturers(const TableStore& store, FoodCatalogue& catalogue)
{
    return fill(catalogue.section(CatalogueSectionId::Manufacturers), readRows(store, u"fabrikant"_s, false));
}

int loadOwn(const TableStore& store, FoodCatalogue& catalogue)
{
    return fill(catalogue.section(CatalogueSectionId::Own), readRows(store, u"egna"_s, false));
}

int reloadOwnInNameOrder(const TableStore& store, FoodCatalogue& catalogue)
{
    return fill(catalogue.section(CatalogueSectionId::Own), inNameOrder(readRows(store, u"egna"_s, false)));
}

void loadRecipes(const TableStore& store, FoodCatalogue& catalogue)
{
    CatalogueSection& own = catalogue.section(CatalogueSectionId::OwnRecipes);
    CatalogueSection& general = catalogue.section(CatalogueSectionId::GeneralRecipes);
    const int ownCount = loadRecipeSection(store, u"recept"_s, u"receptegna"_s, own);
    const int generalCount = loadRecipeSection(store, u"recept2"_s, u"receptallm"_s, general);
    const int shared = std::max(ownCount, generalCount);
    own.padTo(shared);
    general.padTo(shared);
    catalogue.setRecipeCount(shared);
}

int loadCommercial(const TableStore& store, FoodCatalogue& catalogue, const Progress& progress)
{
    const std::vector<Row> rows = inNameOrder(readRows(store, u"dabas"_s, true, progress));
    const int n = fill(catalogue.section(CatalogueSectionId::Commercial), rows);
    catalogue.setCommercialLoaded(true);
    return n;
}

} // namespace CatalogueLoader
