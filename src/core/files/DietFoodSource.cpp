#include "files/DietFoodSource.h"

#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace
{

// Read by position without building a whole record per row.
std::optional<double> numberAt(const QSqlQuery& q, int pos)
{
    return FoodRecord::numberFromField(q.value(pos));
}

QString textAt(const QSqlQuery& q, int pos)
{
    return FoodRecord::textFromField(q.value(pos));
}

// The fields a registration row takes from its food.
FoodRecord rowRecord(const QSqlQuery& q)
{
    using namespace TableLayout;
    FoodRecord f;
    f.code = textAt(q, Kod);
    f.name = textAt(q, Livsmedel);
    f.portion = numberAt(q, Portionsstorlek);
    f.unit = textAt(q, Enhet);
    f.kgPrice = textAt(q, Kgpris);
    for (int i = 0; i < Nutrient::Count; ++i) {
        const std::optional<double> v = numberAt(q, FirstNutrient + i);
        f.nutrients[std::size_t(i)] = v ? float(*v) : MissingValue;
    }
    for (int u = 0; u < 4; ++u) {
        f.unitWeights[std::size_t(u)] = numberAt(q, Port1 + 2 * u);
        f.unitNames[std::size_t(u)] = textAt(q, Enhet1 + 2 * u);
    }
    return f;
}

} // namespace

TableFoodSource::TableFoodSource(const TableStore& store) : m_store(store) {}

TableFoodSource::~TableFoodSource() = default;

QString TableFoodSource::articleCode(const QString& text)
{
    if (!m_articlesRead) {
        m_articlesRead = true;
        if (m_store.hasTable(u"livtab100"_s)) {
            QSqlQuery q(m_store.database());
            q.setForwardOnly(true);
            // Kept in table order; the first food with a number wins.
            if (q.exec(u"SELECT \"Kod\", \"Grossartnr\" FROM \"livtab100\" WHERE \"Grossartnr\" IS NOT NULL "
                       "AND \"Grossartnr\" <> '' ORDER BY rowid"_s)) {
                while (q.next()) {
                    const QString article = q.value(1).toString();
                    if (!m_articles.contains(article))
                        m_articles.insert(article, q.value(0).toString());
                }
            }
        }
    }
    if (text.isEmpty())
        return {};
    return m_articles.value(text);
}

QSqlQuery* TableFoodSource::queryFor(const QString& table, bool group)
{
    auto& queries = group ? m_groupQueries : m_queries;
    auto it = queries.find(table);
    if (it != queries.end())
        return it->get();
    std::shared_ptr<QSqlQuery> q;
    // Only the program's own table names reach the statement text; the
    // codes are always bound.
    if (TableLayout::foodTableNames().contains(table) && m_store.hasTable(table)) {
        QString condition = u"= ?"_s;
        if (group) {
            QStringList marks;
            for (int i = 0; i < GroupSize; ++i)
                marks << u"?"_s;
            condition = u"IN (%1)"_s.arg(marks.join(u','));
        }
        q = std::make_shared<QSqlQuery>(m_store.database());
        q->setForwardOnly(true);
        if (!q->prepare(u"SELECT * FROM %1 WHERE \"Kod\" %2"_s.arg(TableLayout::quoted(table), condition)))
            q.reset();
    }
    queries.insert(table, q);
    return q.get();
}

void TableFoodSource::prefetch(const QStringList& tables, const QStringList& codes)
{
    if (tables != m_prefetchTables) {
        m_prefetchTables = tables;
        m_found.clear();
        m_notFound.clear();
    }
    QSet<QString> wanted;
    for (const QString& code : codes) {
        if (!m_found.contains(code) && !m_notFound.contains(code))
            wanted.insert(code);
    }
    bool complete = true;
    for (const QString& table : tables) {
        if (wanted.isEmpty())
            break;
        QSqlQuery* q = queryFor(table, true);
        if (!q)
            continue;
        const QStringList list(wanted.begin(), wanted.end());
        for (qsizetype start = 0; start < list.size(); start += GroupSize) {
            for (int i = 0; i < GroupSize; ++i) {
                const qsizetype k = start + i;
                q->bindValue(i, k < list.size() ? QVariant(list.at(k)) : QVariant());
            }
            if (!q->exec()) {
                complete = false;
                continue;
            }
            while (q->next()) {
                const QString code = textAt(*q, TableLayout::Kod);
                if (wanted.remove(code))
                    m_found.insert(code, FoundFood{table, rowRecord(*q)});
            }
            q->finish();
        }
    }
    // What none of the tables has is not asked for again.
    if (complete) {
        for (const QString& code : std::as_const(wanted))
            m_notFound.insert(code);
    }
}

std::optional<FoundFood> TableFoodSource::find(const QStringList& tables, const QString& code)
{
    if (tables == m_prefetchTables) {
        if (const auto it = m_found.constFind(code); it != m_found.constEnd())
            return *it;
        if (m_notFound.contains(code))
            return std::nullopt;
    }
    for (const QString& table : tables) {
        QSqlQuery* q = queryFor(table, false);
        if (!q)
            continue;
        q->bindValue(0, code);
        if (!q->exec())
            continue;
        if (q->next()) {
            FoundFood f{table, rowRecord(*q)};
            q->finish();
            return f;
        }
        q->finish();
    }
    return std::nullopt;
}
