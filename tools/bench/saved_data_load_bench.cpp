// How long the start-up load of the saved data takes for a player who has played a great deal.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "core/saved_game_data.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/platform.h"

namespace {

constexpr int FINISHED_PICTURES = 10'000;
constexpr int CUSTOM_PHOTOS = 50;
constexpr int BOARDS = 100;
constexpr int BOARD_SIDE = 30;  // 900 pieces.
constexpr double TARGET_MS = 150;

/// A board as the jigsaw game saves it: every piece by its id with its place and angle, then the clock and the count.
std::string BoardFile(int board) {
    JsonValue state = JsonValue::Object();
    for (int y = 0; y < BOARD_SIDE; ++y) {
        for (int x = 0; x < BOARD_SIDE; ++x) {
            // Angles are quarter turns from 0 to 270. Column 3 of row 2 gets x -379.75, y 408.25
            // and, from 5 % 4 = 1, an angle of 90.
            const JsonValue place = JsonValue::Array({-480.25 + 33.5 * x, 470.75 - 31.25 * y, 90 * ((x + y) % 4)});
            // The id packs column and row: column 3 of row 2 is 20003. Ids stay distinct as long
            // as a column is below 10000.
            state.Set(fmt::format("{}", x + y * 10000), place);
        }
    }
    state.Set("game-time", 1234.5);
    state.Set("done-count", 300);
    state.Set("save-time", 1'700'000'000 + board);
    return state.ToJson();
}

void WriteSaves(const Files::Path& folder) {
    JsonValue done = JsonValue::Array();
    // Forty photos to a pack, so 83 becomes "2-3". No name repeats, which the count checked after
    // loading relies on.
    for (int i = 0; i < FINISHED_PICTURES; ++i) done.Add(fmt::format("{}-{}", i / 40, i % 40));
    Files::Write(folder / "done-photos.txt", done.ToJson());
    JsonValue custom = JsonValue::Array();
    for (int i = 0; i < CUSTOM_PHOTOS; ++i) {
        custom.Add(JsonValue::Object(
            {{"packId", "custom"}, {"photoId", fmt::format("{}", i)}, {"done", i % 2 == 0}, {"timestamp", 1000 + i}}));
    }
    Files::Write(folder / "custom-photos.txt", custom.ToJson());
    for (int board = 0; board < BOARDS; ++board) {
        // The leading board number keeps the names distinct, so the hundred boards make a hundred
        // files; board 9 is "9-2-30-30-False-False.txt".
        Files::Write(folder / fmt::format("{}-{}-30-30-False-False.txt", board, board % 7), BoardFile(board));
    }
}

void SavedDataLoad(benchmark::State& state) {
    // The process id keeps runs at the same time out of each other's folder.
    const Files::Path dataDir = std::filesystem::temp_directory_path() / fmt::format("pelgrove-bench-{}", getpid());
    {
        PlatformOptions options;
        options.dataDir = dataDir;
        options.unattended = true;
        options.seed = 1;
        const Platform platform(options);
        // Written once, ahead of the timed loop, so that the figure holds no writing.
        WriteSaves(Files::DataDir() / "save_data");
        for (auto _ : state) {
            SavedGameData data;
            data.Load();
            // A load that dropped entries would look fast, so the counts must match what was
            // written. This check and the destruction of the data fall inside the timed span,
            // though both follow the load.
            if (data.donePhotos.Count() != FINISHED_PICTURES || data.photosPlaying.size() != BOARDS ||
                data.customPhotos.size() != CUSTOM_PHOTOS) {
                state.SkipWithError("The saved data did not load whole");
            }
            benchmark::DoNotOptimize(data);
        }
    }
    // Removed only after the inner scope has ended the platform that was given this folder.
    std::filesystem::remove_all(dataDir);
    state.counters["target_ms"] = TARGET_MS;
}

}  // namespace

BENCHMARK(SavedDataLoad)->Unit(benchmark::kMillisecond);
