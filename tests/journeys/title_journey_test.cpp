// The title screen played by touch through the driver: the three roads against the local back end, and the start-up
// chain against a server that answers badly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "content/download_manager.h"
#include "content/ui_enter_world.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "driver.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "local_server.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/phone/stand_ins.h"
#include "services/requesting_layer.h"
#include "support/log_capture.h"
#include "support/scripted_server.h"
#include "support/temp_dir.h"
#include "ui/debug_layer.h"
#include "ui/msg_box.h"
#include "ui/scene_change.h"

namespace fs = std::filesystem;

namespace {

// Read as binary, so that the bytes are searched as they lie on disk. A file that cannot be opened
// gives an empty text.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The folder is made first, since a stream creates none. The temporary stream closes at the end of
// its statement, so the file is complete when a game started next reads it.
void WriteAll(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// Every file below a folder, as one text.
std::string EverythingIn(const fs::path& folder) {
    std::string all;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) all += ReadAll(entry.path());
    }
    return all;
}

class TitleJourney : public ::testing::Test {
protected:
    // Begins a run on the same data folder, so files saved by an earlier run in the test are still
    // there. The log capture comes before the driver, so that Reached can also find what is logged
    // during start-up.
    void Start(const fs::path& settings) {
        chainLog.reset();
        chainLog.emplace();
        driver.emplace(Driver::Options{.dataDir = data, .settingsFile = settings, .seed = 3});
        // The hang of a scripted peer holds a step for no longer than this.
        Http::SetPatience(0.02);
        driver->Step(5);
    }

    /// Steps until `done` or for at most `seconds` of game time.
    bool StepUntil(const std::function<bool()>& done, float seconds = 10) {
        // The condition is asked before each step and once more after the last, so one that
        // already holds costs no frame and one met by the final step still counts.
        for (int frame = 0; frame < seconds / Driver::FRAME_SECONDS; ++frame) {
            if (done()) return true;
            driver->Step();
        }
        return done();
    }

    /// The chain changed to the scene: it shows, or, while this build lacks it, the change was asked for.
    bool Reached(const std::string& scene) const {
        // The log is kept for the whole run, so a change found that way stays reached until the
        // next Start.
        return Scenes::CurrentName() == scene ||
               chainLog->Text().find("There is no scene " + scene + " in this build") != std::string::npos;
    }

    /// Taps the topmost node of that name that a finger can reach, such as the button of the newest box.
    void TapNode(const char* name) {
        // Boxes slide in and out; a finger waits until they rest.
        StepUntil([] { return false; }, 0.5f);
        std::optional<Vec2> centre;
        const JsonValue tree = driver->Tree();
        for (const JsonValue& node : tree.Items()) {
            if (node["name"].AsString() != name || !node["hit"].AsBool()) continue;
            const JsonValue& rect = node["rect"];
            // The rectangle is x, y, width, height: 100, 200, 300, 80 gives the point 250, 240.
            centre = Vec2(static_cast<float>(rect[0].AsNumber() + rect[2].AsNumber() / 2),
                          static_cast<float>(rect[1].AsNumber() + rect[3].AsNumber() / 2));
        }
        ASSERT_TRUE(centre) << name << " cannot be touched";
        driver->Tap(*centre);
    }

    // False also while the title's object does not exist, as during a scene change; the emptiness
    // test comes first because the second half takes element 0.
    static bool Idle() {
        return !Scenes::FindAll<UIEnterWorld>().empty() && !Scenes::FindAll<UIEnterWorld>()[0]->IsLoading();
    }
    // Leaves out answered boxes that are still in the scene, so a loop that closes boxes sees the
    // list shrink. The order is that of FindAll, and the tests compare it too.
    static std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (MsgBox* box : Scenes::FindAll<MsgBox>()) {
            if (!box->Answered()) texts.push_back(box->Node().Find("panel/message")->Get<Text>()->GetText());
        }
        return texts;
    }

    // Moves the game on by 30 frames, 27 and then 3 drawn ones, so whatever must be seen in an
    // earlier state has to be checked before the call.
    void Screenshot(const std::string& name) {
        const fs::path folder = fs::path(PACKAGE_DIR).parent_path() / "screenshots";
        fs::create_directories(folder);
        // Boxes come to rest, and frames are drawn so that the pictures that the screen asks for have been decoded.
        driver->Step(27);
        driver->Step(3, true, true);
        driver->Screenshot(folder / (name + ".png"));
    }

    std::optional<LogCapture> chainLog;  // Of the current run.
    // Members are destroyed in reverse order: the driver goes first, then the folder it works in,
    // and the log capture last. The data path is built from this one and so must follow it.
    TempDir temp;
    fs::path data = temp.Path() / "data";
    std::optional<Driver> driver;
};

