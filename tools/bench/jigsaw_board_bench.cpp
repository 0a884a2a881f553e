// The board's own work on the largest puzzle, 30x30: building and resuming it, saving it, the test after a drop and
// the per-frame move of a dragged group. What the nodes and the drawing add is measured with the game scene.

#include <benchmark/benchmark.h>

#include "jigsaw/saved_board.h"
#include "jigsaw/snap_rules.h"
#include "jigsaw/tray_layout.h"
#include "platform/random.h"

namespace {

const BoardGeometry largest = *BoardGeometry::Make("30x30", 2);
constexpr float defaultMagnetic = 0.25f;

/// Every piece on the board, scattered where none fits: a group of 800 joined pieces away from home, the other
/// pieces alone and far from it.
BoardModel BusyBoard() {
    BoardModel model(largest);
    Random::Seed(1);
    constexpr int grouped = 800;
    const Vec2 away{300, 300};
    for (int i = 0; i < model.Count(); ++i) {
        BoardPiece& piece = model.Piece(i);
        piece.placement = Placement::Loose;
        piece.position = i < grouped ? largest.Home(piece.x, piece.y) + away
                                     : Vec2{Random::Range(-700.0f, -600.0f), Random::Range(600.0f, 700.0f)};
        if (i > 0 && i < grouped) model.MergeGroups(0, i);
    }
    return model;
}

void BuildBoard(benchmark::State& state) {
    for (auto _ : state) {
        BoardModel model(largest);
        TrayRows rows;
        for (int i = 0; i < model.Count(); ++i) rows[0].push_back(i);
        ShuffleTray(rows, 2);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["target_ms"] = 50;
}
BENCHMARK(BuildBoard)->Unit(benchmark::kMillisecond);

void SaveBoard(benchmark::State& state) {
    const BoardModel model = BusyBoard();
    for (auto _ : state) benchmark::DoNotOptimize(WriteGameState(PiecesToSave(model), 100, 1700000000));
    state.counters["target_ms"] = 50;
}
BENCHMARK(SaveBoard)->Unit(benchmark::kMillisecond);

void ResumeBoard(benchmark::State& state) {
    const std::string saved = WriteGameState(PiecesToSave(BusyBoard()), 100, 1700000000);
    for (auto _ : state) {
        BoardModel model(largest);
        const RestoredBoard board = ReadGameState(saved, PieceIds(model));
        PlaceRestoredPieces(model, board, true);
        // The game's pass after a resume: every piece takes the test after a drop.
        for (int i = 0; i < model.Count(); ++i) CheckOnBoard(model, i, SnapTolerance(largest, defaultMagnetic));
        benchmark::DoNotOptimize(model.Piece(0));
    }
    state.counters["target_ms"] = 50;
}
BENCHMARK(ResumeBoard)->Unit(benchmark::kMillisecond);

// Nothing fits, so the test walks the whole group twice: the most a drop can cost.
void DropTestOnGroupOf800(benchmark::State& state) {
    BoardModel model = BusyBoard();
    const float tolerance = SnapTolerance(largest, defaultMagnetic);
    for (auto _ : state) benchmark::DoNotOptimize(CheckOnBoard(model, 0, tolerance));
    state.counters["target_ms"] = 1;
}
BENCHMARK(DropTestOnGroupOf800)->Unit(benchmark::kMicrosecond);

void DropTestOnOnePiece(benchmark::State& state) {
    BoardModel model = BusyBoard();
    const float tolerance = SnapTolerance(largest, defaultMagnetic);
    for (auto _ : state) benchmark::DoNotOptimize(CheckOnBoard(model, 850, tolerance));
    state.counters["target_ms"] = 1;
}
BENCHMARK(DropTestOnOnePiece)->Unit(benchmark::kMicrosecond);

void DragGroupOf800(benchmark::State& state) {
    BoardModel model = BusyBoard();
    float step = 0;
    for (auto _ : state) {
        step = -step + 1;
        model.MoveGroupTo(0, model.Piece(0).position + Vec2{step, -step});
        benchmark::DoNotOptimize(model.Piece(799));
    }
    state.counters["target_ms"] = 1;
}
BENCHMARK(DragGroupOf800)->Unit(benchmark::kMicrosecond);

}  // namespace
