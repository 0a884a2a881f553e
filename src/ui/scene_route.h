#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Where a change of scene really goes, and what it settles on the way. A plain rule, so that it is tested alone.
struct SceneRoute {
    std::string scene;
    /// The new value of the "GuideToStore" preference, when it changes.
    std::optional<int> guideToStore;
    /// The two games show the banner; every other screen removes it and ends a temporary ad-free period.
    bool showBanner = false;
};

/// "GuideToStore": 1 sends a new player to the pack store on their first way to the map that is not the login's.
namespace GuideToStore {
inline constexpr const char* KEY = "GuideToStore";
inline constexpr int PENDING = 1;
inline constexpr int DONE = 2;
}  // namespace GuideToStore

SceneRoute PlanSceneChange(std::string_view scene, std::optional<std::string_view> from, int guideToStore);
