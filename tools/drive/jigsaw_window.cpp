// pelgrove-jigsaw-window: the jigsaw game in a real window, for trying it by hand or with a pointer tool. It starts the
// game as the player's program does, lets the title settle, then hands a puzzle over as the menus would.

#include <iostream>

#include "app/game.h"
#include "app/options.h"
#include "app/play_loop.h"
#include "jigsaw_start.h"

namespace {

constexpr int TITLE_FRAMES = 30;  // The services of the title are awake by then.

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
        PlayInWindow(game, [&](int frame) {
            if (frame != TITLE_FRAMES) return;
            puzzle.picture = pictureFile.empty() ? MakePicture(1024) : LoadPicture(pictureFile);
            HandOverJigsaw(puzzle);
        });
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "pelgrove-jigsaw-window: " << error.what() << "\n";
        return 1;
    }
}
