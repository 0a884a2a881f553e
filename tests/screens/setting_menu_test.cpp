/*
 * Drives the setting menu by taps on its nodes and checks what ends up in the saved data, on the
 * screen, in the opened links and in the requests sent. The fixture loads the saved data and
 * texts, builds the service nodes, and then points the game's addresses at a scripted server. A
 * test prepares saved values and scripted replies first, opens the menu, taps, and steps frames
 * before it looks at the outcome. The reading of a bind reply is also tested directly, without a
 * menu.
 */
#include "screens/settings/ui_setting_menu.h"

#include <gtest/gtest.h>

#include "content/cache_paths.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/toggle.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/phone/stand_ins.h"
#include "platform/settings.h"
#include "services/google_sign_in.h"
#include "support/scripted_server.h"
#include "support/ui_manager_node.h"
#include "ui/ui_fixture.h"

namespace {

/// The menu with the services it calls, against a scripted game server over loopback.
class SettingMenuTest : public UiTest {
protected:
    SettingMenuTest() {
        SavedGameData::Instance->Load();
        I18N::Load();
        Build(R"(
- {name: global-store, GlobalStore: {}}
- {name: i18n, I18N: {}}
- name: services
  Canvas: {order: 40}
  children:
    - {name: downloads, DownloadManager: {}}
    - {name: event-log, LogEventService: {}}
    - {name: sign-in, GoogleSignIn: {}}
    - {name: email, Email: {}}
    - name: game-server
      anchor: stretch
      RequestingLayer: {requestingAni: requesting}
      children: [{name: requesting, anchor: stretch, active: false}]
)" + UI_MANAGER_NODE);
        Step();
        // Runs after Build and a Step, because the nodes of GlobalStore and GoogleSignIn used here
        // are part of that tree.
        GlobalStore::Instance->API = server.Url();
        // The address in use and the list of gates both name the scripted server, so neither leads
        // to a real one.
        GlobalStore::Instance->APIGates = {server.Url()};
        GoogleSignIn::Instance->Initialize();
    }

    SceneNode& Open() {
        SceneNode& menu = Scenes::LoadTemplate("setting-menu", nullptr);
        Step(2);
        return menu;
    }

    // Although declared below the constructor, the server is constructed before that body runs and
    // asks for its Url. It is destroyed before the UiTest base is.
    ScriptedServer server;

