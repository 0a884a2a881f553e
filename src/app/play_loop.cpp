#include "app/play_loop.h"

#include <algorithm>
#include <chrono>

#include "app/frame_pace.h"

namespace {

constexpr double LONGEST_FRAME = 0.1;  // After a stall the game's clock jumps no further than this.

using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

void PlayInWindow(Game& game, const std::function<void(int frame)>& beforeFrame) {
    FramePace pace;
    Clock::time_point last = Clock::now();
    for (int frame = 0;; ++frame) {
        if (beforeFrame) beforeFrame(frame);
        // Gathers input until the next frame is due; the loop sleeps meanwhile.
        std::vector<PlatformEvent> events;
        const auto due =
            last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(pace.Interval()));
        do {
            for (PlatformEvent& event : game.GetWindow().PollEvents(std::max(0.0, SecondsBetween(Clock::now(), due)))) {
                events.push_back(event);
            }
        } while (Clock::now() < due && !pace.AnswerAtOnce(events));
        for (const PlatformEvent& event : events) {
            if (event.type == PlatformEvent::Type::Quit) {
                game.SetPaused(true);  // So that everything is saved before the game ends.
                return;
            }
        }
        const Clock::time_point now = Clock::now();
        const double seconds = SecondsBetween(last, now);
        game.Frame(static_cast<float>(std::min(seconds, LONGEST_FRAME)), events, Game::Drawing::IfChanged);
        pace.Saw(events, seconds, game.RedrawnShare());
        last = now;
    }
}
