#include "norms/Activities.h"

#include "base/Dialogs.h"
#include "catalogue/FoodRecord.h"
#include "files/SideFiles.h"
#include "norms/NormToolHost.h"
#include "norms/NormToolSupport.h"
#include "tables/TableStore.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"
#include "text/TextFile.h"

#include <QFileInfo>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace NormToolSupport;

namespace
{

constexpr double KjPerKcal = 4.184;

struct Equation {
    int from;
    int to;
    double menSlope, menConstant, womenSlope, womenConstant;
};

// Resting metabolic rate in kcal per day from body weight in kg.
constexpr Equation Equations[] = {
    {0, 3, 60.9, -54, 61.0, -51},   {4, 10, 22.7, 495, 22.5, 499}, {11, 18, 17.5, 651, 12.2, 746},
    {19, 30, 15.3, 679, 14.7, 496}, {31, 60, 11.6, 879, 8.7, 829}, {61, 110, 13.5, 487, 10.5, 596},
};

} // namespace

std::optional<double> Activities::restingRateFor(Sex sex, int age, double weight)
{
    for (const Equation& e : Equations) {
        if (age >= e.from && age <= e.to)
            return sex == Sex::Male ? e.menSlope * weight + e.menConstant
                                    : e.womenSlope * weight + e.womenConstant;
    }
    return std::nullopt;
}

Activities::Inputs& Activities::inputs()
{
    return m_host.inputs().activities;
}

const Activities::Inputs& Activities::inputs() const
{
    return m_host.inputs().activities;
}

void Activities::computeRestingRate()
{
    Inputs& in = inputs();
    const auto& age = in.age;
    auto& rows = in.rows;
    const int years = int(NumberFormat::rounded(ParseLenientNumber(age)));
    if (const std::optional<double> r = restingRateFor(in.sex, years, ParseLenientNumber(in.weight)))
        in.restingRate = *r;
    for (int r = 1; r <= Rows; ++r) {
        Row& row = rows[std::size_t(r)];
        if (row.isEmpty())
            continue;
        const double perMinute = (ParseLenientNumber(row.factor) - 1.0) * in.restingRate / 1440.0;
        row.perMinute = NumberFormat::fixed(perMinute, 2);
    }
}

void Activities::recompute(bool takeOver)
{
    computeRestingRate();
    Inputs& in = inputs();
    const auto& age = in.age;
    const auto& weight = in.weight;
    const auto& sex = in.sex;
    auto& rows = in.rows;
    Display& display = in.display;
    double extra = 0;
    double minutes = 0;
    for (int r = 1; r <= Rows; ++r) {
        Row& row = rows[std::size_t(r)];
        if (row.isEmpty())
            continue;
        const double kcal = ParseLenientNumber(row.perMinute) * ParseLenientNumber(row.minutes);
        row.total = NumberFormat::fixed(kcal, 0);
        extra += kcal;
        minutes += ParseLenientNumber(row.minutes);
    }
    in.expenditure = in.restingRate + extra;
    const double unit = in.unitKj ? KjPerKcal : 1.0;
    display.bmrText = NumberFormat::fixed(in.restingRate * unit, 0);
    display.extraText = NumberFormat::fixed(extra * unit, 0);
    // Minutes without an activity count as rest: R already covers the whole day.
    display.minutesLeftText = NumberFormat::fixed(1440.0 - minutes, 0);
    display.resting = in.restingRate * unit;
    display.extra = extra * unit;
    display.unitName = in.unitKj ? u"kJ"_s : u"kcal"_s;
    display.problem.clear();

    // The norm follows, unless the person's data do not allow a norm.
    double ageValue = 0;
    double weightValue = 0;
    const bool ageRead = ReadLenientNumber(age, ageValue);
    const bool weightRead = ReadLenientNumber(weight, weightValue);
    const int years = int(NumberFormat::rounded(ageValue));
    const std::optional<int> number =
        ageRead ? AgeGroups::AgeGroupRow(AgeGroups::Tool::Activities, sex, years, m_host.normEdition())
                : std::nullopt;
    if (!weightRead || weightValue <= 0)
        display.problem = u"Skriv vikten i kg som ett tal större än 0; normen ändras inte."_s;
    else if (!ageRead)
        display.problem = u"Skriv åldern i hela år; normen ändras inte."_s;
    else if (const std::optional<QString> implausible = implausiblePerson(m_host, age, weight))
        display.problem = *implausible;
    else if (!number)
        display.problem = ageGapMessage(years);

    if (display.problem.isEmpty() && takeOver) {
        const int rowNumber = number.value_or(0);
        Norm norm = m_host.norm();
        if (const std::optional<FoodRecord> row = m_host.tables().findByCode(
                NormEditions::tableName(m_host.normEdition()), QString::number(rowNumber))) {
            norm.baseNumber = rowNumber;
            norm.baseName = row->name.left(Norm::NameLength);
            copyStandardPart(*row, norm.baseValues);
            copyStandardPart(*row, norm.active);
        }
        const double kj = in.expenditure * KjPerKcal;
        norm.active[Nutrient::EnergyKcal] = float(in.expenditure);
        norm.active[Nutrient::EnergyKj] = float(kj);
        setIdealGrams(m_host, kj, true, norm.active);
        norm.caption = sexWord(sex) + age + u" år, "_s + weight + u" kg.  "_s +
                       NumberFormat::fixed(in.expenditure, 0) + u" kcal/dag"_s;
        norm.kind = u"aktivnorm"_s;
        in.used = true;
        m_host.applyNorm(norm);
    } else {
        m_host.recalculate();
    }
    display.intake = m_host.energyEatenToday(in.unitKj);
}

