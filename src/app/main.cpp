// The player's program: the game in a window, at the display's pace.

#include <chrono>
#include <iostream>

#include "app/game.h"
#include "app/options.h"
#include "engine/faults.h"

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr double LONGEST_FRAME = 0.1;  // After a stall the game's clock jumps no further than this.

using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

int Play(const GameOptions& options) {
    Game game(options);
    Clock::time_point last = Clock::now();
    for (;;) {
        // Gathers input until the next frame is due; the loop sleeps meanwhile.
        std::vector<PlatformEvent> events;
        const auto due =
            last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FRAME_SECONDS));
        do {
            for (PlatformEvent& event : game.GetWindow().PollEvents(std::max(0.0, SecondsBetween(Clock::now(), due)))) {
                events.push_back(event);
            }
        } while (Clock::now() < due);
        for (const PlatformEvent& event : events) {
            if (event.type == PlatformEvent::Type::Quit) {
                game.SetPaused(true);  // So that everything is saved before the game ends.
                return 0;
            }
        }
        const Clock::time_point now = Clock::now();
        game.Frame(static_cast<float>(std::min(SecondsBetween(last, now), LONGEST_FRAME)), events,
                   Game::Drawing::IfChanged);
        last = now;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Pelgrove: a jigsaw game, with a block-puzzle game on the side.");
    GameOptions options;
    std::string screen;
    std::string window;
    AddGameOptions(app, options, screen, window);
    CLI11_PARSE(app, argc, argv);
    try {
        FinishGameOptions(options, screen, window);
        return Play(options);
    } catch (const std::exception& error) {
        std::cerr << "pelgrove: " << error.what() << "\n";
        return 1;
    }
}
