#include "program/ProgramFolder.h"

#include "norms/NormEdition.h"
#include "text/TextFile.h"

#include <QDir>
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

namespace
{

bool copyWithQFile(const QString& from, const QString& to, QString& error)
{
    QFile source(from);
    if (source.copy(to))
        return true;
    error = source.errorString();
    return false;
}

CopyFunction& copyFunction()
{
    static CopyFunction copy = copyWithQFile;
    return copy;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The files a template ships; the folder's own marks are never among them.
QStringList templateFiles(const QString& templateFolder)
{
    QStringList names = QDir(templateFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    names.removeAll(QString::fromUtf16(OfferedList));
    return names;
}

// Copies the named template files into `to`, replacing what is there.
bool copyFiles(const QString& templateFolder, const QStringList& names, const QString& to,
               const QString& shownFolder, QString* error)
{
    const QDir from(templateFolder);
    const QDir dir(to);
    for (const QString& name : names) {
        const QString src = from.filePath(name);
        const QString dst = dir.filePath(name);
        QFile::remove(dst);
        QString reason;
        if (!copyFunction()(src, dst, reason)) {
            QFile::remove(dst);
            setError(error, u"Filen %1 kan inte kopieras till programmappen %2 (%3)."_s.arg(src, shownFolder,
                                                                                            reason));
            return false;
        }
        QFile::setPermissions(dst, QFile::permissions(dst) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return true;
}

// A folder that does not exist yet: filled beside its place and renamed in.
bool buildBeside(const QString& folder, const QString& templateFolder, QString* error)
{
    const QFileInfo info(folder);
    const QString parent = info.absolutePath();
    const QString part = info.absoluteFilePath() + u".part"_s;
    if (!QDir().mkpath(parent)) {
        setError(error, u"Programmappen %1 kan inte skapas."_s.arg(folder));
        return false;
    }
    // The remains of an attempt that was cut off (a full disk, a power cut).
    if (QFileInfo::exists(part) && !QDir(part).removeRecursively()) {
        setError(error, u"Programmappen %1 kan inte skapas: %2 kan inte tas bort."_s.arg(folder, part));
        return false;
    }
    if (!QDir().mkdir(part)) {
        setError(error, u"Programmappen %1 kan inte skapas."_s.arg(folder));
        return false;
    }
    if (!copyFiles(templateFolder, templateFiles(templateFolder), part, folder, error)) {
        QDir(part).removeRecursively();
        return false;
    }
    if (!QDir().rename(part, folder)) {
        QDir(part).removeRecursively();
        setError(error, u"Programmappen %1 kan inte skapas."_s.arg(folder));
        return false;
    }
    return true;
}

// An existing folder filled where it is; the mark stays until it is complete.
bool fillInPlace(const QString& folder, const QString& templateFolder, QString* error)
{
    const QString mark = QDir(folder).filePath(QString::fromUtf16(IncompleteMark));
    QFile markFile(mark);
    if (!markFile.open(QIODevice::WriteOnly)) {
        setError(error, u"Programmappen %1 är inte skrivbar."_s.arg(folder));
        return false;
    }
    markFile.close();
    QStringList names = templateFiles(templateFolder);
    names.removeAll(QString::fromUtf16(IncompleteMark));
    if (!copyFiles(templateFolder, names, folder, folder, error))
        return false;
    if (!QFile::remove(mark)) {
        setError(error, u"Programmappen %1 är inte skrivbar."_s.arg(folder));
        return false;
    }
    return true;
}

// A folder an earlier version left half-made: no database, nothing but
// template files. Only the missing files are copied.
bool isEarlierHalfFolder(const QDir& dir, const QString& templateFolder)
{
    if (QFileInfo::exists(dir.filePath(u"velkora.db"_s)))
        return false;
    const QStringList present = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const QStringList shipped = templateFiles(templateFolder);
    if (!shipped.contains(u"velkora.db"_s))
        return false;
    for (const QString& name : present) {
        if (!shipped.contains(name))
            return false;
    }
    return true;
}

} // namespace

void setCopyFunction(CopyFunction copy)
{
    copyFunction() = copy ? std::move(copy) : CopyFunction(copyWithQFile);
}

bool prepare(const QString& folder, const QString& templateFolder, QString* error)
{
    QDir dir(folder);
    if (!templateFolder.isEmpty()) {
        bool ok = true;
        if (!dir.exists()) {
            ok = buildBeside(folder, templateFolder, error);
        } else if (dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) ||
                   QFileInfo::exists(dir.filePath(QString::fromUtf16(IncompleteMark)))) {
            ok = fillInPlace(folder, templateFolder, error);
        } else if (isEarlierHalfFolder(dir, templateFolder)) {
            QStringList missing;
            for (const QString& name : templateFiles(templateFolder)) {
                if (!QFileInfo::exists(dir.filePath(name)))
                    missing << name;
            }
            ok = copyFiles(templateFolder, missing, folder, folder, error);
        }
        if (!ok)
            return false;
        // A program folder (one with its database) gets what the template
        // gained since it was made; a folder of something else is left alone.
        if (QFileInfo::exists(dir.filePath(u"velkora.db"_s)) &&
            !completeFromTemplate(folder, templateFolder, error))
            return false;
        // Its database gets the norm editions it lacks (NNR 2023 in a folder
        // made before it shipped); its own tables are never replaced. Should
        // that fail, the folder simply goes on with the editions it has.
        const QString templateDb = QDir(templateFolder).filePath(u"velkora.db"_s);
        if (QFileInfo::exists(dir.filePath(u"velkora.db"_s)) && QFileInfo::exists(templateDb))
            NormEditions::addMissingTables(dir.filePath(u"velkora.db"_s), templateDb, nullptr);
    } else if (!dir.exists() && !QDir().mkpath(folder)) {
        setError(error, u"Programmappen %1 kan inte skapas."_s.arg(folder));
        return false;
    }
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable()) {
        setError(error, u"Programmappen %1 är inte skrivbar."_s.arg(folder));
        return false;
    }
    return true;
}

bool completeFromTemplate(const QString& folder, const QString& templateFolder, QString* error)
{
    const QDir dir(folder);
    const QString listPath = dir.filePath(QString::fromUtf16(OfferedList));
    const bool listExists = QFileInfo::exists(listPath);
    QStringList offered;
    if (listExists) {
        const std::optional<QStringList> lines = TextFile::readLines(listPath);
        if (!lines) {
            setError(error, u"Filen %1 i programmappen kan inte läsas."_s.arg(listPath));
            return false;
        }
        for (const QString& line : *lines) {
            const QString name = line.trimmed();
            if (!name.isEmpty() && !name.startsWith(u'#'))
                offered << name;
        }
    } else {
        offered = FirstTemplateFiles;
    }

    QStringList newlyOffered;
    QStringList missing;
    for (const QString& name : templateFiles(templateFolder)) {
        if (name == QString::fromUtf16(IncompleteMark) || offered.contains(name))
            continue;
        newlyOffered << name;
        if (!QFileInfo::exists(dir.filePath(name)))
            missing << name;
    }
    if (listExists && newlyOffered.isEmpty())
        return true;
    if (!copyFiles(templateFolder, missing, folder, folder, error))
        return false;

    QStringList lines = {u"# Mallens filer som redan lagts i denna programmapp. En fil som står här"_s,
                         u"# kopieras inte in igen, även om den tas bort ur mappen."_s};
    lines << offered << newlyOffered;
    QString reason;
    if (!TextFile::writeLines(listPath, lines, &reason)) {
        setError(error, u"Filen %1 kan inte skrivas (%2)."_s.arg(listPath, reason));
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
