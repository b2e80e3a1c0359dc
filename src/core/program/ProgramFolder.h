#pragma once

#include <QString>
#include <QStringList>

// The one folder that holds the database, the settings and text files and, by
// default, the user's registrations.
namespace ProgramFolder
{

// `--folder DIR` from the arguments, else the VELKORA_HOME environment
// variable, else the per-user default.
QString resolve(const QStringList& arguments, const QString& environmentHome);

// The per-user default: the application-data location of the platform.
QString userDefault();

// Creates the folder from the template on first use: when the folder does
// not exist or is empty, every file of the template is copied into it. A
// folder already in use is left alone, so a file the user removed stays
// removed. False with `error` set when the folder cannot be created or
// written.
bool prepare(const QString& folder, const QString& templateFolder, QString* error);

// Where the build put the template: VELKORA_TEMPLATE, else "template" next
// to the program, else ../share/velkora/template.
QString findTemplate(const QString& applicationDir);

} // namespace ProgramFolder
