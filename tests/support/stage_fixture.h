#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/data.h"
#include "engine/scene/scene_loader.h"

/// A stage of the default screen, run frame by frame on a stepped clock, with fingers that tests move.
class StageTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(FRAME, std::exchange(events, {}), {});
        }
    }

    void Touch(PlatformEvent::Type type, Vec2 at, int finger = 0) {
        PlatformEvent event;
        event.type = type;
        event.finger = finger;
        event.x = at.x;
        event.y = at.y;
        events.push_back(event);
    }

    /// A tap: down in one frame, up in the next.
    void Tap(Vec2 at) {
        Touch(PlatformEvent::Type::TouchDown, at);
        Step();
        Touch(PlatformEvent::Type::TouchUp, at);
        Step();
    }

    /// Builds the nodes of a YAML list as top-level nodes.
    std::vector<SceneNode*> Build(const std::string& yaml) {
        return SceneLoader::Build(Data::Parse(yaml, "test.yaml"), nullptr);
    }

    Engine engine{PixelSize{1080, 1920}};
    std::vector<PlatformEvent> events;
};
