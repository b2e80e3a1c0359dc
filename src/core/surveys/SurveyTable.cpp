#include "surveys/SurveyTable.h"

#include "catalogue/FoodRecord.h"
#include "catalogue/NutrientList.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"

#include <QLocale>
#include <cmath>
#include <type_traits>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

const QString& emptyText()
{
    static const QString empty;
    return empty;
}

// The lenient number reader, with a quick road for the plain decimals that
// fill a survey ("12,5", "0.03", "250"): an integer of at most 15 digits
// divided by a power of ten is exactly what the general reader gives.
double readNumber(const QString& text)
{
    double v = 0;
    return SurveyTable::readPlainNumber(text.utf16(), text.utf16() + text.size(), v)
               ? v
               : ParseLenientNumber(text);
}

double roundTo(double value, int decimals)
{
    static constexpr double powers[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double scale = decimals >= 0 && decimals < 10 ? powers[decimals] : 1.0;
    // Half away from zero, as NumberFormat::fixed shows it.
    return std::round(value * scale + (value >= 0 ? 1e-9 : -1e-9)) / scale;
}

QString numberText(double value)
{
    return QString::number(value, 'g', 10);
}

QString optionalText(const std::optional<double>& value)
{
    return value ? numberText(*value) : QString();
}

} // namespace

