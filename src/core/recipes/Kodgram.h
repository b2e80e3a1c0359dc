#pragma once

#include <QList>
#include <QString>

// One ingredient of a stored recipe: code ! amount ; where the amount is
// grams alone or grams / grams-per-unit @ unit name. Numbers stay texts here;
// they are read with ParseLenientNumber where they are used.
struct KodgramEntry {
    QString code;
    QString grams;
    QString unitWeight; // empty when the entry has no unit part
    QString unitName;
    bool hasUnit() const { return !unitWeight.isEmpty() || !unitName.isEmpty(); }
};

namespace Kodgram
{

// The terminator entry every stored ingredient list ends with.
inline constexpr const char16_t* Terminator = u"0!0/0@port;";

// The entries up to the terminator (code "0") or the end of the text,
// whichever comes first; a text without the terminator keeps what was read.
QList<KodgramEntry> parse(const QString& text);

// Writes entries in the stored form, ended by the terminator.
QString format(const QList<KodgramEntry>& entries);

} // namespace Kodgram
