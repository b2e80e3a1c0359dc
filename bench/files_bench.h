#pragma once

// Opening a 21-day registration of 1,000 rows from its ".diet" file: read,
// look every code up in the tables, recalculate. Prints open_1000_rows_ms.
void benchOpen1000Rows();

// The statistics run (kind 0, every nutrient) over 1,000 week-long
// registrations. Prints statistics_1000_files_s.
void benchStatistics1000Files();
