// The menus: the frame that changes to each screen, and a frame of the store scrolling a tab of 300 packs, each from
// the scene to the draw calls before the card rasterises it. They run against the local back end with every picture
// in the cache, as a player's second visit would.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "content/config_packs.h"
#include "content/config_picture.h"
#include "core/global_store.h"
#include "driver.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/scroll_view.h"
#include "jigsaw/board_model.h"
#include "jigsaw/jigsaw_game.h"
#include "local_server.h"
#include "sign_in.h"

namespace fs = std::filesystem;

namespace {

constexpr double SCENE_TARGET_MS = 50;
constexpr double SCROLL_TARGET_MS = 2;
constexpr double START_TARGET_MS = 100;
constexpr int LARGEST_BOARD_PIECES = 900;
constexpr int STORE_PACKS = 300;
constexpr int SETTLE_FRAMES = 120;

/// A game on a data folder of its own, signed in, with the given pack's pictures listed for the setup screen.
struct Menus {
    Menus() : server(folder / "server") {
        fs::remove_all(folder / "data");
        server.AimGameAt(folder / "data");
        Driver::Options options;
        options.dataDir = folder / "data";
        options.settingsFile = server.SettingsFile();
        options.seed = 1;
        driver = std::make_unique<Driver>(options);
        driver->Step();
        Scenes::Load("World");
        driver->Step();
        SignIn(server);
        driver->Step(SETTLE_FRAMES);
    }
    ~Menus() {
        driver.reset();
        fs::remove_all(folder);
    }

    /// The milliseconds of the frame in which the scene is built and first drawn.
    double ChangeTo(const std::string& scene) {
        Scenes::Load(scene);
        Game& game = driver->GetGame();
        const auto start = std::chrono::steady_clock::now();
        game.Frame(Driver::FRAME_SECONDS, {}, Game::Drawing::Always);
        const auto end = std::chrono::steady_clock::now();
        game.FinishDrawing();
        driver->Step(SETTLE_FRAMES);
        return std::chrono::duration<double, std::milli>(end - start).count();
    }

