#pragma once

#include "norms/AgeGroups.h"

#include <QString>
#include <QStringList>
#include <array>

class Program;

// "Harris Benedict energy estimation": the basal metabolic rate by the
// Harris-Benedict equation times an activity factor, shown while the user
// types; "OK" makes it the energy of the norm, with the other nutrients from
// the norm row of the person's sex and age group.
class HarrisBenedict
{
public:
    using Sex = AgeGroups::Sex;
    enum Input { Age, Weight, Height, ActivityFactor, InputCount };
    enum class Unit { Kj, Kcal };

    explicit HarrisBenedict(Program& program) : m_program(program) {}

    Sex sex = Sex::Female;
    Unit unit = Unit::Kcal;
    std::array<QString, InputCount> cells;
    // The result ("1742", or "- - -") and the BMI ("BMI 22.0", or "- - -").
    QString resultText = QStringLiteral("- - -");
    QString bmiText = QStringLiteral("- - -");

    // The basal rate in kcal per day, when the inputs allow one.
    static std::optional<double> basalRate(Sex sex, double age, double weight, double height);

    void compute();
    // "OK". False, with a message, when the age is not a whole number in an
    // age group or no estimate could be made; the norm is then unchanged.
    bool accept();

    // The ".harris" side file.
    QStringList save() const;
    bool load(const QStringList& lines);

    static QString basisText();

private:
    Program& m_program;
};
