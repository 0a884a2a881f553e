/*
 * Runs a table of scene requests through PlanSceneChange and compares the scene to load, the new
 * guide step and the banner flag.
 */
#include "ui/scene_route.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneRouteTest, SendsANewPlayerToTheStoreOnceAndShowsTheBannerOnlyInTheGames) {
    struct Case {
        const char* scene;
        std::optional<std::string_view> from;
        int guide;
        const char* expected;
        // Empty when the guide step is to stay as it is. The second row moves it from 1 to 2, and
        // the third shows that 2 no longer leads to the store.
        std::optional<int> newGuide;
        bool banner;
    };
    // The banner, unlike the detour from "World", is also granted to a name written in capitals.
    const Case cases[] = {
        {"World", "login", 1, "World", std::nullopt, false},  // The start-up chain itself goes to the map.
        {"World", std::nullopt, 1, "PuzzleStore", 2, false},
        {"World", std::nullopt, 2, "World", std::nullopt, false},
        {"world", std::nullopt, 1, "world", std::nullopt, false},  // The names are compared exactly.
        {"Game", std::nullopt, 1, "Game", std::nullopt, true},
        {"BLOCKPUZZLEGAME", std::nullopt, 0, "BLOCKPUZZLEGAME", std::nullopt, true},
        {"Mine", std::nullopt, 0, "Mine", std::nullopt, false},
    };
    for (const Case& c : cases) {
        const SceneRoute route = PlanSceneChange(c.scene, c.from, c.guide);
        EXPECT_EQ(route.scene, c.expected) << c.scene;
        EXPECT_EQ(route.guideToStore, c.newGuide) << c.scene;
        EXPECT_EQ(route.showBanner, c.banner) << c.scene;
    }
}

}  // namespace
