/*
 * Checks that the guide's finger is absent on the first visit, lies within half a unit of its
 * marked spot on both axes after a trip to another scene, and is gone once the store has been
 * opened.
 */
#include "menu_journey.h"

namespace {

using WorldGuide = MenuJourney;

TEST_F(WorldGuide, OnTheSecondVisitAFingerPointsAtTheStoreButtonUntilTheStoreIsOpened) {
    EXPECT_FALSE(Scenes::FindActive("guide-more")) << "not on the first visit";
    Tap("history");
    WaitForScene("Mine");
    BackToWorld();
    driver->Step(2);
    const SceneNode* finger = Scenes::FindActive("guide-more");
    ASSERT_TRUE(finger);
    const SceneNode* spot = Scenes::FindActive("guide-pos");
    ASSERT_TRUE(spot);
    EXPECT_NEAR(finger->Position().x, spot->Position().x, 0.5f);
    EXPECT_NEAR(finger->Position().y, spot->Position().y, 0.5f);

    Tap("store");
    WaitForScene("PuzzleStore");
    BackToWorld();
    driver->Step(2);
    EXPECT_FALSE(Scenes::FindActive("guide-more")) << "the store was found";
}

}  // namespace
