#pragma once

#include <optional>
#include <string>

/// Where the back roads of the pack screen and the setup screen lead, by the newest key of the screen history.
namespace Navigation {

/// The setup screen's exit: a known key's scene, else the world map.
std::string LevelSelectExit(const std::optional<std::string>& key);

/// The pack screen's back: a known key's scene, or none (the screen stays).
std::optional<std::string> PictureSetBack(const std::optional<std::string>& key);

}  // namespace Navigation
