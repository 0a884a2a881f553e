// The entry on top of the history and of the offline packs, which continues the unfinished pictures, under a finger.

#include "menu_journey.h"

namespace {

using ContinueEntry = MenuJourney;

TEST_F(ContinueEntry, ABoardLeftHalfDoneIsContinuedFromTheHistoryAndFromTheOfflinePacks) {
    DownloadFirstPack();
    Tap("play");
    WaitForScene("LevelSelect");
    Tap("play");
    WaitForScene("Game");
    Tap("exit");
    driver->Step(60);  // The dialog comes in.
    Tap("button-2");   // Save and leave.
    WaitForScene("LevelSelect");
    BackToWorld();

    Tap("history");
    WaitForScene("Mine");
    Tap("playing");
    WaitForScene("LevelSelect");
    EXPECT_EQ(GlobalStore::Instance->PackType, GlobalStore::PT_PROGRESS);

    Scenes::Load("OfflinePacks");
    WaitForScene("OfflinePacks");
    Tap("playing");
    WaitForScene("LevelSelect");
    EXPECT_EQ(GlobalStore::Instance->PackType, GlobalStore::PT_OFFLINE_PROGRESS);
}

}  // namespace
