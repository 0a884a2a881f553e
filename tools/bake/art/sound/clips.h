#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "sound/track.h"

/// The sound effects, by name.
std::map<std::string, Track> Clips();

/// Writes the effects and the music into the package's sounds/ folder.
void BakeSounds(const std::filesystem::path& package);
