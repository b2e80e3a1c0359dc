#pragma once

// Every norm tool recomputes and applies its norm, with the recalculation of
// a full week of registration that follows. Prints norm_tool_apply_ms (the
// slowest tool's median) and one figure per tool.
void benchNormTools();
