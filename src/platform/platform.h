#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/window.h"

/// How the platform's services are set up for one run of the game.
struct PlatformOptions {
    std::filesystem::path dataDir;       ///< Empty for the user's default folder.
    std::filesystem::path settingsFile;  ///< Empty for the defaults alone.
    std::filesystem::path packageDir;    ///< Empty for the folder that lies with the program.
    PixelSize screen{1080, 1920};
    std::optional<unsigned> seed;  ///< Of the random source; absent for a fresh one.
    /// Where an unattended run's wall clock starts, in seconds since 1970; absent for the system's time.
    std::optional<std::int64_t> clockStart;

    /// No person is there: no sound, no dialog, no other program started, and nothing written outside `dataDir`.
    bool unattended = false;
};

/// Starts the platform's services and stops them again. One exists at a time, and a later one starts afresh.
class Platform {
public:
    /// Throws `std::runtime_error` with a message for the player: a broken settings file, a data folder that cannot be
    /// written or that another game holds.
    explicit Platform(const PlatformOptions& options);
    ~Platform();

    /// Once a frame: advances transfers, timers and the preferences' flush by `seconds` of the game's clock, and
    /// returns the callbacks that are due on the main thread: those of background jobs in the order in which the jobs
    /// were given, so that jobs that end at once are handed over alike whichever ran faster.
    std::vector<std::function<void()>> Poll(double seconds);

    /// Blocks until no transfer, worker job or stand-in's thread is under way, so that the next `Poll` delivers them.
    void WaitUntilIdle();

    /// The app goes to the background, or returns.
    void SetPaused(bool paused);

    /// While held, nothing that ends in the background is handed over: a transfer is not seen to end, unless the
    /// game's clock runs out its time or the network goes, and work posted to the main thread waits. A scripted player
    /// that lets frames pass without waiting for transfers and decodes holds them, so that its seed plays the same game
    /// every time: what it did not wait for arrives at the next frame that waits.
    void HoldResults(bool held);

private:
    struct State;
    std::unique_ptr<State> state;
};
