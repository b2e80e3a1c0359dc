#include "printing/PrintLineBuilder.h"

#include "catalogue/NutrientList.h"
#include "lang/LanguageText.h"
#include "lang/MealNames.h"
#include "norms/Norm.h"
#include "printing/ReportSource.h"
#include "registration/MealTotals.h"
#include "registration/Registration.h"
#include "text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{

// A share of the day's requirement at or below this means the meal has none.
constexpr float NoShare = 0.001f;

// The number of units a row's grams make: only for a unit weighing more than 0.9 g.
double unitCount(const MealRow& row)
{
    return row.unitWeight > 0.9f ? double(row.grams) / double(row.unitWeight) : 0.0;
}

// Grams with one decimal up to 9.9, whole grams above.
QString gramsText(float grams)
{
    return NumberFormat::fixed(grams, double(grams) <= 9.9 ? 1 : 0);
}

QString whole(double value)
{
    return NumberFormat::fixed(value, 0);
}

} // namespace

PrintLineBuilder::PrintLineBuilder(const ReportSource& source, const PrintOptions& options, PrintLines& out)
    : m_source(source), m_options(options), m_out(out), m_selected(source.selected)
{
}

QString PrintLineBuilder::fit(const QString& text, int width)
{
    return text.left(width).leftJustified(width, u' ');
}

QString PrintLineBuilder::atColumns(const QStringList& words, const std::vector<int>& columns)
{
    QString line;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const int column = i < qsizetype(columns.size()) ? columns[std::size_t(i)] : 0;
        if (!line.isEmpty() && line.size() >= column)
            line += u' ';
        line = line.leftJustified(column, u' ') + words[i];
    }
    return line;
}

const std::vector<int>& PrintLineBuilder::scaleColumns()
{
    static const std::vector<int> columns = {32, 46, 60, 71, 84};
    return columns;
}

QString PrintLineBuilder::scaleLine(const QString& percentOfRecommendation, const QString& recommendation)
{
    return atColumns({u"50%"_s, u"100%"_s, u"150%"_s, percentOfRecommendation, recommendation},
                     scaleColumns());
}

QString PrintLineBuilder::text(const QString& swedish) const
{
    return languageText(m_source.language, swedish);
}

QString PrintLineBuilder::mealName(int meal) const
{
    if (m_source.registration.wholeDay && meal == 0)
        return MealNames::wholeDay(m_source.language);
    return MealNames::title(m_source.language, std::clamp(meal, 0, Registration::Meals - 1),
                            m_source.longBreakfastName);
}

QString PrintLineBuilder::dayName(int day) const
{
    return m_source.registration.dayNames[std::size_t(day)];
}

QString PrintLineBuilder::valueCell(int index, double value) const
{
    return NumberFormat::fixedWidth(value, ColumnWidth, m_source.nutrients.byIndex(index).decimals);
}

QString PrintLineBuilder::labelUnit(int index) const
{
    const QString& label = m_source.nutrients.byIndex(index).label;
    const qsizetype blank = label.indexOf(u' ');
    return blank < 0 ? QString() : label.mid(blank + 1);
}

double PrintLineBuilder::energyOf(const float* totals) const
{
    return double(totals[Nutrient::EnergyKj]);
}

QStringList PrintLineBuilder::totalsCells(const float* totals) const
{
    QStringList cells;
    cells.reserve(qsizetype(m_selected.size()));
    for (int i : m_selected)
        cells.append(valueCell(i, double(totals[i])));
    return cells;
}

void PrintLineBuilder::appendTable(const QStringList& lefts, const QStringList& cells)
{
    const qsizetype valueLines = (cells.size() + ColumnsPerLine - 1) / ColumnsPerLine;
    const qsizetype lines = std::max<qsizetype>({lefts.size(), valueLines, 1});
    const QString blank(LeftWidth, u' ');
    for (qsizetype line = 0; line < lines; ++line) {
        QString text = line < lefts.size() ? fit(lefts[line], LeftWidth) : blank;
        const QStringList part = cells.mid(line * ColumnsPerLine, ColumnsPerLine);
        for (const QString& c : part)
            text += c;
        m_out.append(text, int(line) * ColumnsPerLine, part);
    }
}

