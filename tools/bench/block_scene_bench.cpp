// The block game's scene in a window of a phone's size: a piece dropped by touch where it completes three rows and
// three columns, and every frame of the drop and the clearing that follows, timed up to the driver's rasterising.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "blockpuzzle/block.h"
#include "blockpuzzle/block_game.h"
#include "blockpuzzle/block_game_file.h"
#include "blockpuzzle/block_puzzle_game.h"
#include "blockpuzzle/candidate_box.h"
#include "blockpuzzle/shape.h"
#include "blockpuzzle/shape_catalogue.h"
#include "child_run.h"
#include "driver.h"
#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "platform/prefs_store.h"
#include "timed_drawing.h"

namespace {

using Touch = PlatformEvent::Type;

// Reported beside the results for comparison; a slower run does not fail.
constexpr double TARGET_WORK_MS = 2;
constexpr int CLEAR_FRAMES = 90;

/// A saved game whose three rows and three columns through the middle lack only their crossings, with a 3 x 3 piece
/// in the first box: its drop removes 39 blocks at once.
void SaveSixLineBoard() {
    // Three rows and three columns of 8 make 48 cells, less the 9 crossings counted twice: 39. The
    // board gets 30 of them here and the piece brings the other 9.
    BlockGame game({[] { return 1; }, std::nullopt, 8});
    for (int ty = 0; ty < CellMask::SIDE; ++ty) {
        for (int tx = 0; tx < CellMask::SIDE; ++tx) {
            const bool crossing = tx >= 3 && tx <= 5 && ty >= 3 && ty <= 5;
            const bool inLine = (tx >= 3 && tx <= 5) || (ty >= 3 && ty <= 5);
            if (inLine && !crossing) game.PutBlock(tx, ty, 2);
        }
    }
    game.SetBoxPiece(0, BlockGame::Piece{1, 2});
    BlockGameFile::Write(BlockPuzzleGame::GAME_MODE, game.Save());
}

void BM_BlockSceneClearSixLines(benchmark::State& state) {
    const std::filesystem::path folder = ChildRun::FreshFolder("block-scene");
    Files::Write(folder / "settings.json", "{}");
    std::vector<double> work, workCpu;
    int calls = 0;
    {
        // The inner block ends the driver before its folder is removed below.
        Driver driver(Driver::Options{folder / "data", folder / "settings.json", {1080, 1920}, {540, 960}, 7});
        driver.Step(2);
        // Set before the first load, so that the scene finds the tutorial key already there.
        PrefsStore::SetInt(BlockPuzzleGame::TUTORIAL_KEY, 1);
        TimedDrawing timed(driver);
        for (auto _ : state) {
            // The drop uses the board up, so each round writes the save again before it loads the
            // scene.
            SaveSixLineBoard();
            Scenes::Load("BlockPuzzleGame");
            driver.Step(60);
            // Looked up anew each round, since every load brings a new scene.
            BlockPuzzleGame& game = *Scenes::FindAll<BlockPuzzleGame>().front();
            CandidateBox& box = *game.GetCandidateBox(0);
            Shape& shape = *box.GetShape();
            const Vec2 start(box.Node().Position());
            const Vec2 lifted = start + Vec2(0, 30);
            driver.Touch(0, Touch::TouchDown, start);
            driver.Step(1);
            driver.Touch(0, Touch::TouchMove, lifted);
            // These frames let the lifted piece come to rest, because its position is read next
            // and the aim is worked out from it.
            driver.Step(30);
            // The piece's origin should land on tile (3, 3), so its first block belongs on that
            // tile plus the block's own offset.
            const auto offset = ShapeCatalogue::Offsets(shape.ShapeIdx()).front();
            const Vec2 now(shape.Blocks().front()->Node().Position());
            const Vec2 target(game.GetBoardTilePos(3 + offset.x, 3 + offset.y));
            // The piece moves MOVE_SCALE times as far as the finger, so the distance left is
            // divided by it: at a scale of 2, a piece 100 units short needs 50 more of the finger.
            const Vec2 finger = lifted + (target - now) / Shape::MOVE_SCALE;
            driver.Touch(0, Touch::TouchMove, finger);
            driver.Step(2);
            // Read before the release, so that the check after the frames can tell a real clearing
            // from a drop that missed.
            const int scoreBefore = game.Model().Score();
            driver.Touch(0, Touch::TouchUp, finger);
            for (int frame = 0; frame < CLEAR_FRAMES; ++frame) {
                // Only these frames are measured; those before the release go through driver.Step
                // and leave no samples.
                const FrameCost cost = timed.Frame();
                work.push_back(cost.workMs);
                workCpu.push_back(cost.workCpuMs);
                calls = std::max(calls, cost.drawCalls);
            }
            if (game.Model().Score() <= scoreBefore) state.SkipWithError("the drop cleared nothing");
            BlockGameFile::Remove(BlockPuzzleGame::GAME_MODE);
        }
    }
    std::filesystem::remove_all(folder);
    // The guard is for a run without samples, where max_element would return the end, which must
    // not be read.
    state.counters["work_worst_ms"] = work.empty() ? 0 : *std::max_element(work.begin(), work.end());
    state.counters["work_p99_ms"] = Percentile(work, 0.99);
    state.counters["work_median_ms"] = Percentile(work, 0.5);
    state.counters["work_cpu_p99_ms"] = Percentile(workCpu, 0.99);
    state.counters["draw_calls"] = calls;
    state.counters["target_work_ms"] = TARGET_WORK_MS;
}
// Five rounds of 90 frames pool 450 samples for the percentiles. The benchmark's own time also
// covers loading and settling, so the counters carry the result.
BENCHMARK(BM_BlockSceneClearSixLines)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
