#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class ViewSource;

// What the lower part of the main window shows, as data: the bars of the
// selected nutrients, the two energy pies, the chart title, the main window
// title and the day selector's texts. Built from the totals of the last
// recalculation; the window only draws it.
namespace ResultDisplay
{

enum class ChartMode { Bars, Pies, MissingValues };

// The display choices that survive until the user changes them (a new
// calculation keeps them).
struct State {
    static constexpr int MinimumAxis = 100;

    ChartMode mode = ChartMode::Bars;
    // The value-label button's caption: "%" (labels show amounts) or "Värde"
    // (labels show percentages).
    bool captionIsPercent = true;
    int axisMaximum = 200;
    int barsPerPage = 8;
    int page = 0;
    // The days view's "Visa" choice: 0 the whole day, k the meal k-1.
    int daysViewItem = 0;

    // "Zoom -": the value axis grows by 100. "Zoom +": it shrinks by 100 while
    // above 110. Returns whether "Zoom +" stays shown.
    bool zoomOut();
    bool zoomIn();
    bool zoomInVisible() const { return axisMaximum > 110; }
};

struct Segment {
    int series = 0; // colour index: row - 1, meal, or day
    float length = 0;
};

struct Bar {
    int nutrientIndex = 0;
    QString label;
    std::vector<Segment> segments;
    float total() const;
};

struct BarChart {
    QString title;
    std::vector<Bar> bars;
    // "Saknade värden" drawn red when a selected nutrient lacks values in the view.
    bool missingValuesRed = false;
    // The note asking for the meal's share of the day's requirement.
    bool mealShareNoteVisible = false;
};

enum class SliceColour { Green, Red, Blue, Yellow, White };

struct Slice {
    QString label;
    float value = 0;
    SliceColour colour = SliceColour::Green;
};

struct Pies {
    std::vector<Slice> actual; // "Energifördelning VERKLIG"
    std::vector<Slice> ideal;  // "Energifördelning IDEAL"
};

// The bars of every selected nutrient (not only the current page).
BarChart buildBars(const ViewSource& program, const State& state);
Pies buildPies(const ViewSource& program);

QString chartTitle(const ViewSource& program, const State& state);
QString mainWindowTitle(const ViewSource& program);

// "DAG1" for a day with energy, "dag1" otherwise; `red` tells which are drawn red.
QStringList daySelectorTexts(const ViewSource& program, std::array<bool, 21>* red = nullptr);
// Meal buttons shown bold: row 1 of the meal on the current day is in use.
std::array<bool, 9> boldMealButtons(const ViewSource& program);

// How many bars fit on a page of the given height (28 pixels a bar), never
// leaving a last page with a single bar.
int barsPerPage(int selectedCount, int chartHeight);

// The nine repeating segment colours as RGB.
unsigned segmentColour(int series);

} // namespace ResultDisplay