void PrintLineBuilder::build()
{
    m_out.clear();
    const MealTotals& t = m_source.totals;
    switch (m_options.scope) {
    case PrintScope::Meal:
        mealPrint(m_options.day, m_options.meal);
        break;
    case PrintScope::Day:
        if (m_options.compact)
            compactDayPrint(m_options.day);
        else
            dayPrint(m_options.day);
        break;
    case PrintScope::AllDays:
        if (m_options.compact) {
            for (int d = 0; d < Registration::Days; ++d) {
                if (energyOf(t.daySum[d].data()) > 0.5)
                    compactDayPrint(d);
            }
        } else {
            allDaysPrint();
        }
        break;
    }
}

void PrintLineBuilder::mealPrint(int day, int meal)
{
    m_out.beginGroup(dayName(day) + u' ' + mealName(meal));
    if (m_options.level == PrintLevel::AllFoods) {
        nutrientHeader(text(u"Livsmedel"_s));
        foodRows(day, meal);
        mealSum(day, meal);
    } else {
        amountList(day, meal);
    }
}

void PrintLineBuilder::dayPrint(int day)
{
    const MealTotals& t = m_source.totals;
    if (m_options.level == PrintLevel::AllFoods || m_options.level == PrintLevel::MealSums) {
        for (int m = 0; m < Registration::Meals; ++m) {
            if (energyOf(t.mealSum[day][m].data()) > 1.0)
                mealPrint(day, m);
        }
    }
    daySummary(day);
}

void PrintLineBuilder::allDaysPrint()
{
    const MealTotals& t = m_source.totals;
    if (m_options.level != PrintLevel::PeriodSum) {
        for (int d = 0; d < Registration::Days; ++d) {
            if (energyOf(t.daySum[d].data()) > 0.5)
                dayPrint(d);
        }
    }
    periodSummary();
}

void PrintLineBuilder::nutrientHeader(const QString& label)
{
    QStringList cells;
    for (int i : m_selected)
        // Cut to one less than the column, so that seven-letter names keep a
        // blank between them and stand over their values.
        cells.append(
            m_source.nutrients.byIndex(i).shortName.left(ColumnWidth - 1).rightJustified(ColumnWidth, u' '));
    appendTable({label}, cells);
    m_out.appendEmpty();
}

void PrintLineBuilder::foodRows(int day, int meal)
{
    const Registration& reg = m_source.registration;
    const int end = reg.usedEnd(day, meal);
    for (int r = Registration::FirstRow; r < end; ++r) {
        const MealRow& row = reg.at(day, meal, r);
        if (!row.inUse())
            continue;
        if (row.isTextRow()) {
            // A heading the user typed between the foods: printed as a heading, not a food of 0 g.
            m_out.append(LineKind::Heading, row.name.toString());
            m_out.appendEmpty();
            continue;
        }
        QStringList cells;
        ReportRecord record;
        record.values.reserve(m_selected.size());
        for (int i : m_selected) {
            const float v = row.nutrients[std::size_t(i)];
            const double value = double(v) * double(row.grams) / 100.0;
            cells.append(v < -0.1f ? u"-"_s.rightJustified(ColumnWidth, u' ') : valueCell(i, value));
            record.values.push_back(v < -0.1f ? std::numeric_limits<double>::quiet_NaN() : value);
        }
        const double count = unitCount(row);
        const QString gram = u' ' + text(u"gram"_s);
        const QString amount = count <= 0.01 ? gramsText(row.grams) + gram
                                             : NumberFormat::fixed(count, 2) + u' ' + row.unit.toString() +
                                                   u" = "_s + gramsText(row.grams) + gram;
        record.name = row.name.toString();
        record.amount = amount;
        record.grams = double(row.grams);
        m_out.appendRecord(std::move(record));
        appendTable({row.name.toString(), amount}, cells);
        m_out.appendEmpty();
    }
}

void PrintLineBuilder::mealSum(int day, int meal)
{
    const MealTotals& t = m_source.totals;
    sumRecord(text(u"* SUMMA *"_s), t.mealSum[day][meal].data());
    m_out.appendEmpty();
    barBlock(BarScope::MealSum, day, meal, mealName(meal));
    energyBlock(t.mealEnergy[day][meal]);
    pie(t.mealEnergy[day][meal]);
}

