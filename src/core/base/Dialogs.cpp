#include "base/Dialogs.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

bool Dialogs::askReplaceExisting(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    return askYesNo(u"Filen %1 finns redan. Vill du ersätta den?"_s.arg(QDir::toNativeSeparators(path))) ==
           Answer::Yes;
}
