#include "recipes/RecipeRegisterList.h"

#include "catalogue/NameOrder.h"
#include "program/Dialogs.h"
#include "program/Program.h"
#include "tables/TableStore.h"
#include "text/TextFile.h"

#include <QDir>
#include <QLocale>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace RecipeRegisterList
{
namespace
{

struct Entry {
    QString title;
    QString group1;
    QString group2;
};

QString column(const QString& text, int width)
{
    return text.left(width).leftJustified(width);
}

std::vector<Entry> ownRecipes(const TableStore& store)
{
    std::vector<Entry> entries;
    if (!store.isOpen() || !store.hasTable(u"recept"_s))
        return entries;
    QSqlQuery q(store.database());
    q.setForwardOnly(true);
    if (!q.exec(u"SELECT \"Rubrik\", \"Grupp1\", \"Grupp2\" FROM \"recept\""_s))
        return entries;
    while (q.next())
        entries.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    return entries;
}

} // namespace

QStringList lines(const TableStore& store, const QString& owner, const QDate& date, Order order)
{
    std::vector<Entry> entries = ownRecipes(store);
    // The list's orders are the tables' name orders: Swedish, without regard to case.
    const auto key = [order](const Entry& e) -> const QString& {
        return order == Order::Group1 ? e.group1 : order == Order::Group2 ? e.group2 : e.title;
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (NameOrder::less(key(a), key(b)))
            return true;
        if (NameOrder::less(key(b), key(a)))
            return false;
        return NameOrder::less(a.title, b.title);
    });
    QStringList out{u"Recept  "_s + owner + u"  "_s + QLocale::system().toString(date, QLocale::ShortFormat),
                    QString()};
    for (const Entry& e : entries)
        out.append(column(e.title, 50) + u"   "_s + column(e.group1, 10) + u"   "_s + column(e.group2, 10));
    return out;
}

bool write(Program& program, Order order)
{
    const QStringList text =
        lines(program.tables(), program.settings().ownerText, QDate::currentDate(), order);
    const QString path = program.filePath(QString::fromUtf16(FileName));
    QString error;
    if (!TextFile::writeLines(path, text, &error)) {
        program.dialogs().message(
            u"Filen %1 kan inte skrivas. %2"_s.arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    // The file is in the program folder, which need not be where the program
    // itself is installed: the message names the folder.
    program.dialogs().message(
        u"%1 recept utskrivna till filen %2. Filen finns i mappen %3 och kan läsas med t.ex. Word"_s.arg(
            QString::number(text.size() - 2), QString::fromUtf16(FileName),
            QDir::toNativeSeparators(program.folder())));
    return true;
}

} // namespace RecipeRegisterList
