#pragma once

#include "norms/AgeGroups.h"
#include "norms/NormToolInputs.h"

#include <QString>
#include <QStringList>

class NormToolHost;

// "Personlig norm, BMI": the daily energy need of a person from body weight
// and a basal metabolic rate per kg, corrected for BMI, age, work and
// leisure, or for an ill person from an illness level; the other nutrients
// come from the norm row of the person's sex and age group.
class PersonalNorm
{
public:
    using Sex = AgeGroups::Sex;

    // The window's inputs, as typed and chosen, kept with the registration.
    using Inputs = PersonalNormInputs;

    // What the window shows after every change.
    struct Display {
        double kcal = 0;
        QString energyText;        // "1858 kcal / 7772 kJ" or "- - - -  kcal /  kJ"
        QString bmiText;           // "BMI 22.0" or "BMI - - -"
        int bmiPosition = 277;     // on the scale from 277 (BMI 18.5) to 574 (BMI 35)
        bool adultChoices = false; // work and leisure apply only above 11 years
    };

    static constexpr int ScaleLeft = 277;
    static constexpr int ScaleRight = 574;

    explicit PersonalNorm(NormToolHost& host) : m_host(host) {}

    Inputs& inputs();
    const Inputs& inputs() const;

    Display compute() const;
    // "OK": makes the energy the norm's, with the nutrients of the age
    // group's norm row. False (and a message) when the person's data do not
    // allow it (also values no person has); the norm is then unchanged.
    bool takeOver();

    // Typing a special BMR chooses "Special" first.
    void setSpecialBmr(const QString& text);
    // Work and leisure do not apply to children: false, with a message, below 12 years.
    bool adultChoiceAllowed() const;

    // The ".pers" side file.
    QStringList save() const;
    bool load(const QStringList& lines);

    // How the energy is estimated, for a record.
    static QString basisText();

private:
    NormToolHost& m_host;
};
