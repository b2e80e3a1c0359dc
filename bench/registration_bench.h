#pragma once

// Recalculation of the registration: the worst case (every row of every meal
// of every day in use) against a plain pass over the same nutrient values, a
// typical day and a full week. Prints recalc_worst_ms, recalc_typical_us,
// recalc_week_us, recalc_stream_ms, recalc_worst_vs_stream, recalc_typical_vs_worst.
void benchRecalc();

// From Enter in the grams cell of the meal grid to the main window repainted,
// offscreen. Prints commit_to_paint_ms. Creates a QApplication when none exists.
void benchCommitToPaint();
