#include "norms/NormToolSupport.h"

#include "base/Dialogs.h"
#include "catalogue/FoodRecord.h"
#include "catalogue/NutrientList.h"
#include "norms/NormTable.h"
#include "norms/NormToolHost.h"
#include "settings/InstSettings.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace NormToolSupport
{

QString sexWord(Sex sex)
{
    return sex == Sex::Male ? u"Man "_s : u"Kvinna "_s;
}

QString sexLine(Sex sex)
{
    return sex == Sex::Male ? u"Man"_s : u"Kvinna"_s;
}

Sex sexFromLine(const QString& line)
{
    return line == u"Man"_s ? Sex::Male : Sex::Female;
}

std::optional<int> wholeNumber(const QString& text)
{
    static const QRegularExpression whole(u"^\\s*([+-]?[0-9]{1,6})\\s*$"_s);
    const QRegularExpressionMatch m = whole.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toInt();
}

QString ageGapMessage(int age)
{
    return u"Åldern %1 år ingår inte i någon åldersgrupp i normtabellen. Kontrollera åldern; normen "
           "ändras inte."_s.arg(age);
}

std::optional<FoodRecord> normRow(NormToolHost& host, int number)
{
    return NormTable::findRow(host.tables(), host.normEdition(), number, host.norm().baseNumber);
}

void copyStandardPart(const FoodRecord& row, NutrientValues& values)
{
    for (int i = 0; i <= StandardPartEnd; ++i) {
        const float v = row.nutrients[std::size_t(i)];
        values[std::size_t(i)] = v < 0 ? 0.0f : v;
    }
}

void setIdealGrams(NormToolHost& host, double kj, bool fatKinds, NutrientValues& values)
{
    const auto& d = host.energySettings().appliedIdeal();
    values[Nutrient::Protein] = float(d[0] * kj / 1700.0);
    values[Nutrient::Fat] = float(d[1] * kj / 3700.0);
    values[Nutrient::Carbohydrate] = float(d[2] * kj / 1700.0);
    if (fatKinds) {
        values[Nutrient::Monounsaturated] = float(d[3] * kj / 3700.0);
        values[Nutrient::Polyunsaturated] = float(d[4] * kj / 3700.0);
        values[Nutrient::Saturated] = float(d[5] * kj / 3700.0);
    }
}

QStringList gridRow(const NutrientList& names, const NutrientValues& values)
{
    QStringList cells = emptyGridRow();
    for (int i = 0; i < Nutrient::Count; ++i)
        cells[i] = NumberFormat::fixed(values[std::size_t(i)], names.byIndex(i).decimals);
    return cells;
}

NutrientValues readGridRow(const QStringList& cells)
{
    NutrientValues v{};
    for (int i = 0; i < Nutrient::Count && i < cells.size(); ++i)
        v[std::size_t(i)] = float(ParseLenientNumber(cells[i]));
    return v;
}

QStringList emptyGridRow()
{
    return NormToolGrid::emptyRow();
}

namespace
{

// `text` read as a number outside [low, high]: the message built from `message`
// (%1 the value as typed, %2 and %3 the range).
std::optional<QString> outside(NormToolHost& host, const QString& text, double low, double high,
                               const QString& message)
{
    // Zero, negative numbers and text have the tools' own refusals.
    double v = 0;
    if (!ReadLenientNumber(text, v) || v <= 0 || (v >= low && v <= high))
        return std::nullopt;
    return host.text(message).arg(text.trimmed(), NumberFormat::fixed(low, 0), NumberFormat::fixed(high, 0));
}

} // namespace

std::optional<QString> implausibleAge(NormToolHost& host, const QString& text)
{
    return outside(host, text, MinAge, MaxAge,
                   u"Åldern %1 år är inte rimlig. Skriv en ålder mellan %2 och %3 år."_s);
}

std::optional<QString> implausibleWeight(NormToolHost& host, const QString& text)
{
    return outside(host, text, MinWeight, MaxWeight,
                   u"Vikten %1 kg är inte rimlig. Skriv en vikt mellan %2 och %3 kg."_s);
}

std::optional<QString> implausibleHeight(NormToolHost& host, const QString& text)
{
    return outside(host, text, MinHeight, MaxHeight,
                   u"Längden %1 cm är inte rimlig. Skriv en längd mellan %2 och %3 cm."_s);
}

std::optional<QString> implausiblePerson(NormToolHost& host, const QString& age, const QString& weight,
                                         const QString& height)
{
    if (auto m = implausibleAge(host, age))
        return m;
    if (auto m = implausibleWeight(host, weight))
        return m;
    return implausibleHeight(host, height);
}

void setGridCells(QStringList& cells, const QStringList& lines, int from, int count)
{
    for (int i = 0; i < count && i < cells.size() && from + i < lines.size(); ++i)
        cells[i] = lines[from + i];
}

QStringList dummyLines()
{
    QStringList l;
    for (int i = 0; i < DummyLines; ++i)
        l.append(u"dummy"_s);
    return l;
}

bool unlockWithTableWord(NormToolHost& host)
{
    const QString word = host.tableWord().toUpper();
    const std::optional<QString> typed =
        host.dialogs().input(u"Ange lösenord"_s, u"LÖSENORD"_s, QString(), true);
    if (!typed)
        return false;
    // Without a configured word nothing unlocks: an empty answer must not open the table.
    if (word.isEmpty() || typed->toUpper() != word) {
        host.dialogs().message(host.text(u"Fel lösenord!"_s));
        return false;
    }
    return true;
}

} // namespace NormToolSupport
