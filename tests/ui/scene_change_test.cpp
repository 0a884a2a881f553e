#include "ui/scene_change.h"

#include <gtest/gtest.h>

#include "content/download_manager.h"
#include "core/global_store.h"
#include "engine/scene/scenes.h"
#include "platform/http.h"
#include "services/ads_manager.h"
#include "support/scripted_server.h"
#include "ui/back_swipe_ops.h"
#include "ui/ui_manager.h"
#include "ui_fixture.h"

namespace {

class SceneChangeTest : public UiTest {};

TEST_F(SceneChangeTest, AChangeEndsTheAdFreePeriodCancelsAnArmedBackPressAndKeepsOpenBoxes) {
    Scenes::Load("Loading");
    Seconds(0.6f);  // A press in the first half second of the run counts as a repeat.
    GlobalStore::Instance->tempRemoveAds = true;
    Queue(PlatformEvent::Type::Back);
    Step();  // Armed, with nobody to take it.
    SceneChange::Instance->ChangeScene("Loading");
    EXPECT_FALSE(GlobalStore::Instance->tempRemoveAds);
    UIManager::Instance->ShowMsgNotify("Still here");  // Registers within the second, too late for the press.
    Step(2);
    ASSERT_EQ(Scenes::FindAll<MsgBox>().size(), 1u);
    EXPECT_FALSE(Scenes::FindAll<MsgBox>().front()->Answered());
}

TEST_F(SceneChangeTest, AChangeDropsEveryDownloadAndKeepsTheBannerToTheTwoGames) {
    Scenes::Load("Loading");
    Step();
    ScriptedServer server;
    Http::SetPatience(0.01);
    server.Otherwise([](const ScriptedServer::Request&) { return ScriptedServer::Reply::Hang("late"); });
    GlobalStore& store = *GlobalStore::Instance;
    store.DownloadURLGates = {server.Url()};
    store.DownloadURL = server.Url();
    DownloadManager& downloads = *DownloadManager::Instance;
    downloads.InitDownloadURLIndex();
    int heard = 0;
    auto listener = std::make_shared<DownloadManager::Callback>(
        [&heard](DownloadManager::EventType type, const DownloadManager::Result&) {
            if (type != DownloadManager::ET_PROGRESS) ++heard;
        });
    downloads.Download("running.txt", 0, "config", listener, false);
    Step(2);
    ASSERT_GE(downloads.RunningCount(), 1);
    downloads.SetPaused(true);
    downloads.Download("queued.txt", 0, "config", listener, false);
    ASSERT_GE(downloads.QueuedCount(), 1);

    // Two requests in one frame: the last one is the scene that loads, and each settles the banner on its own.
    SceneChange::Instance->ChangeScene("Game");
    EXPECT_EQ(downloads.RunningCount(), 0);
    EXPECT_EQ(downloads.QueuedCount(), 0);
    EXPECT_EQ(AdsManager::Instance->BannerState(), AdsManager::BLS_LOADING);
    store.tempRemoveAds = true;  // The game server's answer for the game being entered.
    SceneChange::Instance->ChangeScene("BlockPuzzleGame");
    EXPECT_TRUE(store.tempRemoveAds) << "entering a game keeps its ad-free period";
    SceneChange::Instance->ChangeScene("Loading");
    EXPECT_EQ(AdsManager::Instance->BannerState(), AdsManager::BLS_NONE);
    EXPECT_FALSE(store.tempRemoveAds);

    downloads.SetPaused(false);
    server.Release();
    Step(10);
    EXPECT_EQ(heard, 0) << "a dropped download never reaches its caller";
}

}  // namespace
