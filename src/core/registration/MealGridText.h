#pragma once

#include "registration/MealRow.h"

#include <QString>

// The texts of the meal grid's five columns for one row: name, count, unit,
// grams and time. Numbers use the system's decimal separator. Rows not in use
// are blank.
namespace MealGridText
{

enum Column : int { Name = 0, Count = 1, Unit = 2, Grams = 3, Time = 4, ColumnCount = 5 };

QString cell(const MealRow& row, int column);
// Count: grams / unit weight with one decimal; "-" when either is at most 0.01.
QString count(const MealRow& row);
// Grams: "-" up to 0.01, one decimal up to 9.9, whole grams above.
QString grams(double grams);

// The headers "Livsmedel", "Antal", "Enhet", "Gram", "klockan".
QString header(int column);

} // namespace MealGridText
