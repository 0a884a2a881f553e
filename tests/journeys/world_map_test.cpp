// The world map under a player's finger: it pans from wherever the finger starts, and a place opens on a tap, never at
// the end of a drag.

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "menu_journey.h"
#include "platform/phone/analytics.h"
#include "services/log_event_service.h"
#include "support/scripted_server.h"

namespace {

class WorldMap : public MenuJourney {
protected:
    void SetUp() override {
        MenuJourney::SetUp();
        // The once-a-run panels are behind the player, and the map has eased to its place.
        driver->Step(240);
        ASSERT_EQ(Scenes::CurrentName(), "World");
    }

    /// The place that a finger reaches at its centre, nearest the middle of the screen, as the driver's tree has it.
    JsonValue ReachablePlace() {
        const JsonValue tree = driver->Tree();
        std::optional<JsonValue> best;
        float bestDistance = 0;
        for (const JsonValue& node : tree.Items()) {
            if (!node["components"].Find("PlaceMark") || !node["hit"].AsBool()) continue;
            const float distance = glm::length(Centre(node) - Vec2{540, 960});
            if (!best || distance < bestDistance) {
                best = node;
                bestDistance = distance;
            }
        }
        EXPECT_TRUE(best) << "no place on the map can be tapped";
        return best.value_or(JsonValue());
    }

    /// Where that node lies now.
    Vec2 CentreNow(const JsonValue& place) {
        const JsonValue tree = driver->Tree();
        for (const JsonValue& node : tree.Items()) {
            if (node["id"].AsInt() == place["id"].AsInt()) return Centre(node);
        }
        ADD_FAILURE() << "the place is gone";
        return {};
    }

    static Vec2 Centre(const JsonValue& node) {
        const JsonValue& rect = node["rect"];
        return Vec2{rect[0].AsNumber() + rect[2].AsNumber() / 2, rect[1].AsNumber() + rect[3].AsNumber() / 2};
    }

    /// A point of the screen where the finger meets the bare map.
    Vec2 BareMap() {
        const SceneNode* panel = Scenes::FindActive("map-panel");
        for (float y = 500; y < 1500; y += 50) {
            for (float x = 100; x < 1000; x += 50) {
                const auto hits = Input::Raycast({x, y});
                if (!hits.empty() && hits.front() == panel) return {x, y};
            }
        }
        ADD_FAILURE() << "the map is covered everywhere";
        return {};
    }

    Vec2 MapPosition() { return Scenes::FindActive("map-panel")->AnchoredPosition(); }

    /// A finger put down, moved by `by` in a few frames and lifted where it is.
    void Drag(Vec2 from, Vec2 by) {
        driver->Touch(0, PlatformEvent::Type::TouchDown, from);
        driver->Step();
        constexpr int STEPS = 6;
        for (int i = 1; i <= STEPS; ++i) {
            driver->Touch(0, PlatformEvent::Type::TouchMove, from + by * (float(i) / STEPS));
            driver->Step();
        }
        driver->Touch(0, PlatformEvent::Type::TouchUp, from + by);
        driver->Step();
    }
};

TEST_F(WorldMap, ADragThatBeginsOnAPlacePansTheMapWithoutOpeningItAndTheNextTapOpensIt) {
    const JsonValue place = ReachablePlace();
    const Vec2 before = MapPosition();
    const Vec2 pressed = CentreNow(place);
    // The place follows the finger, so that the finger is lifted over the place it pressed.
    Drag(pressed, {-200, 60});
    driver->Step(120);
    EXPECT_EQ(Scenes::CurrentName(), "World") << "a drag opens nothing";
    EXPECT_FALSE(Scenes::FindActive("loading")) << "nor fetches the pack's pictures";
    EXPECT_GT(glm::length(MapPosition() - before), 50) << "the map follows a drag that began on a place";

    const Vec2 now = CentreNow(place);
    EXPECT_GT(glm::length(now - pressed), 50);
    driver->Tap(now);
    WaitForScene("PictureSet");
}

TEST_F(WorldMap, ADragOnTheBareMapEndingOnAPlaceOpensNothingAndTheNextTapOnAPlaceOpensIt) {
    const JsonValue place = ReachablePlace();
    const Vec2 before = MapPosition();
    const Vec2 target = CentreNow(place);
    const Vec2 from = BareMap();
    // Lifted over the place.
    Drag(from, target - from);
    driver->Step(120);
    EXPECT_EQ(Scenes::CurrentName(), "World");
    EXPECT_FALSE(Scenes::FindActive("loading"));
    EXPECT_GT(glm::length(MapPosition() - before), 50);

    const JsonValue reached = ReachablePlace();
    driver->Tap(CentreNow(reached));
    WaitForScene("PictureSet");
}

TEST_F(WorldMap, ASecondFingerStopsTheMapUnderBoth) {
    const Vec2 from = BareMap();
    driver->Touch(0, PlatformEvent::Type::TouchDown, from);
    driver->Step();
    for (const Vec2 at : {from + Vec2{30, 0}, from + Vec2{60, 0}}) {
        driver->Touch(0, PlatformEvent::Type::TouchMove, at);
        driver->Step();
    }
    const Vec2 held = MapPosition();
    driver->Touch(1, PlatformEvent::Type::TouchDown, from + Vec2{0, 200});
    driver->Step();
    for (int step = 1; step <= 6; ++step) {
        driver->Touch(1, PlatformEvent::Type::TouchMove, from + Vec2{-50.0f * step, 200});
        if (step > 1) driver->Touch(0, PlatformEvent::Type::TouchMove, from + Vec2{60 + 40.0f * step, 0});
        driver->Step();
    }
    driver->Touch(0, PlatformEvent::Type::TouchUp, from + Vec2{300, 0});
    driver->Touch(1, PlatformEvent::Type::TouchUp, from + Vec2{-300, 200});
    driver->Step(60);
    EXPECT_LT(glm::length(MapPosition() - held), 1) << "the map follows neither finger, nor glides on";
}

TEST_F(WorldMap, TheMapsButtonsAreHeardByTheGamesOwnEventLog) {
    ScriptedServer collector;
    collector.On("/log_event", ScriptedServer::Reply{});
    LogEventService::Instance->Init(true, {collector.Url()}, 1024, 0.3f);
    Tap("daily");
    WaitForScene("Daily");
    driver->Step(90);  // The log sends at most once a second.
    std::string posted;
    for (const ScriptedServer::Request& post : collector.Requests("/log_event")) posted += post.body;
    EXPECT_NE(posted.find(R"("event":"click_daily")"), std::string::npos) << posted;
    std::vector<std::string> analytics;
    for (const JsonValue& record : Analytics::Records()) {
        if (record["type"].AsString() == "event") analytics.push_back(record["name"].AsString());
    }
    EXPECT_THAT(analytics, ::testing::Contains("enter_world"));
    EXPECT_THAT(analytics, ::testing::Not(::testing::Contains("click_daily"))) << "not an analytics event";
}

}  // namespace
