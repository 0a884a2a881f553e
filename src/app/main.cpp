// The player's program: the game in a window, at the display's pace.

#include <iostream>

#include "app/game.h"
#include "app/options.h"
#include "app/play_loop.h"
#include "engine/faults.h"

int main(int argc, char** argv) {
    CLI::App app("Pelgrove: a jigsaw game, with a block-puzzle game on the side.");
    GameOptions options;
    std::string screen;
    std::string window;
    AddGameOptions(app, options, screen, window);
    // On a bad option or --help this macro prints its text and returns from main, before a window
    // is made.
    CLI11_PARSE(app, argc, argv);
    try {
        FinishGameOptions(options, screen, window);
        // Built inside the try, so that a failing start is reported below and the game is gone
        // before the message prints.
        Game game(options);
        PlayInWindow(game);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "pelgrove: " << error.what() << "\n";
        return 1;
    }
}
