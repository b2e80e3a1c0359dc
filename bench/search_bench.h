#pragma once

// Name search over a generated full catalogue (all six sections at capacity):
// prints "BENCH search_full_ms <median> ms".
void benchSearchFull();
// The same search against one plain pass over the upper-cased names, in the
// same run: "BENCH search_full_vs_scan <search time / scan time> ratio".
void benchSearchFullVsScan();
// Name search over the shipped template database: "BENCH search_shipped_ms <median> ms".
void benchSearchShipped();
