#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <bitset>
#include <vector>

struct FoodRecord;
class NutrientList;

// The diet-survey table: one row per food eaten by one of many persons, with
// person, day and meal typed by the researcher and the nutrient amounts
// computed from the catalogue. Row 0 holds the column titles, rows 1-4999
// the data; column 0 is the row number.
//
// Cells are texts as the user typed them or as a file gave them. The number
// columns (amounts and values per 100 g) also keep their value as read, so
// that recomputing and compiling a full table reads no text; a recomputed
// amount is kept as its rounded value and shown with its nutrient's decimals.
class SurveyTable
{
public:
    static constexpr int ColumnCount = 140;
    static constexpr int LastRow = 4999;
    static constexpr int NoRow = 0;
    static constexpr int MaxNutrients = 60;

    enum Column {
        RowNumber = 0,
        Id = 1,
        DayNumber = 2,
        DayId = 3,
        Meal = 4,
        Grams = 5,
        Food = 6,
        Code = 7,
        FirstAmount = 8,     // 8 .. 7+n: the amount eaten of each nutrient
        FirstPer100 = 68,    // 68 .. 67+n: the food's value per 100 g
        Unit = 130,          // "Enhet", then its grams in 131
        FirstExtraUnit = 132 // "Enhet1", "gram1" .. "Enhet4", "gram4"
    };

    SurveyTable();

    // The nutrients of the amount columns, by nutrient index (0-71), at most
    // 60; their titles and decimals come from the nutrient list. Column
    // titles are rewritten; the rows are left as they are.
    void setNutrients(const std::vector<int>& indices, const NutrientList& names);
    const std::vector<int>& nutrients() const { return m_nutrients; }
    int nutrientCount() const { return int(m_nutrients.size()); }
    int decimals(int k) const { return m_decimals[std::size_t(k)]; }

    QString title(int column) const;
    // The text of a cell; row 0 gives the titles, column 0 the row numbers.
    QString cell(int row, int column) const;
    // A cell's number as the program reads it (lenient: "12,5" is 12.5,
    // anything that is not a number is 0).
    double number(int row, int column) const;
    // Whether the amount of the k-th nutrient of a row holds a value: a food
    // the table has no value for gets an empty amount, which is "not known",
    // not 0.
    bool hasAmount(int row, int k) const;
    // Writes a cell of a data row (columns 1-139). Out-of-range cells are ignored.
    void setCell(int row, int column, const QString& text);
    // Writes a number into an amount or per-100-g cell (a file reader's road).
    void setNumber(int row, int column, double value);
    static bool isNumberColumn(int column)
    {
        return column >= FirstAmount && column < FirstPer100 + MaxNutrients;
    }
    // A plain decimal ("12,5", " -3", "0.25": digits with at most one "," or
    // "." and at most 15 digits), read exactly as the lenient reader reads it.
    template <typename Char> static bool readPlainNumber(const Char* begin, const Char* end, double& value);

    // A used row holds a food name.
    bool isUsed(int row) const { return !cellText(row, Food).isEmpty(); }
    // True when any cell of the data row holds something.
    bool hasContent(int row) const;
    // The first data row without a food name, or NoRow when all 4999 are used.
    int firstFreeRow() const;
    // Rows up to this one may hold something; the rest are empty.
    int lastRowInStore() const { return int(m_rows.size()); }
    int usedRowCount() const;

    // Puts a food from the catalogue into a row: 100 g, name, code, units
    // and, for each nutrient of the table, its value per 100 g (an empty
    // field stays empty) as the amount and as the per-100-g value.
    void putFood(int row, const FoodRecord& food);
    // Amount of each nutrient = grams x value per 100 g / 100, rounded to the
    // nutrient's decimals. A food without a value for a nutrient gets no amount.
    void recomputeRow(int row);
    void recomputeAll();

    // Every row below `row` moves up one place; the last row becomes empty.
    void removeRow(int row);
    // Rows from `row` on move down one place and `row` becomes empty. False
    // (nothing moved) when the last row holds something, which would be lost.
    bool insertEmptyRow(int row);
    // Empties every data row.
    void clearRows();
    // Makes room for this many rows at once (a file about to be read).
    void reserveRows(int rows) { m_rows.reserve(std::size_t(std::clamp(rows, 0, int(LastRow)))); }

    // The unit list of a row: the food name, then each extra unit with a name
    // as "weight g/unit" (weight without decimals, padded to 3), and for "dl"
    // the tablespoon and teaspoon weights.
    QStringList unitLines(int row) const;

private:
    struct Row {
        std::array<QString, ColumnCount> text;
        std::array<double, 2 * MaxNutrients> value{}; // columns 8 .. 127
        std::bitset<MaxNutrients> computed;           // amount shown with its nutrient's decimals
        std::bitset<2 * MaxNutrients> plain;          // a number read or typed, kept as its value
    };
    const QString& cellText(int row, int column) const;
    Row* rowFor(int row);

    std::vector<Row> m_rows; // data row r at index r - 1
    std::vector<int> m_nutrients;
    std::array<int, MaxNutrients> m_decimals{};
    std::array<QString, ColumnCount> m_titles;
};
