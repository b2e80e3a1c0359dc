#include "files/DietFoodSource.h"

#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QSqlRecord>

using namespace Qt::StringLiterals;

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

QSqlQuery* TableFoodSource::queryFor(const QString& table)
{
    auto it = m_queries.find(table);
    if (it != m_queries.end())
        return it->get();
    std::shared_ptr<QSqlQuery> q;
    // Only the program's own table names reach the statement text.
    if (TableLayout::foodTableNames().contains(table) && m_store.hasTable(table)) {
        q = std::make_shared<QSqlQuery>(m_store.database());
        q->setForwardOnly(true);
        if (!q->prepare(u"SELECT * FROM %1 WHERE \"Kod\" = ?"_s.arg(TableLayout::quoted(table))))
            q.reset();
    }
    m_queries.insert(table, q);
    return q.get();
}

std::optional<FoundFood> TableFoodSource::find(const QStringList& tables, const QString& code)
{
    for (const QString& table : tables) {
        QSqlQuery* q = queryFor(table);
        if (!q)
            continue;
        q->bindValue(0, code);
        if (!q->exec())
            continue;
        if (q->next()) {
            FoundFood f{table, FoodRecord::fromSqlRecord(q->record())};
            q->finish();
            return f;
        }
        q->finish();
    }
    return std::nullopt;
}