class LocalBackEnd : public TitleJourney {
protected:
    // The game is aimed at the server before Start, because the driver begins stepping there.
    LocalBackEnd() : server(temp.Path() / "server") {
        server.AimGameAt(data);
        Start(server.SettingsFile());
    }
    // The server belongs to this class and would be destroyed before the base's driver, so the
    // game is ended here while its server still exists.
    ~LocalBackEnd() override { driver.reset(); }

    LocalServer server;
};

TEST_F(LocalBackEnd, PlayLogsInLoadsTheTablesAndHeadsForTheWorldMap) {
    LogCapture log;
    TapNode("play");
    EXPECT_FALSE(driver->CentreOf("play")) << "one road at a time";
    EXPECT_TRUE(Scenes::FindActive("loading")) << "the overlay shows while the chain loads";
    EXPECT_TRUE(Scenes::FindActive("plane")) << "and the title animation runs";
    Screenshot("title-loading");
    ASSERT_TRUE(StepUntil([this] { return Reached("World"); }));
    EXPECT_FALSE(SavedGameData::Instance->playerId.empty());
    EXPECT_FALSE(GlobalStore::Instance->ExtraBonusAwards.empty());
    EXPECT_EQ(GlobalStore::Instance->DownloadURL, server.BaseAddress());
    driver->Step(120);

    // The token travels in a header and nowhere else: not in the log, the analytics file or any saved file.
    const std::string written = log.Text() + EverythingIn(data);
    EXPECT_EQ(written.find(LocalServer::API_TOKEN), std::string::npos);
    // Proves that the capture did hear the login; without it, an empty log would pass the search
    // for the token.
    EXPECT_NE(log.Text().find("v2/user/login"), std::string::npos);
}

TEST_F(LocalBackEnd, GoogleSignInBindsTheAccountAndKeepsTheTokenOutOfEveryLog) {
    const std::string token = "sign-in-token-5e5e5e5e5e5e";
    StandIns::SetSignInToken(token);
    LogCapture log;
    TapNode("google");
    ASSERT_TRUE(StepUntil([this] { return Reached("World"); }));
    EXPECT_FALSE(GlobalStore::Instance->Google.empty());
    EXPECT_NE(log.Text().find("v2/user/google_bind"), std::string::npos);
    EXPECT_NE(log.Text().find("v1/user/progress_sync"), std::string::npos) << "a new binding asks for a sync";
    driver->Step(120);
    // The on-screen debug log too, which heard the sign-in's answer.
    const std::string onScreen =
        Scenes::FindAll<DebugLayer>(Search::All)[0]->Node().Find("log-view/viewport/log")->Get<Text>()->GetText();
    EXPECT_NE(onScreen.find("sign-in: 0"), std::string::npos);
    const std::string written = log.Text() + EverythingIn(data) + onScreen;
    for (const std::string& secret : {token, std::string(LocalServer::API_TOKEN)}) {
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
    }
}

TEST_F(LocalBackEnd, FailedSignInGoesOnAsAGuestWhetherTheBoxIsConfirmedOrClosed) {
    for (const char* leave : {"button-1", "close"}) {
        // Start replaces the log capture before the driver, so the old game is ended first and its
        // last lines cannot land in the new run's log.
        driver.reset();
        Start(server.SettingsFile());
        StandIns::SetSignInToken(std::nullopt);
        TapNode("google");
        ASSERT_TRUE(StepUntil([] { return !BoxTexts().empty(); })) << leave;
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Google login failed. Now playing as a guest."});
        if (std::string(leave) == "button-1") Screenshot("title-sign-in-failed");
        TapNode(leave);
        ASSERT_TRUE(StepUntil([this] { return Reached("World"); })) << leave;
        EXPECT_TRUE(GlobalStore::Instance->Google.empty());
    }
}

