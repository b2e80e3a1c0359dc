#pragma once

#include "norms/NormToolInputs.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>

// One glucose or insulin row of a day: the time and the measured value or
// dose, as typed (each at most 8 characters).
struct DayCurveRow {
    QString time;
    QString value;
};

// What one client's registration carries besides its rows: the texts saved
// in the registration file and its side files, and the name and titles it
// is shown and saved under. It is part of the registration and is replaced
// as a whole by a fresh value when another registration starts, so nothing
// of one person can reach the next person's file.
struct RegistrationFileState {
    static constexpr int Days = 21;
    static constexpr int CurveRows = 20;      // glucose and insulin rows per day
    static constexpr int CarbRatioRows = 11;  // meal dose grid: title row, nine meals, whole day
    static constexpr int CarbFactorRows = 25; // factor grid: title row, hours 0-23
    static constexpr int CellLength = 8;

    using DayCurve = std::array<DayCurveRow, CurveRows>;

    // The file the registration was opened from or last saved to; empty for
    // a new one.
    QString fileName;
    // The main window title and the registration title that the window
    // title begins with.
    QString windowTitle;
    QString registrationTitle;

    // The registration's information text ("Info om denna beräkning").
    QStringList infoLines;
    // Glucose and insulin rows of every day.
    std::array<DayCurve, Days> glucose;
    std::array<DayCurve, Days> insulin;
    // Column 2 of the meal dose grid and column 1 of the carbohydrate factor
    // grid, by grid row (row 0 is the title row and never written).
    std::array<QString, CarbRatioRows> carbRatio;
    std::array<QString, CarbFactorRows> carbFactor;

    // What the norm tools know of this person: every tool's inputs and
    // what its window shows computed from them.
    NormToolInputs toolInputs;

    // The lines of the norm tools' side files read with this registration
    // for tools that have not taken them over, by extension (".akt"). Kept
    // so that a file opened and saved again loses nothing.
    QHash<QString, QStringList> toolLines;
};
