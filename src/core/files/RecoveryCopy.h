#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

class Program;
class RegistrationFiles;

// A copy of a modified registration kept in the program folder, so that a
// crash or a power cut loses at most a few seconds of typing. It is written
// atomically beside the user's files, never over them, and removed when the
// registration is saved, given up or the program closes normally; a start
// that finds one offers to restore it.
class RecoveryCopy
{
public:
    // Not ".diet": the copy must not appear among the user's registrations
    // (the open dialog, a statistics run over the program folder).
    static constexpr const char16_t* DietName = u"osparad.bak";
    static constexpr const char16_t* NoteName = u"osparad.info";

    RecoveryCopy(Program& program, RegistrationFiles& files);

    // Writes the copy while the registration is modified, removes it when
    // it is not. False when a copy could not be written.
    bool update();
    void remove();

    // When the last run left a copy: the time it was written.
    std::optional<QDateTime> pendingSince() const;
    // The question a start asks when a copy is pending.
    static QString question(const QDateTime& when);
    // Asks the question and restores the copy on "Ja", as a modified
    // registration under its original file name (a new one has none); on
    // "Nej" the copy is removed. True when a registration was restored.
    bool offerRestore();

private:
    QString path(const char16_t* name) const;

    Program& m_program;
    RegistrationFiles& m_files;
};
