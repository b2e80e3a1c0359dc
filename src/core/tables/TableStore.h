#pragma once

#include "catalogue/FoodRecord.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The program folder's database ("velkora.db"): the food, norm and recipe
// tables. Every statement binds its values; table names are only ever the
// program's own constants.
class TableStore
{
public:
    static constexpr const char* DatabaseFileName = "velkora.db";

    TableStore();
    ~TableStore();
    TableStore(const TableStore&) = delete;
    TableStore& operator=(const TableStore&) = delete;

    // Opens an existing database file. False (with `error()` set) when the file
    // is missing or is not a database.
    bool open(const QString& path);
    // Creates a new, empty database file (any old one is replaced).
    bool create(const QString& path);
    void close();
    bool isOpen() const;

    QSqlDatabase database() const;
    QString error() const { return m_error; }
    QString path() const { return m_path; }

    bool hasTable(const QString& table) const;
    // Creates a table of the documented layout, with its indexes.
    bool createFoodTable(const QString& table);
    bool createRecipeTable(const QString& table);

    // Exact lookup on the primary key (`Kod`, or `Nr` for norm tables). The
    // statement of each table is prepared once and kept for the store's
    // connection, so loading a recipe of many ingredients parses no SQL.
    std::optional<FoodRecord> findByCode(const QString& table, const QString& code) const;

    // Lets go of the kept statements. Closing, reopening and creating a table
    // through the store do this themselves; code that drops, renames or alters
    // a table through `database()` calls it first.
    void forgetStatements() const;

    int count(const QString& table) const;

private:
    // Opens the connection to a database file (SQLite creates a missing one).
    bool connect(const QString& path);
    bool exec(const QString& sql);

    struct Statements;

    QString m_connection;
    QString m_path;
    mutable QString m_error;
    // The kept lookup statements of the open connection, one per table.
    std::unique_ptr<Statements> m_statements;
};
