// pelgrove-jigsaw-window: the jigsaw game in a real window, for trying it by hand or with a pointer tool. It starts the
// game as the player's program does, lets the title settle, then hands a puzzle over as the menus would.

#include <chrono>
#include <iostream>

#include "app/game.h"
#include "app/options.h"
#include "jigsaw_start.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr int TITLE_FRAMES = 30;  // The services of the title are awake by then.

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("The jigsaw game in a real window, started as the menus would start it.");
    GameOptions options;
    std::string screen;
    std::string window;
    AddGameOptions(app, options, screen, window);
    JigsawPuzzle puzzle;
    puzzle.packId = "12";
    puzzle.photoId = "3";
    std::string pictureFile;
    app.add_option("--pieces", puzzle.pieces, "Such as 6x6")->default_val("6x6");
    app.add_option("--shape", puzzle.shape, "0 to 4")->default_val(0);
    app.add_flag("--rotate", puzzle.allowRotate, "Pieces come turned");
    app.add_option("--picture", pictureFile, "A picture file; absent, one is made");
    CLI11_PARSE(app, argc, argv);
    try {
        FinishGameOptions(options, screen, window);
        Game game(options);
        Clock::time_point last = Clock::now();
        for (int frame = 0;; ++frame) {
            if (frame == TITLE_FRAMES) {
                puzzle.picture = pictureFile.empty() ? MakePicture(1024) : LoadPicture(pictureFile);
                HandOverJigsaw(puzzle);
            }
            std::vector<PlatformEvent> events;
            const auto due =
                last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FRAME_SECONDS));
            do {
                for (PlatformEvent& event :
                     game.GetWindow().PollEvents(std::max(0.0, SecondsBetween(Clock::now(), due)))) {
                    events.push_back(event);
                }
            } while (Clock::now() < due);
            for (const PlatformEvent& event : events) {
                if (event.type == PlatformEvent::Type::Quit) {
                    game.SetPaused(true);  // Everything is saved before the window goes.
                    return 0;
                }
            }
            const Clock::time_point now = Clock::now();
            game.Frame(float(std::min(SecondsBetween(last, now), 0.1)), events, Game::Drawing::IfChanged);
            last = now;
        }
    } catch (const std::exception& error) {
        std::cerr << "pelgrove-jigsaw-window: " << error.what() << "\n";
        return 1;
    }
}
