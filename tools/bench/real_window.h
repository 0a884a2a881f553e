// The player's program in a real window on a virtual X server of the benchmark's own, measured from outside as the
// player pays for it: the processor time of the whole process, all its threads and the graphics driver's among them,
// and its peak resident memory.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "platform/window.h"

/// The first program of that name on the PATH.
std::optional<std::filesystem::path> OnPath(const std::string& program);

double Median(std::vector<double> values);

/// A virtual X server of our own, on the first free display, for as long as this lives, and a folder of its own for
/// the graphics driver's cache of the programs it builds, which a player's machine keeps under the user's home: the
/// games started on the display keep their programs there as a player's do from their second start on.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::filesystem::path& server);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return name; }
    const std::filesystem::path& DriverCache() const { return driverCache; }

private:
    pid_t pid = 0;
    std::string name;
    std::filesystem::path driverCache;
};

/// A program of the game in a window of `window` pixels on the display, fed a pointer through the X server as a mouse
/// would. Positions are the game's screen pixels (1080x1920, origin bottom left).
class WindowedGame {
public:
    WindowedGame(const VirtualDisplay& display, const std::filesystem::path& program,
                 std::vector<std::string> arguments, PixelSize window);
    ~WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    /// Where the programs of the game lie: beside the benchmark, or in `PELGROVE_BENCH_GAME_DIR`, to measure another
    /// build beside this one.
    static std::filesystem::path ProgramDir();

    void Tap(Vec2 screen);
    /// Presses, moves in `moves` even steps a frame or so apart, and lifts.
    void Drag(Vec2 from, Vec2 to, int moves);

    double CpuSeconds() const;
    double PeakMegabytes() const;
    /// Milliseconds of processor time over `seconds` of wall time, left alone.
    double CpuMsOver(double seconds) const;

private:
    /// Runs the pointer tool on the display and returns what it printed.
    std::string Xdotool(const std::vector<std::string>& arguments) const;
    void Pointer(const std::vector<std::string>& commands) const;
    std::string WindowPixels(Vec2 screen) const;

    std::string display;
    PixelSize window;
    pid_t pid = 0;
    std::string windowId;
};
