#include "files/DietFormat.h"

#include "files/DietFoodSource.h"
#include "registration/Registration.h"
#include "registration/TimeSlot.h"
#include "text/Cp1252.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace DietFormat
{
namespace
{

constexpr int HeaderLines = 12;

const QStringList& currentOrder()
{
    static const QStringList t = {u"livtab100"_s, u"livtab2005"_s, u"fabrikant"_s, u"egna"_s, u"dabas"_s};
    return t;
}

const QStringList& olderOrder()
{
    static const QStringList t = {u"livtab100"_s, u"fabrikant"_s, u"egna"_s};
    return t;
}

bool readInteger(const QString& text, int& value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok;
}

// The four parts of an amount line.
struct AmountParts {
    QString grams;
    QString unitWeight;
    QString unit;
    QString time;
};

AmountParts splitAmount(const QString& line)
{
    AmountParts p;
    const qsizetype slash = line.indexOf(u'/');
    if (slash < 0) {
        p.grams = line;
        return p;
    }
    p.grams = line.left(slash);
    const QString rest = line.mid(slash + 1);
    const qsizetype at = rest.indexOf(u'@');
    QString unitPart;
    if (at < 0) {
        p.unitWeight = rest;
    } else {
        p.unitWeight = rest.left(at);
        unitPart = rest.mid(at + 1);
    }
    const qsizetype amp = unitPart.indexOf(u'&');
    if (amp < 0) {
        p.unit = unitPart;
    } else {
        p.unit = unitPart.left(amp);
        p.time = unitPart.mid(amp + 1);
    }
    return p;
}

// One row of the current layout into `row`; false leaves the slot empty and
// says why in `result`.
bool decodeRow(QString code, const QString& amount, DietFoodSource& source, MealRow& row, ReadResult& result)
{
    if (const QString translated = source.articleCode(code); !translated.isEmpty())
        code = translated;
    const AmountParts a = splitAmount(amount);
    if (code == u"0"_s)
        return false;
    if (code.contains(u':')) {
        // A text row that begins with "*" or a blank was written with one
        // blank in front (see write()).
        if (code.startsWith(u' '))
            code.remove(0, 1);
        if (code.size() > decltype(row.code)::Capacity) {
            ++result.overlongTextRows;
            return false;
        }
        row = MealRow();
        row.code.set(code);
        row.name.set(code);
        row.unit.set(a.unit);
        row.unitWeight = float(ParseLenientNumber(a.unitWeight));
        row.grams = float(ParseLenientNumber(a.grams));
        row.timeText.set(a.time);
        row.timeSlot = TimeSlot(a.time);
        return true;
    }
    const std::optional<FoundFood> found = source.find(currentOrder(), code);
    if (!found) {
        result.missingCodes.append(code);
        return false;
    }
    const FoodRecord& f = found->record;
    row = MealRow();
    row.code.set(f.code);
    row.name.set(f.name);
    if (found->table == u"livtab100"_s || found->table == u"livtab2005"_s) {
        row.unit.set(a.unit.isEmpty() ? f.unit : a.unit);
        row.unitWeight =
            a.unitWeight.isEmpty() ? float(f.portion.value_or(0)) : float(ParseLenientNumber(a.unitWeight));
        row.setUnits(f);
    } else {
        row.unit.set(f.unit);
        row.unitWeight = float(f.portion.value_or(0));
    }
    row.grams = float(ParseLenientNumber(a.grams));
    row.timeText.set(a.time);
    row.timeSlot = TimeSlot(a.time);
    row.pricePerKg = float(ParseLenientNumber(f.kgPrice));
    row.nutrients = f.nutrients;
    return true;
}

// "*glukos/3/08:00/5.5/": the row of that day given by the counter.
bool readCurveLine(const QString& line, std::array<RegistrationFileState::DayCurve, Registration::Days>& days,
                   int& lastDay, int& counter, int& dropped)
{
    const QStringList f = line.split(u'/');
    int day = 0;
    if (f.size() < 2 || !readInteger(f.at(1), day))
        return false;
    if (day != lastDay) {
        counter = 1;
        lastDay = day;
    }
    // Rows for a day the registration does not have, or beyond the day's
    // twenty rows, have no place and are left out; those that held a time
    // or a value are counted, so the user is told.
    if (day >= 0 && day < Registration::Days && counter >= 1 && counter <= RegistrationFileState::CurveRows) {
        DayCurveRow& r = days[std::size_t(day)][std::size_t(counter - 1)];
        r.time = f.value(2).left(RegistrationFileState::CellLength);
        r.value = f.value(3).left(RegistrationFileState::CellLength);
    } else if (!f.value(2).trimmed().isEmpty() || !f.value(3).trimmed().isEmpty()) {
        ++dropped;
    }
    if (counter <= RegistrationFileState::CurveRows)
        ++counter;
    return true;
}

template <std::size_t N> bool readGridLine(const QString& line, std::array<QString, N>& cells)
{
    const QStringList f = line.split(u'/');
    int n = 0;
    if (f.size() < 2 || !readInteger(f.at(1), n))
        return false;
    if (n >= 1 && std::size_t(n) < N)
        cells[std::size_t(n)] = f.value(2);
    return true;
}

// The food codes of a current-layout body as they will be looked up, so
// that they can be asked for together.
QStringList codesOfBody(const QStringList& lines, DietFoodSource& source)
{
    QStringList codes;
    const qsizetype n = lines.size();
    for (qsizetype i = HeaderLines; i < n;) {
        const QString& line = lines.at(i++);
        if (line.startsWith(u'*'))
            continue;
        ++i; // the amount line
        if (line == u"0"_s || line.contains(u':'))
            continue;
        const QString translated = source.articleCode(line);
        codes << (translated.isEmpty() ? line : translated);
    }
    return codes;
}

ReadResult readCurrent(const QStringList& lines, Registration& reg, RegistrationFileState& state,
                       DietFoodSource& source)
{
    ReadResult result;
    result.date = lines.value(1);
    reg.wholeDay = lines.value(2) == u"heldagsberakning"_s;
    int d = 0;
    int m = 0;
    int r = 0;
    int glucoseDay = -1;
    int glucoseRow = 1;
    int insulinDay = -1;
    int insulinRow = 1;
    const qsizetype n = lines.size();
    source.prefetch(currentOrder(), codesOfBody(lines, source));
    for (qsizetype i = HeaderLines; i < n;) {
        const QString& line = lines.at(i++);
        ++r;
        if (line.startsWith(u'*')) {
            if (line.contains(u"*glukos"_s)) {
                if (!readCurveLine(line, state.glucose, glucoseDay, glucoseRow, result.droppedGlucoseRows))
                    return result;
                continue;
            }
            if (line.contains(u"*insulin"_s)) {
                if (!readCurveLine(line, state.insulin, insulinDay, insulinRow, result.droppedInsulinRows))
                    return result;
                continue;
            }
            if (line.contains(u"*kolhydratkvotmaltid"_s)) {
                if (!readGridLine(line, state.carbRatio))
                    return result;
            } else if (line.contains(u"*kolhkvot"_s)) {
                if (!readGridLine(line, state.carbFactor))
                    return result;
            }
            // Meals are counted, not read from the line.
            if (m == Registration::Meals - 1) {
                if (d < Registration::Days)
                    ++d;
                m = 0;
            } else {
                ++m;
            }
            r = 0;
            continue;
        }
        const QString amount = i < n ? lines.at(i++) : QString();
        if (d >= Registration::Days || r > Registration::LastRow) {
            if (line != u"0"_s)
                ++result.droppedRows;
            continue;
        }
        MealRow row;
        if (decodeRow(line, amount, source, row, result))
            reg.edit(d, m, r) = row;
    }
    result.status = ReadResult::Status::Ok;
    return result;
}

ReadResult readOlder(const QStringList& lines, Registration& reg, DietFoodSource& source)
{
    ReadResult result;
    QStringList codes;
    for (qsizetype k = 0; k + 1 < lines.size() &&
                          k < 2 * qsizetype(Registration::Days) * Registration::Meals * OlderRowsPerMeal;
         k += 2) {
        if (lines.at(k) != u"0"_s)
            codes << lines.at(k);
    }
    source.prefetch(olderOrder(), codes);
    qsizetype i = 0;
    for (int d = 0; d < Registration::Days; ++d) {
        for (int m = 0; m < Registration::Meals; ++m) {
            for (int r = 0; r < OlderRowsPerMeal; ++r) {
                if (i + 1 >= lines.size()) {
                    result.status = ReadResult::Status::Error;
                    return result;
                }
                const QString code = lines.at(i);
                const QString amount = lines.at(i + 1);
                i += 2;
                if (code == u"0"_s)
                    continue;
                const std::optional<FoundFood> found = source.find(olderOrder(), code);
                if (!found) {
                    result.unknownCodes.append(
                        u"dag=%1 maltid=%2 rad=%3 Livsmedel med nr %4 finns ej."_s.arg(d + 1)
                            .arg(m + 1)
                            .arg(r + 1)
                            .arg(code));
                    continue;
                }
                const FoodRecord& f = found->record;
                MealRow& row = reg.edit(d, m, r);
                row = MealRow();
                row.code.set(f.code);
                row.name.set(f.name);
                row.unit.set(f.unit);
                row.unitWeight = float(f.portion.value_or(0));
                row.pricePerKg = float(ParseLenientNumber(f.kgPrice));
                row.grams = float(ParseLenientNumber(amount));
                for (std::size_t j = 0; j < row.nutrients.size(); ++j)
                    row.nutrients[j] = std::max(f.nutrients[j], 0.0f);
            }
        }
    }
    result.status = ReadResult::Status::OlderLayout;
    return result;
}

} // namespace

QString amountLine(const MealRow& row)
{
    QString line = NumberFormat::fixed(double(row.grams), 1) + u'/' +
                   QString::number(NumberFormat::rounded(double(row.unitWeight))) + u'@' +
                   row.unit.toString();
    if (!row.timeText.isEmpty())
        line += u'&' + row.timeText.toString();
    return line;
}

QStringList write(const Registration& reg, const RegistrationFileState& state, const QString& date)
{
    QStringList out;
    out.reserve(HeaderLines + Registration::Days * Registration::Meals + 64);
    out << QString::number(FormatMark) << date
        << (reg.wholeDay ? u"heldagsberakning"_s : u"flera maltider"_s);
    for (int i = 0; i < 9; ++i)
        out << u"reserv"_s;
    for (int d = 0; d < Registration::Days; ++d) {
        for (int m = 0; m < Registration::Meals; ++m) {
            const int end = reg.usedEnd(d, m);
            for (int r = 0; r < end; ++r) {
                const MealRow& row = reg.at(d, m, r);
                if (!row.inUse())
                    continue;
                QString code = row.code.toString();
                // A line starting with "*" ends a meal when read back, so a
                // text row typed with a leading "*" is kept apart from it
                // by a blank, which reading removes again; a text row that
                // begins with a blank gets one too, so that it reads back
                // exactly as typed.
                if (row.isTextRow() && (code.startsWith(u'*') || code.startsWith(u' ')))
                    code.prepend(u' ');
                out << code << amountLine(row);
            }
            out << u"*%1/%2"_s.arg(d).arg(m);
        }
    }
    const auto curve = [&](const char16_t* tag, const auto& days) {
        for (int d = 0; d < Registration::Days; ++d) {
            for (const DayCurveRow& r : days[std::size_t(d)]) {
                // A value typed without its time is kept too: it is the
                // user's entry, and dropping it would lose it unasked.
                if (!r.time.isEmpty() || !r.value.isEmpty())
                    out << u"*%1/%2/%3/%4/"_s.arg(QString::fromUtf16(tag)).arg(d).arg(r.time, r.value);
            }
        }
    };
    curve(u"glukos", state.glucose);
    curve(u"insulin", state.insulin);
    for (int n = 1; n < RegistrationFileState::CarbRatioRows; ++n)
        out << u"*kolhydratkvotmaltid/%1/%2/"_s.arg(n).arg(state.carbRatio[std::size_t(n)]);
    for (int n = 1; n < RegistrationFileState::CarbFactorRows; ++n)
        out << u"*kolhkvot/%1/%2/"_s.arg(n).arg(state.carbFactor[std::size_t(n)]);
    return out;
}

ReadResult read(const QStringList& lines, Registration& reg, RegistrationFileState& state,
                DietFoodSource& source)
{
    int mark = 0;
    if (lines.isEmpty() || !readInteger(lines.first(), mark))
        return ReadResult{};
    if (mark == 0)
        return readOlder(lines, reg, source);
    return readCurrent(lines, reg, state, source);
}

QStringList decodeLines(const QByteArray& bytes)
{
    QStringList lines;
    const QList<QByteArray> raw = TextFile::splitLines(bytes);
    lines.reserve(raw.size());
    for (const QByteArray& l : raw)
        lines.append(Cp1252::decode(l));
    return lines;
}

} // namespace DietFormat
