#pragma once

#include <QString>
#include <QStringView>

// A report line drawn as a bar against the recommendation instead of printed:
// "!" name-and-value "?" percent "&" recommendation "@". Positions are report
// pixels from the left of the line, where one character of the report's
// fixed-width font is 7.5 pixels wide, so the marks stand under the labels of
// the scale line above the bars.
struct BarLine {
    static constexpr int NameX = 8;
    static constexpr int BarX = 140;
    static constexpr int PercentX = 510;
    static constexpr int RecommendationX = 600;
    static constexpr int MaxBarWidth = 370;
    static constexpr int MarkX[3] = {240, 340, 440}; // 50, 100 and 150 percent
    static constexpr double CharWidth = 7.5;
    // The width a report line is laid out for: 96 characters.
    static constexpr int LineWidth = 720;

    QString nameAndValue;
    int percent = 0;
    QString recommendation;

    static bool isBarLine(QStringView text) { return text.startsWith(u'!'); }
    // Splits a bar line; a missing separator leaves the rest of the text to
    // the part before it and the later parts empty.
    static BarLine parse(QStringView text);

    // Twice the percent, cut to the widest bar; 0 for no percent.
    int barWidth() const;
    // "    -" for no percent, "   95%", or "-> 250%" when the bar is cut.
    QString percentText() const;
};

// Where the bars of one report stand: the bar starts after the longest
// name-and-value of the report ("Niacinekv 114.5 mg"), so no label runs
// into its bar, and ends where it always ends (the widest bar reaches the
// percent text); the 50, 100 and 150 % marks keep their places on the scale.
struct BarLayout {
    double barX = BarLine::BarX;
    double perPercent = 2.0; // report pixels per percent
    // The gap between the longest label and the bars.
    static constexpr double Gap = 8;

    static BarLayout forLabels(int longestLabelChars);
    // The x of the mark of 50, 100 or 150 percent (mark 0, 1, 2).
    double markX(int mark) const { return barX + perPercent * 50.0 * (mark + 1); }
    double barWidth(const BarLine& bar) const;
    double barEnd() const { return barX + perPercent * (BarLine::MaxBarWidth / 2); }
};
