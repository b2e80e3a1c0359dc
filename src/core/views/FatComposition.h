#pragma once

#include "views/AnalysisTable.h"
struct LanguageState;
#include "views/ResultDisplay.h"

#include <vector>

class ViewSource;

// "Fettsammansättning energi %": the fat of the current meal, day or period
// as saturated, mono- and polyunsaturated fat, or omega-3 and omega-6 with
// their ratio. Read from the gram totals and the energy shares.
namespace FatComposition
{

enum class Display { Bars = 0, Pie = 1, Omega = 2 };

inline constexpr float RatioAxisMaximum = 20;

struct Figures {
    // Grams.
    float saturated = 0, monounsaturated = 0, polyunsaturated = 0, omega3 = 0, omega6 = 0;
    // Percent of energy.
    float fatShare = 0, saturatedShare = 0, monoShare = 0, polyShare = 0, omega3Share = 0, omega6Share = 0;
};

struct View {
    Display display = Display::Bars;
    std::vector<LabelledBar> bars;            // "Staplar", or the omega bars
    std::vector<ResultDisplay::Slice> slices; // "Cirkel"
    LabelledBar ratio;                        // omega-6 / omega-3
};

// The figures of the level the view mode chooses.
Figures figures(const ViewSource& program);
// The legends ("Mättat", ...) are in the language of `language`, Swedish without one.
View build(const Figures& figures, Display display, const LanguageState* language = nullptr);
// Omega-6 grams / omega-3 grams, 0 when omega-3 is 0.01 g or less.
float omegaRatio(float omega3, float omega6);

} // namespace FatComposition
