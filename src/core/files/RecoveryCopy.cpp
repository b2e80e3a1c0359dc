#include "files/RecoveryCopy.h"

#include "base/Dialogs.h"
#include "files/RegistrationFiles.h"
#include "lang/LanguageText.h"
#include "registration/Registration.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace
{

// Both times of the question to the second: a copy and a save a minute
// apart must not read alike.
QString timeText(const QDateTime& when)
{
    return QLocale::system().toString(when, u"yyyy-MM-dd HH:mm:ss"_s);
}

} // namespace

RecoveryCopy::RecoveryCopy(const QString& programFolder, RegistrationFiles& files, Dialogs& dialogs,
                           const LanguageState& language)
    : m_folder(programFolder), m_files(files), m_dialogs(dialogs), m_language(language)
{
    m_awaitingAnswer = pending().has_value();
    m_timer.setSingleShot(true);
    m_timer.setInterval(DelayMs);
    m_timer.callOnTimeout([this] { update(); });
    // A saved registration has nothing left to recover.
    m_files.onSaved = [this] { remove(); };
}

RecoveryCopy::~RecoveryCopy()
{
    m_files.onSaved = nullptr;
}

QString RecoveryCopy::path(const char16_t* name) const
{
    return QDir(m_folder).filePath(QString::fromUtf16(name));
}

void RecoveryCopy::noteChange()
{
    if (!m_timer.isActive())
        m_timer.start();
}

bool RecoveryCopy::update()
{
    if (m_awaitingAnswer)
        return true;
    if (!m_files.registration().modified) {
        remove();
        return true;
    }
    const QString next = path(NewFolderName);
    QDir(next).removeRecursively();
    if (!QDir().mkpath(next))
        return false;
    const QStringList note{QDateTime::currentDateTime().toString(Qt::ISODateWithMs),
                           m_files.registration().file.fileName};
    // The file set first, the note last: a folder without its note is never
    // taken for a copy.
    if (!m_files.writeFileSet(QDir(next).filePath(QString::fromUtf16(DietName))) ||
        !TextFile::writeLines(QDir(next).filePath(QString::fromUtf16(NoteName)), note)) {
        QDir(next).removeRecursively();
        return false;
    }
    // Killed between these two steps, the new folder is complete and is
    // the one offered.
    QDir(path(FolderName)).removeRecursively();
    return QDir().rename(next, path(FolderName));
}

void RecoveryCopy::remove()
{
    m_timer.stop();
    if (m_awaitingAnswer)
        return;
    QDir(path(NewFolderName)).removeRecursively();
    QDir(path(FolderName)).removeRecursively();
}

std::optional<RecoveryCopy::Pending> RecoveryCopy::pending() const
{
    for (const char16_t* name : {FolderName, NewFolderName}) {
        const QDir dir(path(name));
        const QString diet = dir.filePath(QString::fromUtf16(DietName));
        const std::optional<QStringList> note =
            TextFile::readLines(dir.filePath(QString::fromUtf16(NoteName)));
        if (!note || !QFileInfo::exists(diet))
            continue;
        QDateTime written = QDateTime::fromString(note->value(0), Qt::ISODateWithMs);
        if (!written.isValid())
            written = QFileInfo(diet).lastModified();
        return Pending{written, note->value(1), dir.path()};
    }
    return std::nullopt;
}

std::optional<QDateTime> RecoveryCopy::pendingSince() const
{
    if (const std::optional<Pending> p = pending())
        return p->written;
    return std::nullopt;
}

QString RecoveryCopy::question(const Pending& copy) const
{
    QString text =
        languageText(m_language, u"Återställ osparad beräkning från %1?"_s).arg(timeText(copy.written));
    if (copy.fileName.isEmpty())
        return text + u"\n\n"_s + languageText(m_language, u"Beräkningen hade inte sparats i någon fil."_s);
    const QFileInfo file(copy.fileName);
    const QString name = QDir::toNativeSeparators(copy.fileName);
    if (!file.exists())
        return text + u"\n\n"_s + languageText(m_language, u"Filen %1 finns inte längre."_s).arg(name);
    const QDateTime saved = file.lastModified();
    // A copy older than its file was overtaken by a later save: it is never
    // offered as the newer one.
    if (saved > copy.written)
        return text + u"\n\n"_s +
               languageText(m_language,
                            u"Kopian är ÄLDRE än filen %1, som sparades %2. Svarar du Ja ersätts det som "
                            "sparades senare av den äldre kopian när du sparar."_s)
                   .arg(name, timeText(saved));
    return text + u"\n\n"_s +
           languageText(m_language, u"Kopian är nyare än filen %1, som sparades %2."_s)
               .arg(name, timeText(saved));
}

bool RecoveryCopy::offerRestore()
{
    const std::optional<Pending> copy = pending();
    if (!copy) {
        m_awaitingAnswer = false;
        return false;
    }
    // The copy stays exactly as it is while the question is open.
    const Dialogs::Answer answer = m_dialogs.askYesNo(question(*copy));
    m_awaitingAnswer = false;
    if (answer != Dialogs::Answer::Yes) {
        remove();
        return false;
    }
    const QString diet = QDir(copy->folder).filePath(QString::fromUtf16(DietName));
    if (!m_files.restore(diet, copy->fileName)) {
        m_dialogs.message(languageText(m_language, u"Den osparade beräkningen kunde inte läsas: %1"_s)
                              .arg(QDir::toNativeSeparators(diet)));
        return false;
    }
    return true;
}
