#pragma once

// A full diet survey: 4,999 rows of 60 nutrients, 100 persons of 7 days.
// Recomputing every row's amounts (survey_recompute_ms), compiling it with
// the descriptive statistics (survey_compile_ms), and opening it from its
// ".skv" file (survey_open_ms).
void benchSurveyRecompute();
void benchSurveyCompile();
void benchSurveyOpen();
