#include "surveys/SurveyCompilation.h"

#include "surveys/SurveyTable.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// The running sums of a meal, a day or a person, and per nutrient how many
// foods of it had no value (their amount is unknown, not 0).
struct Sums {
    std::vector<double> values;
    std::vector<int> missing;
    double grams = 0;

    explicit Sums(int n) : values(std::size_t(n)), missing(std::size_t(n)) {}

    void start(const SurveyTable& t, int row, int n)
    {
        grams = 0;
        std::fill(values.begin(), values.end(), 0.0);
        std::fill(missing.begin(), missing.end(), 0);
        add(t, row, n);
    }
    void add(const SurveyTable& t, int row, int n)
    {
        grams += t.number(row, SurveyTable::Grams);
        const bool food = t.isUsed(row);
        for (int k = 0; k < n; ++k) {
            values[std::size_t(k)] += t.number(row, SurveyTable::FirstAmount + k);
            if (food && !t.hasAmount(row, k))
                ++missing[std::size_t(k)];
        }
    }
};

bool isWholeNumber(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

} // namespace

SurveyCompilation SurveyCompilation::compile(const SurveyTable& t)
{
    SurveyCompilation out;
    const int n = t.nutrientCount();
    out.m_nutrientCount = n;
    // A row past the stored ones reads as empty: the end mark.
    const int end = std::min(t.lastRowInStore() + 1, SurveyTable::LastRow + 1);

    auto text = [&t](int row, int column) {
        return row <= SurveyTable::LastRow ? t.cell(row, column).trimmed() : QString();
    };
    auto addLine = [&out, n](Kind kind, const QString& person, const QString& day, const QString& dayId,
                             const QString& meal, const Sums& sums, double divisor) {
        Line l;
        l.kind = kind;
        l.person = person;
        l.day = day;
        l.dayId = dayId;
        l.meal = meal;
        l.grams = sums.grams / divisor;
        out.m_lines.push_back(l);
        for (int k = 0; k < n; ++k) {
            out.m_values.push_back(sums.values[std::size_t(k)] / divisor);
            out.m_missing.push_back(sums.missing[std::size_t(k)]);
        }
        return &out.m_lines.back();
    };
    auto problem = [&out](int row, int column, const QString& message) {
        out.m_problems.push_back({row, column, message});
    };

    QString person = text(1, SurveyTable::Id);
    if (person.isEmpty()) {
        if (t.usedRowCount() > 0)
            problem(1, SurveyTable::Id,
                    u"Rad 1 saknar ID, så ingenting kan sammanställas. Fyll i ID på varje rad."_s);
        return out;
    }
    QString day = text(1, SurveyTable::DayNumber);
    QString dayId = text(1, SurveyTable::DayId);
    QString meal = text(1, SurveyTable::Meal);
    Sums mealSums(n);
    Sums daySums = mealSums;
    Sums personSums = mealSums;
    int dayCount = 0;

    // Where each finished person and each finished day of the current person
    // began, to show an ID or a day that comes back after another one.
    QHash<QString, int> personsDone;
    QHash<QString, int> daysDone;
    int personStart = 1;
    int dayStart = 1;
    bool anyDayNumber = false;
    for (int r = 1; r < end; ++r)
        if (!text(r, SurveyTable::Id).isEmpty() && !text(r, SurveyTable::DayNumber).isEmpty())
            anyDayNumber = true;

    int r = 1;
    for (;; ++r) {
        const QString p = r < end ? text(r, SurveyTable::Id) : QString();
        const QString d = r < end ? text(r, SurveyTable::DayNumber) : QString();
        const QString m = r < end ? text(r, SurveyTable::Meal) : QString();
        const bool newPerson = p != person;
        const bool newDay = newPerson || d != day;

        if (newDay || m != meal) {
            addLine(Kind::Meal, person, day, dayId, meal, mealSums, 1.0);
            meal = m;
            mealSums.start(t, r, n);
        } else {
            mealSums.add(t, r, n);
        }

        if (newDay) {
            addLine(Kind::DaySum, person, day, dayId, u"Dagsumma"_s, daySums, 1.0);
            ++dayCount;
            daysDone.insert(day, dayStart);
            if (!newPerson && daysDone.contains(d))
                problem(
                    r, SurveyTable::DayNumber,
                    u"Rad %1: dag \"%2\" för ID \"%3\" fanns redan på rad %4 med en annan dag emellan, så den räknas som en dag till. Samla dagens rader i följd."_s
                        .arg(r)
                        .arg(d, p)
                        .arg(daysDone.value(d)));
            day = d;
            dayId = text(r, SurveyTable::DayId);
            dayStart = r;
            daySums.start(t, r, n);
        } else {
            daySums.add(t, r, n);
        }

        if (newPerson) {
            Line* avg = addLine(Kind::PersonAverage, person, u"Medelvärde"_s, QString(), QString(),
                                personSums, double(dayCount));
            avg->days = dayCount;
            personsDone.insert(person, personStart);
            daysDone.clear();
            if (p.isEmpty())
                break; // the end mark
            if (personsDone.contains(p))
                problem(
                    r, SurveyTable::Id,
                    u"Rad %1: ID \"%2\" fanns redan på rad %3 med en annan person emellan, så personen räknas två gånger. Samla personens rader i följd."_s
                        .arg(r)
                        .arg(p)
                        .arg(personsDone.value(p)));
            person = p;
            personStart = r;
            dayCount = 0;
            personSums.start(t, r, n);
        } else {
            personSums.add(t, r, n);
        }

        // What is typed wrongly on a row that is summed.
        if (anyDayNumber && !isWholeNumber(d))
            problem(r, SurveyTable::DayNumber,
                    d.isEmpty() ? u"Rad %1: dagnummer saknas."_s.arg(r)
                                : u"Rad %1: dagnumret \"%2\" är inget heltal."_s.arg(r).arg(d));
        if (t.isUsed(r)) {
            double grams = 0;
            const QString g = text(r, SurveyTable::Grams);
            if (!ReadLenientNumber(g, grams))
                problem(r, SurveyTable::Grams,
                        u"Rad %1: gram \"%2\" är inget tal, så raden räknas som 0 g."_s.arg(r).arg(g));
        }
    }
    out.m_compiledRows = r - 1;

    // Foods below the row that ended the compilation are not in any sum.
    int leftOut = 0;
    for (int row = r; row < end; ++row)
        leftOut += t.isUsed(row) ? 1 : 0;
    if (leftOut > 0)
        problem(
            r, SurveyTable::Id,
            u"Rad %1 saknar ID, så sammanställningen slutar där: %2 rader med livsmedel från den raden och nedåt räknas inte."_s
                .arg(r)
                .arg(leftOut));
    return out;
}

QString SurveyCompilation::cell(int i, int column) const
{
    if (i < 0 || i >= lineCount())
        return {};
    const Line& l = m_lines[std::size_t(i)];
    switch (column) {
    case 0:
        return QString::number(i + 1);
    case 1:
        return l.person;
    case 2:
        return l.day;
    case 4:
        return l.meal;
    case 5:
        return NumberFormat::fixed(l.grams, 2);
    default:
        break;
    }
    const int k = column - FirstValueColumn;
    if (k >= 0 && k < m_nutrientCount)
        return NumberFormat::fixed(value(i, k), 2);
    return {};
}
