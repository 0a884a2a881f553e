/*
 * Turns command-line text into GameOptions in two steps around the parse. AddGameOptions binds
 * each option to a variable that CLI11 fills while parsing, so those variables must still exist
 * then; FinishGameOptions afterwards turns the two size texts into numbers.
 */
#include "app/options.h"

#include <charconv>

void AddGameOptions(CLI::App& app, GameOptions& options, std::string& screen, std::string& window) {
    app.add_option("--data-dir", options.platform.dataDir, "The player's data: saves, caches and preferences");
    app.add_option("--settings", options.platform.settingsFile, "The settings file (tokens and addresses)");
    app.add_option("--screen", screen, "The game's screen in pixels, WIDTHxHEIGHT")->default_val("1080x1920");
    app.add_option("--window", window, "The window's size in pixels, WIDTHxHEIGHT (default: as tall as fits)");
}

PixelSize ParsePixelSize(const std::string& text, const std::string& option) {
    PixelSize size;
    const char* end = text.data() + text.size();
    auto [afterWidth, widthError] = std::from_chars(text.data(), end, size.width);
    // The end test comes before the look at the x, since "1080" alone leaves no character to read
    // there.
    if (widthError == std::errc() && afterWidth != end && *afterWidth == 'x') {
        auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, size.height);
        // The height must use up the text: "1080x1920px" is refused, and so is a zero or negative
        // side.
        if (heightError == std::errc() && afterHeight == end && size.width > 0 && size.height > 0) return size;
    }
    throw std::runtime_error(option + " takes WIDTHxHEIGHT in pixels, such as 1080x1920, not \"" + text + "\"");
}

void FinishGameOptions(GameOptions& options, const std::string& screen, const std::string& window) {
    options.platform.screen = ParsePixelSize(screen, "--screen");
    // An empty text leaves the window's size absent.
    if (!window.empty()) options.window = ParsePixelSize(window, "--window");
}
