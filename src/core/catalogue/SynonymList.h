#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Everyday words that the food tables name differently ("knäckebröd" is
// "Hårt bröd" in the national table). The name search consults the list only
// when the typed words find nothing, so a user who does not know the table's
// wording still reaches the food.
//
// The file "synonymer.txt" in the program folder holds one pair a line,
// "everyday word = table name"; lines starting with "#" and blank lines are
// comments. A key may be several words ("ris kokt"). Both sides are kept
// upper-cased the way the catalogue's names are.
class SynonymList
{
public:
    static constexpr const char* FileName = "synonymer.txt";
    // A list file is read up to this many lines; keys and names longer than
    // a food name are ignored.
    static constexpr int MaxLines = 10000;
    static constexpr int MaxTextLength = 80;

    // Reads the file; false when it cannot be read (the list is then empty).
    bool read(const QString& path);
    // Takes the pairs from lines of the file's format; malformed lines are skipped.
    void parse(const QStringList& lines);

    int size() const { return int(m_names.size()); }
    // Every pair: upper-cased everyday word -> upper-cased table name.
    const QHash<QString, QString>& pairs() const { return m_names; }
    bool isEmpty() const { return m_names.isEmpty(); }

    // The table name for an upper-cased everyday word or phrase, or an empty text.
    QString tableNameFor(const QString& upperText) const { return m_names.value(upperText); }

    // An upper-cased search text with its synonyms put in: the whole text when
    // it is a key, otherwise each word that is one. Empty when nothing changed.
    QString rewrite(const QString& upperText) const;

private:
    QHash<QString, QString> m_names;
};
