#pragma once

#include <QString>
#include <array>
#include <vector>

// The text grid of an analysis window: rows of cells as the window shows
// them, built from the totals of the last recalculation.
template <int Columns> struct AnalysisTable {
    using Row = std::array<QString, std::size_t(Columns)>;
    std::vector<Row> rows;

    void clear() { rows.clear(); }
    Row& add()
    {
        rows.emplace_back();
        return rows.back();
    }
};

// One bar of an analysis chart: its label and its length.
struct LabelledBar {
    QString label;
    float value = 0;
};
