/*
 * Builds the new-packs screen once, in Start: it readies the pack tables, ties the coin counter to
 * the global store and makes a tile for each pack that PackLists::NewPacks returns. The tiles then
 * load their pictures, and PackTile handles a tap on one. OnClickBack also serves the back swipe
 * and returns to the World scene.
 */
#include "screens/store/ui_new_packs.h"

#include "content/config_packs.h"
#include "content/loading_mark.h"
#include "content/local_tables.h"
#include "core/global_store.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "screens/grid_cells.h"
#include "screens/road/change_scene.h"
#include "screens/store/pack_lists.h"
#include "screens/store/pack_tile.h"
#include "services/analytics_service.h"
#include "ui/back_swipe_ops.h"
#include "ui/utils.h"

void UINewPacks::Describe(Schema<UINewPacks>& schema) {
    schema.Field("templateItem", &UINewPacks::templateItem);
    schema.Field("listContent", &UINewPacks::listContent);
    schema.Field("scroller", &UINewPacks::scroller);
    schema.Field("loadingMark", &UINewPacks::loadingMark);
    schema.Field("textCoin", &UINewPacks::textCoin);
    schema.Field("emptyState", &UINewPacks::emptyState);
    schema.Handler("OnClickBack", &UINewPacks::OnClickBack);
}

void UINewPacks::Start() {
    BackSwipeOps::Ensure(Node(), this, [this] { OnClickBack(); });
    // The tables have to be in place before GetAllConfigs is read below.
    LocalTables::EnsurePacks();
    AnalyticsService::LogEvent("enter_new_packs");
    loadingMark->Node().SetActive(false);
    if (GlobalStore::Instance) {
        GlobalStore::Instance->AddCoinListener(*textCoin);
        GlobalStore::Instance->CoinAwardFlyTarget = textCoin->Node().Parent();
    }
    // Children that the scene already holds in the list go first, so that the grid carries only
    // the tiles made here.
    for (SceneNode* tile : listContent->Children()) tile->DestroyImmediate();
    const Vec2 cell = GridCells::CellSize(scroller->Node().Size().x, Node().Size().x, templateItem->Node().Size());
    if (auto* grid = listContent->Get<GridLayout>()) grid->SetCellSize(cell);
    std::vector<PackTile*> tiles;
    for (const ConfigPacksPtr& pack : PackLists::NewPacks(ConfigPacks::GetAllConfigs())) {
        UINewPacksListRowItem& tile = Instantiate(*templateItem, &*listContent);
        tile.Node().SetActive(true);
        tile.SetItem(pack, loadingMark);
        tile.Node().SetSize(cell);
        tiles.push_back(&tile);
    }
    emptyState->SetActive(tiles.empty());
    // Requests go out from the last tile to the first: the newest request is served first, so the
    // top of the list arrives first.
    for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile) (*tile)->StartLoad();
    // These two come after the tiles are made, so that they reach the tiles' buttons and texts as
    // well.
    Utils::BindAllButtonClickSound(Node());
    Utils::CheckAllFontOutlineSize(Node());
}

void UINewPacks::OnClickBack() {
    Road::ChangeScene("World");
}
