#pragma once

#include <QString>

// What the print selection window asks for: the scope, the level of detail
// and the parts of the report.
enum class PrintScope { Meal, Day, AllDays };

// The four levels of "Hur detaljerad ska utskriften vara?".
enum class PrintLevel { AllFoods = 0, MealSums = 1, DaySums = 2, PeriodSum = 3 };

// Where a report goes: the screen preview or a file of one of these kinds.
enum class ReportFormat { Pdf, Rtf, Excel, Html, Text };

struct PrintOptions {
    QString title; // "Utskriftsrubrik"
    PrintScope scope = PrintScope::Meal;
    PrintLevel level = PrintLevel::AllFoods;
    bool energyBlock = true; // "Skriv fettsammansättning"
    bool bars = true;        // "Stapeldiagram"
    bool pies = false;       // "Cirkeldiagram"
    bool notes = false;      // "Info om denna beräkning"
    bool compact = false;    // "Komprimerad utskrift"
    // "Sammanfattning för klienten": one page for the period or the day
    // instead of the detailed lines.
    bool summary = false;
    // The day and meal printed by the meal and day scopes.
    int day = 0;
    int meal = 0;
};
