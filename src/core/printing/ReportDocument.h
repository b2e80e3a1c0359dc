#pragma once

#include "printing/BarLine.h"
#include "printing/ClientSummary.h"
#include "printing/DayCurvePrint.h"
#include "printing/PrintLines.h"
#include "printing/PrintOptions.h"
#include "printing/ReportTexts.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

struct ReportSource;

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

// A nutrient column of a report's tables.
struct ReportColumn {
    QString shortName;
    QString label; // name and unit, "Energi kJ"
    int decimals = 0;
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
    // A bar block that goes on from the page before: the line of its title,
    // whose title, scale line and the empty lines around it are printed
    // again at the top of the page; -1 for none.
    int repeatFrom = -1;
    // The lines the repeated title and scale take.
    static constexpr int RepeatLines = 4;
};

// Everything a report output draws: the lines, the page heading, the pies
// and the notes band.
struct ReportDocument {
    static constexpr const char* NotesTitle = "Info om denna beräkning";
    // The characters of a printed line: 720 report pixels of 7.5.
    static constexpr int LineChars = 96;

    PrintLines lines;
    // "Utskriftsrubrik" + " / " + the owner's organisation; without the
    // separator when either is empty.
    QString heading;
    // The name a print to a file is proposed under: the registration's file
    // with ".pdf", in its folder.
    QString pdfPath;
    // The words drawn around the lines, in the interface language.
    ReportTexts texts;
    // The selected nutrients, in the order of the table columns and of the
    // values of the records.
    std::vector<ReportColumn> columns;
    bool pies = false;
    // The ideal protein, fat and carbohydrate percentages for the "IDEAL" pie.
    std::array<float, 3> ideal = {15.0f, 30.0f, 55.0f};
    bool notesBand = false;
    QStringList notes;
    // The day curves printed after the lines, each on a page of its own.
    std::vector<ReportDayCurve> dayCurves;
    // Set for the client summary layout, whose pages every output draws
    // instead of the lines.
    std::shared_ptr<const ClientSummary::Document> summary;

    // Builds the lines the options ask for from the last recalculation,
    // with the heading, the ideal pie and the notes.
    static ReportDocument build(const ReportSource& source, const PrintOptions& options);
    // "Kontroll / Mottagningen", "Kontroll" or "Mottagningen".
    static QString headingOf(const QString& title, const QString& ownerText);
    // The file a report of the registration is proposed to be saved as.
    static QString proposedPath(const ReportSource& source, const QString& extension);

    // The notes as printed on a page: every line wrapped at blanks to
    // `LineChars` characters (a word longer than a line is broken).
    QStringList printedNotes() const;
    static QStringList wrap(const QStringList& text, int width);

    std::vector<ReportGroup> groups() const;
    // Where the bars stand, after the longest label of the report.
    BarLayout barLayout() const { return BarLayout::forLabels(lines.longestBarLabel()); }
    // The "VERKLIG" and "IDEAL" pies of a group (when pies are on and the
    // group ended with a summary).
    bool hasPies(const ReportGroup& group) const { return pies && group.pie >= 0; }
    ReportPie actualPie(const ReportGroup& group) const;
    ReportPie idealPie() const;
    // A pie of protein (green), fat (red), carbohydrate (blue) and, above
    // 1 %, alcohol (yellow); without slices when the four make 10 or less.
    static ReportPie energyPie(const QString& title, const ReportTexts& texts, float protein, float fat,
                               float carbohydrate, float alcohol);

    // Splits the report into pages of at most `linesPerPage` lines: every
    // group starts a page; a bar block (title, scale and bars) that would be
    // split goes whole to the next page where it fits on one, and otherwise
    // goes on under its title and scale repeated; the pie band takes
    // `pieBandLines` lines below its group's last line (on a page of its own
    // when it does not fit); the notes, wrapped, follow the last group. At
    // least one page.
    std::vector<ReportPage> paginate(int linesPerPage, int pieBandLines) const;
};
