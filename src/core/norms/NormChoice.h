#pragma once

#include "catalogue/Nutrients.h"

#include <QString>

class Dialogs;
class InstSettings;
class NormToolHost;
struct FoodRecord;

// The user's choice of a norm row in the norm window, and unlocking the norm
// table for editing.
namespace NormChoice
{

// A double-click on a row: the row becomes the norm, the user is told which
// (and warned when its kJ and kcal disagree), the ideal energy distribution
// follows the norm, and everything is recalculated.
void chooseRow(NormToolHost& host, const FoodRecord& row);

// Derives the ideal energy distribution from a norm's active values and shows
// it in the settings grid (protein, fat, carbohydrate whole; the fat kinds
// with one decimal). A norm with next to no energy leaves it as it was.
void updateDistributionFromNorm(const NutrientValues& active, InstSettings& settings);

// Asks for the table password unless the stored one is "ULVE". The typed text
// is compared upper-cased; a mismatch says "Fel lösenord!". The prompt never
// shows the password itself.
bool unlockEditing(Dialogs& dialogs, const QString& storedPassword);

} // namespace NormChoice
