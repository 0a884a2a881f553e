/*
 * Follows the rate prompt through arming, showing and answering. PrepareCheckShow arms it and
 * CheckShow shows it if it is armed and not refused for good, so the order of the two calls
 * matters. The last test goes through real scene changes and uses the camera's blur as the sign
 * that the prompt came up.
 */
#include "ui/msg_rate_us.h"

#include <gtest/gtest.h>

#include "core/global_store.h"
#include "engine/scene/scene_node.h"
#include "engine/scene/scenes.h"
#include "platform/prefs_store.h"
#include "ui/scene_change.h"
#include "ui/screen_blur_effect.h"
#include "ui/ui_manager.h"
#include "ui_fixture.h"

namespace {

class MsgRateUsTest : public UiTest {
protected:
    MsgRateUsTest() {
        SceneNode& services = *Build(R"(
- name: services
  Canvas: {order: 40}
  children: [{template: rate-us}]
)")
                                   .front();
        // The prompt starts hidden but Find still reaches it; the pointer is valid as long as the
        // services node stands.
        prompt = services.Find("rate-us")->Get<MsgRateUs>();
    }

    bool Shown() const { return prompt->Node().ActiveSelf(); }

    /// Shows the prompt when it may, and presses one of its buttons once it has dropped in.
    void ShowAndPress(std::string_view button) {
        prompt->PrepareCheckShow();
        prompt->CheckShow();
        // A failed assertion leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(Shown());
        // The button's position is read after the prompt has come to rest, and the second wait
        // lets it slide out.
        Seconds(0.5f);
        Tap(prompt->Node().Find(button)->WorldBounds().Center());
        Seconds(0.5f);
    }

    MsgRateUs* prompt = nullptr;
};

TEST_F(MsgRateUsTest, ShowsOnlyWhenArmedAndNeverAgainOnceAnswered) {
    prompt->CheckShow();
    EXPECT_FALSE(Shown());
    prompt->PrepareCheckShow();
    // Arming is a flag, not a count: the second call adds nothing, and the first showing uses it
    // up.
    prompt->PrepareCheckShow();
    prompt->CheckShow();
    EXPECT_TRUE(Shown());
    prompt->onClose();
    Seconds(0.5f);
    prompt->CheckShow();  // Two arms, two checks: one showing.
    EXPECT_FALSE(Shown());

    ShowAndPress("later");
    EXPECT_FALSE(Shown());
    // "later" stores nothing, so the prompt can be armed and shown again, which the next press
    // relies on.
    EXPECT_EQ(PrefsStore::GetInt(MsgRateUs::PREFERENCE, 0), 0);

    ShowAndPress("never");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(PrefsStore::GetInt(MsgRateUs::PREFERENCE, 0), MsgRateUs::NEVER);
    // Even a freshly armed prompt stays hidden once the refusal is stored.
    prompt->PrepareCheckShow();
    prompt->CheckShow();
    EXPECT_FALSE(Shown());
}

class RatePromptOnTheSetupScreenTest : public UiTest {};

TEST_F(RatePromptOnTheSetupScreenTest, AnArmedPromptShowsWhenTheSetupScreenStarts) {
    Scenes::Load("Loading");
    Step(2);
    // The prompt waits hidden for a blurred picture of the screen, which it asks of the camera when it is shown.
    const ScreenBlurEffect& blur = *Scenes::FindActive("Main Camera")->Get<ScreenBlurEffect>();
    GlobalStore::Instance->PackType = GlobalStore::PT_CUSTOM;
    SceneChange::Instance->ChangeScene("LevelSelect");
    Step(3);
    ASSERT_EQ(Scenes::CurrentName(), "LevelSelect");
    // The first visit is the control: without arming, the setup screen starts with the blur off.
    EXPECT_FALSE(blur.Enabled());

    UIManager::Instance->msgRateUs->PrepareCheckShow();
    // The same scene is loaded again because the check runs when the screen starts.
    SceneChange::Instance->ChangeScene("LevelSelect");
    Step(3);
    EXPECT_TRUE(blur.Enabled());
}

}  // namespace
