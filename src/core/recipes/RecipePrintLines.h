#pragma once

#include <QList>
#include <QString>

class Registration;
struct LanguageState;

// One printed line of a recipe: the text, the household measure (a count and
// a unit) and the weight. A line without measure and weight prints its text alone.
struct RecipePrintLine {
    QString text;
    QString measure; // gram1
    QString weight;  // gram2
    friend bool operator==(const RecipePrintLine&, const RecipePrintLine&) = default;
};

// What the recipe print needs besides the meal's rows.
struct RecipePrintInput {
    double basePortions = 1;   // the portions the amounts make
    double wantedPortions = 0; // the portions to cook; below 0.01 means the base
    bool danish = false;       // "spsk" in place of "msk"
    QString gramsPerPortion;   // as the cookbook shows it
    QString method;            // "Arbetsgång", one printed line per line
    QString extra;             // the extra text, last
    double cookedWeight = 0;   // the finished dish's weight for the base portions; 0 when not weighed
    // Per portion: the meal's sums divided by the base portions.
    double kj = 0, kcal = 0, protein = 0, fat = 0, carbohydrate = 0;
    // The meal's energy shares in percent.
    double proteinShare = 0, fatShare = 0, carbohydrateShare = 0;
    // The labels' language; none prints the Swedish labels.
    const LanguageState* language = nullptr;
};

namespace RecipePrint
{

// The scale factor from the base to the wanted portions (1 when either is unusable).
double factor(const RecipePrintInput& input);

// A household measure scaled by `factor`, moved to a larger unit where the
// count grows past it: tsk -> msk (spsk) past 2.9, msk/spsk -> dl past 2.9,
// dl -> l past 9.9. Empty for no unit and for "port".
QString measure(double count, const QString& unit, double factor, bool danish);

// A weight in g, or in kg from 999 g: "250 g ", "1.00 kg ".
QString weight(double grams);
// The same for a total: "720 g", "1.20 kg"; empty below 0.0001 g.
QString totalWeight(double grams);

// Every line of the print, in order, for the current meal of `registration`.
QList<RecipePrintLine> lines(const Registration& registration, const RecipePrintInput& input);

} // namespace RecipePrint
