#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A language's text pack: the texts of the windows' elements, the program's
// own messages and labels, the meal names and which items are shown. Kept as
// an editable file per language in the program folder ("sprak_svenska.skv",
// ...), so a translator changes texts without touching the program.
// Windows-1252, CR LF; line 1 is a header; lines starting with "#" are notes;
// every further line is
//   window;element;property;text
// The window is the object name of a window ("Form1" the main window), or
// "Texter" for the program's messages and labels (element: the text's key),
// or "Maltider" for the meal names (element 1-9) and "Maltidsrubriker" for the
// titles of the meal views (element 0 the whole day, 1-9 the meals).
// Properties: "text" (a caption, a menu title, a window title), "visible"
// ("1" shows, "0" hides), "tooltip", "column<N>" (the title of a grid's
// column N, from 0). A line break in a text is written "\n".
namespace TextPack
{

inline constexpr const char* ProgramTexts = "Texter";
inline constexpr const char* MealNames = "Maltider";
inline constexpr const char* MealTitles = "Maltidsrubriker";

struct Entry {
    QString window;
    QString element;
    QString property;
    QString text;
};

struct Result {
    // The entries before the end or before the faulty line, in file order.
    QList<Entry> entries;
    // Empty when the whole file was read; otherwise why it stopped, naming file and line.
    QString error;
    bool complete() const { return error.isEmpty(); }
};

// The file name of a language's pack ("sprak_danska.skv").
QString fileNameOf(const QString& languageName);

// A text as a pack line holds it: a line break as "\n".
QString escaped(const QString& text);

Result parse(const QByteArray& bytes, const QString& fileName);
Result read(const QString& path);

} // namespace TextPack
