#include "ui/scene_change.h"

#include <gtest/gtest.h>

#include "core/global_store.h"
#include "engine/scene/scenes.h"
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

}  // namespace
