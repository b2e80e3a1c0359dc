#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class Program;
class TableStore;

// "Skriv receptregister": a list of all own recipes in a text file of the
// program folder, one recipe a line with its two groups.
namespace RecipeRegisterList
{

inline constexpr const char16_t* FileName = u"receptutskrift.txt";

// The orders of the cookbook's recipe list: by title, by the first group or
// by the second group (then by title).
enum class Order { Title, Group1, Group2 };

// The file's lines: "Recept  " + the owner's organisation + "  " + the date,
// an empty line, then per recipe of `recept` the title in 50 characters, the
// groups in 10 each, three blanks between.
QStringList lines(const TableStore& store, const QString& owner, const QDate& date, Order order);

// Writes the file and tells the user how many recipes went into it and in
// which folder it is. False (with a message) when it could not be written.
bool write(Program& program, Order order);

} // namespace RecipeRegisterList
