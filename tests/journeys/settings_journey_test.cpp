// The settings menu of the world map by touch, against the local back end: the language, the two switches, the
// binding of a Google account that brings the same player to a second device, and the cleaning of the cache.

#include <filesystem>

#include "content/config_packs.h"
#include "content/config_picture.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "menu_journey.h"
#include "platform/files.h"
#include "platform/phone/stand_ins.h"
#include "screens/world/place_mark.h"
#include "ui/msg_box.h"

namespace fs = std::filesystem;

namespace {

// Each test starts on the far side of the title, since SetUp plays through it once; a test that
// calls PlayFromTitle again goes back over the saved state of the run before.
class SettingsJourney : public MenuJourney {
protected:
    void SetUp() override {
        MenuJourney::SetUp();
        PlayFromTitle();
    }

    // The 30 frames give the panel time to show before it is looked for. The assertion ends only
    // this helper, so a calling test runs on after a failure here.
    void OpenSettings() {
        Tap("settings");
        driver->Step(30);
        ASSERT_TRUE(Scenes::FindActive("settings-menu"));
    }

    // Boxes already answered are passed over, and of several open ones the last that FindAll
    // returns wins. With none open the text is empty, which is what the wait for the binding's
    // answer tests for.
    static std::string NewestBox() {
        std::string text;
        for (MsgBox* box : Scenes::FindAll<MsgBox>()) {
            if (!box->Answered()) text = box->Node().Find("panel/message")->Get<Text>()->GetText();
        }
        return text;
    }
};

TEST_F(SettingsJourney, LanguageAndSwitchesHoldAcrossARestart) {
    OpenSettings();
    Tap("lang-German");
    driver->Step(10);
    EXPECT_EQ(SavedGameData::Instance->language, Language::German);
    // Equality with the table alone would also hold if the lookup still answered in English, so
    // the next line rules that out.
    EXPECT_EQ(TextOf("settings-menu/panel/title"), I18N::GetText("settings", "Settings"));
    EXPECT_NE(TextOf("settings-menu/panel/title"), "Settings");
    // The map behind the panel speaks it too.
    EXPECT_EQ(TextOf("world/dock/row/store/label"), "Shop");
    EXPECT_EQ(TextOf("world/new-packs/label"), "Neue Pakete");
    // Counted because the checks in the loop would all pass on a map without a single free place.
    int gratis = 0;
    for (const PlaceMark* place : Scenes::FindAll<PlaceMark>()) {
        if (!place->Place()) continue;  // The template.
        EXPECT_EQ(place->textPlaceName->GetText(), place->Place()->GetName());
        EXPECT_NE(place->textProgress->GetText(), "Free");
        if (place->textProgress->GetText() == "Gratis") ++gratis;
    }
    EXPECT_GT(gratis, 0) << "the free places say so in German";
    // Read before the taps, so that the test asks for a flip and does not depend on the default of
    // either switch.
    const bool sound = SavedGameData::SoundOn(), music = SavedGameData::MusicOn();
    Tap("sound-toggle");
    Tap("music-toggle");
    EXPECT_EQ(SavedGameData::SoundOn(), !sound);
    EXPECT_EQ(SavedGameData::MusicOn(), !music);
    Tap("close");
    driver->Step(30);
    EXPECT_FALSE(Scenes::FindActive("settings-menu"));

    PlayFromTitle();
    EXPECT_EQ(SavedGameData::Instance->language, Language::German);
    EXPECT_EQ(SavedGameData::SoundOn(), !sound);
    EXPECT_EQ(SavedGameData::MusicOn(), !music);
}

TEST_F(SettingsJourney, ABoundAccountBringsTheSamePlayerAndProgressToASecondDevice) {
    // Some progress first: a solved picture, and the coins it earned.
    Tap("store");
    WaitForScene("PuzzleStore");
    Tap("tile");
    WaitForScene("PictureSet");
    // Pack and photo are copied as text, because they are looked up again on the second device,
    // long after this game has gone.
    const std::string pack = GlobalStore::Instance->configPhotoPack->packId;
    Tap("play");
    WaitForScene("LevelSelect");
    Tap("play");
    WaitForScene("Game");
    // SolveBoard comes only once the model holds pieces.
    ASSERT_TRUE(StepUntil([this] { return Game().Model().Count() > 0; }));
    const std::string photo = GlobalStore::Instance->configPicture->photoId;
    SolveBoard();
    ASSERT_TRUE(Game().PhotoDone());
    driver->Step(240);
    const std::string player = SavedGameData::Instance->playerId;

    PlayFromTitle();
    OpenSettings();
    Tap("google");
    ASSERT_TRUE(StepUntil([] { return !NewestBox().empty(); }));
    EXPECT_EQ(NewestBox(), I18N::GetText("tips", "Google bind successful."));
    EXPECT_FALSE(Scenes::FindActive("google")) << "a bound account needs no button";
    driver->Step(120);
    // The server's own count, taken after 120 more frames, is what the second device has to show.
    const int coins = ServerCoins();

    // The same account on a device of its own.
    const fs::path second = data.Path() / "second";
    server->AimGameAt(second);
    Run(second);
    // The second device must begin as somebody else, or the equality after the sign-in would prove
    // nothing.
    EXPECT_NE(SavedGameData::Instance->playerId, player);
    Tap("google");
    StepUntil([] { return Scenes::CurrentName() != "Loading"; });
    EXPECT_EQ(SavedGameData::Instance->playerId, player);
    EXPECT_EQ(GlobalStore::Instance->Coin(), coins);
    // Waited for, not read at once: the solved picture may arrive later than the player id and the
    // coins.
    EXPECT_TRUE(StepUntil([&] { return SavedGameData::Instance->IsPhotoDone(pack, photo); }));
}

TEST_F(SettingsJourney, CleaningTheCacheForgetsDownloadedPacksAndSaysSoForTwoSeconds) {
    const std::string pack = DownloadFirstPack();
    // Shows that there is something to forget; the same call must turn false after the cleaning.
    ASSERT_TRUE(SavedGameData::Instance->CheckPackDownloaded(pack));
    BackToWorld();
    ASSERT_TRUE(fs::exists(Files::DataDir() / "cache-image"));

    OpenSettings();
    Tap("clean");
    EXPECT_TRUE(Scenes::FindActive("clean-tips"));
    EXPECT_FALSE(fs::exists(Files::DataDir() / "cache-image"));
    EXPECT_FALSE(SavedGameData::Instance->CheckPackDownloaded(pack));
    EXPECT_TRUE(fs::exists(Files::DataDir() / "cache-config")) << "tables stay";
    driver->Step(150);
    EXPECT_FALSE(Scenes::FindActive("clean-tips"));
}

}  // namespace
