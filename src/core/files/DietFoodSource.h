#pragma once

#include "registration/FoodLookup.h"

#include <QHash>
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
};

// Looks codes up in the program folder's tables with one prepared statement
// per table, kept for the source's lifetime, so that reading many files asks
// one indexed question per row. The article numbers of the national table
// are read once into memory: the table has no index on them.
class TableFoodSource : public DietFoodSource
{
public:
    explicit TableFoodSource(const TableStore& store);
    ~TableFoodSource() override;

    QString articleCode(const QString& text) override;
    std::optional<FoundFood> find(const QStringList& tables, const QString& code) override;

private:
    QSqlQuery* queryFor(const QString& table);

    const TableStore& m_store;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_queries;
    QHash<QString, QString> m_articles;
    bool m_articlesRead = false;
};
