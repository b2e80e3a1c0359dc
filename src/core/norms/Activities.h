#pragma once

#include "norms/ActivityTable.h"
#include "norms/AgeGroups.h"
#include "norms/NormToolInputs.h"

#include <QString>
#include <QStringList>
#include <array>

class NormToolHost;

// "Dina aktiviteter": a day's energy expenditure from the resting metabolic
// rate for sex, age and weight plus the extra energy of the activities done
// for some minutes. Every change makes the expenditure the energy of the norm
// (with the other nutrients from the norm row of the sex and age group) and
// redraws the comparison with the energy eaten on the current day.
class Activities
{
public:
    using Sex = AgeGroups::Sex;
    using Inputs = ActivityInputs;
    using Row = Inputs::Row;
    using Display = Inputs::Display;
    static constexpr int Rows = Inputs::Rows;
    static constexpr int DefaultMinutes = 30;

    explicit Activities(NormToolHost& host) : m_host(host) {}

    // Age, weight, sex, unit, the rows 1-39 and what is computed from them,
    // kept with the registration.
    Inputs& inputs();
    const Inputs& inputs() const;

    // The activity table and the picker's group.
    ActivityTable table;

    // R in kcal per day, kept from the last computation.
    double restingRate() const { return inputs().restingRate; }
    double expenditure() const { return inputs().expenditure; }
    const Display& display() const { return inputs().display; }

    // R for a sex, an age in whole years and a weight (kcal per day);
    // nothing for an age outside 0-110.
    static std::optional<double> restingRateFor(Sex sex, int age, double weight);

    void computeRestingRate();
    // Recomputes everything and takes the result over as the norm (without
    // `takeOver`: only what the window shows).
    void recompute(bool takeOver = true);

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
    // Empties the rows, reads the file and recomputes, which takes the norm
    // over. Read with a registration (`takeOver` false) the norm stays the
    // one saved with it, computed with the energy split of its day.
    bool load(const QStringList& lines, bool takeOver = true);
    // "Spara aktivitetslista" / "Hämta aktivitetslista" with their dialogs.
    bool saveList();
    bool loadList();

    static QString basisText();

private:
    NormToolHost& m_host;
};
