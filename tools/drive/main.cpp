// pelgrove-drive: the game played through JSON lines on standard input, one reply a line on standard output.

#include <iostream>

#include "app/options.h"
#include "driver.h"

// Answers each command before reading the next. Both "quit" and the end of input exit with 0; a
// bad option value or a game that cannot start exits with 1.
int main(int argc, char** argv) {
    CLI::App app("The whole game without a window, on a stepped clock, driven by JSON lines.");
    Driver::Options options;
    std::string screen = "1080x1920";
    std::string window = "540x960";
    unsigned seed = 0;
    app.add_option("--data-dir", options.dataDir, "The player's data")->required();
    app.add_option("--settings", options.settingsFile, "The settings file")->required();
    app.add_option("--screen", screen, "The game's screen, WIDTHxHEIGHT")->default_val("1080x1920");
    app.add_option("--window", window, "The size of screenshots, WIDTHxHEIGHT")->default_val("540x960");
    auto* seedOption = app.add_option("--seed", seed, "Of the random source");
    CLI11_PARSE(app, argc, argv);
    try {
        options.screen = ParsePixelSize(screen, "--screen");
        options.window = ParsePixelSize(window, "--window");
        // Tests whether the option was given, not its value, so `--seed 0` is still a seed.
        if (*seedOption) options.seed = seed;
        Driver driver(options);
        for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
            // Blank lines get no reply, so a caller must not wait for one.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            JsonValue reply;
            try {
                reply = driver.Handle(JsonValue::Parse(line));
            } catch (const JsonError& error) {
                // Caught inside the loop, so a malformed line costs one refusal and the game plays
                // on.
                reply = driver.Refuse(std::string("not a JSON command: ") + error.what());
            }
            // endl flushes, which a caller waiting on a pipe needs before it sends its next
            // command.
            std::cout << reply.ToJson() << std::endl;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "pelgrove-drive: " << error.what() << "\n";
        return 1;
    }
}
