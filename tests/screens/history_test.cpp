/*
 * Runs the Mine scene over save data with one pack partly solved and one complete, and checks its
 * rows, a tap on a row and the delete mode. The fixture loads the pack table before the save data
 * is filled, and the scene last, since the rows show what both hold at that point. Progress is
 * made through Solve, and the tests call Rows again after a deletion to see what is left.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/config_packs.h"
#include "content/config_picture.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/layout.h"
#include "screens/history/ui_history_list_row_item.h"
#include "support/ui_manager_node.h"
#include "ui/msg_box.h"
#include "ui/ui_fixture.h"

namespace {

/// The history over save data with a pack under way and a finished one, and no unfinished board.
class HistoryTest : public UiTest {
protected:
    HistoryTest() {
        ConfigPacks::Load(
            "$id\tname\tcoin\tstore_tab\tplace_mark\tpack_config\tphoto_count\tthumbnail\tthumbnail_size\tnew\n"
            "12\tBoats\t0\tsea\tm.jpg\tp12.txt\t2\tt.jpg\t10\t0\n"
            "7\tA name of nineteen.\t30\tland\tm.jpg\tp7.txt\t3\tt.jpg\t10\t1\n");
        SavedGameData& data = *SavedGameData::Instance;
        data.Load();
        Solve("12", {"1"});
        Solve("7", {"1", "2", "3"});
        data.touchPack("12");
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
        Scenes::Load("Mine");
        Step(2);
    }

    // Marks pictures as solved through SavedGameData::OnPhotoDone, with a picture record that has
    // nothing but its two ids set.
    static void Solve(const std::string& packId, const std::vector<std::string>& photoIds) {
        ConfigPicture picture;
        picture.packId = packId;
        for (const std::string& photoId : photoIds) {
            picture.photoId = photoId;
            SavedGameData::Instance->OnPhotoDone(picture);
        }
    }

    static std::vector<UIHistoryListRowItem*> Rows() {
        std::vector<UIHistoryListRowItem*> rows;
        for (UIHistoryListRowItem* row : Scenes::FindAll<UIHistoryListRowItem>()) {
            // The Playing item derives from the row class, so the search finds it as well and the
            // cast has to leave it out.
            if (row->Node().ActiveInHierarchy() && !dynamic_cast<UIHistoryListRowItemPlaying*>(row)) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    // The two steps give the tap time to act, including a scene change, before the caller looks at
    // the result.
    void TapNode(SceneNode& node) {
        Tap(node.WorldBounds().Center());
        Step(2);
    }
};

TEST_F(HistoryTest, ListsThePacksUnderWayThenTheFinishedOnesWithoutAnEntryOnTop) {
    const std::vector<UIHistoryListRowItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->placeName->GetText(), "Boats");
    EXPECT_EQ(rows[0]->playProgress->GetText(), "1/2");
    // The name has 19 characters, so its final full stop is cut and three dots follow the first
    // 18.
    EXPECT_EQ(rows[1]->placeName->GetText(), "A name of nineteen...");
    EXPECT_EQ(rows[1]->playProgress->GetText(), "3/3");
    // Search::All is needed because the entry is switched off when no board is unfinished.
    EXPECT_FALSE(Scenes::FindAll<UIHistoryListRowItemPlaying>(Search::All).front()->Node().ActiveSelf());
    EXPECT_EQ(rows[0]->Node().Parent()->Get<GridLayout>()->Padding().y, 10);

    TapNode(rows[0]->Node());
    EXPECT_EQ(GlobalStore::Instance->configPhotoPack->packId, "12");
    EXPECT_EQ(GlobalStore::Instance->PopScene(), NavigationKey::MINE);
}

TEST_F(HistoryTest, ADeletedPackLeavesTheHistoryForGoodButItsPicturesStaySolved) {
    TapNode(*Scenes::FindActive("tools")->Find("delete"));
    UIHistoryListRowItem& boats = *Rows()[0];
    TapNode(boats.Node());
    EXPECT_EQ(GlobalStore::Instance->configPhotoPack, nullptr) << "a tap on a row in delete mode does nothing";
    TapNode(*boats.btnDelete);
    // The message box needs time to come in before its button can be tapped, and time to go
    // afterwards.
    Seconds(0.5f);
    TapNode(*Scenes::FindAll<MsgBox>().front()->Node().Find("button-1"));
    Seconds(0.6f);
    ASSERT_EQ(Rows().size(), 1u);
    SavedGameData& data = *SavedGameData::Instance;
    // Solving another picture of the deleted pack must not bring the pack back into the progress
    // list.
    Solve("12", {"2"});
    for (const PackProgress& pack : data.GetAllPackProgress()) EXPECT_NE(pack.packId, "12");
    EXPECT_TRUE(data.IsPhotoDone("12", "1"));
}

}  // namespace