void PrintLineBuilder::amountList(int day, int meal)
{
    const Registration& reg = m_source.registration;
    const MealTotals& t = m_source.totals;
    m_out.append(atColumns({text(u"Livsmedel"_s), text(u"Antal"_s), text(u"Sort"_s), text(u"Gram"_s)},
                           {0, 51, 58, 67}));
    m_out.appendEmpty();
    const int end = reg.usedEnd(day, meal);
    for (int r = Registration::FirstRow; r < end; ++r) {
        const MealRow& row = reg.at(day, meal, r);
        if (!row.inUse())
            continue;
        if (row.isTextRow()) {
            m_out.append(LineKind::Heading, row.name.toString());
            continue;
        }
        const double count = unitCount(row);
        const QString unit = count <= 0.01 ? QString(9, u' ') : fit(row.unit.toString(), 9);
        m_out.append(fit(row.name.toString(), LeftWidth) + NumberFormat::fixedWidth(count, 5, 2) + u' ' +
                     unit + NumberFormat::fixedWidth(row.grams, 6, 0));
    }
    m_out.appendEmpty();
    barBlock(BarScope::Meal, day, meal, mealName(meal));
    energyBlock(t.mealEnergy[day][meal]);
    pie(t.mealEnergy[day][meal]);
}

void PrintLineBuilder::daySummary(int day)
{
    m_out.beginGroup(dayName(day));
    nutrientHeader(QString());
    mealSumsOfDay(day);
    daySum(day);
}

void PrintLineBuilder::mealSumsOfDay(int day)
{
    const MealTotals& t = m_source.totals;
    for (int m = 0; m < Registration::Meals; ++m) {
        if (energyOf(t.mealSum[day][m].data()) < 1.0)
            continue;
        sumRecord(mealName(m), t.mealSum[day][m].data());
        m_out.appendEmpty();
    }
}

void PrintLineBuilder::daySum(int day)
{
    const MealTotals& t = m_source.totals;
    if (energyOf(t.daySum[day].data()) < 1.0)
        return;
    sumRecord(text(u"* Dagsumma *"_s), t.daySum[day].data());
    m_out.appendEmpty();
    barBlock(BarScope::Day, day, 0, dayName(day));
    energyBlock(t.dayEnergy[day]);
    pie(t.dayEnergy[day]);
}

void PrintLineBuilder::compactDayPrint(int day)
{
    const Registration& reg = m_source.registration;
    const MealTotals& t = m_source.totals;
    m_out.beginGroup(dayName(day));
    for (int m = 0; m < Registration::Meals; ++m) {
        if (energyOf(t.mealSum[day][m].data()) <= 1.0)
            continue;
        m_out.append(u"*** "_s + mealName(m) + u" ***"_s);
        const int end = reg.usedEnd(day, m);
        for (int r = Registration::FirstRow; r < end; ++r) {
            const MealRow& row = reg.at(day, m, r);
            const QString name = row.name.toString();
            if (name.isEmpty())
                continue;
            if (row.isTextRow()) {
                m_out.append(LineKind::Heading, name);
                continue;
            }
            m_out.append(fit(name, 62) + NumberFormat::fixedWidth(unitCount(row), 8, 1) + u"  "_s +
                         fit(row.unit.toString(), 8) + NumberFormat::fixedWidth(row.grams, 6, 0) + u' ' +
                         text(u"gram"_s));
        }
        m_out.appendEmpty();
    }
    barBlock(BarScope::Day, day, 0, dayName(day));
    energyBlock(t.dayEnergy[day]);
    pie(t.dayEnergy[day]);
}

void PrintLineBuilder::periodSummary()
{
    m_out.beginGroup(text(u"Sammanställning"_s));
    nutrientHeader(QString());
    dayLines();
    periodSum();
}

void PrintLineBuilder::dayLines()
{
    const MealTotals& t = m_source.totals;
    for (int d = 0; d < Registration::Days; ++d) {
        if (energyOf(t.daySum[d].data()) < 0.5)
            continue;
        sumRecord(dayName(d), t.daySum[d].data());
        m_out.appendEmpty();
    }
}

void PrintLineBuilder::periodSum()
{
    const MealTotals& t = m_source.totals;
    if (energyOf(t.periodAverage.data()) < 1.0)
        return;
    sumRecord(text(u"* Periodsumma *"_s), t.periodAverage.data());
    m_out.appendEmpty();
    barBlock(BarScope::Period, 0, 0, text(u"Perioden"_s));
    energyBlock(t.periodEnergy);
    pie(t.periodEnergy);
}

