#pragma once

#include <QString>

struct LanguageState;

// The words an output draws around a report's lines (page numbers, the notes
// title, the pies), in the interface language through the language packs;
// a default-made set is the Swedish one.
struct ReportTexts {
    QString page = QStringLiteral("Sida %1 av %2");
    QString notesTitle = QStringLiteral("Info om denna beräkning");
    QString actualPie = QStringLiteral("Energifördelning, VERKLIG");
    QString idealPie = QStringLiteral("Energifördelning, IDEAL");
    QString protein = QStringLiteral("Prot");
    QString fat = QStringLiteral("Fett");
    QString carbohydrate = QStringLiteral("Kolh");
    QString alcohol = QStringLiteral("Alko");
    QString dayCurve = QStringLiteral("Dygnskurva");

    static ReportTexts of(const LanguageState& language);
    // "Sida 3 av 8".
    QString pageOf(int number, int count) const { return page.arg(number).arg(count); }
};
