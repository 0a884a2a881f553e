#pragma once

#include <CLI/CLI.hpp>

#include "app/game.h"

/// The command-line options that the player's program and the driver share.
void AddGameOptions(CLI::App& app, GameOptions& options, std::string& screen, std::string& window);

/// Reads "1080x1920". Throws `std::runtime_error` naming the option.
PixelSize ParsePixelSize(const std::string& text, const std::string& option);

/// Puts the parsed texts into `options`.
void FinishGameOptions(GameOptions& options, const std::string& screen, const std::string& window);
