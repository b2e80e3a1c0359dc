#pragma once

#include "printing/ReportTexts.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct PrintOptions;
struct ReportSource;

// "Sammanfattning för klienten": one page a client understands at a glance,
// for the period or for one day. Built from the same totals and norm as the
// detailed report; the outputs only lay it out.
namespace ClientSummary
{

// How an intake stands against its recommendation, in words as well as in
// colour, so a print in black and white says the same.
enum class Mark { None, Low, High };

struct Row {
    QString name; // the nutrient's short name
    QString unit;
    int decimals = 0;
    double intake = 0;
    double recommendation = 0; // 0: none
    double percent = -1;       // of the recommendation; -1 when there is none
    bool upperLimit = false;   // the norm value is a limit not to pass
    Mark mark = Mark::None;
};

// An energy share next to its recommended range, in percent of the energy.
struct EnergyRow {
    QString name;
    double actual = 0;
    double low = 0;
    double high = 0;
};

// The words of the page, in the interface language.
struct Texts {
    QString title = QStringLiteral("Sammanfattning för klienten");
    QString period = QStringLiteral("Perioden");
    QString days = QStringLiteral("Dagar: ");
    QString source = QStringLiteral("Källa: ");
    QString nutrient = QStringLiteral("Näringsämne");
    QString intake = QStringLiteral("Intag");
    QString recommendation = QStringLiteral("Rekommendation");
    QString percent = QStringLiteral("% av rek.");
    QString low = QStringLiteral("Lågt");
    QString high = QStringLiteral("Över gränsen");
    QString legend = QStringLiteral(
        "Lågt: under 2/3 av rekommendationen. Över gränsen: mer än den övre gräns normen anger.");
    QString energy = QStringLiteral("Energifördelning");
    QString actual = QStringLiteral("Ditt intag");
    QString range = QStringLiteral("Rekommenderat");
    QString maximum = QStringLiteral("högst");

    static Texts of(const struct LanguageState& language);
    QString markText(Mark mark) const
    {
        return mark == Mark::Low ? low : mark == Mark::High ? high : QString();
    }
};

struct Page {
    QString subject;      // "Perioden" or the day's name
    QString organisation; // first line of "velkora.ini"
    QString client;       // the print heading, else the registration's name
    QString days;         // the day names the page covers
    QString norm;         // the norm's caption
    QString normSource;
    std::vector<Row> rows;
    std::vector<EnergyRow> energy;
    // The energy percentages of protein, fat, carbohydrate and alcohol, and
    // the ideal protein, fat and carbohydrate, for the two pies.
    std::array<float, 4> actualShares{};
    std::array<float, 3> idealShares{};
    QStringList notes;
};

struct Document {
    std::vector<Page> pages;
    Texts texts;
    ReportTexts reportTexts;
};

// Below this share of the recommendation an intake is marked low.
inline constexpr double LowShare = 2.0 / 3.0;

// The pages a print with `options` asks for: a day's page for the day
// scopes; for all days the period's page, followed by each counted day's
// page unless only the period sum is asked for.
Document build(const ReportSource& source, const PrintOptions& options);

// The nutrients whose norm value is an upper limit (sodium, saturated fat,
// alcohol) rather than a requirement.
bool isUpperLimit(int nutrientIndex);

// "12.5", with the nutrient's decimals.
QString amountText(const Row& row, double value);

} // namespace ClientSummary

struct ReportDocument;
struct ReportPie;

namespace ClientSummary
{
// The page's "VERKLIG" and "IDEAL" pies.
ReportPie actualPie(const Page& page, const ReportTexts& texts);
ReportPie idealPie(const Page& page, const ReportTexts& texts);
// The pages as plain text lines: header, table, energy, notes.
QStringList textLines(const Document& document);
// One web page that reads on a phone and prints a page per summary page.
QString html(const ReportDocument& document);
// The bar's width as a share of the full scale (0-1), where the full scale
// is 150 % of the recommendation; and where the 100 % line stands on it.
double barShare(const Row& row);
inline constexpr double ScalePercent = 150;
inline double hundredShare()
{
    return 100.0 / ScalePercent;
}
} // namespace ClientSummary
