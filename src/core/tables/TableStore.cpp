#include "tables/TableStore.h"

#include "tables/TableLayout.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <map>

using namespace Qt::StringLiterals;

namespace
{
QAtomicInt connectionCounter;
}

// A prepared key lookup of one table and the number of columns its rows have
// (known after the first execution).
struct KeyLookup {
    QSqlQuery query;
    int columns = -1;
};

// The statements are kept per table name as the callers spell it. They belong
// to the connection: every way the connection or a table's layout changes
// through the store clears them first, so none outlives what it was prepared on.
struct TableStore::Statements {
    std::map<QString, KeyLookup> lookups;
};

TableStore::TableStore()
    : m_connection(u"velkora-%1"_s.arg(connectionCounter.fetchAndAddRelaxed(1))),
      m_statements(std::make_unique<Statements>())
{
}

TableStore::~TableStore()
{
    close();
}

bool TableStore::connect(const QString& path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            m_error = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connection);
            return false;
        }
    }
    m_path = path;
    return true;
}

bool TableStore::open(const QString& path)
{
    close();
    if (!QFileInfo::exists(path)) {
        m_error = u"Databasen %1 finns inte."_s.arg(path);
        return false;
    }
    if (!connect(path))
        return false;
    // A file that is not a database opens but fails on the first read.
    QSqlQuery q(database());
    if (!q.exec(u"SELECT count(*) FROM sqlite_master"_s)) {
        m_error = u"%1 är ingen databas: %2"_s.arg(path, q.lastError().text());
        close();
        return false;
    }
    return true;
}

bool TableStore::create(const QString& path)
{
    close();
    QFile::remove(path);
    if (!connect(path))
        return false;
    return true;
}

void TableStore::forgetStatements() const
{
    m_statements->lookups.clear();
}

void TableStore::close()
{
    // The kept statements go before the connection they were prepared on.
    forgetStatements();
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_path.clear();
}

bool TableStore::isOpen() const
{
    return QSqlDatabase::contains(m_connection) && QSqlDatabase::database(m_connection, false).isOpen();
}

QSqlDatabase TableStore::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

bool TableStore::exec(const QString& sql)
{
    QSqlQuery q(database());
    if (!q.exec(sql)) {
        m_error = q.lastError().text();
        return false;
    }
    return true;
}

bool TableStore::hasTable(const QString& table) const
{
    if (!isOpen())
        return false;
    QSqlQuery q(database());
    q.prepare(u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"_s);
    q.addBindValue(table);
    return q.exec() && q.next();
}

bool TableStore::createFoodTable(const QString& table)
{
    forgetStatements();
    for (const QString& sql : TableLayout::createFoodTableSql(table)) {
        if (!exec(sql))
            return false;
    }
    return true;
}

bool TableStore::createRecipeTable(const QString& table)
{
    forgetStatements();
    for (const QString& sql : TableLayout::createRecipeTableSql(table)) {
        if (!exec(sql))
            return false;
    }
    return true;
}

std::optional<FoodRecord> TableStore::findByCode(const QString& table, const QString& code) const
{
    auto it = m_statements->lookups.find(table);
    if (it == m_statements->lookups.end()) {
        if (!isOpen())
            return std::nullopt;
        const QString key = TableLayout::foodFields(TableLayout::kindOfTable(table)).front().name;
        KeyLookup lookup{QSqlQuery(database())};
        lookup.query.setForwardOnly(true);
        if (!lookup.query.prepare(u"SELECT * FROM %1 WHERE %2 = ?"_s.arg(TableLayout::quoted(table),
                                                                         TableLayout::quoted(key)))) {
            m_error = lookup.query.lastError().text();
            return std::nullopt;
        }
        it = m_statements->lookups.emplace(table, std::move(lookup)).first;
    }
    KeyLookup& lookup = it->second;
    QSqlQuery& q = lookup.query;
    q.bindValue(0, code);
    if (!q.exec()) {
        // A table that has gone since (or a closed connection): prepared
        // afresh next time, and reported as not found now.
        m_error = q.lastError().text();
        m_statements->lookups.erase(it);
        return std::nullopt;
    }
    std::optional<FoodRecord> found;
    if (q.next()) {
        if (lookup.columns < 0)
            lookup.columns = q.record().count();
        found = FoodRecord::fromQuery(q, lookup.columns);
    }
    // Reset at once: a statement left open on a row would hold the table's
    // read lock and stop a later write to the same table's layout.
    q.finish();
    return found;
}

int TableStore::count(const QString& table) const
{
    QSqlQuery q(database());
    if (!q.exec(u"SELECT count(*) FROM %1"_s.arg(TableLayout::quoted(table))) || !q.next())
        return 0;
    return q.value(0).toInt();
}
