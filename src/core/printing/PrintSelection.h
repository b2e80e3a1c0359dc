#pragma once

#include "diabetes/DayCurvePlot.h"
#include "printing/PrintOptions.h"
#include "printing/ReportDocument.h"
#include "printing/ReportSaving.h"

#include <QString>
#include <optional>

class Dialogs;
class ReportWriter;
struct ReportSource;

// The inputs of the print selection window ("Välj typ av utskrift") as the
// user set them, kept for the program's run, and its "Skriv".
class PrintSelection
{
public:
    QString title;           // "Utskriftsrubrik"
    int scope = 0;           // "Aktuell måltid", "Aktuell dag", "Alla dagar"
    int level = 0;           // the four levels of detail
    bool energyBlock = true; // "Skriv fettsammansättning"
    bool bars = true;        // "Stapeldiagram"
    int fileType = 0;        // "Acrobat Reader (PDF)", "Word (RTF)", "Excel", "Internet (HTML)"
    bool notes = false;      // "Info om denna beräkning"
    bool compact = false;    // "Komprimerad utskrift"
    bool dayCurve = false;   // "Dygnskurva": the day curve of each day printed
    bool summary = false;    // "Sammanfattning för klienten" instead of the detailed lines
    // How the day curve window shows the curve (scale, doses, glucose); the
    // nutrient is the program's chosen one.
    DayCurvePlot::Options dayCurveView;

    bool toFile() const { return m_toFile; }
    bool pies() const { return m_pies; }
    // "Skriv till fil" enables the file types and the pie box, and ticks or
    // unticks the pie box with it: pies are printed into files only.
    void setToFile(bool on);
    void setPies(bool on);
    bool fileTypeEnabled() const { return m_toFile; }
    bool piesEnabled() const { return m_toFile; }

    ReportFormat format() const;
    // The options of a print of the current day and meal.
    PrintOptions options(const ReportSource& source) const;

    using Outcome = ReportSaving::Outcome;
    using Result = ReportSaving::Result;

    // "Skriv": builds the lines; for the screen the caller shows the
    // document's preview. For a file, asks where to save it (beside the open
    // registration, else in the registrations folder), writes it through
    // `writer` and says where it went or why it failed.
    Result print(const ReportSource& source, Dialogs& dialogs, ReportWriter& writer) const;

    // The file a report of the open registration is proposed to be saved as.
    static QString proposedPath(const ReportSource& source, ReportFormat format);

private:
    bool m_toFile = false;
    bool m_pies = false;
};
