#pragma once

#include <QString>
#include <QStringList>

class ViewSource;

// "Salt (NaCl) i förhållande till behovet": the salt of the day, or the
// period's daily average in the days view, against the advice.
namespace SaltView
{

inline constexpr int BarMaximum = 20;

struct Display {
    double grams = 0;    // salt = sodium in mg × 2.5 / 1000
    int barPosition = 0; // whole grams, 0-20
    int missing = 0;     // foods without a sodium value
    QStringList memo;    // the advice line and the amount line
};

// Salt in grams from sodium in milligrams.
double saltFromSodium(double sodiumMg);

Display build(const ViewSource& program);

} // namespace SaltView
