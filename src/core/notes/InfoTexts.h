#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The 32 information texts, one per nutrient and level ("Energi mkt låg" ...
// "Kalc högt"), kept in "info.txt" of the program folder: every line is "M",
// the text's number, a blank and one line of that text.
class InfoTexts
{
public:
    static constexpr int Count = 32;
    static constexpr const char* FileName = "info.txt";

    // The captions of the editor's choice list, text 1 first.
    static const QStringList& captions();

    // Reads the file; false when it cannot be read (the texts are then empty).
    bool read(const QString& path);
    // Builds the lines from the 32 texts and writes the file atomically.
    bool write(const QString& path) const;

    // Puts every line that begins with "M" + n + " " into text n, in file
    // order, without that prefix; other lines are left out.
    void parse(const QStringList& lines);
    QStringList lines() const;

    // Text n (1-32) as its lines.
    const QStringList& text(int number) const;
    void setText(int number, const QStringList& lines);

    static QString missingFileMessage();
    static QString saveFailedMessage() { return QStringLiteral("Kan ej spara tips-texterna"); }

private:
    std::array<QStringList, Count> m_texts;
};
