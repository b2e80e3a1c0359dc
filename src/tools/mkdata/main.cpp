// Placeholder converter: creates the template's empty tables. Replaced by the real converter.
#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString out = args.value(args.indexOf(u"--out"_s) + 1);
    const QString data = args.value(args.indexOf(u"--data"_s) + 1);
    QDir().mkpath(out);
    TableStore store;
    if (!store.create(out + u"/velkora.db"_s))
        return 1;
    for (const QString& t : TableLayout::foodTableNames())
        store.createFoodTable(t);
    store.createFoodTable(u"normer"_s);
    for (const QString& t : TableLayout::recipeTableNames())
        store.createRecipeTable(t);
    for (const QString& f : {u"nvnamn.txt"_s, u"nvval.txt"_s, u"velkora.cfg"_s}) {
        QFile::remove(out + u'/' + f);
        QFile::copy(data + u"/text/"_s + f, out + u'/' + f);
    }
    return 0;
}
