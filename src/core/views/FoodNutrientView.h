#pragma once

#include "views/FoodEnergy.h"

#include <QString>
#include <QStringList>

class ViewSource;

// "Näring per 100 g": one food's nutrients per 100 g and its energy
// distribution, beside the food shown before it, so that two foods can be
// compared. Opened from the food list with the food's code.
class FoodNutrientView
{
public:
    // "Visa alla näringsämnen", "Lås vänstra fönstret", "Stäng detta fönster
    // automatiskt".
    bool showAll = false;
    bool lockLeft = false;
    bool autoClose = false;

    QStringList left;
    QStringList right;
    FoodEnergy::Shares leftShares;
    FoodEnergy::Shares rightShares;

    // Looks the code up in livtab100, fabrikant, egna and dabas. False, with
    // "Livsmedel med nr ... finns ej." shown, when none holds it; the lists
    // and pies then stay as they were.
    bool show(ViewSource& program, const QString& code);

    // The lines of one food: its name, an empty line, then per nutrient the
    // short name padded or cut to 10 characters and the value ("-" when the
    // table has no value).
    static QStringList lines(const ViewSource& program, const QString& name, const NutrientValues& values,
                             bool all);

private:
    FoodEnergy::Shares m_current;
};
