// Runs every benchmark of the game. Targets are given with each, as counters named "target_ms" and the like.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
