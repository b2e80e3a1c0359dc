#include "program/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace ProgramFolder
{

QString resolve(const QStringList& arguments, const QString& environmentHome)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"--folder"_s && i + 1 < arguments.size())
            return QDir::cleanPath(QDir(arguments[i + 1]).absolutePath());
        if (a.startsWith(u"--folder="_s))
            return QDir::cleanPath(QDir(a.mid(9)).absolutePath());
    }
    if (!environmentHome.isEmpty())
        return QDir::cleanPath(QDir(environmentHome).absolutePath());
    return userDefault();
}

QString userDefault()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    return QDir::cleanPath(base + u"/Velkora"_s);
}

bool prepare(const QString& folder, const QString& templateFolder, QString* error)
{
    QDir dir(folder);
    const bool fresh = !dir.exists() || dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        if (error)
            *error = u"Programmappen %1 kan inte skapas."_s.arg(folder);
        return false;
    }
    if (fresh && !templateFolder.isEmpty()) {
        QDirIterator it(templateFolder, QDir::Files | QDir::Hidden);
        while (it.hasNext()) {
            const QString src = it.next();
            const QString dst = dir.filePath(QFileInfo(src).fileName());
            QFile::remove(dst);
            if (!QFile::copy(src, dst)) {
                if (error)
                    *error = u"Filen %1 kan inte kopieras till programmappen %2."_s.arg(src, folder);
                return false;
            }
            QFile::setPermissions(dst, QFile::permissions(dst) | QFile::WriteOwner | QFile::ReadOwner);
        }
    }
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable()) {
        if (error)
            *error = u"Programmappen %1 är inte skrivbar."_s.arg(folder);
        return false;
    }
    return true;
}

QString findTemplate(const QString& applicationDir)
{
    const QString fromEnv = qEnvironmentVariable("VELKORA_TEMPLATE");
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QStringList candidates = {applicationDir + u"/template"_s,
                                    applicationDir + u"/../share/velkora/template"_s};
    for (const QString& c : candidates) {
        if (QFileInfo(c + u"/velkora.db"_s).exists())
            return QDir::cleanPath(c);
    }
    return {};
}

} // namespace ProgramFolder
