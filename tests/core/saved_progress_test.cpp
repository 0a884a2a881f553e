/*
 * Follows a player's progress through SavedGameData on a table of two packs: solved pictures that
 * finish a pack, the merge of a synchronisation reply, and the recent packs. What is stored is
 * also read back from the save files and preferences. The synchronisation has two halves:
 * CheckProgressSync passes a request to sendProgressSync, and onProgressSyncReply merges the
 * answer. The tests call the second half themselves.
 */
#include <gmock/gmock.h>

#include "content/config_packs.h"
#include "content/config_picture.h"
#include "core/saved_game_data.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/prefs_store.h"
#include "support/platform_fixture.h"

using ::testing::ElementsAre;

namespace {

class ProgressTest : public PlatformTest {
protected:
    ProgressTest() {
        // The tests count on these rows: pack 12 is free and complete with two pictures, pack 7
        // costs 30 and needs three.
        ConfigPacks::Load(
            "$id\tname\tcoin\tstore_tab\tplace_mark\tpack_config\tphoto_count\tthumbnail\tthumbnail_size\tnew\n"
            "12\tBoats\t0\tsea\tm.jpg\tp12.txt\t2\tt.jpg\t10\t0\n"
            "7\tHills\t30\tland\tm.jpg\tp7.txt\t3\tt.jpg\t10\t1\n");
    }

    std::string SaveFile(const char* name) const { return Files::Read(Files::DataDir() / "save_data" / name); }

    SavedGameData data;
};

TEST_F(ProgressTest, SolvingAPacksLastPictureFinishesThePackOnce) {
    ConfigPicture picture;
    picture.packId = "12";
    for (const char* photoId : {"1", "2"}) {
        picture.photoId = photoId;
        data.OnPhotoDone(picture);
    }
    EXPECT_EQ(data.GetPackProgress("12"), SavedGameData::PROGRESS_DONE);
    EXPECT_EQ(SaveFile("done-photos.txt"), R"(["12-1","12-2"])");
    EXPECT_EQ(SaveFile("done-packs.txt"), R"(["12"])");
    // A finished pack stands in done-packs.txt and has no entry among the packs in progress.
    EXPECT_EQ(SaveFile("pack-progress.txt"), "");
    EXPECT_EQ(PrefsStore::GetInt(SavedGameData::FIRST_PACK_DONE_KEY), 1);

    // This pack is not in the loaded table, so there is no photo count to reach and its picture is
    // recorded as progress.
    picture.packId = "daily-2024-05";
    picture.photoId = "3";
    data.OnPhotoDone(picture);
    EXPECT_EQ(SaveFile("pack-progress.txt"), R"({"daily-2024-05":["3"]})");

    // Takes away the progress of the pack, finished or not, but its pictures stay marked as
    // solved.
    data.RemoveProgressPack("12");
    EXPECT_EQ(data.GetPackProgress("12"), SavedGameData::PROGRESS_UNTOUCH);
    EXPECT_TRUE(data.IsPhotoDone("12", "1"));
}

TEST_F(ProgressTest, TheSynchronisationMergesKnownPicturesAndIsStoredOnlyAfterTheMerge) {
    std::vector<SavedGameData::ProgressSyncReply> sent;
    // Keeps the reply function without calling it, so the request counts as under way and the
    // second check below sends nothing.
    data.sendProgressSync = [&sent](const std::string&, SavedGameData::ProgressSyncReply reply) {
        sent.push_back(std::move(reply));
    };
    data.CheckProgressSync(false);
    data.CheckProgressSync(false);  // One is on its way already.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PrefsStore::GetInt("progress-synchronized"), 0);  // A game that died now would ask again.

    EXPECT_EQ(data.onProgressSyncReply(R"({"ret":0,"donePhotos":["12-1","12-2","daily-2023-05-7","99-1","7-1","x"]})"),
              0);
    EXPECT_EQ(PrefsStore::GetInt("progress-synchronized"), 1);
    // 12-1 and 12-2 complete pack 12, and 7-1 is one of three in pack 7. The daily picture, pack
    // 99, which the table lacks, and "x", which is no key, are dropped.
    EXPECT_THAT(data.donePhotos.Items(), ElementsAre("12-1", "12-2", "7-1"));
    EXPECT_EQ(data.GetPackProgress("12"), SavedGameData::PROGRESS_DONE);
    EXPECT_EQ(data.GetPackProgress("7"), 1);
    // A solved picture makes pack 7 owned although it has a price. It also joins the recent packs,
    // which the finished pack 12 does not.
    EXPECT_TRUE(data.IsPaid("7"));
    EXPECT_THAT(data.listRecentPacks, ElementsAre("7"));
    EXPECT_EQ(SaveFile("done-packs.txt"), R"(["12"])");

    data.CheckProgressSync(false);
    EXPECT_EQ(sent.size(), 1u);  // This device has synchronised.
    // The three failures are no reply at all, a text that is not JSON and a negative "ret".
    for (const std::optional<std::string>& failed : {std::optional<std::string>(), std::optional<std::string>("nope"),
                                                     std::optional<std::string>(R"({"ret":-3})")}) {
        // `true` asks again even on a device that has synchronised. After the failure the mark
        // reads 0, so a later ordinary check can ask once more.
        data.CheckProgressSync(true);
        EXPECT_LT(data.onProgressSyncReply(failed), 0);
        EXPECT_EQ(PrefsStore::GetInt("progress-synchronized"), 0);
    }
}

TEST_F(ProgressTest, AKeyOfTheSynchronisationThatIsNoTextCostsThatKeyAlone) {
    // No request went out before this; a reply is merged all the same.
    EXPECT_EQ(data.onProgressSyncReply(R"({"ret":0,"donePhotos":["12-1",5,null,"7-1"]})"), 0);
    EXPECT_EQ(PrefsStore::GetInt("progress-synchronized"), 1);
    EXPECT_THAT(data.donePhotos.Items(), ElementsAre("12-1", "7-1"));
    EXPECT_EQ(SaveFile("done-photos.txt"), R"(["12-1","7-1"])");
    EXPECT_EQ(SaveFile("pack-progress.txt"), R"({"12":["1"],"7":["1"]})");
}

TEST_F(ProgressTest, RecentPacksKeepFiftyAndEvictTheFirstOfTheOldest) {
    // The number 5 becomes the pack id "5", and the first place counts as the pack played last.
    data.SetRecommendPlaces(JsonValue::Array({"A", "B", 5}));
    EXPECT_THAT(data.listRecentPacks, ElementsAre("A", "B", "5"));
    EXPECT_EQ(SavedGameData::LastPlayPackId(), "A");
    // "C" is not added, as the list already has its three places.
    data.SetRecommendPlaces(JsonValue::Array({"C"}));
    EXPECT_EQ(data.listRecentPacks.size(), 3u);

    // 3 + 47 = 50 fills the list, so the touch after the loop would make 51 and one pack has to
    // go.
    for (int i = 0; i < 47; ++i) data.touchPack("p" + std::to_string(i));
    data.touchPack("new");  // "5" is the oldest.
    EXPECT_EQ(data.mapRecentPacks.Count(), 50);
    EXPECT_FALSE(data.mapRecentPacks.Contains("5"));
    EXPECT_TRUE(data.mapRecentPacks.Contains("A"));
}

}  // namespace
