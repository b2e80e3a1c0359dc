#pragma once

#include "norms/ActivityTable.h"
#include "norms/AgeGroups.h"

#include <QString>
#include <QStringList>
#include <array>

class Program;

// "Dina aktiviteter": a day's energy expenditure from the resting metabolic
// rate for sex, age and weight plus the extra energy of the activities done
// for some minutes. Every change makes the expenditure the energy of the norm
// (with the other nutrients from the norm row of the sex and age group) and
// redraws the comparison with the energy eaten on the current day.
class Activities
{
public:
    using Sex = AgeGroups::Sex;
    static constexpr int Rows = 39; // grid rows 1-39; row 0 holds the titles
    static constexpr int DefaultMinutes = 30;

    // One activity row as the grids show it. The hidden grid keeps the text,
    // the extra kcal per minute, the minutes and the factor.
    struct Row {
        QString text;
        QString perMinute; // extra kcal per minute, two decimals
        QString minutes;
        QString total; // extra kcal, no decimals
        QString factor;
        bool isEmpty() const { return text.isEmpty(); }
    };

    // What the window shows besides the rows.
    struct Display {
        QString bmrText;   // "Grundförbrukning": R in the chosen unit, no decimals
        QString extraText; // "Aktivitet.": extra energy of all activities
        QString minutesLeftText;
        double intake = 0;  // energy eaten on the current day, in the chosen unit
        double resting = 0; // R in the chosen unit
        double extra = 0;   // the activities' extra energy in the chosen unit
        QString unitName;   // "kcal" or "kJ"
        // Set when the norm could not be taken over (an age in no group, a
        // weight that is no positive number): shown in the window.
        QString problem;
    };

    explicit Activities(Program& program) : m_program(program) {}

    QString age = QStringLiteral("15");
    QString weight = QStringLiteral("55");
    Sex sex = Sex::Female;
    bool unitKj = false;
    // Rows 1-39 (index 0 is the title row and stays empty).
    std::array<Row, Rows + 1> rows;
    int currentRow = 1;

    // The activity table and the picker's group.
    ActivityTable table;

    // R in kcal per day, kept from the last computation.
    double restingRate() const { return m_restingRate; }
    double expenditure() const { return m_expenditure; }
    const Display& display() const { return m_display; }

    // R for a sex, an age in whole years and a weight (kcal per day);
    // nothing for an age outside 0-110.
    static std::optional<double> restingRateFor(Sex sex, int age, double weight);

    void computeRestingRate();
    // Recomputes everything and takes the result over as the norm.
    void recompute();

    // The picker line into the first empty row, with 30 minutes. False when
    // nothing is chosen or every row is taken.
    bool addActivity(const QString& pickerLine);
    // "+5min" ... "-30min" on the current row.
    void addMinutes(int row, int step);
    // "Tabort rad".
    void removeRow(int row);
    // The minutes typed into a row (Enter recomputes).
    void setMinutes(int row, const QString& text);
    void clearRows();

    // The kJ grid: text and minutes as they are, energies × 4.184.
    Row kjRow(int row) const;

    // The ".akt" file ("Spara aktivitetslista", the registration side file).
    QStringList save() const;
    // Empties the rows, reads the file and recomputes (which takes the norm over).
    bool load(const QStringList& lines);
    // "Spara aktivitetslista" / "Hämta aktivitetslista" with their dialogs.
    bool saveList();
    bool loadList();

    static QString basisText();

private:
    Program& m_program;
    double m_restingRate = 0;
    double m_expenditure = 0;
    Display m_display;
};
