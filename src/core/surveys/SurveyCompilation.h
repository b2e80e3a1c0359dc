#pragma once

#include <QString>
#include <vector>

class SurveyTable;

// Something in the survey table that the compilation cannot sum as the
// researcher meant: shown beside the compilation and marked in the table.
struct SurveyProblem {
    int row = 0;    // survey row 1-4999
    int column = 0; // survey column of the faulty cell
    QString text;
};

// The compilation ("Sammanställning") of a survey table: for each person the
// sums of every meal, a "Dagsumma" line after each day and a "Medelvärde"
// line with the person's sums divided by the number of days. Runs of equal
// person, day and meal texts (blanks around them do not count) form the
// groups; a row without a person ID ends the compilation.
class SurveyCompilation
{
public:
    enum class Kind { Meal, DaySum, PersonAverage };

    struct Line {
        Kind kind = Kind::Meal;
        QString person;
        QString day;   // the day number ("Medelvärde" on an average line)
        QString dayId; // the "Dag Id" of the day's first row (not shown in the table)
        QString meal;  // the meal ("Dagsumma" on a day line, empty on an average line)
        double grams = 0;
        int days = 0; // on an average line: the days it divides by
    };

    static SurveyCompilation compile(const SurveyTable& table);

    int lineCount() const { return int(m_lines.size()); }
    int nutrientCount() const { return m_nutrientCount; }
    const Line& line(int i) const { return m_lines[std::size_t(i)]; }
    // The sum (or average) of the k-th nutrient of the table on a line.
    double value(int i, int k) const
    {
        return m_values[std::size_t(i) * std::size_t(m_nutrientCount) + std::size_t(k)];
    }
    // How many foods of the line's rows have no value for the k-th nutrient
    // (the food table has none): the line's sum of it is then incomplete.
    int missing(int i, int k) const
    {
        return m_missing[std::size_t(i) * std::size_t(m_nutrientCount) + std::size_t(k)];
    }
    const std::vector<SurveyProblem>& problems() const { return m_problems; }
    // Survey rows that went into the sums.
    int compiledRows() const { return m_compiledRows; }

    // The compilation table as shown and saved: columns 1 "Id", 2 "Dagnr",
    // 3 "Dag Id" (left empty), 4 "Måltid", 5 "Gram", 6, 7 empty, and from 8
    // the nutrients, numbers with two decimals and a point. Column 0 is the
    // line number, counted from 1.
    static constexpr int FirstValueColumn = 8;
    int columnCount() const { return FirstValueColumn + m_nutrientCount; }
    QString cell(int line, int column) const;

private:
    std::vector<Line> m_lines;
    std::vector<double> m_values; // lineCount x nutrientCount
    std::vector<int> m_missing;   // lineCount x nutrientCount
    std::vector<SurveyProblem> m_problems;
    int m_nutrientCount = 0;
    int m_compiledRows = 0;
};
