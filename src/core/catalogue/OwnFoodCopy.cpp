#include "catalogue/OwnFoodCopy.h"

#include "catalogue/FoodCatalogue.h"
#include "lang/LanguageText.h"
#include "base/Dialogs.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace OwnFoodCopy
{
namespace
{

const QString OwnTable = u"egna"_s;

QString fieldList(int from)
{
    QStringList names;
    const auto& fields = TableLayout::foodFields(TableLayout::FoodTableKind::National);
    for (int i = from; i < TableLayout::FoodFieldCount; ++i)
        names.append(TableLayout::quoted(fields[std::size_t(i)].name));
    return names.join(u", "_s);
}

// The first placeholder record in code order, if any.
std::optional<QString> firstReservedCode(const TableStore& store)
{
    QSqlQuery q(store.database());
    q.prepare(u"SELECT \"Kod\" FROM \"egna\" WHERE \"Livsmedel\" IS NULL OR trim(\"Livsmedel\") = '' "
              "OR upper(trim(\"Livsmedel\")) = ? ORDER BY \"Kod\" LIMIT 1"_s);
    q.addBindValue(u"RESERV"_s);
    if (q.exec() && q.next())
        return q.value(0).toString();
    return std::nullopt;
}

// The own code with the greatest number: codes compare as text, where
// egna1000 would sort before egna999. When no code carries a number, the
// last code in key order, which the caller reports as breaking the rule.
std::optional<QString> lastCode(const TableStore& store)
{
    QSqlQuery q(store.database());
    q.setForwardOnly(true);
    if (!q.exec(u"SELECT \"Kod\" FROM \"egna\" ORDER BY \"Kod\""_s))
        return std::nullopt;
    std::optional<QString> best;
    std::optional<QString> lastInOrder;
    long long bestNumber = -1;
    while (q.next()) {
        const QString code = q.value(0).toString();
        lastInOrder = code;
        bool ok = false;
        const long long n = code.mid(4, 7).toLongLong(&ok);
        if (ok && code.startsWith(u"egna"_s, Qt::CaseInsensitive) && n > bestNumber) {
            bestNumber = n;
            best = code;
        }
    }
    return best ? best : lastInOrder;
}

bool codeExists(const TableStore& store, const QString& code)
{
    QSqlQuery q(store.database());
    q.prepare(u"SELECT 1 FROM \"egna\" WHERE \"Kod\" = ?"_s);
    q.addBindValue(code);
    return q.exec() && q.next();
}

} // namespace

int capacity()
{
    return FoodCatalogue::OwnCapacity - 1;
}

std::optional<QString> nextCode(const QString& last)
{
    const QString digits = last.mid(4, 7);
    bool ok = false;
    const int n = digits.toInt(&ok);
    if (!ok || digits.isEmpty() || digits.contains(u'+') || digits.contains(u'-') || digits.contains(u' '))
        return std::nullopt;
    return (n >= 99 ? u"egna"_s : u"egna0"_s) + QString::number(n + 1);
}

QString copiedName(const QString& name, const QString& nationalCode)
{
    return (name + u" (slv"_s + nationalCode + u')').left(100);
}

std::optional<QString> copyNationalFood(TableStore& store, Dialogs& dialogs, const QString& nationalCode,
                                        const LanguageState* language)
{
    const auto text = [language](const QString& swedish) {
        return language ? languageText(*language, swedish) : swedish;
    };
    QSqlQuery read(store.database());
    read.prepare(u"SELECT * FROM \"livtab100\" WHERE \"Kod\" = ?"_s);
    read.addBindValue(nationalCode);
    if (!read.exec() || !read.next()) {
        dialogs.message(u"Livsmedel med nr "_s + nationalCode + u" finns ej."_s);
        return std::nullopt;
    }
    const QSqlRecord national = read.record();
    const QString name = national.value(TableLayout::Livsmedel).toString();
    if (dialogs.askYesNo(text(u"Vill du kopiera   "_s) + name + u"  ?"_s) != Dialogs::Answer::Yes)
        return std::nullopt;

    // Fields 2-95 as they are; the name tells where the values came from.
    QVariantList values;
    values.append(copiedName(name, nationalCode));
    for (int i = TableLayout::Portionsstorlek; i < TableLayout::FoodFieldCount; ++i)
        values.append(national.value(i));

    QSqlQuery write(store.database());
    QString ownCode;
    bool appended = false;
    if (const std::optional<QString> reserved = firstReservedCode(store)) {
        ownCode = *reserved;
        QStringList sets;
        const auto& fields = TableLayout::foodFields(TableLayout::FoodTableKind::National);
        for (int i = TableLayout::Livsmedel; i < TableLayout::FoodFieldCount; ++i)
            sets.append(TableLayout::quoted(fields[std::size_t(i)].name) + u" = ?"_s);
        write.prepare(u"UPDATE \"egna\" SET %1 WHERE \"Kod\" = ?"_s.arg(sets.join(u", "_s)));
        for (const QVariant& v : values)
            write.addBindValue(v);
        write.addBindValue(ownCode);
    } else {
        if (store.count(OwnTable) >= capacity()) {
            dialogs.message(u"Egna-tabellen är full: den rymmer högst %1 livsmedel. Ta bort ett livsmedel "
                            "(CTRL+Delete i Egna) innan du kopierar fler."_s.arg(capacity()));
            return std::nullopt;
        }
        // An empty table starts where the shipped placeholders start.
        const std::optional<QString> lastOwn = lastCode(store);
        const QString last = lastOwn.value_or(QString());
        const std::optional<QString> next = lastOwn ? nextCode(last) : std::optional<QString>(u"egna001"_s);
        if (!next) {
            dialogs.message(u"Den sista koden i egna-tabellen, \"%1\", följer inte kodregeln \"egna\" + "
                            "nummer. Inget kopierades."_s.arg(last));
            return std::nullopt;
        }
        if (codeExists(store, *next)) {
            dialogs.message(u"Koden %1 finns redan i egna-tabellen. Inget kopierades."_s.arg(*next));
            return std::nullopt;
        }
        ownCode = *next;
        appended = true;
        write.prepare(u"INSERT INTO \"egna\" (%1) VALUES (%2)"_s.arg(
            fieldList(0), QStringList(TableLayout::FoodFieldCount, u"?"_s).join(u", "_s)));
        write.addBindValue(ownCode);
        for (const QVariant& v : values)
            write.addBindValue(v);
    }
    if (!write.exec()) {
        dialogs.message(u"Livsmedlet kunde inte kopieras: "_s + write.lastError().text());
        return std::nullopt;
    }
    if (appended)
        dialogs.message(name + u" "_s + text(u" kopierat till slutet av egnatabellen"_s));
    else
        dialogs.message(name + u" "_s + u" kopierat till egnatabellen som "_s + ownCode);
    return ownCode;
}

} // namespace OwnFoodCopy
