#pragma once

#include "norms/AgeGroups.h"
#include "norms/NormToolInputs.h"

#include <QString>
#include <QStringList>
#include <array>

class NormToolHost;

// "Harris Benedict energy estimation": the basal metabolic rate by the
// Harris-Benedict equation times an activity factor, shown while the user
// types; "OK" makes it the energy of the norm, with the other nutrients from
// the norm row of the person's sex and age group.
class HarrisBenedict
{
public:
    using Sex = AgeGroups::Sex;
    using Inputs = HarrisInputs;
    using Input = Inputs::Input;
    using Unit = Inputs::Unit;
    static constexpr Input Age = Inputs::Age;
    static constexpr Input Weight = Inputs::Weight;
    static constexpr Input Height = Inputs::Height;
    static constexpr Input ActivityFactor = Inputs::ActivityFactor;
    static constexpr int InputCount = Inputs::InputCount;

    explicit HarrisBenedict(NormToolHost& host) : m_host(host) {}

    // Sex, unit, the four cells, the result and the BMI, kept with the registration.
    Inputs& inputs();
    const Inputs& inputs() const;

    // The basal rate in kcal per day, when the inputs allow one.
    static std::optional<double> basalRate(Sex sex, double age, double weight, double height);

    void compute();
    // "OK". False, with a message, when the age is not a whole number in an
    // age group, a value is one no person has, or no estimate could be made;
    // the norm is then unchanged.
    bool accept();

    // The ".harris" side file.
    QStringList save() const;
    bool load(const QStringList& lines);

    static QString basisText();

private:
    NormToolHost& m_host;
};
