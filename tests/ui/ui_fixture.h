/*
 * Gives each test a fresh platform, engine and data folder, and moves time only when the test
 * steps it. Input is queued first and reaches the engine with the next frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/action_manager.h"
#include "app/component_list.h"
#include "engine/engine.h"
#include "engine/scene/data.h"
#include "engine/scene/scene_loader.h"
#include "engine/widgets/register.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

/// The game's components on a stepped stage, over an unattended platform that reads the package.
class UiTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    // The order matters: the platform exists before the engine, and the components are registered
    // before Build has to find them by name.
    UiTest() {
        PlatformOptions options;
        options.dataDir = dataDir.Path();
        options.packageDir = PACKAGE_DIR;
        options.unattended = true;
        options.seed = 7;
        platform = std::make_unique<Platform>(options);
        engine = std::make_unique<Engine>(PixelSize{1080, 1920});
        RegisterEngineComponents();
        RegisterGameComponents();
        engine->afterUpdates = [](float seconds) { Actions::ActionManager::Step(seconds); };
        Build("- {name: actions, ActionManager: {}}");
    }

    // The engine goes first, so its scene is torn down while the platform still exists.
    ~UiTest() override {
        engine.reset();
        platform.reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            platform->WaitUntilIdle();
            // The exchange empties the queue, so the first frame receives all waiting events and
            // later frames none.
            engine->Frame(FRAME, std::exchange(events, {}), platform->Poll(FRAME));
        }
    }

    // Adding a half rounds to the nearest frame, so 0.5 seconds is 30 frames even if the division
    // lands just below.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / FRAME + 0.5f)); }

    void Queue(PlatformEvent::Type type, Vec2 at = {0, 0}) {
        PlatformEvent event;
        event.type = type;
        event.x = at.x;
        event.y = at.y;
        events.push_back(event);
    }

    // Press and release fall in separate frames, so a tap takes two.
    void Tap(Vec2 at) {
        Queue(PlatformEvent::Type::TouchDown, at);
        Step();
        Queue(PlatformEvent::Type::TouchUp, at);
        Step();
    }

    std::vector<SceneNode*> Build(const std::string& yaml) {
        return SceneLoader::Build(Data::Parse(yaml, "test.yaml"), nullptr);
    }

    // Declared first and therefore destroyed last, so the folder outlasts the platform that uses
    // it.
    TempDir dataDir;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Engine> engine;
    std::vector<PlatformEvent> events;
};
