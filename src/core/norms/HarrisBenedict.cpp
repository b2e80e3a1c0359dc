#include "norms/HarrisBenedict.h"

#include "base/Dialogs.h"
#include "catalogue/FoodRecord.h"
#include "norms/NormToolHost.h"
#include "norms/NormToolSupport.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"

using namespace Qt::StringLiterals;
using namespace NormToolSupport;

std::optional<double> HarrisBenedict::basalRate(Sex sex, double age, double weight, double height)
{
    if (!(age > 9 && weight > 9 && height > 100))
        return std::nullopt;
    if (sex == Sex::Male)
        return 66.5 + 13.7 * weight + 5.0 * height - 6.8 * age;
    return 655.1 + 9.6 * weight + 1.8 * height - 4.7 * age;
}

HarrisBenedict::Inputs& HarrisBenedict::inputs()
{
    return m_host.inputs().harris;
}

const HarrisBenedict::Inputs& HarrisBenedict::inputs() const
{
    return m_host.inputs().harris;
}

void HarrisBenedict::compute()
{
    Inputs& in = inputs();
    const auto& cells = in.cells;
    const double age = ParseLenientNumber(cells[Age]);
    const double weight = ParseLenientNumber(cells[Weight]);
    const double height = ParseLenientNumber(cells[Height]);
    const double factor = ParseLenientNumber(cells[ActivityFactor]);
    const std::optional<double> bmr = basalRate(in.sex, age, weight, height);
    if (bmr && factor > 0.9) {
        double value = *bmr * factor;
        if (in.unit == Unit::Kj)
            value *= 4.184;
        in.resultText = NumberFormat::fixed(value, 0);
    } else {
        in.resultText = u"- - -"_s;
    }
    if (weight > 10 && height > 100)
        in.bmiText = u"BMI "_s + NumberFormat::fixed(weight * 10000.0 / (height * height), 1);
    else
        in.bmiText = u"- - -"_s;
}

bool HarrisBenedict::accept()
{
    Dialogs& dialogs = m_host.dialogs();
    Inputs& in = inputs();
    const auto& cells = in.cells;
    const auto& sex = in.sex;
    const auto& unit = in.unit;
    compute();
    if (const std::optional<QString> implausible =
            implausiblePerson(m_host, cells[Age], cells[Weight], cells[Height])) {
        dialogs.message(*implausible);
        return false;
    }
    const std::optional<int> age = wholeNumber(cells[Age]);
    if (!age) {
        dialogs.message(m_host.text(u"Skriv ålder som ett heltal."_s));
        return false;
    }
    bool ok = false;
    const double value = in.resultText.toDouble(&ok);
    if (!ok || value <= 0) {
        dialogs.message(u"Uppgifterna ej korrekt ifyllda."_s);
        return false;
    }
    const std::optional<int> number =
        AgeGroups::AgeGroupRow(AgeGroups::Tool::HarrisBenedict, sex, *age, m_host.normEdition());
    if (!number) {
        dialogs.message(ageGapMessage(*age));
        return false;
    }
    const double kcal = unit == Unit::Kcal ? value : value / 4.184;
    const double kj = unit == Unit::Kcal ? value * 4.184 : value;
    const QString unitText = unit == Unit::Kcal ? u" kcal per dag"_s : u" kJ per dag"_s;

    Norm norm = m_host.norm();
    // The whole row; the norm keeps the number and name of its base row.
    if (const std::optional<FoodRecord> row = normRow(m_host, *number)) {
        for (int i = 0; i < Nutrient::Count; ++i) {
            const float v = row->nutrients[std::size_t(i)];
            norm.active[std::size_t(i)] = v < 0 ? 0.0f : v;
        }
    }
    norm.active[Nutrient::EnergyKcal] = float(kcal);
    norm.active[Nutrient::EnergyKj] = float(kj);
    setIdealGrams(m_host, kj, false, norm.active);
    norm.caption = u"Norm: Harris Benedict, "_s + sexWord(sex) + u' ' + cells[Age] + u" år "_s +
                   in.resultText + unitText;
    norm.kind = u"harrisnorm"_s;
    in.used = true;
    // One recalculation, after the caption, so that the title shows it too.
    m_host.applyNorm(norm);
    return true;
}

QStringList HarrisBenedict::save() const
{
    const Inputs& in = inputs();
    QStringList l = {sexLine(in.sex)};
    for (const QString& c : in.cells)
        l.append(c);
    return l + dummyLines();
}

bool HarrisBenedict::load(const QStringList& lines)
{
    // What the file holds is taken; a short file leaves the other cells.
    if (lines.isEmpty())
        return false;
    Inputs& in = inputs();
    in.sex = sexFromLine(lines[0]);
    for (int i = 0; i < InputCount && 1 + i < lines.size(); ++i)
        in.cells[std::size_t(i)] = lines[1 + i];
    in.used = true;
    compute();
    return true;
}

QString HarrisBenedict::basisText()
{
    return u"Harris JA, Benedict FG. A biometric study of basal metabolism in man. Carnegie Institution of "
           "Washington, publ. 279, 1919 (koefficienterna avrundade). Energibehov = BMR × aktivitetsfaktor; "
           "protein/fett/kolhydrat enligt ideal energi%, övriga näringsämnen från standardnormen (NNR)."_s;
}
