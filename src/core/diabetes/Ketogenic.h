#pragma once

#include "catalogue/Nutrients.h"
#include "norms/AgeGroups.h"
#include "norms/NormToolInputs.h"

#include <QString>
#include <QStringList>

class NormToolHost;

// "Kalkylering Ketogen kost": a ketogenic diet for a child from the desired
// weight, energy and protein per kg, the ketogenic ratio (grams of fat to
// grams of protein plus carbohydrate) and the meals per day. "Verkställ"
// makes the resulting norm active and divides the day evenly over the meals.
class Ketogenic
{
public:
    using Sex = AgeGroups::Sex;
    using Inputs = KetogenicInputs;
    using Input = Inputs::Input;
    using Result = Inputs::Result;
    static constexpr Input Age = Inputs::Age;
    static constexpr Input Weight = Inputs::Weight;
    static constexpr Input KcalPerKg = Inputs::KcalPerKg;
    static constexpr Input ProteinPerKg = Inputs::ProteinPerKg;
    static constexpr Input Ratio = Inputs::Ratio;
    static constexpr Input MealsPerDay = Inputs::MealsPerDay;
    static constexpr int InputCount = Inputs::InputCount;
    static constexpr Result Kcal = Inputs::Kcal;
    static constexpr Result FatGrams = Inputs::FatGrams;
    static constexpr Result ProteinGrams = Inputs::ProteinGrams;
    static constexpr Result CarbohydrateGrams = Inputs::CarbohydrateGrams;
    static constexpr int ResultCount = Inputs::ResultCount;

    explicit Ketogenic(NormToolHost& host) : m_host(host) {}

    // Sex, cells, results and the proposed norm (87 cells), kept with the registration.
    Inputs& inputs();
    const Inputs& inputs() const;

    double mealsPerDay() const { return inputs().meals; }
    // A negative daily carbohydrate is drawn in red.
    bool carbohydrateNegative() const { return inputs().carbohydrate < 0; }

    // Recomputes the results and the proposed norm. False, with "Skriv ålder
    // som ett heltal.", when the age is not a whole number.
    bool compute();
    // "Verkställ": the grid row becomes the norm and the meal shares follow
    // the meals per day. False (nothing changed) for an age in no group, a
    // value no person has or a grid that holds no norm.
    bool apply();
    // What closing the window always says.
    static QString closingReminder();

    // The ".ketogen" side file. Loading recomputes from the norm table.
    QStringList save() const;
    bool load(const QStringList& lines);

    static QString basisText();

private:
    NormToolHost& m_host;
};
