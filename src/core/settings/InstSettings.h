#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The inputs of the settings window ("Inställningar"): how the day's
// requirement is shared between the meals, the ideal energy distribution and
// whether the day is split into meals. The two grids are kept as the texts
// the user typed; "velkora.para" stores them one per line.
class InstSettings
{
public:
    static constexpr int MealCount = 9;
    static constexpr int IdealCount = 6; // protein, fat, carbohydrate, mono-, polyunsaturated, saturated fat
    static constexpr int LineCount = MealCount + IdealCount;
    static constexpr const char* FileName = "velkora.para";

    InstSettings();

    // The defaults: 25, 30, 30, 15, 0 ... and 15, 30, 55, 12.5, 7.5, 10.
    void setDefaults();

    const QString& mealShareText(int meal) const { return m_mealCells[std::size_t(meal)]; }
    void setMealShareText(int meal, const QString& text);
    const QString& idealText(int i) const { return m_idealCells[std::size_t(i)]; }
    void setIdealText(int i, const QString& text) { m_idealCells[std::size_t(i)] = text; }

    // The share of the day's requirement a meal is meant to give, as the
    // meal grid reads now (percent / 100). The calculation takes it at every
    // recalculation, so an edited cell counts from the next one.
    float mealShare(int meal) const { return m_mealShares[std::size_t(meal)]; }

    // The ideal energy distribution in force: set by apply (and by a norm).
    const std::array<double, IdealCount>& appliedIdeal() const { return m_appliedIdeal; }
    void setAppliedIdeal(const std::array<double, IdealCount>& v) { m_appliedIdeal = v; }
    // Takes the ideal grid's values as the ones in force.
    void apply();

    // "Ska dagen delas upp i måltider?": false for "Nej", the whole-day mode.
    bool splitIntoMeals = true;

    // Reads the parameter file into the grids. False when it does not exist
    // or cannot be read (the grids then keep what they hold). Lines the file
    // lacks leave empty cells, which read as 0.
    bool read(const QString& path);
    // Writes the 15 cell texts; false when the file could not be written.
    bool write(const QString& path) const;
    QStringList lines() const;

    static const QStringList& mealLabels();  // "Frukost" ... "M-mål 6"
    static const QStringList& idealLabels(); // "Protein" ... "Mättat fett"

private:
    std::array<QString, MealCount> m_mealCells;
    std::array<QString, IdealCount> m_idealCells;
    std::array<float, MealCount> m_mealShares{};
    std::array<double, IdealCount> m_appliedIdeal{};
};
