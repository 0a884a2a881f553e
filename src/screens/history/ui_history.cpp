/*
 * Builds the history grid once, then lets the list itself drive the screen. Start reads the pack
 * progress from the save, clears leftover rows, sizes the cells, places the playing entry, clones
 * a row for each pack and finally starts the loads from the bottom row up. LateUpdate works out
 * the empty state and the delete controls from the rows that are active, so a row can remove
 * itself without telling the screen. Delete mode swaps two buttons and is passed on to the rows.
 */
#include "screens/history/ui_history.h"

#include "content/local_tables.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/text/text.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "screens/grid_cells.h"
#include "screens/history/ui_history_list_row_item.h"
#include "screens/road/change_scene.h"
#include "services/analytics_service.h"
#include "ui/back_swipe_ops.h"
#include "ui/utils.h"

void UIHistory::Describe(Schema<UIHistory>& schema) {
    schema.Field("templateItem", &UIHistory::templateItem);
    schema.Field("itemPlayingEntry", &UIHistory::itemPlayingEntry);
    schema.Field("historyListContent", &UIHistory::historyListContent);
    schema.Field("scroller", &UIHistory::scroller);
    schema.Field("btnDelete", &UIHistory::btnDelete);
    schema.Field("btnCancel", &UIHistory::btnCancel);
    schema.Field("textCoin", &UIHistory::textCoin);
    schema.Field("emptyState", &UIHistory::emptyState);
    schema.Handler("OnClickBack", &UIHistory::OnClickBack);
    schema.Handler("OnClickDelete", &UIHistory::OnClickDelete);
    schema.Handler("OnClickCancel", &UIHistory::OnClickCancel);
    schema.Handler("OnClickCoinStore", &UIHistory::OnClickCoinStore);
}

void UIHistory::Start() {
    BackSwipeOps::Ensure(Node(), this, [this] { OnClickBack(); });
    AnalyticsService::LogEvent("enter_mine");
    LocalTables::EnsurePacks();
    if (GlobalStore::Instance) {
        GlobalStore::Instance->AddCoinListener(*textCoin);
        GlobalStore::Instance->CoinAwardFlyTarget = textCoin->Node().Parent();
    }
    const std::vector<PackProgress> packs = SavedGameData::Instance->GetAllPackProgress();
    for (SceneNode* row : historyListContent->Children()) {
        // The playing entry is kept and reused. The template is still read and cloned further
        // down, so it has to live outside this list or it would be destroyed here.
        if (row != &itemPlayingEntry->Node()) row->DestroyImmediate();
    }
    const Vec2 cell = GridCells::CellSize(scroller->Node().Size().x, Node().Size().x, templateItem->Node().Size());
    auto* grid = historyListContent->Get<GridLayout>();
    if (grid) grid->SetCellSize(cell);
    SceneNode& entry = itemPlayingEntry->Node();
    entry.SetParent(&*historyListContent, Keep::Local);
    // Index 0 keeps the entry ahead of the pack rows, which are added after it.
    entry.SetSiblingIndex(0);
    Vec4 padding = grid ? grid->Padding() : Vec4{0, 0, 0, 0};
    // Only the top side is replaced; the other three keep the grid's own values.
    padding.y = GridCells::TOP_MARGIN;
    if (const std::optional<PhotoInfo> playing = SavedGameData::Instance->GetOnePlayingPhotoHash()) {
        // The entry's StartLoad builds its file path from info, so info has to be filled before
        // the loading loop at the end.
        itemPlayingEntry->info = *playing;
        const GridCells::TopEntry top = GridCells::EntryOnTop(scroller->Node().Size().x, entry.Size());
        entry.SetSize(top.size);
        entry.SetLocalPosition(Vec3{0, 0, 0});
        entry.SetActive(true);
        padding.y = top.topMargin;
    } else {
        // Being inactive, the entry is passed over by the loading loop and does not count as a row
        // in LateUpdate.
        entry.SetActive(false);
    }
    if (grid) grid->SetPadding(padding);
    for (const PackProgress& pack : packs) {
        UIHistoryListRowItem& row = Instantiate(*templateItem, &*historyListContent);
        row.Node().SetActive(true);
        row.Node().SetSize(cell);
        row.SetPackProgress(pack);
    }
    // The download queue serves the newest request first, so the top of the list arrives first.
    const std::vector<SceneNode*> rows = historyListContent->Children();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if ((*row)->ActiveSelf()) {
            if (auto* item = (*row)->Get<UIHistoryListRowItem>()) item->StartLoad();
        }
    }
    btnDelete->SetActive(true);
    btnCancel->SetActive(false);
    // Runs after the rows are cloned, so that they already hang under this node.
    Utils::BindAllButtonClickSound(Node());
    Utils::CheckAllFontOutlineSize(Node());
}

void UIHistory::LateUpdate() {
    // A deleted row leaves at once, so the empty state follows the list itself.
    bool any = false;
    for (SceneNode* row : historyListContent->Children()) any = any || row->ActiveSelf();
    emptyState->SetActive(!any);
    // The parent is switched because btnDelete's own flag belongs to SwitchDelete. An active
    // playing entry counts here too, even with no packs left.
    btnDelete->Parent()->SetActive(any);
}

void UIHistory::SwitchDelete(bool enable) {
    btnCancel->SetActive(enable);
    btnDelete->SetActive(!enable);
    for (SceneNode* row : historyListContent->Children()) {
        // The call is virtual: a pack row shows its button, while the playing entry ignores the
        // mode.
        if (auto* item = row->Get<UIHistoryListRowItem>()) item->SwitchDelete(enable);
    }
}

void UIHistory::OnClickDelete() {
    SwitchDelete(true);
}

void UIHistory::OnClickCancel() {
    SwitchDelete(false);
}

void UIHistory::OnClickCoinStore() {
    AnalyticsService::LogEvent("click_coin_store");
    Road::ShowCoinStore();
}

void UIHistory::OnClickBack() {
    Road::ChangeScene("World");
}
