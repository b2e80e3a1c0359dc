#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <vector>

// What a report line is, for the outputs that lay it out: a plain text, a
// row of a nutrient table, a typed heading row of a meal, the title and the
// scale line of a bar block, or a bar line.
enum class LineKind : std::uint8_t { Text, Table, Heading, BarTitle, Scale, Bar };

// One line of a report: its text and the title of the group it prints under.
// A text that begins with "!" is a bar line (see BarLine). The group number
// changes wherever a builder starts a new group, so two groups that happen to
// share a title (two days both named "Måndag") still start their own pages.
struct PrintLine {
    QString text;
    QString group;
    int groupNumber = 0;
    // For a line of a nutrient table: the place in the selection of the
    // nutrient whose value stands first after the 50-character left part
    // (0, 6, 12, ...), so a spreadsheet puts every value under its nutrient.
    // -1 for any other line.
    int firstColumn = -1;
    // The column texts of such a line as they stand after the left part.
    QStringList cells;
    LineKind kind = LineKind::Text;
};

// One food or sum of a report with its values unrounded, for a spreadsheet
// that a researcher computes with: the values of the selected nutrients in
// selection order, NaN where the food table has no value.
struct ReportRecord {
    int line = 0; // the report line the record's table row starts at
    QString name;
    QString amount;    // "1.50 port = 300 gram" for a food, empty for a sum
    double grams = -1; // -1 for a sum
    bool sum = false;
    std::vector<double> values;
};

// The energy percentages of one summary, drawn as the group's "VERKLIG" pie.
struct PieValues {
    float protein = 0;
    float fat = 0;
    float carbohydrate = 0;
    float alcohol = 0;
    // The group the summary ended.
    int groupNumber = 0;
};

// The lines of one print and the pie values of its summaries, in order.
// The list is not cut at a fixed number of lines: the largest registration
// (21 days of nine full meals, every nutrient) gives a few hundred thousand
// lines, which a report pages through; a print never loses lines silently.
class PrintLines
{
public:
    // The size of the line list the printing was first laid out for; a print
    // beyond it simply goes on over more pages.
    static constexpr int TypicalCapacity = 12000;

    void clear();
    // Starts a new group: lines appended after this print on a new page.
    void beginGroup(const QString& title);
    // A table line when `firstColumn` is 0 or more, a bar line when the text
    // begins with "!", otherwise a text line.
    void append(const QString& text, int firstColumn = -1, const QStringList& cells = {});
    void append(LineKind kind, const QString& text);
    void appendEmpty() { append(QString()); }
    // The record of the table row appended next.
    void appendRecord(ReportRecord record);
    void appendPie(float protein, float fat, float carbohydrate, float alcohol);

    int size() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.empty(); }
    const PrintLine& at(int index) const { return m_lines[std::size_t(index)]; }
    const std::vector<PrintLine>& lines() const { return m_lines; }
    const std::vector<PieValues>& pies() const { return m_pies; }
    const std::vector<ReportRecord>& records() const { return m_records; }
    // The characters of the longest name-and-value of the bar lines.
    int longestBarLabel() const { return m_longestBarLabel; }
    // The title of the first line built: printed for a group whose title is empty.
    QString fallbackTitle() const;
    // The title a group prints under.
    QString titleOf(const PrintLine& line) const;

    // The report's field value: "del1" is the text, "del2" the group title of
    // record n (counted from 1); record 0 and records past the end are empty.
    QString fieldValue(int record, QStringView field) const;

private:
    std::vector<PrintLine> m_lines;
    std::vector<PieValues> m_pies;
    std::vector<ReportRecord> m_records;
    int m_longestBarLabel = 0;
    QString m_group;
    int m_groupNumber = 0;
};
