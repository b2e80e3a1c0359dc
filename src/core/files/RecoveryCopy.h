#pragma once

#include <QDateTime>
#include <QString>
#include <QTimer>
#include <optional>

class Dialogs;
class RegistrationFiles;
struct LanguageState;

// A copy of a modified registration kept in a folder of the program's own,
// so that a crash or a power cut loses at most a few seconds of typing. The
// copy is the registration's whole file set, written by the same writer as
// "Spara Beräkning" (rows, information text, day names, norm and the norm
// tools' inputs), so a restore gives back exactly what was there. It never
// goes beside the user's files, and it is removed at once when the
// registration is saved, and when it is given up or the program closes
// normally. A start that finds one offers to restore it.
class RecoveryCopy
{
public:
    // The copy's folder in the program folder, and the new copy's folder
    // while it is being written; the old copy is replaced only by a
    // complete new one.
    static constexpr const char16_t* FolderName = u"osparad";
    static constexpr const char16_t* NewFolderName = u"osparad.ny";
    // Not ".diet": the copy must not look like one of the user's registrations.
    static constexpr const char16_t* DietName = u"osparad.bak";
    // When the copy was written and the registration's own file name
    // (empty for one never saved); written last, so a copy without it is
    // incomplete and never offered.
    static constexpr const char16_t* NoteName = u"osparad.info";
    // The copy follows a change within this time.
    static constexpr int DelayMs = 2000;

    RecoveryCopy(const QString& programFolder, RegistrationFiles& files, Dialogs& dialogs,
                 const LanguageState& language);
    ~RecoveryCopy();
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // A change to the registration: the copy is written within `DelayMs`.
    void noteChange();
    // Writes the copy while the registration is modified, removes it when
    // it is not. False when a copy could not be written. Neither touches a
    // copy left by the last run until its question has been answered.
    bool update();
    void remove();

    // A copy the last run left: when it was written, the file it belongs
    // to, the folder it is in.
    struct Pending {
        QDateTime written;
        QString fileName;
        QString folder;
    };
    std::optional<Pending> pending() const;
    std::optional<QDateTime> pendingSince() const;
    // The question a start asks: the copy's time and, for a registration
    // with a file, the file's name and when it was saved, saying whether
    // the copy is newer or older than the file.
    QString question(const Pending& copy) const;
    // Asks the question and restores the copy on "Ja", as a modified
    // registration under its original file name (a new one has none); on
    // "Nej" the copy is removed. True when a registration was restored.
    bool offerRestore();
    // True from the start until the question about the last run's copy
    // has been answered.
    bool awaitingAnswer() const { return m_awaitingAnswer; }

private:
    QString path(const char16_t* name) const;

    QString m_folder;
    RegistrationFiles& m_files;
    Dialogs& m_dialogs;
    const LanguageState& m_language;
    bool m_awaitingAnswer = false;
    QTimer m_timer;
};
