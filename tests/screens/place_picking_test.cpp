/*
 * Checks which packs the world map recommends, and how the map panel is held on the screen and
 * glides. PickRecommendPlaces goes through the recent packs first, then free ones, then ones for
 * coins, and fills up from what is left; CheckPlaceDistance decides whether a place is far enough
 * from those picked. The panel tests cover a clamp that reports which axis it stopped, and the
 * glide step that uses this report.
 */
#include "screens/world/place_picking.h"

#include <map>

#include <gtest/gtest.h>

#include "screens/world/map_panel.h"

namespace {

ConfigPacksPtr Pack(std::string id, int x, int y, int coin = 0) {
    auto pack = std::make_shared<ConfigPacks>();
    pack->packId = std::move(id);
    pack->x = x;
    pack->y = y;
    pack->coin = coin;
    return pack;
}

std::vector<std::string> Ids(const PlacePicking::Picked& picked) {
    std::vector<std::string> ids;
    for (const auto& p : picked) ids.push_back(p->packId);
    return ids;
}

// Stands in for the save data as a callable from pack id to progress; a pack it does not know
// counts as not started, -2.
struct Progress {
    std::map<std::string, int> known;
    int operator()(const std::string& id) const {
        const auto found = known.find(id);
        return found == known.end() ? -2 : found->second;
    }
};

TEST(PlacePickingTest, SpacingEllipseRefusesCloseAndRepeatedPlaces) {
    PlacePicking::Picked picked;
    // A true answer also adds the place to picked, so each call here depends on the ones before
    // it.
    EXPECT_TRUE(PlacePicking::CheckPlaceDistance(picked, Pack("1", 0, 0), 440, 380));
    EXPECT_FALSE(PlacePicking::CheckPlaceDistance(picked, Pack("1", 5000, 0), 440, 380));  // Picked already.
    // The last argument is the radius along x, the one before it along y: (300/380)² + (100/440)²
    // is about 0.62 + 0.05, below 1 and so too close.
    EXPECT_FALSE(PlacePicking::CheckPlaceDistance(picked, Pack("2", 300, 100), 440, 380));
    // With the smaller ellipse the x part alone is (300/228)², about 1.73, so the same place now
    // passes.
    EXPECT_TRUE(PlacePicking::CheckPlaceDistance(picked, Pack("2", 300, 100), 264, 228));
    EXPECT_TRUE(PlacePicking::CheckPlaceDistance(picked, Pack("3", -380, 0), 440, 380));  // On the ellipse.
    EXPECT_EQ(Ids(picked), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(PlacePickingTest, TenFreeFiveForCoinsGivesTwelveWithOneOrTwoForCoins) {
    std::vector<ConfigPacksPtr> shuffled;
    // Places lie 1000 apart in x, and the two groups about 5000 apart in y, so spacing refuses
    // none of them.
    for (int i = 0; i < 10; ++i) shuffled.push_back(Pack(std::to_string(i), 1000 * i + 1, 1));
    for (int i = 0; i < 5; ++i) shuffled.push_back(Pack(std::to_string(100 + i), 1000 * i + 1, 5000, 300));
    const auto picked = PlacePicking::PickRecommendPlaces({}, shuffled, Progress{});
    ASSERT_EQ(picked.size(), 12u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(picked[static_cast<std::size_t>(i)]->packId, std::to_string(i));
    EXPECT_EQ(picked[10]->packId, "100");  // The pay pass stops at its first add.
    EXPECT_EQ(picked[11]->packId, "101");  // The first fill pass.
}

TEST(PlacePickingTest, RecentPlacesComeFirstAndTheNewestLeads) {
    std::vector<ConfigPacksPtr> shuffled{Pack("1", 1, 1), Pack("2", 2000, 1), Pack("3", 4000, 1), Pack("4", 6000, 1),
                                         Pack("5", 8000, 1, 50)};
    Progress progress{{{"3", 1}, {"4", -1}}};
    // The null entry is passed over, and pack 1 behind it is still picked.
    const std::vector<ConfigPacksPtr> recent{shuffled[1], shuffled[3], nullptr, shuffled[0]};
    auto picked = PlacePicking::PickRecommendPlaces(recent, shuffled, progress);
    // The finished pack 4 is skipped in the recent pass but a fill pass takes it.
    EXPECT_EQ(Ids(picked), (std::vector<std::string>{"2", "1", "3", "5", "4"}));
    EXPECT_EQ(Ids(PlacePicking::RecentToFront(picked, "1")), (std::vector<std::string>{"1", "2", "3", "5", "4"}));
    // An id that was not picked leaves the order as it is.
    EXPECT_EQ(Ids(PlacePicking::RecentToFront(picked, "9")), Ids(picked));
}

TEST(PlacePickingTest, UntouchedPaidRecentPacksUseNoBudget) {
    std::vector<ConfigPacksPtr> shuffled{Pack("1", 1, 1, 10), Pack("2", 2000, 1, 10), Pack("3", 4000, 1, 10)};
    const std::vector<ConfigPacksPtr> recent{shuffled[0], shuffled[1]};
    const auto picked = PlacePicking::PickRecommendPlaces(recent, shuffled, Progress{});
    EXPECT_EQ(Ids(picked), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(MapPanelTest, ClampsToTheCoveredRange) {
    struct Case {
        Vec2 in, out;
        MapPanel::Clamped result;
    };
    // The panel is 1920 wider than the screen, so x may run from -960 to 960.
    const Vec2 panel{3000, 1500};
    const Vec2 screen{1080, 1920};
    // If both axes are clamped, as for {2000, 5}, the result names Y only.
    for (const Case& c :
         {Case{{0, 0}, {0, 0}, MapPanel::Clamped::None}, Case{{2000, 0}, {960, 0}, MapPanel::Clamped::X},
          Case{{-961, 0}, {-960, 0}, MapPanel::Clamped::X},
          Case{{10, 5}, {10, 0}, MapPanel::Clamped::Y},  // No taller than the screen: y stays 0.
          Case{{2000, 5}, {960, 0}, MapPanel::Clamped::Y}}) {
        Vec2 position = c.in;
        EXPECT_EQ(MapPanel::ClampInScreen(position, panel, screen), c.result);
        EXPECT_EQ(position, c.out);
    }
}

TEST(MapPanelTest, GlideDecaysAndStopsOnAClampedAxis) {
    // Each step keeps nine tenths of the movement, 10 to 9, and drops it on the clamped axis.
    auto glide = MapPanel::NextGlide({10, 10}, MapPanel::Clamped::Y);
    EXPECT_FALSE(glide.done);
    EXPECT_FLOAT_EQ(glide.delta.x, 9);
    EXPECT_FLOAT_EQ(glide.delta.y, 0);
    // A movement this small ends the glide, and the delta is zero instead of 0.9.
    glide = MapPanel::NextGlide({1, 0}, MapPanel::Clamped::None);
    EXPECT_TRUE(glide.done);
    EXPECT_EQ(glide.delta, Vec2(0, 0));
}

}  // namespace
