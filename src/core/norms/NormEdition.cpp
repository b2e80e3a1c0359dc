#include "norms/NormEdition.h"

#include "tables/TableStore.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace NormEditions
{
namespace
{

QString sourcesTable()
{
    return QString::fromUtf16(SourcesTable);
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

bool hasTableIn(const QSqlDatabase& db, const QString& schema, const QString& table)
{
    QSqlQuery q(db);
    // Schema names are the program's own constants ("main", "mall").
    q.prepare(
        u"SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"_s.arg(schema));
    q.addBindValue(table);
    return q.exec() && q.next();
}

} // namespace

QString tableName(NormEdition edition)
{
    return edition == NormEdition::Nnr2023 ? u"normer2023"_s : u"normer"_s;
}

QString label(NormEdition edition)
{
    return edition == NormEdition::Nnr2023 ? u"NNR 2023"_s : u"NNR 2012"_s;
}

std::optional<NormEdition> fromLabel(const QString& text)
{
    const QString compact = text.simplified().remove(u' ').toUpper();
    if (compact == u"NNR2023"_s)
        return NormEdition::Nnr2023;
    if (compact == u"NNR2012"_s)
        return NormEdition::Nnr2012;
    return std::nullopt;
}

QString captionPrefix(NormEdition edition)
{
    return u"Norm ("_s + label(edition) + u"): "_s;
}

QString createSourcesTableSql()
{
    return u"CREATE TABLE \"%1\" (\"Nr\" INTEGER NOT NULL, \"Falt\" INTEGER NOT NULL, "
           "\"Status\" TEXT NOT NULL, PRIMARY KEY (\"Nr\", \"Falt\"))"_s.arg(sourcesTable());
}

QSet<Cell> cellsToCheck(const TableStore& store, NormEdition edition)
{
    QSet<Cell> cells;
    if (edition != NormEdition::Nnr2023 || !store.hasTable(sourcesTable()))
        return cells;
    QSqlQuery q(store.database());
    q.prepare(u"SELECT \"Nr\", \"Falt\" FROM \"%1\" WHERE \"Status\" IN ('secondary', 'estimate')"_s.arg(
        sourcesTable()));
    if (!q.exec())
        return cells;
    while (q.next())
        cells.insert(Cell{q.value(0).toInt(), q.value(1).toInt()});
    return cells;
}

bool addMissingTables(const QString& folderDatabase, const QString& templateDatabase, QString* error)
{
    TableStore store;
    if (!store.open(folderDatabase)) {
        setError(error, store.error());
        return false;
    }
    const QStringList wanted = {tableName(NormEdition::Nnr2023), sourcesTable()};
    QStringList missing;
    for (const QString& t : wanted) {
        if (!store.hasTable(t))
            missing << t;
    }
    if (missing.isEmpty())
        return true;

    QSqlDatabase db = store.database();
    QSqlQuery attach(db);
    attach.prepare(u"ATTACH DATABASE ? AS mall"_s);
    attach.addBindValue(templateDatabase);
    if (!attach.exec()) {
        setError(error, attach.lastError().text());
        return false;
    }
    bool ok = db.transaction();
    for (const QString& t : std::as_const(missing)) {
        // A template without the table has nothing to give; the folder stays as it is.
        if (!ok || !hasTableIn(db, u"mall"_s, t))
            continue;
        QSqlQuery q(db);
        if (t == sourcesTable())
            ok = q.exec(createSourcesTableSql());
        else
            ok = store.createFoodTable(t);
        ok = ok && q.exec(u"INSERT INTO main.\"%1\" SELECT * FROM mall.\"%1\""_s.arg(t));
        if (!ok)
            setError(error, q.lastError().text().isEmpty() ? store.error() : q.lastError().text());
    }
    if (ok)
        ok = db.commit();
    else
        db.rollback();
    QSqlQuery(db).exec(u"DETACH DATABASE mall"_s);
    return ok;
}

} // namespace NormEditions
