/*
 * Runs the OfflinePacks scene over downloads recorded in the save data, and checks the rows, the
 * entry for unfinished pictures, the delete mode and the way back. The fixture loads the pack
 * table, records the downloads and adds one unfinished board before the scene loads, because the
 * rows are built from all three. The tests act by taps on nodes and then look at GlobalStore, at
 * the save data and at the descriptor file on disk.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/config_packs.h"
#include "content/pack_download_state.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "screens/offline/offline_pack_rows.h"
#include "screens/offline/ui_offline_packs_row_item.h"
#include "support/ui_manager_node.h"
#include "ui/msg_box.h"
#include "ui/ui_fixture.h"

namespace {

TEST(OfflinePackRows, ProgressShowsSolvedOfAllAndNothingForAPackNeverStarted) {
    EXPECT_EQ(OfflinePackRows::ProgressText(SavedGameData::PROGRESS_UNTOUCH, 5), std::nullopt);
    EXPECT_EQ(OfflinePackRows::ProgressText(SavedGameData::PROGRESS_DONE, 5), "5/5");
    // Zero is a real count and not the untouched marker, so a pack that was started with nothing
    // solved shows 0/5.
    EXPECT_EQ(OfflinePackRows::ProgressText(0, 5), "0/5");
    EXPECT_EQ(OfflinePackRows::ProgressText(3, 5), "3/5");
}

/// The offline screen over save data with real descriptor files: two packs downloaded, one of them with an unfinished
/// board, one without pictures and one that the pack table no longer lists.
class OfflinePacksTest : public UiTest {
protected:
    OfflinePacksTest() {
        ConfigPacks::Load(
            "$id\tname\tcoin\tstore_tab\tplace_mark\tpack_config\tphoto_count\tthumbnail\tthumbnail_size\tnew\n"
            "12\tBoats\t0\tsea\tm.jpg\tp12.txt\t2\tt.jpg\t10\t0\n"
            "7\tHills\t30\tland\tm.jpg\tp7.txt\t3\tt.jpg\t10\t1\n"
            "8\tEmpty\t0\tland\tm.jpg\tp8.txt\t0\tt.jpg\t10\t0\n");
        SavedGameData& data = *SavedGameData::Instance;
        data.Load();
        Download("12", {"1", "2"});
        Download("7", {"4"});
        Download("gone", {"1"});
        // Naming the key is enough to create an entry without pictures.
        data.downloadedPacks["8"];
        // This is the only unfinished board, so the entry on top depends on pack 7 alone.
        data.AddPlayingPhoto("7", "4", 6, 8, false, false);
        I18N::Load();
        Build(R"(
- {name: global-store, GlobalStore: {}}
- {name: i18n, I18N: {}}
- {name: downloads, DownloadManager: {}}
- name: services
  Canvas: {order: 40}
  children:
)" + UI_MANAGER_NODE);
        Step();
        Scenes::Load("OfflinePacks");
        Step(2);
    }

    // Records a pack as downloaded by handing OnPackDownloaded a state with each picture among its
    // finished tasks. The picture and thumbnail paths are just built from the ids; no image is
    // made here.
    static void Download(const std::string& packId, const std::vector<std::string>& photoIds) {
        PackDownloadState state{packId, {}, {}};
        for (const std::string& photoId : photoIds) {
            state.doneTasks.push_back({photoId, "photos/" + packId + "-" + photoId + ".jpg", 100,
                                       "thumbs/" + packId + "-" + photoId + ".jpg", 10, true, true});
        }
        SavedGameData::Instance->OnPackDownloaded(packId, state);
    }

    static std::vector<UIOfflinePacksRowItem*> Rows() {
        std::vector<UIOfflinePacksRowItem*> rows;
        for (UIOfflinePacksRowItem* row : Scenes::FindAll<UIOfflinePacksRowItem>()) {
            // The Playing item derives from the row class, so the cast keeps it out of the pack
            // rows.
            if (row->Node().ActiveInHierarchy() && !dynamic_cast<UIOfflinePacksRowItemPlaying*>(row)) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    // Searches hidden nodes too, since the tests also ask for the entry after it has been switched
    // off.
    static SceneNode& Entry() { return Scenes::FindAll<UIOfflinePacksRowItemPlaying>(Search::All).front()->Node(); }

    void TapNode(SceneNode& node) {
        Tap(node.WorldBounds().Center());
        Step(2);
    }

    /// Presses the open box's first button once it has come in, and waits until it has gone.
    void Confirm() {
        Seconds(0.5f);
        TapNode(*Scenes::FindAll<MsgBox>().front()->Node().Find("button-1"));
        Seconds(0.6f);
    }

    /// "panel/label": the node `label` below the active node `panel`.
    static SceneNode* Lookup(std::string_view path) {
        const std::size_t slash = path.find('/');
        SceneNode* node = Scenes::FindActive(path.substr(0, slash));
        // Without a slash, find gives npos: the first part is then the whole path and this step is
        // skipped.
        if (node && slash != std::string_view::npos) node = node->Find(path.substr(slash + 1));
        // A hidden node counts as absent, so a test can use Lookup to ask whether the player sees
        // something.
        return node && node->ActiveInHierarchy() ? node : nullptr;
    }

    void TapNamed(std::string_view name) {
        SceneNode* node = Lookup(name);
        // A failed assertion leaves this helper only; the calling test goes on without the tap.
        ASSERT_TRUE(node) << name;
        TapNode(*node);
    }
};

TEST_F(OfflinePacksTest, ListsTheDownloadedPacksWithPicturesThatThePackTableKnows) {
    const std::vector<UIOfflinePacksRowItem*> rows = Rows();
    // Four packs are recorded, but "8" has no pictures and "gone" is not in the pack table.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->placeName->GetText(), "Boats");
    // No picture of Boats is solved, so its progress label is switched off instead of showing 0/2.
    EXPECT_FALSE(rows[0]->playProgress->Node().ActiveSelf());
    EXPECT_EQ(rows[1]->placeName->GetText(), "Hills");
    EXPECT_TRUE(Entry().ActiveInHierarchy());
    EXPECT_FALSE(Lookup("empty"));
}

TEST_F(OfflinePacksTest, APackRowOpensThePackOfflineAndTheEntryTheUnfinishedPictures) {
    TapNode(Rows()[1]->Node());
    GlobalStore& store = *GlobalStore::Instance;
    EXPECT_EQ(store.PackType, GlobalStore::PT_OFFLINE_PACK);
    EXPECT_EQ(store.configPhotoPack->packId, "7");
    // The list follows the download and not the pack table, which gives pack 7 three pictures
    // where only picture 4 was recorded.
    ASSERT_EQ(store.offlinePackPhotos.size(), 1u);
    EXPECT_EQ(store.offlinePackPhotos[0].photoId, "4");
    EXPECT_EQ(store.PopScene(), NavigationKey::OFFLINE_PACKS);
}

TEST_F(OfflinePacksTest, DeletingTheLastPackWithAnUnfinishedBoardHidesTheEntryAndForgetsTheDownload) {
    TapNamed("tools/delete");
    UIOfflinePacksRowItem& hills = *Rows()[1];
    ASSERT_TRUE(hills.btnDelete->ActiveInHierarchy());
    TapNode(hills.Node());
    EXPECT_TRUE(Scenes::FindAll<MsgBox>().empty()) << "a tap on a row in delete mode does nothing";
    // An opened row would have set PT_OFFLINE_PACK, as the test above shows.
    EXPECT_EQ(GlobalStore::Instance->PackType, GlobalStore::PT_NORMAL);

    const std::filesystem::path descriptor = SavedGameData::DownloadedPacksFolder() / "7.txt";
    // The file has to be there first, or its absence after the deletion would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(descriptor));
    TapNode(*hills.btnDelete);
    ASSERT_EQ(Scenes::FindAll<MsgBox>().size(), 1u);
    EXPECT_EQ(Scenes::FindAll<MsgBox>().front()->Node().Find("message")->Get<Text>()->GetText(),
              "Are you sure to delete?");
    Confirm();
    EXPECT_FALSE(SavedGameData::Instance->CheckPackDownloaded("7"));
    EXPECT_FALSE(std::filesystem::exists(descriptor));
    ASSERT_EQ(Rows().size(), 1u);
    // Boats is still listed but has no unfinished board, so the entry has nothing left to offer.
    EXPECT_FALSE(Entry().ActiveSelf());

    // Delete mode stays on after a deletion, so the remaining row can be deleted without another
    // tap on the tool.
    TapNode(*Rows()[0]->btnDelete);
    Confirm();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Lookup("empty"));
}

TEST_F(OfflinePacksTest, BackLeavesOfflinePlayForTheTitleScreen) {
    // The type is set by hand because it is PT_NORMAL at the start, and the reset could not be
    // seen otherwise.
    GlobalStore::Instance->PackType = GlobalStore::PT_OFFLINE_PACK;
    TapNamed("header/back");
    Step(2);
    EXPECT_EQ(GlobalStore::Instance->PackType, GlobalStore::PT_NORMAL);
    EXPECT_EQ(Scenes::CurrentName(), "Loading");
}

}  // namespace
