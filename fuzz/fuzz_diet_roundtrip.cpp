// Read, save, read again: a ".diet" file of the current layout is read, the
// registration is written as saving writes it (through the file's bytes,
// Windows-1252 with CR LF), and that is read again. The two registrations
// must hold the same things: each meal's rows in the same order (the places
// of empty rows between them are not kept by a save, and need not be), each
// row's code, name, unit, time, grams to the tenth and unit weight to the
// whole gram, the whole-day mark, the glucose and insulin rows that have a
// time, and the carbohydrate grids. A difference prints what differs and
// stops the run, so the fuzzer keeps the input.
#include "FuzzFoodSource.h"
#include "files/DietFormat.h"
#include "registration/Registration.h"
#include "text/Cp1252.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace
{

void differs(const char* what, int day, int meal, int index, const QString& a, const QString& b)
{
    std::fprintf(stderr, "round trip changed %s (day %d, meal %d, #%d): \"%s\" -> \"%s\"\n", what, day, meal,
                 index, qPrintable(a), qPrintable(b));
    std::fflush(stderr);
    __builtin_trap();
}

std::vector<const MealRow*> rowsOf(const Registration& reg, int d, int m)
{
    std::vector<const MealRow*> rows;
    for (int r = 0, end = reg.usedEnd(d, m); r < end; ++r) {
        if (reg.at(d, m, r).inUse())
            rows.push_back(&reg.at(d, m, r));
    }
    return rows;
}

bool near(float a, float b, double tolerance)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::fabs(double(a) - double(b)) <= tolerance + 1e-6 * std::fabs(double(a));
}

QString number(float v)
{
    return QString::number(double(v), 'g', 9);
}

void compareRows(const Registration& a, const Registration& b)
{
    for (int d = 0; d < Registration::Days; ++d) {
        for (int m = 0; m < Registration::Meals; ++m) {
            const std::vector<const MealRow*> ra = rowsOf(a, d, m);
            const std::vector<const MealRow*> rb = rowsOf(b, d, m);
            if (ra.size() != rb.size())
                differs("the number of rows", d, m, -1, QString::number(ra.size()),
                        QString::number(rb.size()));
            for (std::size_t k = 0; k < ra.size(); ++k) {
                const MealRow& x = *ra[k];
                const MealRow& y = *rb[k];
                const int i = int(k);
                if (x.code.toString() != y.code.toString())
                    differs("a code", d, m, i, x.code.toString(), y.code.toString());
                if (x.name.toString() != y.name.toString())
                    differs("a name", d, m, i, x.name.toString(), y.name.toString());
                if (x.unit.toString() != y.unit.toString())
                    differs("a unit", d, m, i, x.unit.toString(), y.unit.toString());
                if (x.timeText.toString() != y.timeText.toString())
                    differs("a time", d, m, i, x.timeText.toString(), y.timeText.toString());
                if (!near(x.grams, y.grams, 0.05))
                    differs("the grams", d, m, i, number(x.grams), number(y.grams));
                if (!near(x.unitWeight, y.unitWeight, 0.5))
                    differs("a unit weight", d, m, i, number(x.unitWeight), number(y.unitWeight));
            }
        }
    }
}

void compareCurves(const char* what, const std::array<RegistrationFileState::DayCurve, Registration::Days>& a,
                   const std::array<RegistrationFileState::DayCurve, Registration::Days>& b)
{
    for (int d = 0; d < Registration::Days; ++d) {
        QStringList la, lb;
        for (const DayCurveRow& r : a[std::size_t(d)])
            if (!r.time.isEmpty())
                la << r.time + u'|' + r.value;
        for (const DayCurveRow& r : b[std::size_t(d)])
            if (!r.time.isEmpty())
                lb << r.time + u'|' + r.value;
        if (la != lb)
            differs(what, d, -1, -1, la.join(u' '), lb.join(u' '));
    }
}

template <std::size_t N>
void compareGrid(const char* what, const std::array<QString, N>& a, const std::array<QString, N>& b)
{
    for (std::size_t n = 1; n < N; ++n) {
        if (a[n] != b[n])
            differs(what, -1, -1, int(n), a[n], b[n]);
    }
}

QByteArray fileBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += Cp1252::encode(l) + "\r\n";
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Two whole registrations (about 4 MB each) for every input would make the
    // run slow; they are kept, and only the rows an input filled are emptied.
    static Registration* first = new Registration();
    static Registration* second = new Registration();
    const auto empty = [](Registration& reg) {
        for (int d = 0; d < Registration::Days; ++d)
            for (int m = 0; m < Registration::Meals; ++m)
                for (int r = 0, end = reg.usedEnd(d, m); r < end; ++r)
                    if (reg.at(d, m, r).inUse())
                        reg.edit(d, m, r) = MealRow();
        reg.wholeDay = false;
    };
    empty(*first);
    empty(*second);
    RegistrationFileState firstState;
    RegistrationFileState secondState;
    FuzzFoodSource source;

    const QStringList lines = DietFormat::decodeLines(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    const DietFormat::ReadResult r1 = DietFormat::read(lines, *first, firstState, source);
    if (r1.status != DietFormat::ReadResult::Status::Ok)
        return 0; // nothing to save (the older layout is never written)

    const QStringList saved = DietFormat::write(*first, firstState, QStringLiteral("2026-01-05"));
    const DietFormat::ReadResult r2 =
        DietFormat::read(DietFormat::decodeLines(fileBytes(saved)), *second, secondState, source);
    if (r2.status != DietFormat::ReadResult::Status::Ok)
        differs("the status", -1, -1, -1, QStringLiteral("Ok"), QStringLiteral("not Ok"));
    if (r2.droppedRows != 0)
        differs("the dropped rows", -1, -1, -1, QStringLiteral("0"), QString::number(r2.droppedRows));
    if (first->wholeDay != second->wholeDay)
        differs("the whole-day mark", -1, -1, -1, QString::number(first->wholeDay),
                QString::number(second->wholeDay));
    compareRows(*first, *second);
    compareCurves("the glucose rows", firstState.glucose, secondState.glucose);
    compareCurves("the insulin rows", firstState.insulin, secondState.insulin);
    compareGrid("the carbohydrate ratios", firstState.carbRatio, secondState.carbRatio);
    compareGrid("the carbohydrate factors", firstState.carbFactor, secondState.carbFactor);
    return 0;
}
