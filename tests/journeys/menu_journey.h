// A player on the menus by touch, against the local back end, with the jigsaw finger of the board journeys.
#pragma once

#include <httplib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "content/config_packs.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "jigsaw_player.h"
#include "local_server.h"
#include "platform/json.h"
#include "sign_in.h"

class MenuJourney : public JigsawJourney {
protected:
    static constexpr int PATIENCE_FRAMES = 900;

    void SetUp() override {
        server.emplace(data.Path() / "server", moreSettings);
        server->AimGameAt(data.Path() / "data");
        OpenWorld();
    }
    void TearDown() override { driver.reset(); }

    /// A new run of the game on the same data folder, signed in, on the world map.
    void OpenWorld() {
        Run();
        Scenes::Load("World");
        driver->Step();
        SignIn(*server);
        driver->Step();
    }

    /// A new run of the game on the same data folder that logs in through the title's Play, as a player would, and
    /// goes on to the world map.
    void PlayFromTitle() {
        Run();
        Tap("play");
        StepUntil([] { return Scenes::CurrentName() != "Loading"; });
        BackToWorld();
    }

    /// From the map: the store's first pack, downloaded whole for offline play. Returns its id.
    std::string DownloadFirstPack() {
        Tap("store");
        WaitForScene("PuzzleStore");
        Tap("tile");
        WaitForScene("PictureSet");
        const std::string pack = GlobalStore::Instance->configPhotoPack->packId;
        Tap("download");
        EXPECT_TRUE(StepUntil([&] { return SavedGameData::Instance->CheckPackDownloaded(pack); }));
        return pack;
    }

    /// Back by back until the map: a new player's first way there shows the store in its place, once.
    void BackToWorld() {
        for (int backs = 0; backs < 4 && Scenes::CurrentName() != "World"; ++backs) {
            const std::string from = Scenes::CurrentName();
            driver->Step(60);
            Tap("back");
            StepUntil([&] { return Scenes::CurrentName() != from; }, 120);
        }
        WaitForScene("World");
    }

    /// A new run of the game on the same data folder, or on another, on the title.
    void Run(const std::filesystem::path& dataFolder = {}) {
        driver.reset();
        driver = std::make_unique<Driver>(Driver::Options{dataFolder.empty() ? data.Path() / "data" : dataFolder,
                                                          server->SettingsFile(),
                                                          {1080, 1920},
                                                          {540, 960},
                                                          7});
        driver->Step();
    }

    /// Steps until `done`, for at most the patience.
    bool StepUntil(const std::function<bool()>& done, int frames = PATIENCE_FRAMES) {
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            driver->Step();
        }
        return done();
    }

    /// Taps the first node of that name that a finger can reach, once one can.
    void Tap(std::string_view name) {
        std::optional<Vec2> centre;
        StepUntil([&] { return (centre = driver->CentreOf(name)).has_value(); });
        ASSERT_TRUE(centre) << "nothing named " << name << " can be tapped in " << Scenes::CurrentName();
        driver->Tap(*centre);
        driver->Step(2);
    }

    void WaitForScene(std::string_view scene) {
        StepUntil([&] { return Scenes::CurrentName() == scene; });
        ASSERT_EQ(Scenes::CurrentName(), scene);
        driver->Step(60);
    }

    /// The text of the first active node of that name, or of the node at that path.
    static std::string TextOf(std::string_view name) {
        SceneNode* node =
            name.find('/') == std::string_view::npos ? Scenes::FindActive(name) : Scenes::Everything().Find(name);
        Text* text = node ? node->Get<Text>() : nullptr;
        return text ? text->GetText() : "<no text " + std::string(name) + ">";
    }

    /// Places every piece left in the tray.
    void SolveBoard() {
        for (std::optional<int> next = FirstInTray(); next; next = FirstInTray()) {
            const int piece = PlaceNextPiece();
            ASSERT_TRUE(Game().PieceNode(piece)->FixedInBoard()) << "piece " << piece << " did not lock";
        }
    }

    /// The player's coins as the game server holds them.
    int ServerCoins() {
        httplib::Client client("127.0.0.1", server->Port());
        const auto reply = client.Post("/v2/user/login", {{"X-AUTH", LocalServer::API_TOKEN}},
                                       httplib::Params{{"playerId", SavedGameData::Instance->playerId}});
        if (!reply) return -1;
        return JsonValue::Parse(reply->body)["data"]["coin"].AsInt();
    }

    std::map<std::string, std::string> moreSettings;  ///< For the settings file, set before `SetUp`.
    std::optional<LocalServer> server;
};
