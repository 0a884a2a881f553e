// Runs every benchmark of the game. Targets are given with each, as counters named "target_ms" and the like.
//
// Some cases measure a fresh process: they start this program again with one of the child modes below.

#include <benchmark/benchmark.h>

#include <cstring>
#include <exception>
#include <functional>
#include <iostream>
#include <string>

#include "child_run.h"
#include "jigsaw_peak.h"
#include "start_to_title.h"

namespace {

/// A child mode prints its one figure, or says why it has none.
int PrintFigure(const std::function<double()>& measure) {
    try {
        std::cout << measure() << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "pelgrove-bench: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], START_TO_TITLE_CHILD) == 0) {
        return PrintFigure([folder = std::string(argv[2])] { return MeasureStartToTitle(folder); });
    }
    if (argc == 2 && std::strcmp(argv[1], JIGSAW_PEAK_CHILD) == 0) return PrintFigure(MeasureJigsawPeakMegabytes);
    ChildRun::SetProgram(argv[0]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