    void TapNode(SceneNode& menu, std::string_view name) {
        SceneNode* node = menu.Find(name);
        // A failed ASSERT leaves this helper but not the test that called it; the name in the
        // message tells which tap was lost.
        ASSERT_NE(node, nullptr) << name;
        Tap(node->WorldBounds().Center());
    }
};

TEST_F(SettingMenuTest, ALanguageChangesWhenItsToggleTurnsOnAndOnlyThen) {
    SavedGameData::Instance->SetLanguage(Language::German);
    SceneNode& menu = Open();
    EXPECT_TRUE(menu.Find("lang-German")->Get<Toggle>()->IsOn());
    // Opening the menu with a toggle already on must not store another language.
    EXPECT_EQ(SavedGameData::Instance->language, Language::German);
    TapNode(menu, "lang-Japanese");
    // The same tap turns German's toggle off. If turning off stored a language too, German could
    // replace Japanese again.
    EXPECT_EQ(SavedGameData::Instance->language, Language::Japanese);
    EXPECT_FALSE(menu.Find("lang-German")->Get<Toggle>()->IsOn());
    // The open menu takes the new language at once; it is not loaded again.
    EXPECT_EQ(menu.Find("title")->Get<Text>()->GetText(), "設定");
}

TEST_F(SettingMenuTest, ContactOpensTheMailComposerForSupportWithTheVersionAndPlayerInTheSubject) {
    SavedGameData::Instance->playerId = "7";
    SceneNode& menu = Open();
    TapNode(menu, "contact");
    // Has to be an ASSERT, since back() on an empty list is undefined.
    ASSERT_EQ(StandIns::OpenedUrls().size(), 1u);
    const std::string& url = StandIns::OpenedUrls().back();
    EXPECT_TRUE(url.starts_with("mailto:" + Settings::Current().SupportMailAddress + "?subject=")) << url;
    // The subject is escaped as a whole and ends the link, so nothing may follow it.
    EXPECT_TRUE(
        url.ends_with(Http::Escape(UISettingMenu::ContactSubject(Device::VersionName(), Device::VersionCode(), "7"))))
        << url;
}

TEST_F(SettingMenuTest, SwitchesAreStoredAndTheCleanedCacheIsToldForTwoSeconds) {
    SceneNode& menu = Open();
    // Sound must start on, or the tap would turn it on and the check after it would test nothing.
    ASSERT_TRUE(SavedGameData::SoundOn());
    TapNode(menu, "sound-toggle");
    EXPECT_FALSE(SavedGameData::SoundOn());
    TapNode(menu, "music-toggle");
    EXPECT_FALSE(SavedGameData::MusicOn());

    // The second round shows that the tip comes back after it has hidden once. Each round caches
    // its own file, ab0.jpg and then ab1.jpg.
    for (int round = 0; round < 2; ++round) {
        const auto cached = CachePaths::ImageFile("thumbnails/ab" + std::to_string(round) + ".jpg");
        Files::Write(cached, "picture");
        TapNode(menu, "clean");
        EXPECT_FALSE(Files::Exists(cached)) << round;
        EXPECT_TRUE(menu.Find("clean-tips")->ActiveInHierarchy());
        // Just over the two seconds that the tip stays.
        Seconds(2.1f);
        EXPECT_FALSE(menu.Find("clean-tips")->ActiveInHierarchy());
    }
    TapNode(menu, "close");
    EXPECT_FALSE(menu.ActiveInHierarchy());
}

TEST_F(SettingMenuTest, ABindReplyReadsAsRefusedBoundOrTheAccountsPlayer) {
    SavedGameData::Instance->SavePlayerId("7");
    EXPECT_EQ(UISettingMenu::ProcessLoginReply(JsonValue::Parse(R"({"ret":-20})")), -1);
    EXPECT_EQ(UISettingMenu::ProcessLoginReply(JsonValue::Parse(R"({"ret":1})")), 1);
    // A reply with ret 0 but no playerId is a plain success: the stored player stays 7.
    EXPECT_EQ(UISettingMenu::ProcessLoginReply(JsonValue::Parse(R"({"ret":0})")), 0);
    EXPECT_EQ(SavedGameData::Instance->playerId, "7");
    // A ret given as text throws and is not read as the number 0.
    EXPECT_THROW(UISettingMenu::ProcessLoginReply(JsonValue::Parse(R"({"ret":"0"})")), JsonError);
    EXPECT_EQ(
        UISettingMenu::ProcessLoginReply(JsonValue::Parse(
            R"({"ret":0,"playerId":"99","data":{"coin":420,"level":3,"exp":10,"paid":{},"hide_banner":null,"google":"g-1"}})")),
        0);
    // A playerId in the reply replaces the stored player, and the coins come from its data. The
    // null hide_banner and the empty paid object do not stop the reading.
    EXPECT_EQ(SavedGameData::Instance->playerId, "99");
    EXPECT_EQ(GlobalStore::Instance->Coin(), 420);
    EXPECT_EQ(UISettingMenu::ContactSubject("1.2.3", 45, "7"), "Feedback/Support - Version:1.2.3.45 - UserId: 7");
}

TEST_F(SettingMenuTest, TheAccountsPlayerTakesOverAndTheButtonHides) {
    SavedGameData::Instance->SavePlayerId("7");
    // Set before the tap, since this is the token that the request must carry as id_token.
    StandIns::SetSignInToken("token");
    server.On("/v2/user/google_bind",
              ScriptedServer::Reply{
                  .body = R"({"ret":0,"playerId":"99","data":{"coin":5,"level":1,"exp":0,"paid":{},"hide_banner":null,)"
                          R"("google":"g-1"}})"});
    SceneNode& menu = Open();
    TapNode(menu, "google");
    // Gives the sign-in, the request and its reply some frames to pass through.
    Step(10);
    const auto sent = server.Requests("/v2/user/google_bind");
    ASSERT_EQ(sent.size(), 1u);
    // The request names the player from before the bind; 99 is known from the reply alone.
    EXPECT_EQ(sent[0].fields.at("player_id"), "7");
    EXPECT_EQ(sent[0].fields.at("id_token"), "token");
    EXPECT_FALSE(menu.Find("google")->ActiveInHierarchy());
    // The prefix of seven characters includes the blank after 99, so a longer id such as 990 would
    // fail.
    EXPECT_EQ(menu.Find("version")->Get<Text>()->GetText().substr(0, 7), "ID: 99 ");
}

}  // namespace
