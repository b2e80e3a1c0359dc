#pragma once

#include "printing/DayCurvePrint.h"
#include "printing/PrintLines.h"
#include "printing/PrintOptions.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class Program;

// A run of lines with one group number: printed from a new page, under a
// header with the group's title.
struct ReportGroup {
    QString title;
    int first = 0; // first line
    int end = 0;   // one past the last line
    int pie = -1;  // the pie values of the group's summary, or -1
};

// One slice of a report pie.
struct ReportSlice {
    QString label;
    float value = 0;
    unsigned rgb = 0;
};

// A pie of the group footer.
struct ReportPie {
    QString title;
    std::vector<ReportSlice> slices; // empty: nothing is drawn
    float total() const;
    // "15 %": the slice's share of the whole pie.
    static QString percentLabel(float value, float total);
};

// One printed page: the lines [first, end) of a group, and below them the
// pie band and the notes [notesFirst, notesEnd) where they fall.
struct ReportPage {
    int group = 0;
    int first = 0;
    int end = 0;
    bool pieBand = false;
    int notesFirst = 0;
    int notesEnd = 0;
    bool notesTitle = false;
};

// Everything a report output draws: the lines, the page heading, the pies
// and the notes band.
struct ReportDocument {
    static constexpr const char* NotesTitle = "Info om denna beräkning";

    PrintLines lines;
    QString heading; // "Utskriftsrubrik" + " / " + the owner's organisation
    bool pies = false;
    // The ideal protein, fat and carbohydrate percentages for the "IDEAL" pie.
    std::array<float, 3> ideal = {15.0f, 30.0f, 55.0f};
    bool notesBand = false;
    QStringList notes;
    // The day curves printed after the lines, each on a page of its own.
    std::vector<ReportDayCurve> dayCurves;

    // Builds the lines the options ask for from the program's last
    // recalculation, with the heading, the ideal pie and the notes.
    static ReportDocument build(const Program& program, const PrintOptions& options);

    std::vector<ReportGroup> groups() const;
    // The "VERKLIG" and "IDEAL" pies of a group (when pies are on and the
    // group ended with a summary).
    bool hasPies(const ReportGroup& group) const { return pies && group.pie >= 0; }
    ReportPie actualPie(const ReportGroup& group) const;
    ReportPie idealPie() const;

    // Splits the report into pages of at most `linesPerPage` lines: every
    // group starts a page; the pie band takes `pieBandLines` lines below its
    // group's last line (on a page of its own when it does not fit); the
    // notes follow the last group. At least one page.
    std::vector<ReportPage> paginate(int linesPerPage, int pieBandLines) const;
};
