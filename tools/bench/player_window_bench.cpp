// What the player pays on this machine, in the player's own programs in a real window on a virtual X server of our
// own, where a software driver rasterises everything: the processor time of the whole process over all its threads,
// the graphics driver's among them, and its peak resident memory. The map left alone, the jigsaw board left alone
// with its hint, one pointer move while a piece is dragged over a board of 900, and the peak of that board.
//
// The map is the game itself (`pelgrove`), tapped from the title to the map; the board is the jigsaw game started as
// the menus would (`pelgrove-jigsaw-window`), on the same `Game`. `PELGROVE_BENCH_GAME_DIR` names the programs of
// another build, to set its figures beside these in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "busy_board.h"
#include "child_run.h"
#include "driver.h"
#include "jigsaw/game_state_file.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/shard.h"
#include "jigsaw_start.h"
#include "local_server.h"
#include "platform/files.h"
#include "real_window.h"

namespace {

constexpr double TARGET_LEFT_ALONE_MS = 250;  // In five seconds: 5 % of one core.
constexpr double TARGET_DRAG_MOVE_MS = 3.5;
constexpr double TARGET_PEAK_MB = 220;
constexpr double SPAN_SECONDS = 5;
constexpr int SPANS = 3;
constexpr PixelSize PHONE{450, 800};
constexpr PixelSize TABLET{1280, 800};
constexpr int DRAG_MOVES = 120;
constexpr float DRAG_SPAN = 400;
constexpr int BIG_PICTURE = 2048;
constexpr auto TITLE_SETTLES = std::chrono::seconds(4);
constexpr auto MAP_SETTLES = std::chrono::seconds(10);
constexpr auto BOARD_SETTLES = std::chrono::seconds(8);

void Sleep(std::chrono::seconds span) {
    std::this_thread::sleep_for(span);
}

std::optional<VirtualDisplay> Display(benchmark::State& state) {
    const auto server = OnPath("Xvfb");
    if (!server) {
        state.SkipWithError("Xvfb is not installed");
        return std::nullopt;
    }
    if (!OnPath("xdotool")) {
        state.SkipWithError("xdotool is not installed");
        return std::nullopt;
    }
    return std::optional<VirtualDisplay>(std::in_place, *server);
}

/// Spans of the game left alone, each as the milliseconds it used in five seconds.
void LeftAlone(benchmark::State& state, const WindowedGame& game) {
    std::vector<double> spans;
    for (int span = 0; span < SPANS; ++span) spans.push_back(game.CpuMsOver(SPAN_SECONDS));
    state.counters["median_ms_in_5_s"] = Median(spans);
    state.counters["target_ms_in_5_s"] = TARGET_LEFT_ALONE_MS;
    state.SetIterationTime(Median(spans) / 1000);
}

/// Where the title's Play lies, as the driver finds it on a run of its own.
Vec2 PlayButton() {
    const std::filesystem::path folder = ChildRun::FreshFolder("play-button");
    Files::Write(folder / "settings.json", "{}");
    Driver driver({folder / "data", folder / "settings.json", {1080, 1920}, PHONE, 7});
    driver.Step(30);
    const auto centre = driver.CentreOf("play");
    if (!centre) throw std::runtime_error("The title has no Play to tap");
    return *centre;
}

void MapLeftAlone(benchmark::State& state, PixelSize window) {
    auto display = Display(state);
    if (!display) return;
    const std::filesystem::path folder = ChildRun::FreshFolder("map");
    const Vec2 play = PlayButton();
    LocalServer server(folder / "server");
    for (auto _ : state) {
        WindowedGame game(*display, WindowedGame::ProgramDir() / "pelgrove",
                          {"--data-dir", (folder / "data").string(), "--settings", server.SettingsFile().string()},
                          window);
        Sleep(TITLE_SETTLES);
        game.Tap(play);
        Sleep(MAP_SETTLES);
        LeftAlone(state, game);
    }
    state.SetLabel("processor time of the whole game on the world map left alone");
    std::filesystem::remove_all(folder);
}

/// A case whose game did not come up says so, and the others still run.
template <typename Case>
void Guarded(benchmark::State& state, Case&& measure) {
    try {
        measure();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

void BM_MapLeftAloneCpuPhone(benchmark::State& state) {
    Guarded(state, [&] { MapLeftAlone(state, PHONE); });
}
BENCHMARK(BM_MapLeftAloneCpuPhone)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MapLeftAloneCpuTablet(benchmark::State& state) {
    Guarded(state, [&] { MapLeftAlone(state, TABLET); });
}
BENCHMARK(BM_MapLeftAloneCpuTablet)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// A data folder with a 2048-pixel picture for the 30x30 board, and the board itself saved when `busy`.
struct BoardFolder {
    explicit BoardFolder(bool busy) : folder(ChildRun::FreshFolder("board")) {
        Files::Write(folder / "picture.png", EncodePng(MakePictureBitmap(BIG_PICTURE)));
        Files::Write(folder / "settings.json", "{}");
        if (!busy) return;
        // The driver resumes the same board, to find where a loose piece lies on the screen.
        Driver driver({folder / "data", folder / "settings.json", {1080, 1920}, PHONE, 7});
        driver.Step(2);
        const BoardGeometry geometry = *BoardGeometry::Make("30x30", 2);
        Files::Write(Files::Join(Files::DataDir() / "save_data", GameStateKey("12", "3", 30, 30, false, false)),
                     BusyBoardText(geometry));
        JigsawGame& game = StartJigsaw(driver, Puzzle(folder));
        loosePiece = Vec2(game.PieceNode(GROUPED + 50)->Node().Position());
    }
    ~BoardFolder() { std::filesystem::remove_all(folder); }
    BoardFolder(const BoardFolder&) = delete;
    BoardFolder& operator=(const BoardFolder&) = delete;

    static JigsawPuzzle Puzzle(const std::filesystem::path& folder) {
        JigsawPuzzle puzzle;
        puzzle.packId = "12";
        puzzle.photoId = "3";
        puzzle.pieces = "30x30";
        puzzle.shape = 2;
        puzzle.picture = LoadPicture(folder / "picture.png");
        return puzzle;
    }

    std::vector<std::string> Arguments() const {
        return {"--data-dir", (folder / "data").string(),
                "--settings", (folder / "settings.json").string(),
                "--pieces",   "30x30",
                "--shape",    "2",
                "--picture",  (folder / "picture.png").string()};
    }

    std::filesystem::path folder;
    Vec2 loosePiece{};
};

void BoardLeftAlone(benchmark::State& state) {
    auto display = Display(state);
    if (!display) return;
    const BoardFolder board(false);
    for (auto _ : state) {
        WindowedGame game(*display, WindowedGame::ProgramDir() / "pelgrove-jigsaw-window", board.Arguments(), PHONE);
        Sleep(BOARD_SETTLES);
        LeftAlone(state, game);
    }
    state.SetLabel("processor time of the whole game on a fresh 30x30 board with its hint, left alone");
}

void BM_BoardLeftAloneWithItsHintCpu(benchmark::State& state) {
    Guarded(state, [&] { BoardLeftAlone(state); });
}
BENCHMARK(BM_BoardLeftAloneWithItsHintCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BoardDragMove(benchmark::State& state) {
    auto display = Display(state);
    if (!display) return;
    const BoardFolder board(true);
    std::vector<double> perMove;
    double peak = 0;
    {
        // A first start builds the driver's programs into its cache, as a player's first start did long before.
        WindowedGame first(*display, WindowedGame::ProgramDir() / "pelgrove-jigsaw-window", board.Arguments(), PHONE);
        Sleep(BOARD_SETTLES);
    }
    for (auto _ : state) {
        WindowedGame game(*display, WindowedGame::ProgramDir() / "pelgrove-jigsaw-window", board.Arguments(), PHONE);
        Sleep(BOARD_SETTLES);
        // To and fro beside the board, where the piece lands on no other.
        const Vec2 across = board.loosePiece + Vec2{DRAG_SPAN, 0};
        for (int round = 0; round < SPANS; ++round) {
            const double before = game.CpuSeconds();
            game.Drag(round % 2 == 0 ? board.loosePiece : across, round % 2 == 0 ? across : board.loosePiece,
                      DRAG_MOVES);
            perMove.push_back((game.CpuSeconds() - before) * 1000 / DRAG_MOVES);
        }
        peak = game.PeakMegabytes();
        state.SetIterationTime(Median(perMove) / 1000);
    }
    state.SetLabel("processor time of the whole game for one pointer move of a piece on a 30x30 board; its peak");
    state.counters["median_ms_per_move"] = Median(perMove);
    state.counters["target_ms_per_move"] = TARGET_DRAG_MOVE_MS;
    state.counters["peak_mb"] = peak;
    state.counters["target_peak_mb"] = TARGET_PEAK_MB;
}

void BM_BoardDragMoveCpuAndPeak(benchmark::State& state) {
    Guarded(state, [&] { BoardDragMove(state); });
}
BENCHMARK(BM_BoardDragMoveCpuAndPeak)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
