#pragma once

#include "catalogue/Nutrients.h"

#include <QStringList>
#include <optional>
#include <vector>

class SurveyCompilation;

// Descriptive statistics of a survey across persons: for each nutrient of the
// table, taken over the persons' daily averages (the "Medelvärde" lines). A
// person who ate a food without a value for the nutrient has an unknown
// intake of it, not a smaller one: that person is counted as lacking the
// value and left out of its mean, quantiles and share below the norm.
struct NutrientStatistics {
    int nutrientIndex = 0;  // 0-71
    int persons = 0;        // persons with a value: n of every figure below
    int personsLacking = 0; // persons with at least one food without a value
    double mean = 0;
    std::optional<double> standardDeviation; // sample (n - 1); none below 2 persons
    double median = 0;
    double percentile10 = 0;
    double percentile90 = 0;
    std::optional<double> norm;             // the active norm's value, when it states one
    std::optional<double> percentBelowNorm; // share of persons below it, in percent
};

namespace SurveyStatistics
{

// One entry per nutrient of the compilation, in its column order.
std::vector<NutrientStatistics> describe(const SurveyCompilation& compilation,
                                         const std::vector<int>& nutrientIndices, const NutrientValues& norm);

// The decimals the statistics of a nutrient are shown and written with: one
// more than the nutrient's own, 1 to 4; shares below the norm with one.
int shownDecimals(int nutrientDecimals);
inline constexpr int ShareDecimals = 1;

// The column titles of the statistics, as the window shows them and the
// workbook writes them.
QStringList headings();

// The p-quantile (0-1) of sorted values by linear interpolation between the
// order statistics (position (n - 1) p), as R's default and numpy do.
double quantile(const std::vector<double>& sorted, double p);

} // namespace SurveyStatistics
