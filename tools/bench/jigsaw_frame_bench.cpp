// The largest jigsaw board in the game scene, in a window of a phone's size: 30x30 pieces of a 2048-pixel picture, all
// 900 on the board, with a group of 800 among them. Each case plays one gesture frame by frame: dragging one piece,
// dragging the group, pinching the board, scrolling a full tray.
//
// The figure that counts is the game's work before the rasterising: the frame less what the driver does with the
// draw calls. The whole frame is set beside that of a bare loop that draws only what the board must draw, a
// background, the hint picture and 900 masked quads, in the same window of the same run.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "busy_board.h"
#include "child_run.h"
#include "core/global_store.h"
#include "driver.h"
#include "engine/assets.h"
#include "engine/render/painter.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "jigsaw/game_state_file.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/shard.h"
#include "jigsaw_peak.h"
#include "jigsaw_start.h"
#include "platform/files.h"
#include "timed_drawing.h"

namespace {

using Clock = BenchClock;

constexpr double TARGET_WORK_MS = 1;
constexpr int TARGET_DRAW_CALLS = 20;
constexpr double TARGET_RATIO_TO_BARE = 1.5;

/// A game on the 30x30 board in a data folder of its own.
class BigBoard {
public:
    explicit BigBoard(bool onBoard) : folder(ChildRun::FreshFolder("jigsaw-frame")) {
        Files::Write(folder / "settings.json", "{}");
        driver = std::make_unique<Driver>(
            Driver::Options{folder / "data", folder / "settings.json", {1080, 1920}, {540, 960}, 7});
        driver->Step(2);
        const BoardGeometry geometry = *BoardGeometry::Make("30x30", 2);
        if (onBoard) {
            Files::Write(Files::Join(Files::DataDir() / "save_data", GameStateKey("12", "3", 30, 30, false, false)),
                         BusyBoardText(geometry));
        }
        JigsawPuzzle puzzle;
        puzzle.packId = "12";
        puzzle.photoId = "3";
        puzzle.pieces = "30x30";
        puzzle.shape = 2;
        puzzle.picture = MakePicture(2048);
        const auto start = Clock::now();
        game = &StartJigsaw(*driver, puzzle);
        startMs = Ms(start, Clock::now());
        driver->Step(30);
        timed = std::make_unique<TimedDrawing>(*driver);
    }
    ~BigBoard() {
        timed.reset();
        driver.reset();
        std::filesystem::remove_all(folder);
    }

    Vec2 ScreenOf(int piece) { return Vec2(game->PieceNode(piece)->Node().Position()); }

