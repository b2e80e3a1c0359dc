#pragma once

#include "printing/PrintLines.h"
#include "printing/PrintOptions.h"

#include <QString>
#include <QStringList>
#include <vector>

struct EnergyShares;
struct ReportSource;

// Builds the text lines of a report from the totals of the last
// recalculation: nutrient tables of a 50-character left part and six
// 7-character columns a line, bar lines against the recommendation and the
// energy distribution. Only the nutrients of the user's selection are printed.
class PrintLineBuilder
{
public:
    static constexpr int LeftWidth = 50;
    static constexpr int ColumnWidth = 7;
    static constexpr int ColumnsPerLine = 6;

    PrintLineBuilder(const ReportSource& source, const PrintOptions& options, PrintLines& out);

    // Empties the list and builds the print the options choose.
    void build();

    // The prints and summaries a report is made of.
    void mealPrint(int day, int meal);
    void dayPrint(int day);
    void allDaysPrint();
    void compactDayPrint(int day);
    void daySummary(int day);
    void periodSummary();

    QString mealName(int meal) const;
    QString dayName(int day) const;

    // A text cut or padded with blanks to exactly `width` characters.
    static QString fit(const QString& text, int width);
    // Words set at fixed character places, each at its place or one blank
    // after the word before when that is longer.
    static QString atColumns(const QStringList& words, const std::vector<int>& columns);
    // The scale line over the bars: "50%", "100%", "150%", "%av rek." and "Rek."
    // at the places of the marks and texts below them.
    static QString scaleLine(const QString& percentOfRecommendation, const QString& recommendation);
    static const std::vector<int>& scaleColumns();

private:
    enum class BarScope { Meal, MealSum, Day, Period };

    void nutrientHeader(const QString& label);
    void foodRows(int day, int meal);
    void mealSum(int day, int meal);
    void amountList(int day, int meal);
    void mealSumsOfDay(int day);
    void daySum(int day);
    void dayLines();
    void periodSum();
    void barBlock(BarScope scope, int day, int meal, const QString& name);
    void energyBlock(const EnergyShares& shares);
    void pie(const EnergyShares& shares);

    // Left parts and value cells as table lines: line i has left part
    // lefts[i] (blanks when there are fewer) and values 6i..6i+5.
    void appendTable(const QStringList& lefts, const QStringList& cells);
    QStringList totalsCells(const float* totals) const;
    QString valueCell(int index, double value) const;
    // The text after the first blank of a nutrient's label.
    QString labelUnit(int index) const;
    double energyOf(const float* totals) const;
    // A report text in the interface language.
    QString text(const QString& swedish) const;
    void sumRecord(const QString& name, const float* totals);

    const ReportSource& m_source;
    const PrintOptions& m_options;
    PrintLines& m_out;
    std::vector<int> m_selected;
};
