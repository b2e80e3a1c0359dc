#pragma once

#include "catalogue/Nutrients.h"
#include "norms/AgeGroups.h"

#include <QString>
#include <QStringList>
#include <array>

class Program;

// "Kalkylering Ketogen kost": a ketogenic diet for a child from the desired
// weight, energy and protein per kg, the ketogenic ratio (grams of fat to
// grams of protein plus carbohydrate) and the meals per day. "Verkställ"
// makes the resulting norm active and divides the day evenly over the meals.
class Ketogenic
{
public:
    using Sex = AgeGroups::Sex;
    enum Input { Age, Weight, KcalPerKg, ProteinPerKg, Ratio, MealsPerDay, InputCount };
    enum Result { Kcal, FatGrams, ProteinGrams, CarbohydrateGrams, ResultCount };

    Ketogenic(Program& program, NutrientValues& ownNormValues);

    Sex sex = Sex::Female;
    std::array<QString, InputCount> cells = {
        QString(), QString(), QString(), QStringLiteral("1,5"), QStringLiteral("4"), QStringLiteral("4")};
    // "Per dag" and "Per måltid" of calories, fat, protein and carbohydrate, two decimals.
    std::array<QString, ResultCount> perDay;
    std::array<QString, ResultCount> perMeal;
    // The proposed norm as shown and edited: 87 cells.
    QStringList gridRow;

    double mealsPerDay() const { return m_meals; }
    // A negative daily carbohydrate is drawn in red.
    bool carbohydrateNegative() const { return m_carbohydrate < 0; }

    // Recomputes the results and the proposed norm. False, with "Skriv ålder
    // som ett heltal.", when the age is not a whole number.
    bool compute();
    // "Verkställ": the grid row becomes the norm and the meal shares follow
    // the meals per day. False (nothing changed) for an age in no group.
    bool apply();
    // What closing the window always says.
    static QString closingReminder();

    // The ".ketogen" side file. Loading recomputes from the norm table.
    QStringList save() const;
    bool load(const QStringList& lines);
    // Opening a registration applies the norm only when its file was read:
    // without one there are no inputs of this registration to apply.
    bool readWithRegistration = false;

    static QString basisText();

private:
    Program& m_program;
    NutrientValues& m_ownNormValues;
    double m_meals = 1;
    double m_carbohydrate = 0;
};