    std::filesystem::path folder;
    std::unique_ptr<Driver> driver;
    JigsawGame* game = nullptr;
    std::unique_ptr<TimedDrawing> timed;
    double startMs = 0;
};

void Report(benchmark::State& state, const std::vector<FrameCost>& frames) {
    std::vector<double> work, workCpu, whole;
    int calls = 0;
    for (const FrameCost& frame : frames) {
        work.push_back(frame.workMs);
        workCpu.push_back(frame.workCpuMs);
        whole.push_back(frame.wholeMs);
        calls = std::max(calls, frame.drawCalls);
    }
    state.counters["work_p99_ms"] = Percentile(work, 0.99);
    state.counters["work_median_ms"] = Percentile(work, 0.5);
    state.counters["work_cpu_p99_ms"] = Percentile(workCpu, 0.99);
    state.counters["frame_median_ms"] = Percentile(whole, 0.5);
    state.counters["draw_calls"] = calls;
    state.counters["target_work_ms"] = TARGET_WORK_MS;
    state.counters["target_draw_calls"] = TARGET_DRAW_CALLS;
}

/// One finger on a piece, carried round a circle a frame at a time.
void DragAround(benchmark::State& state, int piece) {
    BigBoard board(true);
    Driver& driver = *board.driver;
    const Vec2 from = board.ScreenOf(piece);
    driver.Touch(0, PlatformEvent::Type::TouchDown, from);
    driver.Step();
    driver.Touch(0, PlatformEvent::Type::TouchMove, from + Vec2{0, 30});
    driver.Step(2);
    std::vector<FrameCost> frames;
    int frame = 0;
    for (auto _ : state) {
        const float phase = float(++frame) * 0.05f;
        driver.Touch(0, PlatformEvent::Type::TouchMove, from + Vec2{std::sin(phase) * 200, std::cos(phase) * 200});
        const FrameCost cost = board.timed->Frame();
        frames.push_back(cost);
        state.SetIterationTime(cost.wholeMs / 1000);
    }
    if (!board.game->IsDragging()) state.SkipWithError("the piece was not lifted");
    driver.Touch(0, PlatformEvent::Type::TouchUp, from);
    driver.Step();
    Report(state, frames);
}

void JigsawDragOnePiece(benchmark::State& state) {
    DragAround(state, GROUPED + 50);
}
BENCHMARK(JigsawDragOnePiece)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

void JigsawDragGroupOf800(benchmark::State& state) {
    DragAround(state, 0);
}
BENCHMARK(JigsawDragGroupOf800)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

void JigsawPinch(benchmark::State& state) {
    BigBoard board(true);
    Driver& driver = *board.driver;
    const Vec2 centre{540, 900};
    driver.Touch(0, PlatformEvent::Type::TouchDown, centre - Vec2{150, 0});
    driver.Touch(1, PlatformEvent::Type::TouchDown, centre + Vec2{150, 0});
    driver.Step(2);
    std::vector<FrameCost> frames;
    int frame = 0;
    for (auto _ : state) {
        const float spread = 150 + 120 * std::sin(float(++frame) * 0.05f);
        driver.Touch(0, PlatformEvent::Type::TouchMove, centre - Vec2{spread, 0});
        driver.Touch(1, PlatformEvent::Type::TouchMove, centre + Vec2{spread, 0});
        const FrameCost cost = board.timed->Frame();
        frames.push_back(cost);
        state.SetIterationTime(cost.wholeMs / 1000);
    }
    driver.Touch(0, PlatformEvent::Type::TouchUp, centre);
    driver.Touch(1, PlatformEvent::Type::TouchUp, centre);
    driver.Step();
    Report(state, frames);
}
BENCHMARK(JigsawPinch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

/// The tray full, all 900 pieces in it, swiped to and fro.
void JigsawScrollFullTray(benchmark::State& state) {
    BigBoard board(false);
    Driver& driver = *board.driver;
    const float y = board.ScreenOf(0).y;
    std::vector<FrameCost> frames;
    int frame = 0;
    for (auto _ : state) {
        const int step = frame++ % 40;
        const float x = step < 20 ? 900 - float(step) * 30 : 300 + float(step - 20) * 30;
        if (step == 0 || step == 20) {
            driver.Touch(0, PlatformEvent::Type::TouchUp, {x, y});
            driver.Touch(0, PlatformEvent::Type::TouchDown, {x, y});
        } else {
            driver.Touch(0, PlatformEvent::Type::TouchMove, {x, y});
        }
        const FrameCost cost = board.timed->Frame();
        frames.push_back(cost);
        state.SetIterationTime(cost.wholeMs / 1000);
    }
    driver.Touch(0, PlatformEvent::Type::TouchUp, {300, y});
    driver.Step();
    Report(state, frames);
}
BENCHMARK(JigsawScrollFullTray)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

/// The bare loop: a background, the hint picture and 900 quads of the piece material, nothing else, drawn in the
/// jigsaw scene's own window. The game's frame is held against this.
void JigsawBareLoop(benchmark::State& state) {
    BigBoard board(true);
    Stage& stage = board.driver->GetGame().GetEngine().GetStage();
    SceneNode& root = SceneNode::Create("bare", nullptr);
    root.SetSize(stage.ScreenSize());
    root.SetPosition(Vec3(stage.ScreenSize() / 2.0f, 0));
    Image& background = root.Add<Image>();
    background.SetColor({0.3f, 0.5f, 0.4f, 1});
    SceneNode& hint = SceneNode::Create("hint", &root);
    const Rect onScreen = board.game->BoardNode().WorldBounds();
    hint.SetSize({onScreen.width, onScreen.height});
    Image& hintImage = hint.Add<Image>();
    hintImage.SetSprite(GlobalStore::Instance->picture);
    hintImage.SetColor({1, 1, 1, 0.3f});
    // The quads of the pieces as the game shows them: of their size on the screen, laid out in the board's square.
    const JigsawGame& game = *board.game;
    const float cell = onScreen.width / 30;
    for (int i = 0; i < game.Model().Count(); ++i) {
        const Image& piece = game.PieceNode(i)->GetImage();
        const Rect bounds = piece.Node().WorldBounds();
        SceneNode& node = SceneNode::Create("quad", &root);
        node.SetSize({bounds.width, bounds.height});
        node.SetLocalPosition(Vec3((float(i % 30) + 0.5f) * cell - onScreen.width / 2,
                                   (float(i / 30) + 0.5f) * cell - onScreen.height / 2, 0));
        Image& image = node.Add<Image>();
        image.SetSprite(piece.GetSprite());
        image.SetMaterial(piece.GetMaterial());
        image.SetColor(piece.GetColor());
    }
    // Only the bare nodes are drawn: the scene's are set aside for the run.
    std::vector<SceneNode*> hidden;
    for (SceneNode* top : stage.TopLevelInDrawOrder()) {
        if (top != &root && top->ActiveSelf()) {
            top->SetActive(false);
            hidden.push_back(top);
        }
    }
    std::vector<FrameCost> frames;
    int frame = 0;
    for (auto _ : state) {
        // Something moves, as in the game's frames, so that each is drawn anew.
        hint.SetLocalPosition(Vec3(float(++frame % 2), 0, 0));
        const FrameCost cost = board.timed->Frame();
        frames.push_back(cost);
        state.SetIterationTime(cost.wholeMs / 1000);
    }
    for (SceneNode* top : hidden) top->SetActive(true);
    Report(state, frames);
    state.counters["target_ratio_of_game_to_this"] = TARGET_RATIO_TO_BARE;
}
BENCHMARK(JigsawBareLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

/// The scene with all 900 pieces on the board, from loading to its pieces in place. The peak memory is that of a
/// fresh process doing the same, so that the other cases of this program do not count.
void JigsawResumeBoardInScene(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        BigBoard board(true);
        total += board.startMs;
        state.SetIterationTime(board.startMs / 1000);
    }
    state.counters["start_ms"] = total / double(state.iterations());
    state.counters["target_ms"] = 50;
    state.counters["peak_rss_mb"] = std::stod(ChildRun::Output(ChildRun::Program(), {JIGSAW_PEAK_CHILD}));
    state.counters["target_peak_mb"] = 220;
}
BENCHMARK(JigsawResumeBoardInScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

double MeasureJigsawPeakMegabytes() {
    {
        BigBoard board(true);
        Driver& driver = *board.driver;
        const Vec2 from = board.ScreenOf(850);
        driver.Touch(0, PlatformEvent::Type::TouchDown, from);
        for (int frame = 0; frame < 120; ++frame) {
            driver.Touch(0, PlatformEvent::Type::TouchMove, from + Vec2(float(frame), float(frame) / 2));
            board.timed->Frame();
        }
        driver.Touch(0, PlatformEvent::Type::TouchUp, from + Vec2(120, 60));
        board.timed->Frame();
    }
    // The high-water mark of this process's own memory: its rusage would also count the parent's, which it took over
    // for an instant when it was started.
    return ChildRun::PeakMegabytes(getpid());
}
