#include "recipes/RecipeRegisterList.h"

#include "base/Dialogs.h"
#include "text/TextFile.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace RecipeRegisterList
{
namespace
{

QString column(const QStringList& fields, int i, int width)
{
    return fields.value(i).left(width).leftJustified(width);
}

} // namespace

QStringList lines(const QList<QStringList>& titleAndGroups, const QString& owner, const QDate& date)
{
    QStringList out;
    out.reserve(titleAndGroups.size() + 2);
    out.append(u"Recept  "_s + owner + u"  "_s + date.toString(u"yyyy-MM-dd"_s));
    out.append(QString());
    for (const QStringList& r : titleAndGroups)
        out.append(column(r, 0, 50) + u"   "_s + column(r, 1, 10) + u"   "_s + column(r, 2, 10));
    return out;
}

bool write(const QString& folder, const QString& owner, Dialogs& dialogs,
           const QList<QStringList>& titleAndGroups)
{
    const QStringList text = lines(titleAndGroups, owner, QDate::currentDate());
    const QString path = QDir(folder).filePath(QString::fromUtf16(FileName));
    QString error;
    if (!TextFile::writeLines(path, text, &error)) {
        dialogs.message(u"Filen %1 kan inte skrivas. %2"_s.arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    // The file is in the program folder, which need not be where the program
    // itself is installed: the message names the folder.
    dialogs.message(
        u"%1 recept utskrivna till filen %2. Filen finns i mappen %3 och kan läsas med t.ex. Word"_s.arg(
            QString::number(titleAndGroups.size()), QString::fromUtf16(FileName),
            QDir::toNativeSeparators(folder)));
    return true;
}

} // namespace RecipeRegisterList
