/*
 * Decides by plain rules where a scene change goes; the banner is judged last, from the scene
 * after any redirect and without regard to letter case.
 */
#include "ui/scene_route.h"

#include "platform/unicode.h"

SceneRoute PlanSceneChange(std::string_view scene, std::optional<std::string_view> from, int guideToStore) {
    SceneRoute route{std::string(scene), std::nullopt, false};
    // An absent `from` also differs from "login", so a plain change to "World" is redirected while
    // the preference is 1.
    if (from != "login" && scene == "World" && guideToStore == GuideToStore::PENDING) {
        route.guideToStore = GuideToStore::DONE;
        route.scene = "PuzzleStore";
    }
    const std::string lower = Unicode::ToLower(route.scene);
    route.showBanner = lower == "game" || lower == "blockpuzzlegame";
    return route;
}
