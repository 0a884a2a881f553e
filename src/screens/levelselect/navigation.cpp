/*
 * Maps the newest key of the screen history to the scene that a back action opens, with one table
 * for each of the two screens. The functions differ in their fallback: the setup screen's exit
 * always names a scene, while the pack screen's back may name none, which its caller has to
 * handle.
 */
#include "screens/levelselect/navigation.h"

#include <map>

#include "core/global_store.h"

namespace Navigation {

std::string LevelSelectExit(const std::optional<std::string>& key) {
    static const std::map<std::string, std::string, std::less<>> scenes{
        {NavigationKey::CREATE, "Create"},      {NavigationKey::PICTURE_SET, "PictureSet"},
        {NavigationKey::NEW_PACKS, "NewPacks"}, {NavigationKey::DAILY, "Daily"},
        {NavigationKey::MINE, "Mine"},          {NavigationKey::OFFLINE_PACKS, "OfflinePacks"},
    };
    if (!key) return "World";
    const auto found = scenes.find(*key);
    // An unknown key is treated like a missing one.
    return found == scenes.end() ? "World" : found->second;
}

std::optional<std::string> PictureSetBack(const std::optional<std::string>& key) {
    // Create, daily and picture-set keys are absent here, unlike in the table above, so they give
    // no scene.
    static const std::map<std::string, std::string, std::less<>> scenes{
        {NavigationKey::WORLD, "World"},
        {NavigationKey::PUZZLE_STORE, "PuzzleStore"},
        {NavigationKey::MINE, "Mine"},
        {NavigationKey::NEW_PACKS, "NewPacks"},
        {NavigationKey::OFFLINE_PACKS, "OfflinePacks"},
    };
    if (!key) return std::nullopt;
    const auto found = scenes.find(*key);
    if (found == scenes.end()) return std::nullopt;
    return found->second;
}

}  // namespace Navigation
