#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The one folder that holds the database, the settings and text files and, by
// default, the user's registrations.
namespace ProgramFolder
{

// `--folder DIR` from the arguments, else the VELKORA_HOME environment
// variable, else the per-user default.
QString resolve(const QStringList& arguments, const QString& environmentHome);

// The per-user default: the application-data location of the platform.
QString userDefault();

// Creates the folder from the template on first use, so that no start ever
// finds half a folder:
// - a folder that does not exist is built beside its place ("<name>.part")
//   and renamed into place only when every file is in it; what an earlier,
//   interrupted attempt left there is removed first;
// - an existing empty folder (one the user made) is filled in place, with the
//   mark file `IncompleteMark` present until the last file is in, and a
//   folder that still has the mark is filled again;
// - a folder without "velkora.db" that holds nothing but template files was
//   left half-made by an earlier version: the missing files are copied in,
//   none that is there is replaced.
// A folder in use is left alone, so a file the user removed stays removed.
// A folder with its database is then completed from the template: every
// template file the folder has never been offered is copied in when it is
// missing (`completeFromTemplate`).
// False with `error` set (naming the file and the reason) when the folder
// cannot be created, filled or written.
bool prepare(const QString& folder, const QString& templateFolder, QString* error);

// Brings the files the template gained since the folder was made (the food
// groups, the language packs, the manual, ...) into an existing program
// folder. The names already offered to the folder are kept in `OfferedList`;
// only a template file not named there is considered, copied when the folder
// lacks it and then named there, so an existing file is never replaced and a
// file the user removed is never brought back. A folder without the list was
// made before it existed: it has been offered the first template's files
// (`FirstTemplateFiles`), and everything else is new to it. False with
// `error` set when a copy or the list cannot be written; the list is then
// left as it was, so the next start tries again.
bool completeFromTemplate(const QString& folder, const QString& templateFolder, QString* error);

// The list of template files a folder has been offered, one name a line
// (lines beginning with "#" are comments).
inline constexpr char16_t OfferedList[] = u"mall.txt";

// What the first template shipped: every folder made before the list
// existed got these.
inline const QStringList FirstTemplateFiles = {QStringLiteral("velkora.db"), QStringLiteral("nvnamn.txt"),
                                               QStringLiteral("nvval.txt"), QStringLiteral("velkora.cfg")};

// The mark of a folder being filled in place.
inline constexpr char16_t IncompleteMark[] = u"velkora-ofullstandig.txt";

// The copy of one template file (QFile::copy unless replaced). Tests replace
// it to make a copy fail part of the way; an empty function restores it.
// Returns false with `error` set when the copy failed.
using CopyFunction = std::function<bool(const QString& from, const QString& to, QString& error)>;
void setCopyFunction(CopyFunction copy);

// Where the build put the template: VELKORA_TEMPLATE, else "template" next
// to the program, else ../share/velkora/template.
QString findTemplate(const QString& applicationDir);

} // namespace ProgramFolder
