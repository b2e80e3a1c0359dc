#pragma once

#include "norms/NormEdition.h"

#include <QString>
#include <optional>

// The settings files read at start-up, with their fallbacks.
struct StartupSettings {
    QString ownerText;        // first line of "velkora.ini"
    QChar countryCode = u'S'; // "country.txt": S, D, E, N or X
    QString shortBreakfastName = QStringLiteral("Frukost");
    QString longBreakfastName = QStringLiteral("Frukost");
    QString initialFolder = QStringLiteral("."); // "initdir.txt"
    QString tablePassword;                       // "losenord.txt", the last line read
    // From "velkora.cfg": the table password used when "losenord.txt" cannot
    // be read, and the word that guards the commercial, activity and per-kg
    // norm tables. Both are "KORVBAN" unless the file gives another word: an
    // empty word would let an empty input unlock the tables.
    static constexpr const char16_t* DefaultWord = u"KORVBAN";
    QString fallbackPassword = QString::fromUtf16(DefaultWord);
    QString tableWord = QString::fromUtf16(DefaultWord);
    // "Normtabell" in "velkora.cfg": the edition of the norms. A folder whose
    // file names none was made before NNR 2023 shipped: it keeps NNR 2012,
    // and `normEditionNamed` is false until the user has been told once. A
    // folder without the file takes the newest edition.
    NormEdition normEdition = NormEdition::Nnr2012;
    bool normEditionNamed = false;

    // 1 Swedish (S, X), 2 English, 3 Danish, 4 Norwegian.
    int languageNumber() const;
    // "svenska", "engelska", "danska", "norska".
    QString languageName() const;
    // "X" hides the language menu and the country check boxes.
    bool countryChoiceHidden() const { return countryCode == u'X'; }

    // Reads every file from the program folder; missing files keep defaults.
    static StartupSettings read(const QString& folder);

    // Sets "Normtabell" in the folder's "velkora.cfg", keeping every other
    // line; the file is replaced atomically. False with `error` set when it
    // cannot be written.
    static bool writeNormEdition(const QString& folder, NormEdition edition, QString* error = nullptr);
};