void PrintLineBuilder::barBlock(BarScope scope, int day, int meal, const QString& name)
{
    if (!m_options.bars)
        return;
    const MealTotals& t = m_source.totals;
    const NutrientValues& norm = m_source.norm.active;
    m_out.appendEmpty();
    m_out.appendEmpty();
    // The norm tools write their captions in Swedish; the report says "Norm:" in its own language.
    QString caption = m_source.norm.caption;
    if (caption.startsWith(u"Norm: "_s))
        caption = text(u"Norm: "_s) + caption.mid(6);
    m_out.append(LineKind::BarTitle, caption + u"    "_s + name);
    m_out.appendEmpty();
    m_out.append(LineKind::Scale, scaleLine(text(u"%av rek."_s), text(u"Rek."_s)));
    m_out.appendEmpty();
    const float share = t.mealShare[std::size_t(std::clamp(meal, 0, Registration::Meals - 1))];
    for (int i : m_selected) {
        const std::size_t k = std::size_t(i);
        const NutrientInfo& info = m_source.nutrients.byIndex(i);
        const QString unit = labelUnit(i);
        const auto amount = [&](double v) { return NumberFormat::fixed(v, info.decimals) + u' ' + unit; };
        double value = 0;
        QString percent;
        QString recommendation;
        switch (scope) {
        case BarScope::Meal:
        case BarScope::MealSum: {
            value = t.mealSum[day][meal][k];
            const double wanted = double(share) * double(norm[k]);
            const bool none = share <= NoShare || (scope == BarScope::MealSum && wanted <= 0.0001);
            percent = share <= NoShare ? u" "_s : whole(double(t.mealPercent[day][meal][k]) / double(share));
            recommendation = none ? u" -"_s : amount(wanted);
            break;
        }
        case BarScope::Day:
            value = t.daySum[day][k];
            percent = whole(t.dayPercent[day][k]);
            recommendation = norm[k] <= 0.00001f ? u" -"_s : amount(norm[k]);
            break;
        case BarScope::Period:
            value = t.periodAverage[k];
            percent = whole(t.periodPercent[k]);
            recommendation = norm[k] <= 0.0001f ? u" -"_s : amount(norm[k]);
            break;
        }
        m_out.append(u'!' + info.shortName + u' ' + NumberFormat::fixed(value, info.decimals) + u' ' + unit +
                     u" ?"_s + percent + u'&' + recommendation + u'@');
    }
}

void PrintLineBuilder::energyBlock(const EnergyShares& e)
{
    if (!m_options.energyBlock)
        return;
    const auto w = [](float v) { return NumberFormat::fixedWidth(v, 3, 0); };
    m_out.appendEmpty();
    QString line = text(u"Energifördelning: "_s) + text(u"Protein"_s) + u' ' + w(e[EnergyShares::Protein]) +
                   u"%   "_s + text(u"Fett"_s) + u' ' + w(e[EnergyShares::Fat]) + u"%           "_s +
                   text(u"Kolhydrat"_s) + u' ' + w(e[EnergyShares::Carbohydrate]) + u'%';
    if (e[EnergyShares::Alcohol] > 1.0f)
        line += u"           "_s + text(u"Alkohol"_s) + u' ' + w(e[EnergyShares::Alcohol]) + u'%';
    m_out.append(line);
    m_out.append(text(u"Fett (energi%):"_s) + u"   "_s + text(u"Mättat"_s) + u' ' +
                 w(e[EnergyShares::Saturated]) + u"%    "_s + text(u"Enkelomättat"_s) + u' ' +
                 w(e[EnergyShares::Monounsaturated]) + u"%   "_s + text(u"Fleromättat"_s) + u' ' +
                 w(e[EnergyShares::Polyunsaturated]) + u'%');
}

void PrintLineBuilder::sumRecord(const QString& name, const float* totals)
{
    ReportRecord record;
    record.name = name;
    record.sum = true;
    record.values.reserve(m_selected.size());
    for (int i : m_selected)
        record.values.push_back(double(totals[i]));
    m_out.appendRecord(std::move(record));
    appendTable({name}, totalsCells(totals));
}

void PrintLineBuilder::pie(const EnergyShares& e)
{
    m_out.appendPie(e[EnergyShares::Protein], e[EnergyShares::Fat], e[EnergyShares::Carbohydrate],
                    e[EnergyShares::Alcohol]);
}
