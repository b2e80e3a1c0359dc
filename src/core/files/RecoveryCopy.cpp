#include "files/RecoveryCopy.h"

#include "files/DietFormat.h"
#include "files/RegistrationFiles.h"
#include "files/SideFiles.h"
#include "base/Dialogs.h"
#include "program/Program.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

// The note file: the time written (ISO), the registration's own file name
// (may be empty), the number of day names that follow, the day names, then
// the information text.
namespace
{
constexpr int NoteHeaderLines = 2;
}

RecoveryCopy::RecoveryCopy(Program& program, RegistrationFiles& files) : m_program(program), m_files(files) {}

QString RecoveryCopy::path(const char16_t* name) const
{
    return m_program.filePath(QString::fromUtf16(name));
}

bool RecoveryCopy::update()
{
    const Registration& reg = m_program.registration();
    if (!reg.modified) {
        remove();
        return true;
    }
    QStringList note{QDateTime::currentDateTime().toString(Qt::ISODate), reg.file.fileName};
    note << QString::number(Registration::Days);
    for (const QString& name : reg.dayNames)
        note << name;
    note << reg.file.infoLines;
    // The rows first: a note without its rows is never taken for a copy.
    return TextFile::writeLines(path(DietName), DietFormat::write(reg, reg.file, QString())) &&
           TextFile::writeLines(path(NoteName), note);
}

void RecoveryCopy::remove()
{
    QFile::remove(path(NoteName));
    QFile::remove(path(DietName));
}

std::optional<QDateTime> RecoveryCopy::pendingSince() const
{
    if (!QFileInfo::exists(path(DietName)))
        return std::nullopt;
    const std::optional<QString> first = TextFile::readFirstLine(path(NoteName));
    QDateTime when = first ? QDateTime::fromString(*first, Qt::ISODate) : QDateTime();
    if (!when.isValid())
        when = QFileInfo(path(DietName)).lastModified();
    return when;
}

QString RecoveryCopy::question(const QDateTime& when)
{
    return u"Återställ osparad beräkning från %1?"_s.arg(
        QLocale::system().toString(when, QLocale::ShortFormat));
}

bool RecoveryCopy::offerRestore()
{
    const std::optional<QDateTime> when = pendingSince();
    if (!when)
        return false;
    if (m_program.dialogs().askYesNo(question(*when)) != Dialogs::Answer::Yes) {
        remove();
        return false;
    }
    m_program.clearRegistration();
    const DietFormat::ReadResult r = m_files.readDiet(path(DietName));
    Registration& reg = m_program.registration();
    if (r.status != DietFormat::ReadResult::Status::Ok) {
        m_program.clearRegistration();
        m_program.recalculateAll();
        m_program.dialogs().message(
            u"Den osparade beräkningen kunde inte läsas: %1"_s.arg(QDir::toNativeSeparators(path(DietName))));
        return false;
    }
    if (const std::optional<QStringList> note = TextFile::readLines(path(NoteName))) {
        reg.file.fileName = note->value(1);
        const int days = std::clamp(note->value(2).toInt(), 0, int(Registration::Days));
        for (int d = 0; d < days; ++d)
            reg.dayNames[std::size_t(d)] = note->value(NoteHeaderLines + 1 + d);
        reg.file.infoLines = note->mid(NoteHeaderLines + 1 + days);
        if (!reg.file.fileName.isEmpty()) {
            reg.file.registrationTitle = reg.file.fileName;
            reg.file.windowTitle = reg.file.fileName + u"   "_s + m_program.norm.caption;
        }
    }
    // Restored, not saved: the save question still guards it.
    reg.modified = true;
    m_program.recalculateAll();
    return true;
}
