// The rules of the online services that need no server: cache names, progress, consent, shape weights and the
// event-log body.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "blockpuzzle/config_shape_probabilities.h"
#include "content/cache_paths.h"
#include "content/download_progress.h"
#include "platform/files.h"
#include "platform/gzip.h"
#include "platform/json.h"
#include "services/ads_consent.h"
#include "services/event_log_batch.h"
#include "support/platform_fixture.h"

namespace {

using OnlineRules = PlatformTest;

// Calls the rules directly with literal input and compares exact results, without stepping a
// frame. Cases that touch the data folder or the shape weights run on the platform fixture, the
// consent and batch cases on plain tests. The shape weights are static state shared by the calls
// of a test, so a known table is loaded first and later draws show whether a failed load disturbed
// it. The batch cases follow an event from its record, through the queue, to the encoded body.
TEST_F(OnlineRules, CacheFilesAreNamedFromTheLowerCasedPathAndNeverLeaveTheirFolder) {
    EXPECT_EQ(CachePaths::VersionedConfigFile("Config/Pack_1.txt", "12"),
              Files::DataDir() / "cache-config" / "config" / "pack_1.txt_ver_12");
    EXPECT_EQ(CachePaths::ImageFile("Photos/AB12.JPG"), Files::DataDir() / "cache-image" / "photos" / "ab12.jpg");
    // Characters of the version that do not suit a file name become underscores, so "7=x?" ends
    // the name as 7_x_.
    EXPECT_EQ(CachePaths::VersionedConfigFile("a/b.txt", "7=x?"),
              Files::DataDir() / "cache-config" / "a" / "b.txt_ver_7_x_");
    // Climbing out at once, climbing out after a step down, an absolute path, a path that ends on
    // its parent, and an empty one.
    for (const char* escape : {"../save_data/player.txt", "a/../../b", "/etc/passwd", "photos/..", ""}) {
        EXPECT_THROW(CachePaths::ImageFile(escape), FileError) << escape;
        EXPECT_THROW(CachePaths::ConfigFile(escape), FileError) << escape;
    }
    // The version becomes part of the path too. Slashes in it are not replaced as '=' and '?' are;
    // they make the call throw.
    EXPECT_THROW(CachePaths::VersionedConfigFile("b.txt", "/../../x"), FileError);
}

TEST_F(OnlineRules, ProgressIsAlwaysAFractionWithinZeroAndOne) {
    struct Case {
        std::int64_t received, expected;
        float fraction;
    };
    // An expected size of zero or less gives 0 instead of a division, and more bytes than
    // expected, 300 of 100, stop at 1.
    for (const Case& c : {Case{0, 0, 0}, Case{500, 0, 0}, Case{50, 100, 0.5f}, Case{300, 100, 1}, Case{10, -4, 0}}) {
        EXPECT_FLOAT_EQ(DownloadProgress(c.received, c.expected), c.fraction) << c.received << "/" << c.expected;
    }
    // Durations round up to whole sections: 0.5 falls in 1 and 1.2 in 2.
    EXPECT_EQ(DurationSection(0.5), 1);
    EXPECT_EQ(DurationSection(1.2), 2);
}

TEST(AdsConsent, TheAdsNetworkMustStandAsAWholeIdAmongTheConsentedOnes) {
    EXPECT_TRUE(HasAdsNetworkConsent("2~2878~dv.33"));
    EXPECT_TRUE(HasAdsNetworkConsent("2~1.35.2878.41~dv.9.21"));
    // Neither 12878 nor 28780 counts, though both contain the digits, and neither does the id in
    // the part after the second '~'.
    EXPECT_FALSE(HasAdsNetworkConsent("2~12878.28780~dv.2878"));
    EXPECT_FALSE(HasAdsNetworkConsent("2878"));
    EXPECT_FALSE(HasAdsNetworkConsent(""));
    EXPECT_FALSE(HasAdsNetworkConsent("2~~dv.2878"));
}

// Builds a document that is complete except for the classic 8x8 weights passed in, so a load that
// fails can only have failed because of them.
std::string WeightsDocument(const std::string& classic8x8) {
    const std::string protect =
        R"({"init_turn": 2, "init_percent": 60, "turn_decay": 5, "min": 10, "candidate_decay": 50})";
    const std::string protects =
        R"({"classic": )" + protect + R"(, "prop": )" + protect + R"(, "level": )" + protect + "}";
    return R"({"shape_prob": {"classic": [1], "prop": [1], "level": [1], "classic_8x8": )" + classic8x8 +
           R"(, "prop_8x8": [1], "level_8x8": [3, 4]}, "protect": )" + protects + R"(, "protect_8x8": )" + protects +
           "}";
}

TEST_F(OnlineRules, ShapeWeightsThatWouldDealAShapeThatDoesNotExistFailAndLeaveTheTablesAsTheyWere) {
    // Only index 2 has any weight, so each draw must give 2. That turns a random draw into a fixed
    // sign of which table is in use.
    ASSERT_TRUE(ConfigShapeProbabilities::Load("shape-probability.json", WeightsDocument("[0, 0, 7]"), false));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ConfigShapeProbabilities::Random(true), 2);
    const auto protect = ConfigShapeProbabilities::GetProtect(true);
    ASSERT_TRUE(protect);
    EXPECT_EQ(protect->initPercent, 60);
    EXPECT_EQ(protect->initTriggerLastTurn, 0);