TEST_F(LocalBackEnd, OfflineLoadsThePackTableAndSendsNothing) {
    LogCapture log;
    TapNode("offline");
    ASSERT_TRUE(StepUntil([this] { return Reached("OfflinePacks"); }));
    EXPECT_EQ(log.Text().find("requrest:"), std::string::npos);
    // No login reply was taken in either, as that is where a player id would come from.
    EXPECT_TRUE(SavedGameData::Instance->playerId.empty());
}

/// A game aimed at a scripted server, through a configuration document in its cache.
class BadServer : public TitleJourney {
protected:
    // Only writes the files and does not call Start, so that a test can first aim the game
    // elsewhere or spoil the document.
    BadServer() {
        WriteAll(settings, R"({"ApiAuthToken": "d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4",)"
                           R"( "VersionBootstrapURL": ")" +
                               server.Url("/s2-version-{0}.json") + R"("})");
        Aim(server.Url());
        server.On("/log_event", ScriptedServer::Reply{});
    }
    ~BadServer() override { driver.reset(); }

    void Aim(const std::string& api) {
        // Replaces the whole document, but only the API address varies. Logs and downloads stay
        // with the scripted server, so a dead API fails the login alone.
        WriteAll(data / "cache-config" / "s2-version-googleplay.json",
                 R"({"API": ")" + api + R"(", "APIGates": [], "LogServiceAPIs": [")" + server.Url() +
                     R"("], "LogServiceCompressSizeThreshold": 1024, "LogServiceCompressRatioThreshold": 0.3,)"
                     R"( "LogServiceEnable": 1, "DownloadURL": ")" +
                     server.Url() +
                     R"(", "DownloadURLGates": [], "GooglePlayURL": "https://store.example/",)"
                     R"( "ConfigVersion": "3", "AppVersion": "1.0.0", "RecommendPlaces": ["1"]})");
    }

    fs::path settings = temp.Path() / "settings.json";
    ScriptedServer server;
};

// A text passed in is returned instead of the good reply, not merged into it.
std::string LoginReply(const std::string& change = {}) {
    std::string reply =
        R"({"ret": 0, "awardConfig": {"level": {}}, "extraBonusConfig": [[5, 1], [10, 1]], "watchAdsAward": 20,)"
        R"( "shareAward": [50, 3], "loginAward": 30, "shareInfo": null, "forceSyncProgress": null,)"
        R"( "daily": {"start": "2026-01-01", "today": "2026-12-29"}, "tempRemoveAds": null, "playerId": "77",)"
        R"( "data": {"coin": 100, "level": 1, "exp": 0, "paid": {}, "hide_banner": null, "google": null}})";
    return change.empty() ? reply : change;
}

TEST_F(BadServer, EveryKindOfBadLoginEndsInItsBoxAndTheTitleCanBeLeft) {
    struct Case {
        const char* name;
        ScriptedServer::Reply reply;
        std::vector<std::string> boxes;
        float seconds = 5;
    };
    const std::string failed = "Request server failed";
    // An answer that never arrives whole gives one box; one that arrives with status 200 but
    // cannot be used gives a second with code -1. A readable error code gives a single box
    // carrying that code. The hang gets 35 seconds of game time instead of 5, as its box comes
    // only when the game gives up waiting.
    const std::vector<Case> cases{
        {"500", ScriptedServer::Reply::Status(500), {failed}},
        {"cut off", ScriptedServer::Reply::CutOff(LoginReply()), {failed}},
        {"hang", ScriptedServer::Reply::Hang(LoginReply()), {failed}, 35},
        {"html with 200", {.body = "<html><body>Bad gateway</body></html>"}, {failed, failed + "\nCODE: -1"}},
        {"wrong types", {.body = R"({"ret": "0"})"}, {failed, failed + "\nCODE: -1"}},
        {"missing keys", {.body = R"({"ret": 0, "awardConfig": {"level": 1}})"}, {failed, failed + "\nCODE: -1"}},
        {"error code", {.body = R"({"ret": -2})"}, {failed + "\nCODE: -2"}},
    };
    Start(settings);
    for (const Case& test : cases) {
        server.On("/v2/user/login", test.reply);
        TapNode("play");
        ASSERT_TRUE(StepUntil([] { return !BoxTexts().empty(); }, test.seconds)) << test.name;
        // A few more frames let a second box join the first before the list is compared.
        driver->Step(3);
        EXPECT_EQ(BoxTexts(), test.boxes) << test.name;
        if (std::string(test.name) == "html with 200") Screenshot("title-login-failed");
        // Closing every box, by touch, brings the title back to its buttons.
        while (!BoxTexts().empty()) {
            TapNode("close");
            driver->Step(2);
        }
        EXPECT_TRUE(StepUntil(Idle, 1)) << test.name;
        EXPECT_FALSE(Reached("World")) << test.name;
        // Lets go of the answer held back by the hang, so that it does not linger into the next
        // case.
        server.Release();
    }
    // And a good reply then goes through.
    server.On("/v2/user/login", ScriptedServer::Reply{.body = LoginReply()});
    TapNode("play");
    EXPECT_TRUE(StepUntil([this] { return Reached("World"); })) << "still usable";
}

