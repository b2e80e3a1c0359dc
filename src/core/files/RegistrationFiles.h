#pragma once

#include "files/DietFormat.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Program;
class Registration;
class TableFoodSource;

// Saving and opening registrations with their side files ("Spara
// Beräkning", "Hämta beräkning", the recent-file list, "Byt alla") and
// deleting saved ones ("Radera beräkningar"). Every step and message follows
// the documented order; the program's dialogs do the asking.
class RegistrationFiles
{
public:
    static QString dietFilter() { return QStringLiteral("velkora (*.diet)"); }
    static QString replaceAllFileName() { return QStringLiteral("bytalla.diet"); }

    explicit RegistrationFiles(Program& program);
    ~RegistrationFiles();
    RegistrationFiles(const RegistrationFiles&) = delete;
    RegistrationFiles& operator=(const RegistrationFiles&) = delete;

    // "Spara Beräkning". True when the ".diet" file was written. A name
    // handed over (the recent-file list, "Byt alla") is used in place of
    // the dialog.
    bool save(const QString& handedOver = QString());
    // The save question's "Ja": the registration saved to its own file, or
    // under a name the user chooses when it has none.
    bool saveToOwnFile();
    // "Hämta beräkning". True when a ".diet" file was read. A handed-over
    // name is opened without a dialog, after the save question.
    bool open(const QString& handedOver = QString());
    // Opens a registration without a dialog (an entry of the recent-file list).
    bool openByName(const QString& fileName);
    // "Byt alla": the food of grid row `row` of the current meal replaced
    // everywhere by the food-list entry shown as `listText` with the hidden
    // line `foodListLine`, then the registration written as "bytalla.diet"
    // in a temporary folder of the program's own and read back, so every
    // row is read afresh from the tables. The scratch file never becomes
    // the registration's name, a recent-list entry or a file beside the
    // user's, and goes with its side files when done.
    void replaceAll(int row, const QString& listText, const QString& foodListLine);
    // "Radera beräkningar".
    void deleteRegistrations();

    // The registration's whole file set under `dietName`: the ".diet" file,
    // then the information text, day names, norm and the norm tool's
    // inputs, as saving writes them, but without touching the titles, the
    // recent list or the modified flag. False when any file failed.
    bool writeFileSet(const QString& dietName);
    // A file set written by `writeFileSet` read back, as opening reads a
    // file (side files, norm and tools first, then the rows), as the
    // modified registration of `fileName` (empty: a new one). False when
    // the rows could not be read; the registration is then empty.
    bool restore(const QString& dietName, const QString& fileName);

    const Registration& registration() const;

    // The folder the dialogs start in (the registration folder).
    QString registrationFolder() const;
    // A name as the program reads it: relative names are in the program folder.
    QString absoluteName(const QString& fileName) const;

    // Reads a registration into the emptied registration with its side files
    // (information text, day names, norm, the side file of the tool that made
    // the norm, applied as the tool does): the one way a file is opened, by
    // "Hämta beräkning", the statistics run and the batch commands.
    // `sideFilesRead` is false when a tool's side file could not be read and
    // the opening ends there (the ".diet" file is then not read).
    DietFormat::ReadResult readRegistration(const QString& fileName, bool* sideFilesRead = nullptr);
    // Reads only the ".diet" file into the emptied registration. A file that
    // cannot be read gives the status Error (the lines read before the error
    // are in the registration).
    DietFormat::ReadResult readDiet(const QString& fileName);
    // Sets the window and registration titles after a file was read.
    void setOpenedTitles(const QString& fileName, const QString& date);

    // The lookups of the tables, kept while the program runs so that many
    // files reuse the same prepared statements.
    TableFoodSource& foodSource();

    // Hooks for the windows: the recent-file list is hidden when opening
    // starts; a registration was opened (glucose and insulin grids, the
    // carbohydrate windows, the per-meal quick lists); the titles changed.
    std::function<void()> onHideRecentList;
    std::function<void()> onRegistrationOpened;
    std::function<void()> onTitlesChanged;
    // The registration was saved to its file.
    std::function<void()> onSaved;

private:
    // The side files of a saved ".diet" file; the messages of those that
    // could not be written.
    QStringList writeSideFiles(const QString& dietName);
    void setSavedTitles(const QString& dietName);
    void reportLeftOutRows(const DietFormat::ReadResult& r);
    bool readSideFilesBeforeDiet(const QString& fileName);
    bool readNormFile(const QString& fileName);
    void finishOpening();

    Program& m_program;
    std::unique_ptr<TableFoodSource> m_source;
};
