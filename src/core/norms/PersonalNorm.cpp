#include "norms/PersonalNorm.h"

#include "base/Dialogs.h"
#include "catalogue/FoodRecord.h"
#include "norms/NormToolHost.h"
#include "norms/NormToolSupport.h"
#include "tables/TableStore.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace NormToolSupport;

namespace
{

constexpr double KjPerKcal = 4.184;
constexpr double WorkKcal[] = {-150, 0, 300, 500};
constexpr double LeisureKcal[] = {-150, 0, 200, 300};
constexpr double SickBmr[] = {120, 140, 170};

double bmiOf(double weight, double height)
{
    return weight * 10000.0 / (height * height);
}

} // namespace

PersonalNorm::Inputs& PersonalNorm::inputs()
{
    return m_host.inputs().personal;
}

const PersonalNorm::Inputs& PersonalNorm::inputs() const
{
    return m_host.inputs().personal;
}

PersonalNorm::Display PersonalNorm::compute() const
{
    const Inputs& inputs = this->inputs();
    Display d;
    const double age = ParseLenientNumber(inputs.age);
    const double weight = ParseLenientNumber(inputs.weight);
    const double height = ParseLenientNumber(inputs.height);
    d.adultChoices = age > 11;

    if (weight > 10 && height > 100) {
        const double bmi = bmiOf(weight, height);
        d.bmiText = u"BMI "_s + NumberFormat::fixed(bmi, 1);
        d.bmiPosition = std::clamp(int(NumberFormat::rounded((bmi - 18.5) * 297.0 / 16.5 + ScaleLeft)),
                                   ScaleLeft, ScaleRight);
    } else {
        d.bmiText = u"BMI - - -"_s;
        d.bmiPosition = ScaleLeft;
    }

    double e = 0;
    if (inputs.sick) {
        const int level = std::clamp(inputs.sickLevel, 0, 3);
        const double b = level == 3 ? ParseLenientNumber(inputs.specialBmr) : SickBmr[level];
        e = weight * b / KjPerKcal;
    } else {
        e = ParseLenientNumber(inputs.healthyBmr) * weight / KjPerKcal;
        if (height > 100) {
            const double bmi = bmiOf(weight, height);
            if (inputs.sex == Sex::Male) {
                if (bmi < 20)
                    e *= 1.1;
                else if (bmi > 25)
                    e *= 0.9;
            } else {
                if (bmi < 18.5)
                    e *= 1.1;
                else if (bmi > 24)
                    e *= 0.9;
            }
        } else {
            e = 0;
        }
        if (age > 11) {
            if (age > 17.9 && age < 30.1)
                e *= 1.1;
            if (age > 70)
                e *= 0.9;
        } else {
            e = 0;
        }
        if (e > 1)
            e += WorkKcal[std::clamp(inputs.work, 0, 3)];
        if (e > 1)
            e += LeisureKcal[std::clamp(inputs.leisure, 0, 3)];
    }
    d.kcal = e;
    if (e <= 0.1)
        d.energyText = u"- - - -  kcal /  kJ"_s;
    else
        d.energyText =
            NumberFormat::fixed(e, 0) + u" kcal / "_s + NumberFormat::fixed(e * KjPerKcal, 0) + u" kJ"_s;
    return d;
}