bool Activities::addActivity(const QString& pickerLine)
{
    if (pickerLine.isEmpty())
        return false;
    computeRestingRate();
    Inputs& in = inputs();
    auto& rows = in.rows;
    int free = 0;
    for (int r = 1; r <= Rows && free == 0; ++r) {
        if (rows[std::size_t(r)].isEmpty())
            free = r;
    }
    if (free == 0) {
        m_host.dialogs().message(
            m_host.text(u"Alla %1 rader är upptagna. Ta bort en rad först."_s).arg(Rows));
        return false;
    }
    Row& row = rows[std::size_t(free)];
    row.text = pickerLine;
    row.factor = table.factorOfPickerLine(pickerLine);
    row.perMinute = NumberFormat::fixed((ParseLenientNumber(row.factor) - 1.0) * in.restingRate / 1440.0, 2);
    row.minutes = QString::number(DefaultMinutes);
    in.currentRow = free;
    recompute();
    return true;
}

void Activities::addMinutes(int r, int step)
{
    auto& rows = inputs().rows;
    if (r < 1 || r > Rows || rows[std::size_t(r)].perMinute.isEmpty())
        return;
    Row& row = rows[std::size_t(r)];
    const double m = ParseLenientNumber(row.minutes) + step;
    row.minutes = m < 0.5 ? u"0"_s : NumberFormat::fixed(m, 0);
    recompute();
}

void Activities::removeRow(int r)
{
    if (r < 1 || r > Rows)
        return;
    auto& rows = inputs().rows;
    for (int i = r; i < Rows; ++i)
        rows[std::size_t(i)] = rows[std::size_t(i + 1)];
    rows[Rows] = Row();
    recompute();
}

void Activities::setMinutes(int r, const QString& text)
{
    if (r < 1 || r > Rows)
        return;
    inputs().rows[std::size_t(r)].minutes = text;
    recompute();
}

void Activities::clearRows()
{
    inputs().rows.fill(Row());
}

Activities::Row Activities::kjRow(int r) const
{
    Row k = inputs().rows[std::size_t(r)];
    if (k.isEmpty())
        return k;
    k.perMinute = NumberFormat::fixed(ParseLenientNumber(k.perMinute) * KjPerKcal, 0);
    k.total = NumberFormat::fixed(ParseLenientNumber(k.total) * KjPerKcal, 0);
    return k;
}

QStringList Activities::save() const
{
    const Inputs& in = inputs();
    QStringList l = {in.age, in.weight, QString::number(in.sex == Sex::Male ? 1 : 0)};
    for (int r = 1; r <= Rows; ++r) {
        const Row& row = in.rows[std::size_t(r)];
        l << row.text << row.minutes << row.factor;
    }
    return l;
}

bool Activities::load(const QStringList& lines, bool takeOver)
{
    if (lines.size() < 3)
        return false;
    const std::optional<int> sexIndex = wholeNumber(lines[2]);
    if (!sexIndex || (*sexIndex != 0 && *sexIndex != 1))
        return false;
    // A list replaces every row: a shorter file must not leave rows of the
    // list (or the person) shown before.
    clearRows();
    Inputs& in = inputs();
    in.age = lines[0];
    in.weight = lines[1];
    in.sex = *sexIndex == 1 ? Sex::Male : Sex::Female;
    for (int r = 1; r <= Rows && 3 + 3 * (r - 1) < lines.size(); ++r) {
        const int at = 3 + 3 * (r - 1);
        Row& row = in.rows[std::size_t(r)];
        row.text = lines[at];
        row.minutes = lines.value(at + 1);
        row.factor = lines.value(at + 2);
    }
    in.currentRow = 1;
    in.used = true;
    recompute(takeOver);
    return true;
}

bool Activities::saveList()
{
    Dialogs& dialogs = m_host.dialogs();
    QString name = dialogs.saveFileName(
        {u"Spara aktivitetslista"_s, u"aktivitet (*.akt)"_s, m_host.registrationFolder(), QString()});
    if (name.isEmpty())
        return false;
    name = SideFiles::withExtension(name, u".akt"_s);
    if (!TextFile::writeLines(name, save())) {
        dialogs.message(u"Kan ej spara aktiviteterna."_s);
        return false;
    }
    return true;
}

bool Activities::loadList()
{
    Dialogs& dialogs = m_host.dialogs();
    const QString name = dialogs.openFileName(
        {u"Hämta aktivitetslista"_s, u"Aktiviteter (*.akt)"_s, m_host.registrationFolder(), QString()});
    if (name.isEmpty())
        return false;
    const std::optional<QStringList> lines = TextFile::readLines(name);
    if (!lines || !load(*lines)) {
        dialogs.message(u"Kan ej öppna aktivitetslistan"_s);
        return false;
    }
    return true;
}

QString Activities::basisText()
{
    return u"Vilometabolism (R) enligt FAO/WHO/UNU 1985 (Schofields ekvationer), kcal/dag efter kön, ålder "
           "och vikt. Aktivitet: (faktor − 1) × R / 1440 kcal per minut, där faktorn är aktivitetens "
           "MET-värde "
           "(Ainsworth BE m.fl. 2011 Compendium of Physical Activities. Med Sci Sports Exerc "
           "2011;43(8):1575–81). Förbrukning = R + aktiviteternas tillägg."_s;
}
