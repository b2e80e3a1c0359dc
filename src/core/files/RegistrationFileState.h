#pragma once

#include "files/ToolSideFiles.h"
#include "registration/Registration.h"

#include <QString>
#include <QStringList>
#include <array>

// One glucose or insulin row of a day: the time and the measured value or
// dose, as typed (each at most 8 characters).
struct DayCurveRow {
    QString time;
    QString value;
};

// What a registration file carries besides the rows, held by the program so
// that a file read and saved again keeps every line, whether or not the
// windows that edit these texts have been opened.
struct RegistrationFileState {
    static constexpr int CurveRows = 20;      // glucose and insulin rows per day
    static constexpr int CarbRatioRows = 11;  // meal dose grid: title row, nine meals, whole day
    static constexpr int CarbFactorRows = 25; // factor grid: title row, hours 0-23
    static constexpr int CellLength = 8;

    using DayCurve = std::array<DayCurveRow, CurveRows>;

    // The registration's information text ("Info om denna beräkning").
    QStringList infoLines;
    // Glucose and insulin rows of every day.
    std::array<DayCurve, Registration::Days> glucose;
    std::array<DayCurve, Registration::Days> insulin;
    // Column 2 of the meal dose grid and column 1 of the carbohydrate factor
    // grid, by grid row (row 0 is the title row and never written).
    std::array<QString, CarbRatioRows> carbRatio;
    std::array<QString, CarbFactorRows> carbFactor;

    // Set once the user confirmed the day names; never cleared during a run.
    // Only then does saving write the day-names file.
    bool dayNamesConfirmed = false;
    // A file name given to the next save or open in place of the dialog
    // (the recent-file list, "Byt alla").
    QString handedOverFileName;
    // The main window title and the registration title that the window
    // title begins with.
    QString windowTitle;
    QString registrationTitle;

    // The norm tools' side files.
    ToolSideFiles tools;

    // Empties the texts that belong to one registration.
    void clearRegistrationTexts()
    {
        infoLines.clear();
        for (DayCurve& d : glucose)
            d.fill(DayCurveRow{});
        for (DayCurve& d : insulin)
            d.fill(DayCurveRow{});
    }
};
