/*
 * Starts a virtual X server and the game's programs as child processes, and drives and measures
 * them from outside. A display has to outlive the games started on it: each takes its display name
 * and driver cache folder from it. A game is ready once its window id is found, since taps and
 * drags send their pointer moves to that id. Both go through one path that turns screen positions
 * into window pixels and runs xdotool to its end. Processor time and peak memory are read by the
 * child's process id.
 */
#include "real_window.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "child_run.h"

namespace {

constexpr PixelSize SCREEN{1080, 1920};
constexpr auto WINDOW_PATIENCE = std::chrono::seconds(20);

}  // namespace

std::optional<std::filesystem::path> OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    // With PATH unset the list is empty, the loop never runs and the answer is nullopt.
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// Needs at least one value. An even count gives the upper of the middle two: {4, 1, 3, 2} gives 3.
// Sorting works on a copy, so the caller's order stays.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

VirtualDisplay::VirtualDisplay(const std::filesystem::path& server) {
    int output = -1;
    // It writes the display's number once it takes connections.
    pid = ChildRun::Start(server, {"-displayfd", "1", "-screen", "0", "1920x1200x24", "-nolisten", "tcp"}, {}, &output);
    std::string number;
    char digit = 0;
    while (read(output, &digit, 1) == 1 && digit != '\n') number += digit;
    close(output);
    if (number.empty()) {
        ChildRun::Stop(pid);
        throw std::runtime_error("The virtual X server did not start");
    }
    name = ":" + number;
    driverCache = ChildRun::FreshFolder("driver-cache");
}

VirtualDisplay::~VirtualDisplay() {
    ChildRun::Stop(pid);
    std::filesystem::remove_all(driverCache);
}

std::filesystem::path WindowedGame::ProgramDir() {
    if (const char* other = std::getenv("PELGROVE_BENCH_GAME_DIR"); other && *other) return other;
    return ChildRun::Program().parent_path();
}

WindowedGame::WindowedGame(const VirtualDisplay& on, const std::filesystem::path& program,
                           std::vector<std::string> arguments, PixelSize size)
    : display(on.Name()), window(size) {
    if (!OnPath("xdotool")) throw std::runtime_error("xdotool is not installed");
    arguments.insert(arguments.end(), {"--window", fmt::format("{}x{}", size.width, size.height)});
    // An offscreen window of the benchmark's own turned the driver's cache off for its children; the player's is on.
    const std::vector<std::string> environment{"DISPLAY=" + display,
                                               "WAYLAND_DISPLAY=", "MESA_SHADER_CACHE_DIR=" + on.DriverCache().string(),
                                               "MESA_SHADER_CACHE_DISABLE=false"};
    pid = ChildRun::Start(program, arguments, environment);
    const auto until = std::chrono::steady_clock::now() + WINDOW_PATIENCE;
    // The window appears some time after the process starts, so the search repeats every 100 ms.
    // Should several ids be printed, the first is kept.
    while (windowId.empty() && std::chrono::steady_clock::now() < until) {
        std::istringstream found(Xdotool({"search", "--pid", std::to_string(pid)}));
        found >> windowId;
        if (windowId.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (windowId.empty()) {
        // The destructor does not run for a constructor that throws, so the child is stopped here.
        ChildRun::Stop(pid);
        throw std::runtime_error("The game's window did not show");
    }
}

WindowedGame::~WindowedGame() {
    ChildRun::Stop(pid);
}

std::string WindowedGame::WindowPixels(Vec2 screen) const {
    // The screen is scaled to fit the window, in its middle.
    const float scale =
        std::min(float(window.width) / float(SCREEN.width), float(window.height) / float(SCREEN.height));
    // A 1280x800 window gives a scale of 800/1920, a picture 450 wide and a left margin of about
    // 415. The y axis flips, as X counts from the top: the screen's middle (540, 960) lands near
    // (640, 400).
    const float left = (float(window.width) - float(SCREEN.width) * scale) / 2;
    const float top = (float(window.height) - float(SCREEN.height) * scale) / 2;
    return fmt::format("{} {}", int(left + screen.x * scale), int(top + (float(SCREEN.height) - screen.y) * scale));
}

std::string WindowedGame::Xdotool(const std::vector<std::string>& arguments) const {
    int output = -1;
    const pid_t tool = ChildRun::Start(*OnPath("xdotool"), arguments, {"DISPLAY=" + display}, &output);
    std::string printed;
    std::array<char, 256> buffer{};
    // Output is drained to its end before the wait; the other way round, a tool blocked on a full
    // pipe would never exit. The wait then reaps the child.
    for (ssize_t got; (got = read(output, buffer.data(), buffer.size())) > 0;) printed.append(buffer.data(), got);
    close(output);
    int status = 0;
    waitpid(tool, &status, 0);
    return printed;
}

// Each command is split at blanks and all words go to a single xdotool run, so a drag's moves and
// pauses pay for one process start, not one per move.
void WindowedGame::Pointer(const std::vector<std::string>& commands) const {
    std::vector<std::string> arguments;
    for (const std::string& command : commands) {
        std::istringstream words(command);
        for (std::string word; words >> word;) arguments.push_back(word);
    }
    Xdotool(arguments);
}

void WindowedGame::Tap(Vec2 screen) {
    Pointer({"mousemove --window " + windowId + " " + WindowPixels(screen), "click 1"});
}

void WindowedGame::Drag(Vec2 from, Vec2 to, int moves) {
    std::vector<std::string> commands{"mousemove --window " + windowId + " " + WindowPixels(from), "mousedown 1"};
    // Counting from 1 skips the starting point, where the pointer already is, and ends exactly on
    // `to`. With 120 moves the pauses alone take 2.4 seconds.
    for (int i = 1; i <= moves; ++i) {
        // About a frame apart, so that each move is a frame of its own.
        commands.push_back("sleep 0.02");
        commands.push_back("mousemove --window " + windowId + " " +
                           WindowPixels(from + (to - from) * (float(i) / float(moves))));
    }
    commands.push_back("mouseup 1");
    Pointer(commands);
}

double WindowedGame::CpuSeconds() const {
    int status = 0;
    // With WNOHANG the result is 0 only while the child still runs; an ended one would otherwise
    // yield a meaningless reading.
    if (waitpid(pid, &status, WNOHANG) != 0) throw std::runtime_error("The game ended before it was measured");
    return ChildRun::CpuSeconds(pid);
}

double WindowedGame::PeakMegabytes() const {
    return ChildRun::PeakMegabytes(pid);
}

double WindowedGame::CpuMsOver(double seconds) const {
    const double before = CpuSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return (CpuSeconds() - before) * 1000;
}