    fs::path folder = fs::temp_directory_path() / fmt::format("pelgrove-menus-bench-{}", getpid());
    LocalServer server;
    std::unique_ptr<Driver> driver;
};

void BM_SceneChange(benchmark::State& state, const std::string& scene) {
    Menus menus;
    GlobalStore& store = *GlobalStore::Instance;
    store.configPhotoPack = ConfigPacks::GetConfig("4");
    for (const char* each : {"PuzzleStore", "PictureSet", "LevelStamp", "NewPacks", "World"}) menus.ChangeTo(each);
    if (const auto pictures = ConfigPicture::GetPackConfig("4")) {
        for (const auto& picture : *pictures) store.packPhotoDetails[picture->photoId] = {picture->photoId, 0};
    }
    double worst = 0;
    for (auto _ : state) {
        store.configPhotoPack = ConfigPacks::GetConfig("4");
        store.PackType = GlobalStore::PT_NORMAL;
        const double ms = menus.ChangeTo(scene);
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["worst_ms"] = worst;
    state.counters["target_ms"] = SCENE_TARGET_MS;
}

void BM_StoreScroll300Packs(benchmark::State& state) {
    Menus menus;
    // One tab of 300 packs, their pictures drawn from the packs there are.
    const std::vector<ConfigPacksPtr> real = ConfigPacks::GetAllConfigs();
    std::string table =
        "$id\tname\tx\ty\tcoin\tstore_tab\tplace_mark\tpack_config\tphoto_count\tthumbnail\tthumbnail_size\tnew\n";
    for (int i = 0; i < STORE_PACKS; ++i) {
        const ConfigPacks& model = *real[static_cast<std::size_t>(i) % real.size()];
        table += fmt::format("{}\tPack {}\t0\t0\t{}\tBench\t{}\t{}\t{}\t{}\t{}\t0\n", 1000 + i, i, i % 3 == 0 ? 100 : 0,
                             model.placeMark, model.packConfig, model.photoCount, model.thumbnail, model.thumbnailSize);
    }
    ConfigPacks::Load(table);
    GlobalStore::Instance->puzzleStoreCurrentTabIndex = -1;
    menus.ChangeTo("PuzzleStore");
    // The strip puts the known tabs first: the bench tab is the last.
    SceneNode* strip = Scenes::Everything().Find("strip");
    GlobalStore::Instance->puzzleStoreCurrentTabIndex = strip->ChildCount() - 1;
    menus.ChangeTo("PuzzleStore");
    ScrollView* grid = nullptr;
    for (ScrollView* view : Scenes::FindAll<ScrollView>()) {
        if (view->Node().Name() == "grid") grid = view;
    }
    // Every tile's picture is in before the measure starts.
    menus.driver->Step(10 * SETTLE_FRAMES);
    Game& game = menus.driver->GetGame();
    int frame = 0;
    double worst = 0;
    for (auto _ : state) {
        ++frame;
        grid->SetNormalizedPosition({0, 0.5f + 0.5f * std::sin(static_cast<float>(frame) * 0.02f)});
        const auto start = std::chrono::steady_clock::now();
        game.Frame(Driver::FRAME_SECONDS, {}, Game::Drawing::Always);
        const auto end = std::chrono::steady_clock::now();
        game.FinishDrawing();
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["tiles"] = static_cast<double>(Scenes::Everything().Find("list")->ChildCount());
    state.counters["worst_ms"] = worst;
    state.counters["target_ms"] = SCROLL_TARGET_MS;
}

/// From a tap on the setup screen's Play with 30x30 chosen to the first drawn frame of the board with its 900 pieces
/// made: the picture, its stamp and the ad-free answer come from the cache and the local back end.
void BM_StartButtonToBoard(benchmark::State& state) {
    Menus menus;
    GlobalStore& store = *GlobalStore::Instance;
    // As a player would come: the store, a pack, its Play, each screen drawn as the game draws it, so that the driver
    // has built its programs for what the menus draw, partly drawn frames among them, as it has on a player's machine
    // by then; the first start brings the pictures into the cache.
    const auto openSetup = [&] {
        store.SetShardsNumLevelDesc("30x30");
        menus.ChangeTo("World");
        for (const char* button : {"store", "tile", "play"}) {
            menus.driver->Tap(*menus.driver->CentreOf(button));
            menus.driver->Step(SETTLE_FRAMES, true, true);
        }
        menus.driver->Step(SETTLE_FRAMES, true, true);
    };
    openSetup();
    menus.driver->Tap(*menus.driver->CentreOf("play"));
    menus.driver->Step(2 * SETTLE_FRAMES, true, true);
    double worst = 0;
    for (auto _ : state) {
        openSetup();
        const Vec2 play = *menus.driver->CentreOf("play");
        menus.driver->Touch(0, PlatformEvent::Type::TouchDown, play);
        menus.driver->Step(1);
        const auto start = std::chrono::steady_clock::now();
        menus.driver->Touch(0, PlatformEvent::Type::TouchUp, play);
        bool ready = false;
        for (int frame = 0; frame < 600 && !ready; ++frame) {
            const auto games = Scenes::FindAll<JigsawGame>();
            ready = !games.empty() && games.front()->Model().Count() == LARGEST_BOARD_PIECES &&
                    games.front()->PieceNode(LARGEST_BOARD_PIECES - 1) != nullptr;
            menus.driver->Step(1, false, true);
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!ready) state.SkipWithError("the board did not come");
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["worst_ms"] = worst;
    state.counters["target_ms"] = START_TARGET_MS;
}
BENCHMARK(BM_StartButtonToBoard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_CAPTURE(BM_SceneChange, World, std::string("World"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_SceneChange, PuzzleStore, std::string("PuzzleStore"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_SceneChange, NewPacks, std::string("NewPacks"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_SceneChange, PictureSet, std::string("PictureSet"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_SceneChange, LevelSelect, std::string("LevelSelect"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_SceneChange, LevelStamp, std::string("LevelStamp"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_StoreScroll300Packs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
