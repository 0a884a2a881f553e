#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actions/action_manager.h"
#include "app/component_list.h"
#include "core/global_store.h"
#include "engine/engine.h"
#include "engine/scene/data.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/register.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "support/temp_dir.h"
#include "support/ui_manager_node.h"
#include "ui/msg_box.h"

/// The long-lived services of the title scene on a stepped clock, over real HTTP, with a data folder of the test's own.
class OnlineTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;
    static constexpr const char* TOKEN = "c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3";
    static constexpr const char* ADS_KEY = "0a1b2c3d4";
    static constexpr const char* CLIENT_ID = "client-id-7f7f7f.apps.example";

    /// `moreSettings` are members of the settings' JSON object, each followed by a comma.
    explicit OnlineTest(const std::string& moreSettings = {}) {
        {
            std::ofstream settings(dataDir.Path() / "settings.json");
            settings << "{" << moreSettings << R"("ApiAuthToken": ")" << TOKEN << R"(", "AdsAppKey": ")" << ADS_KEY
                     << R"(", "SERVER_CLIENT_ID": ")" << CLIENT_ID << R"(", "LogLevel": "debug"})";
        }
        PlatformOptions options;
        options.dataDir = dataDir.Path() / "data";
        options.settingsFile = dataDir.Path() / "settings.json";
        options.unattended = true;
        options.seed = 7;
        platform = std::make_unique<Platform>(options);
        engine = std::make_unique<Engine>(PixelSize{1080, 1920});
        RegisterEngineComponents();
        RegisterGameComponents();
        engine->afterUpdates = [](float seconds) { Actions::ActionManager::Step(seconds); };
        // A slow peer under a loaded machine still answers within a step; tests of a peer that hangs lower it.
        Http::SetPatience(0.25);
        Build(R"(
- name: services
  children:
    - {name: actions, ActionManager: {}}
    - {name: store, GlobalStore: {}}
    - {name: analytics, AnalyticsService: {}}
    - {name: downloads, DownloadManager: {}}
    - {name: event-log, LogEventService: {}}
    - {name: pack-downloader, PackDownloader: {}}
    - {name: ads, AdsManager: {}}
    - {name: updater, Updater: {}}
    - name: game-server
      RequestingLayer: {requestingAni: requesting}
      children: [{name: requesting, anchor: stretch, Image: {color: "#00000055"}}]
)" + UI_MANAGER_NODE);
        Step();
    }

    ~OnlineTest() override {
        engine.reset();
        platform.reset();
    }

    std::vector<SceneNode*> Build(const std::string& yaml) {
        return SceneLoader::Build(Data::Parse(yaml, "test.yaml"), nullptr);
    }

    /// Frames of 1/60 s; before each, transfers that can finish do.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            platform->WaitUntilIdle();
            engine->Frame(FRAME, {}, platform->Poll(FRAME));
        }
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / FRAME + 0.5f)); }

    /// The message boxes that wait for an answer, oldest first.
    static std::vector<MsgBox*> Boxes() {
        std::vector<MsgBox*> open;
        for (MsgBox* box : Scenes::FindAll<MsgBox>()) {
            if (!box->Answered()) open.push_back(box);
        }
        return open;
    }
    static std::string BoxText(const MsgBox& box) { return box.Node().Find("panel/message")->Get<Text>()->GetText(); }

    GlobalStore& Store() { return *GlobalStore::Instance; }

    TempDir dataDir;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Engine> engine;
};
