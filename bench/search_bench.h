#pragma once

// Name search over a generated full catalogue (all six sections at capacity):
// prints "BENCH search_full_ms <median> ms".
void benchSearchFull();
// Name search over the shipped template database: "BENCH search_shipped_ms <median> ms".
void benchSearchShipped();
