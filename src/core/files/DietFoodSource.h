#pragma once

#include "registration/FoodLookup.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TableStore;

// Where a registration file's codes are looked up when it is read. The file
// holds only codes and amounts; names, units and nutrients always come
// afresh from the tables.
class DietFoodSource
{
public:
    virtual ~DietFoodSource() = default;
    // The code of the national food whose wholesaler article number is
    // `text`; empty when there is none.
    virtual QString articleCode(const QString& text) = 0;
    // The first of `tables` that holds `code`.
    virtual std::optional<FoundFood> find(const QStringList& tables, const QString& code) = 0;
    // Told the codes of a whole file before its rows are decoded, so that a
    // source can look them up together. What it learns holds until the next
    // call: each file sees the tables as they are when it is read.
    virtual void prefetch(const QStringList& tables, const QStringList& codes)
    {
        Q_UNUSED(tables);
        Q_UNUSED(codes);
    }
};

// Looks codes up in the program folder's tables with prepared statements
// kept for the source's lifetime. A file's codes are asked for in groups of
// `GroupSize` per statement on the primary key, table by table in the lookup
// order; single lookups use one statement per table. The article numbers of
// the national table are read once into memory: the table has no index on
// them.
class TableFoodSource : public DietFoodSource
{
public:
    explicit TableFoodSource(const TableStore& store);
    ~TableFoodSource() override;

    static constexpr int GroupSize = 64;

    QString articleCode(const QString& text) override;
    std::optional<FoundFood> find(const QStringList& tables, const QString& code) override;
    void prefetch(const QStringList& tables, const QStringList& codes) override;
    // Forgets the article numbers and foods read, so that the next file sees
    // the tables as they are now (a statistics run reads each food once for
    // all its files).
    void refresh()
    {
        m_articles.clear();
        m_articlesRead = false;
        m_found.clear();
        m_notFound.clear();
        m_prefetchTables.clear();
    }

private:
    QSqlQuery* queryFor(const QString& table, bool group);

    const TableStore& m_store;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_queries;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_groupQueries;
    // The foods prefetched since the last refresh, for one order of tables,
    // and the codes those tables do not have. A code found in neither is
    // looked up on its own.
    QStringList m_prefetchTables;
    QHash<QString, FoundFood> m_found;
    QSet<QString> m_notFound;
    QHash<QString, QString> m_articles;
    bool m_articlesRead = false;
};
