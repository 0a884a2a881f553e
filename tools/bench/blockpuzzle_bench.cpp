// The block game's rules against their frame budgets: a deal whose three boxes all run the protect search, and the
// frames in which a move clears six lines.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "blockpuzzle/block_game.h"
#include "blockpuzzle/cell_mask.h"
#include "platform/random.h"

namespace {

constexpr double DEAL_TARGET_MS = 1;
constexpr double CLEAR_FRAME_TARGET_MS = 2;
constexpr float FRAME = 1.0f / 60;

// Every box runs the search: the chance is certain and does not decay within a deal.
BlockGame::Dealer AlwaysProtect() {
    return {[] { return 0; }, ConfigShapeProbabilities::Protect{0, 100, 0, 100, 100, 0}, 8};
}

// A ragged half-full board, on which every shape is tried at many origins.
void FillRagged(BlockGame& game) {
    for (int ty = 0; ty < 4; ++ty) {
        for (int tx = 0; tx < 8; ++tx) {
            if ((tx * 3 + ty * 5) % 7 != 0) game.PutBlock(tx, ty, 1);
        }
    }
}

void BM_DealWithThreeProtectSearches(benchmark::State& state) {
    Random::Seed(1);
    for (auto _ : state) {
        state.PauseTiming();
        BlockGame game(AlwaysProtect());
        FillRagged(game);
        state.ResumeTiming();
        game.Deal();
        benchmark::DoNotOptimize(game.BoxPiece(2));
    }
    state.counters["target_ms"] = DEAL_TARGET_MS;
}
BENCHMARK(BM_DealWithThreeProtectSearches)->Unit(benchmark::kMillisecond);

// Three rows and three columns lack only their crossings, which a 3 x 3 piece fills: 39 blocks go, six lines. The
// time is that of the slowest frame: the drop's, or one of the stagger's.
void BM_ClearSixLinesWorstFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Random::Seed(1);
    for (auto _ : state) {
        BlockGame game(AlwaysProtect());
        for (int ty = 0; ty < 8; ++ty) {
            for (int tx = 0; tx < 8; ++tx) {
                const bool crossing = tx >= 3 && tx <= 5 && ty >= 3 && ty <= 5;
                const bool inLine = (tx >= 3 && tx <= 5) || (ty >= 3 && ty <= 5);
                if (inLine && !crossing) game.PutBlock(tx, ty, 2);
            }
        }
        game.SetBoxPiece(0, BlockGame::Piece{1, 2});
        auto start = Clock::now();
        game.Drop(0, 3, 3);
        std::chrono::duration<double> worst = Clock::now() - start;
        for (int frame = 0; frame < 24; ++frame) {
            start = Clock::now();
            game.Advance(FRAME);
            worst = std::max<std::chrono::duration<double>>(worst, Clock::now() - start);
        }
        benchmark::DoNotOptimize(game.Score());
        state.SetIterationTime(worst.count());
    }
    state.counters["target_ms"] = CLEAR_FRAME_TARGET_MS;
}
BENCHMARK(BM_ClearSixLinesWorstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
