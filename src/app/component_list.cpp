#include "app/component_list.h"

#include "actions/action_manager.h"
#include "core/global_store.h"
#include "engine/scene/schema.h"
#include "screens/continue/ui_notify_continue.h"
#include "screens/levelselect/level_select_picture.h"
#include "screens/levelselect/picture_scroller.h"
#include "screens/levelselect/ui_level_select.h"
#include "screens/pictureset/ui_picture_list_row_item.h"
#include "screens/pictureset/ui_picture_set.h"
#include "screens/reward/level_progress_bar.h"
#include "screens/reward/stamp_shards_grid.h"
#include "screens/reward/ui_level_stamps.h"
#include "screens/reward/ui_panel_reward.h"
#include "screens/store/pack_tile.h"
#include "screens/store/ui_new_packs.h"
#include "screens/store/ui_puzzle_store.h"
#include "screens/store/ui_puzzle_store_tab_button.h"
#include "screens/world/place_mark.h"
#include "screens/world/ui_world.h"
#include "screens/world/world_map_ops.h"
#include "ui/remote_image.h"

void RegisterGameComponents() {
    RegisterComponent<Actions::ActionManager>("ActionManager");
    RegisterComponent<GlobalStore>("GlobalStore");
    RegisterComponent<LevelProgressBar>("LevelProgressBar");
    RegisterComponent<LevelSelectPicture>("LevelSelectPicture");
    RegisterComponent<PictureScroller>("PictureScroller");
    RegisterComponent<PlaceMark>("PlaceMark");
    RegisterComponent<StampShardsGrid>("StampShardsGrid");
    RegisterComponent<RemoteImage>("RemoteImage");
    RegisterComponent<UILevelSelect>("UILevelSelect");
    RegisterComponent<UILevelStamps>("UILevelStamps");
    RegisterComponent<UILevelStampsItem>("UILevelStampsItem");
    RegisterComponent<UINewPacks>("UINewPacks");
    RegisterComponent<UINewPacksListRowItem>("UINewPacksListRowItem");
    RegisterComponent<UINotifyContinue>("UINotifyContinue");
    RegisterComponent<UIPictureListRowItem>("UIPictureListRowItem");
    RegisterComponent<UIPanelReward>("UIPanelReward");
    RegisterComponent<UIPictureSet>("UIPictureSet");
    RegisterComponent<UIPuzzleStore>("UIPuzzleStore");
    RegisterComponent<UIPuzzleStoreListRowItem>("UIPuzzleStoreListRowItem");
    RegisterComponent<UIPuzzleStoreTabButton>("UIPuzzleStoreTabButton");
    RegisterComponent<UIWorld>("UIWorld");
    RegisterComponent<WorldMapOps>("WorldMapOps");
}
