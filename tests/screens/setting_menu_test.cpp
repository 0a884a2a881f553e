#include "screens/settings/ui_setting_menu.h"

#include <gtest/gtest.h>

#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/toggle.h"
#include "platform/json.h"
#include "screens/menu_services.h"
#include "ui/ui_fixture.h"

namespace {

class SettingMenuTest : public UiTest {
protected:
    SettingMenuTest() {
        SavedGameData::Instance->Load();
        I18N::Load();
        Build("- {name: global-store, GlobalStore: {}}\n- {name: i18n, I18N: {}}");
        Step();
    }

    SceneNode& Open() {
        SceneNode& menu = Scenes::LoadTemplate("setting-menu", nullptr);
        Step(2);
        return menu;
    }

    void TapNode(SceneNode& menu, std::string_view name) {
        SceneNode* node = menu.Find(name);
        ASSERT_NE(node, nullptr) << name;
        Tap(node->WorldBounds().Center());
    }
};

TEST_F(SettingMenuTest, ALanguageChangesWhenItsToggleTurnsOnAndOnlyThen) {
    SavedGameData::Instance->SetLanguage(Language::German);
    SceneNode& menu = Open();
    EXPECT_TRUE(menu.Find("lang-German")->Get<Toggle>()->IsOn());
    EXPECT_EQ(SavedGameData::Instance->language, Language::German);
    TapNode(menu, "lang-Japanese");
    EXPECT_EQ(SavedGameData::Instance->language, Language::Japanese);
    EXPECT_FALSE(menu.Find("lang-German")->Get<Toggle>()->IsOn());
    EXPECT_EQ(menu.Find("title")->Get<Text>()->GetText(), "設定");
}

TEST_F(SettingMenuTest, SwitchesAreStoredAndTheCleanedCacheIsToldForTwoSeconds) {
    SceneNode& menu = Open();
    ASSERT_TRUE(SavedGameData::SoundOn());
    TapNode(menu, "sound-toggle");
    EXPECT_FALSE(SavedGameData::SoundOn());
    TapNode(menu, "music-toggle");
    EXPECT_FALSE(SavedGameData::MusicOn());

    int cleaned = 0;
    *MenuServices::cleanImageCache = [&] { return ++cleaned > 0; };
    for (int round = 0; round < 2; ++round) {
        TapNode(menu, "clean");
        EXPECT_TRUE(menu.Find("clean-tips")->ActiveInHierarchy());
        Seconds(2.1f);
        EXPECT_FALSE(menu.Find("clean-tips")->ActiveInHierarchy());
    }
    EXPECT_EQ(cleaned, 2);
    TapNode(menu, "close");
    EXPECT_FALSE(menu.ActiveInHierarchy());
}

TEST_F(SettingMenuTest, ABindReplyReadsAsRefusedBoundOrTheAccountsPlayer) {
    SavedGameData::Instance->SavePlayerId("7");
    EXPECT_EQ(UISettingMenu::ProcessLoginReply(JsonValue::Parse(R"({"ret":-20})")), -1);
    EXPECT_EQ(UISettingMenu::ProcessLoginReply(JsonValue::Parse(R"({"ret":1})")), 1);
    EXPECT_EQ(UISettingMenu::ProcessLoginReply(JsonValue::Parse(R"({"ret":0})")), 0);
    EXPECT_EQ(SavedGameData::Instance->playerId, "7");
    EXPECT_THROW(UISettingMenu::ProcessLoginReply(JsonValue::Parse(R"({"ret":"0"})")), JsonError);
    EXPECT_EQ(
        UISettingMenu::ProcessLoginReply(JsonValue::Parse(
            R"({"ret":0,"playerId":"99","data":{"coin":420,"level":3,"exp":10,"paid":{},"hide_banner":null,"google":"g-1"}})")),
        0);
    EXPECT_EQ(SavedGameData::Instance->playerId, "99");
    EXPECT_EQ(GlobalStore::Instance->Coin(), 420);
    EXPECT_EQ(UISettingMenu::ContactSubject("1.2.3", 45, "7"), "Feedback/Support - Version:1.2.3.45 - UserId: 7");
}

TEST_F(SettingMenuTest, TheAccountsPlayerTakesOverAndTheButtonHides) {
    SavedGameData::Instance->SavePlayerId("7");
    *MenuServices::signIn = [](auto answer) { answer(std::string("token")); };
    std::vector<std::string> sent;
    *MenuServices::request = [&](const std::string& path, MenuServices::Fields fields, MenuServices::Reply reply) {
        sent.push_back(path + " " + fields[0].second + " " + fields[1].second);
        reply(
            R"({"ret":0,"playerId":"99","data":{"coin":5,"level":1,"exp":0,"paid":{},"hide_banner":null,"google":"g-1"}})");
    };
    SceneNode& menu = Open();
    TapNode(menu, "google");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "v2/user/google_bind 7 token");
    EXPECT_FALSE(menu.Find("google")->ActiveInHierarchy());
    EXPECT_EQ(menu.Find("version")->Get<Text>()->GetText().substr(0, 7), "ID: 99 ");
}

}  // namespace