template <typename Char> bool SurveyTable::readPlainNumber(const Char* begin, const Char* end, double& value)
{
    static constexpr double powers[] = {1.0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    auto code = [](Char c) { return unsigned(std::make_unsigned_t<Char>(c)); };
    const Char* p = begin;
    while (p < end && code(*p) == ' ')
        ++p;
    bool negative = false;
    if (p < end && (code(*p) == '-' || code(*p) == '+'))
        negative = code(*p++) == '-';
    long long mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool separator = false;
    for (; p < end; ++p) {
        const unsigned c = code(*p);
        if (c >= '0' && c <= '9') {
            mantissa = mantissa * 10 + int(c - '0');
            ++digits;
            if (separator)
                ++decimals;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    if (digits == 0 || digits > 15)
        return false;
    value = double(mantissa) / powers[decimals];
    if (negative)
        value = -value;
    return true;
}
template bool SurveyTable::readPlainNumber(const char16_t*, const char16_t*, double&);
template bool SurveyTable::readPlainNumber(const char*, const char*, double&);

SurveyTable::SurveyTable()
{
    const QStringList fixed = {QString(),   u"ID"_s,   u"Dagnr"_s,     u"Dag Id"_s,
                               u"Måltid"_s, u"Gram"_s, u"Livsmedel"_s, u"Livskod"_s};
    for (int c = 0; c < fixed.size(); ++c)
        m_titles[std::size_t(c)] = fixed[c];
    const QStringList units = {u"Enhet"_s, u"gram"_s,   u"Enhet1"_s, u"gram1"_s,  u"Enhet2"_s,
                               u"gram2"_s, u"Enhet3"_s, u"gram3"_s,  u"Enhet4"_s, u"gram4"_s};
    for (int c = 0; c < units.size(); ++c)
        m_titles[std::size_t(Unit + c)] = units[c];
}

void SurveyTable::setNutrients(const std::vector<int>& indices, const NutrientList& names)
{
    m_nutrients.assign(indices.begin(), indices.begin() + std::min<std::ptrdiff_t>(
                                                              MaxNutrients, std::ptrdiff_t(indices.size())));
    for (int k = 0; k < MaxNutrients; ++k) {
        QString name;
        int decimals = 0;
        if (k < nutrientCount()) {
            const NutrientInfo& info = names.byIndex(m_nutrients[std::size_t(k)]);
            name = info.shortName;
            decimals = std::clamp(info.decimals, 0, 6);
        }
        m_titles[std::size_t(FirstAmount + k)] = name;
        m_titles[std::size_t(FirstPer100 + k)] = name;
        m_decimals[std::size_t(k)] = decimals;
    }
}

QString SurveyTable::title(int column) const
{
    return column >= 0 && column < ColumnCount ? m_titles[std::size_t(column)] : QString();
}

const QString& SurveyTable::cellText(int row, int column) const
{
    if (row < 1 || row > int(m_rows.size()) || column < 1 || column >= ColumnCount)
        return emptyText();
    return m_rows[std::size_t(row - 1)].text[std::size_t(column)];
}

QString SurveyTable::cell(int row, int column) const
{
    if (row == 0)
        return title(column);
    if (row < 1 || row > LastRow)
        return {};
    if (column == RowNumber)
        return QString::number(row);
    if (isNumberColumn(column) && row <= int(m_rows.size())) {
        const Row& r = m_rows[std::size_t(row - 1)];
        const std::size_t k = std::size_t(column - FirstAmount);
        if (k < std::size_t(MaxNutrients) && r.computed.test(k))
            return NumberFormat::fixed(r.value[k], m_decimals[k]);
        if (r.plain.test(k))
            return QString::number(r.value[k], 'g', QLocale::FloatingPointShortest);
    }
    return cellText(row, column);
}

double SurveyTable::number(int row, int column) const
{
    if (row < 1 || row > int(m_rows.size()))
        return 0.0;
    if (isNumberColumn(column))
        return m_rows[std::size_t(row - 1)].value[std::size_t(column - FirstAmount)];
    return readNumber(cellText(row, column));
}

SurveyTable::Row* SurveyTable::rowFor(int row)
{
    if (row < 1 || row > LastRow)
        return nullptr;
    if (row > int(m_rows.size()))
        m_rows.resize(std::size_t(row));
    return &m_rows[std::size_t(row - 1)];
}

void SurveyTable::setCell(int row, int column, const QString& text)
{
    if (column < 1 || column >= ColumnCount || row < 1 || row > LastRow)
        return;
    if (text.isEmpty() && row > int(m_rows.size()))
        return; // nothing to write into a row that is not stored
    Row* r = rowFor(row);
    if (!isNumberColumn(column)) {
        r->text[std::size_t(column)] = text;
        return;
    }
    // A plain number is kept as its value only; any other text as typed.
    const std::size_t k = std::size_t(column - FirstAmount);
    double v = 0;
    const bool plain = readPlainNumber(text.utf16(), text.utf16() + text.size(), v);
    r->text[std::size_t(column)] = plain ? QString() : text;
    r->value[k] = plain ? v : (text.isEmpty() ? 0.0 : ParseLenientNumber(text));
    r->plain.set(k, plain);
    if (k < std::size_t(MaxNutrients))
        r->computed.reset(k);
}

void SurveyTable::setNumber(int row, int column, double value)
{
    if (!isNumberColumn(column))
        return;
    Row* r = rowFor(row);
    if (!r)
        return;
    const std::size_t k = std::size_t(column - FirstAmount);
    r->text[std::size_t(column)].clear();
    r->value[k] = value;
    r->plain.set(k);
    if (k < std::size_t(MaxNutrients))
        r->computed.reset(k);
}

bool SurveyTable::hasContent(int row) const
{
    if (row < 1 || row > int(m_rows.size()))
        return false;
    const Row& r = m_rows[std::size_t(row - 1)];
    if (r.computed.any() || r.plain.any())
        return true;
    for (int c = 1; c < ColumnCount; ++c)
        if (!r.text[std::size_t(c)].isEmpty())
            return true;
    return false;
}

int SurveyTable::firstFreeRow() const
{
    for (int r = 1; r <= LastRow; ++r)
        if (!isUsed(r))
            return r;
    return NoRow;
}

int SurveyTable::usedRowCount() const
{
    int n = 0;
    for (int r = 1; r <= int(m_rows.size()); ++r)
        n += isUsed(r) ? 1 : 0;
    return n;
}

void SurveyTable::putFood(int row, const FoodRecord& food)
{
    if (!rowFor(row))
        return;
    setCell(row, Grams, u"100"_s);
    setCell(row, Food, food.name);
    setCell(row, Code, food.code);
    setCell(row, Unit, food.unit);
    setCell(row, Unit + 1, optionalText(food.portion));
    for (int u = 0; u < 4; ++u) {
        setCell(row, FirstExtraUnit + 2 * u, food.unitNames[std::size_t(u)]);
        setCell(row, FirstExtraUnit + 2 * u + 1, optionalText(food.unitWeights[std::size_t(u)]));
    }
    for (int k = 0; k < MaxNutrients; ++k) {
        QString value;
        if (k < nutrientCount()) {
            const float v = food.nutrients[std::size_t(m_nutrients[std::size_t(k)])];
            if (v >= 0)
                value = QString::number(double(v), 'g', 7); // a float's own digits
        }
        setCell(row, FirstAmount + k, value);
        setCell(row, FirstPer100 + k, value);
    }
}

void SurveyTable::recomputeRow(int row)
{
    if (row < 1 || row > int(m_rows.size()))
        return;
    Row& r = m_rows[std::size_t(row - 1)];
    const double grams = readNumber(r.text[Grams]);
    for (int k = 0; k < nutrientCount(); ++k) {
        const std::size_t amount = std::size_t(k);
        const std::size_t per100 = std::size_t(FirstPer100 - FirstAmount + k);
        r.text[std::size_t(FirstAmount + k)].clear();
        r.plain.reset(amount);
        if (!r.plain.test(per100) && r.text[std::size_t(FirstPer100 + k)].isEmpty()) {
            // No value in the food table: no amount either, not a made-up 0.
            r.value[amount] = 0.0;
            r.computed.reset(amount);
            continue;
        }
        r.value[amount] = roundTo(grams * r.value[per100] / 100.0, m_decimals[amount]);
        r.computed.set(amount);
    }
}

void SurveyTable::recomputeAll()
{
    for (int r = 1; r <= int(m_rows.size()); ++r)
        if (isUsed(r))
            recomputeRow(r);
}

void SurveyTable::removeRow(int row)
{
    if (row < 1 || row > int(m_rows.size()))
        return;
    m_rows.erase(m_rows.begin() + (row - 1));
}

bool SurveyTable::insertEmptyRow(int row)
{
    if (row < 1 || row > LastRow)
        return false;
    if (hasContent(LastRow))
        return false;
    if (row > int(m_rows.size()))
        return true; // the row is empty already
    m_rows.insert(m_rows.begin() + (row - 1), Row());
    if (int(m_rows.size()) > LastRow)
        m_rows.resize(std::size_t(LastRow));
    return true;
}

void SurveyTable::clearRows()
{
    m_rows.clear();
    m_rows.shrink_to_fit();
}

QStringList SurveyTable::unitLines(int row) const
{
    QStringList out;
    out.append(cellText(row, Food));
    auto line = [](double grams, const QString& suffix) {
        return NumberFormat::fixedWidth(grams, 3, 0) + suffix;
    };
    // One line per unit: a spoon the food has a weight of its own for is not
    // derived from its dl as well.
    QStringList names;
    for (int u = 0; u < 4; ++u)
        names.append(cellText(row, FirstExtraUnit + 2 * u));
    QStringList shown;
    const auto add = [&](double grams, const QString& unit) {
        if (shown.contains(unit))
            return;
        shown.append(unit);
        out.append(line(grams, u" g/"_s + unit));
    };
    for (int u = 0; u < 4; ++u) {
        const QString& name = names[u];
        if (name.isEmpty())
            continue;
        const double w = readNumber(cellText(row, FirstExtraUnit + 2 * u + 1));
        add(w, name);
        if (name == u"dl"_s) {
            for (const auto& [unit, share] : {std::pair(u"msk"_s, 6.6), std::pair(u"tsk"_s, 20.0)}) {
                if (!names.contains(unit))
                    add(w / share, unit);
            }
        }
    }
    return out;
}
