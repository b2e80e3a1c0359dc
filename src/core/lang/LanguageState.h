#pragma once

#include <QChar>
#include <QHash>
#include <QString>
#include <array>

// The language the interface runs in, program-wide. The name is what the
// language switch passes around ("svenska", "engelska", "danska", "norska");
// the number is what other code compares (1 Swedish, 2 English, 3 Danish,
// 4 Norwegian: the Danish spoon unit "spsk" hangs on number 3). Neither is
// saved: every run starts in the language of the country code.
struct LanguageState {
    QString name = QStringLiteral("svenska");
    int number = 1;

    // The number of a language name, 0 for a name that is none of the four.
    static int numberOf(const QString& name);
    // The name of a language number, empty for a number outside 1-4.
    static QString nameOf(int number);
    // The start language of a country code of "country.txt": "N" Norwegian,
    // "D" Danish, "E" English, anything else ("S", "X") Swedish.
    static int numberOfCountry(QChar countryCode);
    // Qt's code for its own translations ("sv", "en", "da", "nb").
    static QString qtCode(int number);

    // The program's messages and labels that the current pack set, by key.
    // A key no pack has set reads as the text the code gives (Swedish).
    QHash<QString, QString> texts;
    QString text(const QString& key, const QString& initial) const { return texts.value(key, initial); }

    // The nine meal names of a day's tables, prints and statistics file, and
    // the titles of the main window's meal views (0 the whole day, 1-9 the meals).
    std::array<QString, 9> mealNames = {
        QStringLiteral("Frukost"),     QStringLiteral("Lunch"),       QStringLiteral("Middag"),
        QStringLiteral("Mellanmål 1"), QStringLiteral("Mellanmål 2"), QStringLiteral("Mellanmål 3"),
        QStringLiteral("Mellanmål 4"), QStringLiteral("Mellanmål 5"), QStringLiteral("Mellanmål 6")};
    std::array<QString, 10> mealTitles = {QStringLiteral("Hela dagen"),  QStringLiteral("Frukost"),
                                          QStringLiteral("Lunch"),       QStringLiteral("Middag"),
                                          QStringLiteral("Mellanmål 1"), QStringLiteral("Mellanmål 2"),
                                          QStringLiteral("Mellanmål 3"), QStringLiteral("Mellanmål 4"),
                                          QStringLiteral("Mellanmål 5"), QStringLiteral("Mellanmål 6")};
    // The first meal button's text, put back when a day is split into meals.
    QString firstMealButtonText = QStringLiteral("Frukost");

    // Sets both, as the menu items do. False (and nothing changed) for an unknown name.
    bool set(const QString& newName);
};
