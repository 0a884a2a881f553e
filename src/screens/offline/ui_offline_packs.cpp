/*
 * Builds the offline list once, in Start, from the save data: old rows go, the entry for
 * unfinished pictures is set up, and one row per downloaded pack is created and told to load. The
 * delete and cancel buttons then only switch the mode of the existing rows. A row that deletes its
 * pack calls back through actionPackDeleted, and the screen refreshes the top entry and the empty
 * state without rebuilding the list.
 */
#include "screens/offline/ui_offline_packs.h"

#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "screens/grid_cells.h"
#include "screens/offline/offline_pack_rows.h"
#include "screens/offline/ui_offline_packs_row_item.h"
#include "screens/road/change_scene.h"
#include "ui/back_swipe_ops.h"
#include "ui/utils.h"

void UIOfflinePacks::Describe(Schema<UIOfflinePacks>& schema) {
    schema.Field("templateItem", &UIOfflinePacks::templateItem);
    schema.Field("itemPlayingEntry", &UIOfflinePacks::itemPlayingEntry);
    schema.Field("listContent", &UIOfflinePacks::listContent);
    schema.Field("scroller", &UIOfflinePacks::scroller);
    schema.Field("btnDelete", &UIOfflinePacks::btnDelete);
    schema.Field("btnCancel", &UIOfflinePacks::btnCancel);
    schema.Field("textCoin", &UIOfflinePacks::textCoin);
    schema.Field("emptyState", &UIOfflinePacks::emptyState);
    schema.Handler("OnClickBack", &UIOfflinePacks::OnClickBack);
    schema.Handler("OnClickDelete", &UIOfflinePacks::OnClickDelete);
    schema.Handler("OnClickCancel", &UIOfflinePacks::OnClickCancel);
}

void UIOfflinePacks::Start() {
    // The title screen has no other way back from offline play than this screen, so the back key leads there too.
    BackSwipeOps::Ensure(Node(), this, [this] { OnClickBack(); });
    if (GlobalStore::Instance) GlobalStore::Instance->AddCoinListener(*textCoin);
    for (SceneNode* row : listContent->Children()) {
        // Rows already placed in the scene go at once, so that the later walks over the children
        // do not load or count them. The playing entry is spared because it is reused, not
        // instantiated.
        if (row != &itemPlayingEntry->Node()) row->DestroyImmediate();
    }
    const Vec2 cell = GridCells::CellSize(scroller->Node().Size().x, Node().Size().x, templateItem->Node().Size());
    if (auto* grid = listContent->Get<GridLayout>()) grid->SetCellSize(cell);
    itemPlayingEntry->Node().SetParent(&*listContent, Keep::Local);
    // Fills the entry's infoList, which its StartLoad in the loop below reads.
    refreshPlayingPhotos();
    for (OfflinePackRows::Row& pack : OfflinePackRows::Rows(SavedGameData::Instance->downloadedPacks)) {
        UIOfflinePacksRowItem& row = Instantiate(*templateItem, &*listContent);
        row.Node().SetActive(true);
        row.Node().SetSize(cell);
        row.SetPack(pack.config->packId, std::move(pack.photos));
        // The row keeps this callback, so it holds a Ref that is tested before use instead of a
        // bare pointer to the screen.
        row.actionPackDeleted = [self = Ref<UIOfflinePacks>(this)](const std::string& packId) {
            if (self) self->onOfflinePackDeleted(packId);
        };
    }
    // The download queue serves the newest request first, so the top of the list arrives first.
    const std::vector<SceneNode*> rows = listContent->Children();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (auto* item = (*row)->Get<UIOfflinePacksRowItem>()) item->StartLoad();
    }
    btnDelete->SetActive(true);
    btnCancel->SetActive(false);
    // Has to come after the rows are created, since it counts the active children.
    refreshEmptyState();
    Utils::BindAllButtonClickSound(Node());
    Utils::CheckAllFontOutlineSize(Node());
}

// Sets the entry above the packs and the grid's top padding together, because the padding is what
// keeps the first row of packs clear of the entry. With nothing unfinished the entry is hidden and
// the padding falls back to the plain margin; infoList then keeps its old content, which is why
// callers test ActiveSelf before loading.
void UIOfflinePacks::refreshPlayingPhotos() {
    std::vector<PhotoPlayingOffline> playing = SavedGameData::Instance->GetAllPlayingPhotoOffline();
    auto* grid = listContent->Get<GridLayout>();
    Vec4 padding = grid ? grid->Padding() : Vec4{0, 0, 0, 0};
    SceneNode& entry = itemPlayingEntry->Node();
    if (playing.empty()) {
        entry.SetActive(false);
        padding.y = GridCells::TOP_MARGIN;
    } else {
        itemPlayingEntry->infoList = std::move(playing);
        const GridCells::TopEntry top = GridCells::EntryOnTop(scroller->Node().Size().x, entry.Size());
        entry.SetSize(top.size);
        entry.SetLocalPosition(Vec3{0, 0, 0});
        entry.SetActive(true);
        padding.y = top.topMargin;
    }
    if (grid) grid->SetPadding(padding);
}

// Looks at the active flag and not at the number of children: a deleted row is hidden at once but
// may still be a child until the frame ends. The playing entry counts as a row too.
void UIOfflinePacks::refreshEmptyState() {
    bool any = false;
    for (SceneNode* row : listContent->Children()) any = any || row->ActiveSelf();
    emptyState->SetActive(!any);
    btnDelete->Parent()->SetActive(any);
}

// The id is not needed, as everything is read again from the save data, which has dropped the pack
// by now. The entry loads again because its first picture may have belonged to that pack.
void UIOfflinePacks::onOfflinePackDeleted(const std::string&) {
    refreshPlayingPhotos();
    if (itemPlayingEntry->Node().ActiveSelf()) itemPlayingEntry->StartLoad();
    refreshEmptyState();
}

void UIOfflinePacks::OnClickDelete() {
    btnCancel->SetActive(true);
    btnDelete->SetActive(false);
    // SwitchDelete is virtual: pack rows show their own button, while the playing entry ignores
    // the call.
    for (SceneNode* row : listContent->Children()) {
        if (auto* item = row->Get<UIOfflinePacksRowItem>()) item->SwitchDelete(true);
    }
}

void UIOfflinePacks::OnClickCancel() {
    btnCancel->SetActive(false);
    btnDelete->SetActive(true);
    for (SceneNode* row : listContent->Children()) {
        if (auto* item = row->Get<UIOfflinePacksRowItem>()) item->SwitchDelete(false);
    }
}

void UIOfflinePacks::OnClickBack() {
    // The picture set screen takes its offline path by PackType, so the type goes back to normal
    // before leaving offline play.
    if (GlobalStore::Instance) GlobalStore::Instance->PackType = GlobalStore::PT_NORMAL;
    Road::ChangeScene("Loading");
}
