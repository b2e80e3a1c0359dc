#include "surveys/SurveyStatistics.h"

#include "norms/Norm.h"
#include "surveys/SurveyCompilation.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace SurveyStatistics
{

QStringList headings()
{
    return {u"Näringsämne"_s,
            u"Enhet"_s,
            u"Antal personer"_s,
            u"Saknar värde"_s,
            u"Medelvärde"_s,
            u"Standardavvikelse"_s,
            u"Median"_s,
            u"10:e percentilen"_s,
            u"90:e percentilen"_s,
            u"Norm"_s,
            u"Andel under normen (%)"_s};
}

int shownDecimals(int nutrientDecimals)
{
    return std::clamp(nutrientDecimals + 1, 1, 4);
}

double quantile(const std::vector<double>& sorted, double p)
{
    if (sorted.empty())
        return 0.0;
    const double h = double(sorted.size() - 1) * std::clamp(p, 0.0, 1.0);
    const std::size_t lo = std::size_t(std::floor(h));
    const std::size_t hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (h - double(lo)) * (sorted[hi] - sorted[lo]);
}

std::vector<NutrientStatistics> describe(const SurveyCompilation& c, const std::vector<int>& nutrientIndices,
                                         const NutrientValues& norm)
{
    std::vector<int> averages;
    for (int i = 0; i < c.lineCount(); ++i)
        if (c.line(i).kind == SurveyCompilation::Kind::PersonAverage)
            averages.push_back(i);

    std::vector<NutrientStatistics> out;
    const int n = std::min(c.nutrientCount(), int(nutrientIndices.size()));
    out.reserve(std::size_t(n));
    std::vector<double> values;
    values.reserve(averages.size());
    for (int k = 0; k < n; ++k) {
        NutrientStatistics s;
        s.nutrientIndex = nutrientIndices[std::size_t(k)];
        values.clear();
        for (int i : averages) {
            if (c.missing(i, k) > 0)
                ++s.personsLacking;
            else
                values.push_back(c.value(i, k));
        }
        s.persons = int(values.size());
        const float normValue = s.nutrientIndex >= 0 && s.nutrientIndex < Nutrient::Count
                                    ? norm[std::size_t(s.nutrientIndex)]
                                    : 0.0f;
        if (normValue > Norm::NoRequirement)
            s.norm = double(normValue);
        if (!values.empty()) {
            double sum = 0;
            for (double v : values)
                sum += v;
            s.mean = sum / double(values.size());
            if (values.size() >= 2) {
                double squares = 0;
                for (double v : values)
                    squares += (v - s.mean) * (v - s.mean);
                s.standardDeviation = std::sqrt(squares / double(values.size() - 1));
            }
            std::sort(values.begin(), values.end());
            s.median = quantile(values, 0.5);
            s.percentile10 = quantile(values, 0.1);
            s.percentile90 = quantile(values, 0.9);
            if (s.norm) {
                const auto below =
                    std::count_if(values.begin(), values.end(), [&](double v) { return v < *s.norm; });
                s.percentBelowNorm = 100.0 * double(below) / double(values.size());
            }
        }
        out.push_back(s);
    }
    return out;
}

} // namespace SurveyStatistics
