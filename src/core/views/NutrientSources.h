#pragma once

#include "views/AnalysisTable.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class ViewSource;

// "Varifrån kommer näringen.": the foods of the current day, or of all days,
// ranked by the weight eaten or by how much of one nutrient they give. Foods
// are matched by name across rows, meals and days.
namespace NutrientSources
{

inline constexpr int MaxEntries = 501;
inline constexpr int NameLength = 80;
inline constexpr int LabelNameLength = 25;

enum class Days { Current = 0, All = 1 };

// The measures: item 0 "Vikt", then every nutrient but water and ash.
QStringList measureItems(const ViewSource& program);
// The nutrient index of a measure item; -1 for weight (item 0) and for an
// item out of range.
int nutrientOfItem(int item);

struct Entry {
    QString name;
    float grams = 0;
    float amount = 0;
};

struct Ranking {
    QString title; // "Livsmedelsvikt", or the nutrient's name
    std::vector<LabelledBar> bars;
};

// One entry per food name (at most 501; further names are left out), the
// largest amount first and equal amounts in descending name order; only
// foods with more than 0.1 g.
std::vector<Entry> rank(const ViewSource& program, int measureItem, Days days);
Ranking build(const ViewSource& program, int measureItem, Days days);

} // namespace NutrientSources
