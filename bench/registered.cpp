// The benchmarks written as plain functions in their own files, registered here.
#include "Bench.h"
#include "files_bench.h"
#include "norm_tools_bench.h"
#include "registration_bench.h"
#include "search_bench.h"
#include "survey_bench.h"

VELKORA_BENCHMARK(benchRecalc);
VELKORA_BENCHMARK(benchCommitToPaint);
VELKORA_BENCHMARK(benchSearchFull);
VELKORA_BENCHMARK(benchSearchShipped);
VELKORA_BENCHMARK(benchOpen1000Rows);
VELKORA_BENCHMARK(benchStatistics1000Files);
VELKORA_BENCHMARK(benchSurveyRecompute);
VELKORA_BENCHMARK(benchSurveyCompile);
VELKORA_BENCHMARK(benchSurveyOpen);
VELKORA_BENCHMARK(benchNormTools);