    // Ends up with 38 weights, one more than there are shapes, so the last would stand for a shape
    // that cannot be dealt.
    std::string thirtyEight = "[1";
    for (int i = 1; i < 38; ++i) thirtyEight += ",1";
    thirtyEight += "]";
    for (const std::string& bad : {thirtyEight, std::string("[5, -1, 9]"), std::string("[2.5]"), std::string("[\"1\"]"),
                                   std::string("[2147483647, 30]")}) {  // A sum that overflows.
        EXPECT_FALSE(ConfigShapeProbabilities::Load("shape-probability.json", WeightsDocument(bad), false)) << bad;
        for (int i = 0; i < 20; ++i) EXPECT_EQ(ConfigShapeProbabilities::Random(true), 2) << "the draw total stays too";
    }
    EXPECT_FALSE(ConfigShapeProbabilities::Load("shape-probability.json", R"({"shape_prob": {}})", false));
    // A chance that its decay would multiply past the end of an int.
    std::string hugeChance = WeightsDocument("[1]");
    // The first "60" in the text is the init_percent of the first protect entry; only that one is
    // changed.
    hugeChance.replace(hugeChance.find("60"), 2, "2147483647");
    EXPECT_FALSE(ConfigShapeProbabilities::Load("shape-probability.json", hugeChance, false));
}

TEST_F(OnlineRules, FailedShapeWeightsRemoveTheirCachedCopyWhenAsked) {
    const auto cached = Files::DataDir() / "cache-config" / "shape-probability.json";
    Files::Write(cached, "<html>");
    // The text to parse is passed in, and the name tells which cached copy to delete. The last
    // argument asks for that deletion; the loads above pass false.
    EXPECT_FALSE(ConfigShapeProbabilities::Load("shape-probability.json", "<html>", true));
    EXPECT_FALSE(Files::Exists(cached));
}

TEST(EventLogBatch, RecordsKeepTheirKeyOrderAndAParameterTakesTheKeyItIsNamedFor) {
    const EventLogBatch::Sender sender{"Desk 1", "pelgrove", "GooglePlay", "u-1", ""};
    EXPECT_EQ(
        EventLogBatch::Record({"app_open", std::nullopt}, sender),
        R"({"device_model":"Desk 1","device_name":"pelgrove","channel":"GooglePlay","uuid":"u-1","event":"app_open"})");
    EventLogBatch::Sender player = sender;
    player.playerId = "77";
    EXPECT_EQ(
        EventLogBatch::Record({"tap", EventLogBatch::Parameters{{"event", "other"}, {"name", "a\"b"}}}, player),
        R"({"device_model":"Desk 1","device_name":"pelgrove","channel":"GooglePlay","uuid":"u-1","event":"other",)"
        R"("player_id":"77","name":"a\"b"})");

    std::deque<EventLogBatch::Item> queue{{"a", std::nullopt}, {"b", std::nullopt}, {"c", std::nullopt}};
    const std::string one = EventLogBatch::Record({"a", std::nullopt}, sender);
    // The limit is one byte more than a record. After "a" the body is still below it, so "b" is
    // added as well; then the body is over it and "c" stays queued.
    const std::string two = EventLogBatch::Take(queue, sender, one.size() + 1);
    EXPECT_EQ(std::count(two.begin(), two.end(), '|'), 1) << "the check comes before each record";
    EXPECT_EQ(queue.size(), 1u);
}

TEST(EventLogBatch, BodiesAreCompressedOnlyFromTheSizeThresholdAndWhenThatPays) {
    // A thousand equal bytes would pack very well, but they are under the threshold of 1024 and
    // stay plain.
    const std::string small(1000, 'a');
    EXPECT_FALSE(EventLogBatch::Encode(small, 1024, 0.3f).second);
    const std::string repetitive(2000, 'a');
    const auto [packed, gzip] = EventLogBatch::Encode(repetitive, 1024, 0.3f);
    EXPECT_TRUE(gzip);
    EXPECT_EQ(Gzip::Decompress(packed, 1 << 20), repetitive);
    std::string noise;
    // The values repeat after 753 bytes, so gzip does shrink them, but those first 753 hardly pack
    // and are already more than a third of the 2000.
    for (int i = 0; i < 2000; ++i) noise.push_back(static_cast<char>((i * 7919 + i / 3 * 104729) % 251));
    EXPECT_FALSE(EventLogBatch::Encode(noise, 1024, 0.3f).second) << "compression that saves too little is not used";
}

}  // namespace
