#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Dialogs;

// "Skriv receptregister": the own recipes in a text file of the program
// folder, one recipe a line with its two groups, in the order the cookbook's
// list shows them.
namespace RecipeRegisterList
{

inline constexpr const char16_t* FileName = u"receptutskrift.txt";

// The file's lines: "Recept  " + the owner's organisation + "  " + the date,
// an empty line, then per recipe (title, group 1, group 2) the title in 50
// characters and the groups in 10 each, three blanks between.
QStringList lines(const QList<QStringList>& titleAndGroups, const QString& owner, const QDate& date);

// Writes the file into the program folder `folder` and tells the user how
// many recipes went into it and in which folder it is. False (with a
// message) when it could not be written.
bool write(const QString& folder, const QString& owner, Dialogs& dialogs,
           const QList<QStringList>& titleAndGroups);

} // namespace RecipeRegisterList