bool PersonalNorm::takeOver()
{
    Dialogs& dialogs = m_host.dialogs();
    Inputs& inputs = this->inputs();
    if (const std::optional<QString> implausible =
            implausiblePerson(m_host, inputs.age, inputs.weight, inputs.height)) {
        dialogs.message(*implausible);
        return false;
    }
    const double age = ParseLenientNumber(inputs.age);
    const double weight = ParseLenientNumber(inputs.weight);
    const double height = ParseLenientNumber(inputs.height);
    if (!(age >= 11 && weight >= 20 && height >= 100)) {
        dialogs.message(u"Personuppgifter ej godkända."_s);
        return false;
    }
    const std::optional<int> years = wholeNumber(inputs.age);
    if (!years) {
        dialogs.message(m_host.text(u"Skriv ålder som ett heltal."_s));
        return false;
    }
    const std::optional<int> rowNumber =
        AgeGroups::AgeGroupRow(AgeGroups::Tool::PersonalNorm, inputs.sex, *years, m_host.normEdition());
    if (!rowNumber) {
        dialogs.message(ageGapMessage(*years));
        return false;
    }
    const Display d = compute();
    if (d.kcal <= 0.1) {
        dialogs.message(u"Personuppgifter ej godkända."_s);
        return false;
    }

    Norm norm = m_host.norm();
    norm.kind = u"personnorm"_s;
    if (const std::optional<FoodRecord> row = m_host.tables().findByCode(
            NormEditions::tableName(m_host.normEdition()), QString::number(*rowNumber))) {
        norm.baseNumber = *rowNumber;
        norm.baseName = row->name.left(Norm::NameLength);
        copyStandardPart(*row, norm.baseValues);
        copyStandardPart(*row, norm.active);
    }
    const double kj = d.kcal * KjPerKcal;
    norm.active[Nutrient::EnergyKcal] = float(d.kcal);
    norm.active[Nutrient::EnergyKj] = float(kj);
    setIdealGrams(m_host, kj, true, norm.active);
    norm.caption = sexWord(inputs.sex) + inputs.age + u" år, "_s + inputs.weight + u" kg.  "_s +
                   NumberFormat::fixed(d.kcal, 0) + u" kcal/dag"_s;
    inputs.used = true;
    m_host.markRegistrationChanged();
    // The bars follow the new norm at once, not only after the next change.
    m_host.applyNorm(norm);
    return true;
}

void PersonalNorm::setSpecialBmr(const QString& text)
{
    inputs().sickLevel = 3;
    inputs().specialBmr = text;
}

bool PersonalNorm::adultChoiceAllowed() const
{
    if (ParseLenientNumber(inputs().age) < 12) {
        m_host.dialogs().message(m_host.text(u"Kan ej användas för barn under 12 år"_s));
        return false;
    }
    return true;
}

QStringList PersonalNorm::save() const
{
    const Inputs& inputs = this->inputs();
    QStringList l = {sexLine(inputs.sex),
                     inputs.age,
                     inputs.weight,
                     inputs.height,
                     QString::number(inputs.work),
                     QString::number(inputs.leisure),
                     inputs.healthyBmr,
                     QString::number(inputs.sick ? 1 : 0),
                     QString::number(inputs.sickLevel),
                     inputs.specialBmr};
    return l + dummyLines();
}

bool PersonalNorm::load(const QStringList& lines)
{
    if (lines.size() < 10)
        return false;
    const std::optional<int> work = wholeNumber(lines[4]);
    const std::optional<int> leisure = wholeNumber(lines[5]);
    const std::optional<int> sick = wholeNumber(lines[7]);
    const std::optional<int> level = wholeNumber(lines[8]);
    const auto inRange = [](const std::optional<int>& v, int last) { return v && *v >= 0 && *v <= last; };
    if (!inRange(work, 3) || !inRange(leisure, 3) || !inRange(sick, 1) || !inRange(level, 3))
        return false;
    Inputs& inputs = this->inputs();
    inputs.sex = sexFromLine(lines[0]);
    inputs.age = lines[1];
    inputs.weight = lines[2];
    inputs.height = lines[3];
    inputs.work = *work;
    inputs.leisure = *leisure;
    inputs.healthyBmr = lines[6];
    // Setting the special BMR chooses "Special"; the saved illness level then wins.
    setSpecialBmr(lines[9]);
    inputs.sick = *sick == 1;
    inputs.sickLevel = *level;
    inputs.used = true;
    return true;
}

QString PersonalNorm::basisText()
{
    return u"Energibehov = BMR (kJ per kg kroppsvikt) × vikt / 4,184 kcal/dag; ×1,1 vid lågt och ×0,9 vid "
           "högt BMI, ×1,1 för 18-30 år, ×0,9 över 70 år, plus tillägg för arbete och fritid. Sjuka: vikt × "
           "120, 140, 170 kJ/kg eller valt värde. Fördelning protein/fett/kolhydrat enligt ideal energi% "
           "(17 kJ/g protein och kolhydrat, 37 kJ/g fett); övriga näringsämnen från standardnormen (NNR) för "
           "kön och ålder."_s;
}
