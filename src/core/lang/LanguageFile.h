#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// "sprak.skv": the texts of the main window's menu items, buttons, check
// boxes and one label in the four languages, addressed by element number.
// Windows-1252, CR LF; line 1 is a header; every further line is
// "number;description;Swedish;English;Danish;Norwegian" with missing
// trailing fields empty.
namespace LanguageFile
{

inline constexpr const char* FileName = "sprak.skv";

// One text to put on an element, in the order of the file: when two numbers
// address the same element (5 and 51), the later line wins by being applied later.
struct ElementText {
    int number = 0;
    QString objectName;
    QString text;
};

struct Result {
    // The texts of the lines read before the end or before the faulty line,
    // lines with an empty text and numbers that address nothing left out.
    QList<ElementText> texts;
    // Empty when the whole file was read; otherwise why it stopped, naming
    // the file and the line.
    QString error;
    bool complete() const { return error.isEmpty(); }
};

// The object name on the main window of an element number, empty for the
// numbers that address nothing (0, 27, above 71).
QString objectNameOf(int number);

// The texts of `languageNumber` (1 Swedish, 2 English, 3 Danish, 4 Norwegian).
// A line whose first field is not an integer stops the reading there.
// `fileName` names the file in the message.
Result parse(const QByteArray& bytes, int languageNumber, const QString& fileName);

// The same from a file; a missing or unreadable file gives no texts and a message.
Result read(const QString& path, int languageNumber);

} // namespace LanguageFile