TEST_F(BadServer, RefusedConnectionOffersRetryWhichSendsTheLoginAgain) {
    Aim("http://127.0.0.1:1/");
    Start(settings);
    TapNode("play");
    ASSERT_TRUE(StepUntil([] { return !BoxTexts().empty(); }));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Request server failed"});
    Screenshot("title-no-connection");
    // Set in the running store, since the document on disk has already been read; the retry has to
    // take the address from here.
    GlobalStore::Instance->API = server.Url();  // The connection comes back.
    server.On("/v2/user/login", ScriptedServer::Reply{.body = LoginReply()});
    TapNode("button-1");
    EXPECT_TRUE(StepUntil([this] { return Reached("World"); }));
    const auto logins = server.Requests("/v2/user/login");
    // The refused attempt never reached this server, so the one request seen is the retry.
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].body.substr(0, 8), "version=");
    EXPECT_NE(logins[0].body.find("&tags=dev&playerId=_&platform=GooglePlay"), std::string::npos);
}

TEST_F(BadServer, UnreadableDocumentIsRemovedSoThatTheNextTryReadsThePackagedOne) {
    // Valid JSON of the wrong shape: APIGates is a number where Aim writes a list.
    WriteAll(data / "cache-config" / "s2-version-googleplay.json", R"({"API": "http://127.0.0.1:1/", "APIGates": 3})");
    Start(settings);
    TapNode("play");
    ASSERT_TRUE(StepUntil([] { return !BoxTexts().empty(); }));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Request server failed"});
    EXPECT_FALSE(fs::exists(data / "cache-config" / "s2-version-googleplay.json"));
    TapNode("button-1");
    EXPECT_TRUE(StepUntil(Idle, 1));
}

TEST_F(BadServer, ChangingSceneWithTransfersInFlightIsClean) {
    // Every path without a rule of its own hangs, so the downloads below are still open when the
    // scene changes.
    server.Otherwise([](const ScriptedServer::Request&) { return ScriptedServer::Reply::Hang("x"); });
    Start(settings);
    std::vector<int> heard;
    // The test holds the callback to its end, so silence later cannot come from the listener
    // having been destroyed.
    auto listener = std::make_shared<DownloadManager::Callback>(
        [&heard](DownloadManager::EventType type, const DownloadManager::Result&) { heard.push_back(type); });
    GlobalStore::Instance->DownloadURL = server.Url();
    for (int i = 0; i < 20; ++i)
        DownloadManager::Instance->Download(std::to_string(i) + ".jpg", 9, "image", listener, true);
    driver->Step(2);
    // Only events after the scene change count.
    heard.clear();
    SceneChange::Instance->ChangeScene("Loading");
    // Released after the change, so that the held answers come in when the scene that asked for
    // them has been left. They must neither reach the listener nor create the image cache.
    server.Release();
    driver->Step(30);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(fs::exists(data / "cache-image"));
    EXPECT_TRUE(StepUntil(Idle, 1)) << "the title comes back whole";
}

}  // namespace
