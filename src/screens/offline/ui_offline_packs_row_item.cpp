/*
 * Shows one downloaded pack, or the entry for unfinished pictures, and leads from there into play.
 * SetPack hands a row its data and StartLoad then displays it, so the order matters. A tap writes
 * the choice into GlobalStore, records this screen for the way back and changes the scene.
 * Deleting goes through a message box, then the save data, then the owner's callback; the playing
 * entry replaces the loading, the tap and the mode switch with its own.
 */
#include "screens/offline/ui_offline_packs_row_item.h"

#include "content/loading_mark.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "screens/grid_cells.h"
#include "screens/offline/offline_pack_rows.h"
#include "screens/road/change_scene.h"
#include "ui/msg_box.h"
#include "ui/ui_manager.h"

void UIOfflinePacksRowItem::Describe(Schema<UIOfflinePacksRowItem>& schema) {
    schema.Field("image", &UIOfflinePacksRowItem::image);
    schema.Field("loadingMark", &UIOfflinePacksRowItem::loadingMark);
    // The entry on top shows none of these.
    schema.Optional("placeName", &UIOfflinePacksRowItem::placeName);
    schema.Optional("playProgress", &UIOfflinePacksRowItem::playProgress);
    schema.Optional("btnDelete", &UIOfflinePacksRowItem::btnDelete);
    schema.Optional("tagHD", &UIOfflinePacksRowItem::tagHD);
    schema.Handler("OnClick", &UIOfflinePacksRowItem::OnClick);
    schema.Handler("OnClickDelete", &UIOfflinePacksRowItem::OnClickDelete);
}

// The config is looked up by id and may come back null. Such a row stays inert: StartLoad, OnClick
// and OnClickDelete each stop without a config.
void UIOfflinePacksRowItem::SetPack(const std::string& packId, std::vector<DownloadedPhotoInfo> pictures) {
    photos = std::move(pictures);
    packConfig = ConfigPacks::GetConfig(packId);
}

void UIOfflinePacksRowItem::StartLoad() {
    // Besides skipping unusable rows, this guards the call to front() below, which needs at least
    // one photo.
    if (photos.empty() || !packConfig) return;
    Node().SetActive(true);
    I18N::SetText(*placeName, GridCells::CutPackName(packConfig->GetName()));
    const auto progress = OfflinePackRows::ProgressText(SavedGameData::Instance->GetPackProgress(packConfig->packId),
                                                        packConfig->photoCount);
    playProgress->Node().SetActive(progress.has_value());
    if (progress) playProgress->SetText(*progress);
    tagHD->SetActive(packConfig->hd == 1);
    loadingMark->LoadImage(image, photos.front().thumbnail, photos.front().thumbnailSize);
}

void UIOfflinePacksRowItem::OnClick() {
    // The visible delete button is itself the sign of delete mode; no separate flag exists. In
    // that mode a tap on the row must not start play.
    if ((btnDelete && btnDelete->ActiveSelf()) || !packConfig) return;
    GlobalStore& store = *GlobalStore::Instance;
    // The next screen reads its pack and photos from the store when it starts, so all of this is
    // written before the scene changes.
    store.PackType = GlobalStore::PT_OFFLINE_PACK;
    store.configPhotoPack = packConfig;
    store.offlinePackPhotos = photos;
    store.PushScene(NavigationKey::OFFLINE_PACKS);
    Road::ChangeScene("PictureSet");
}

void UIOfflinePacksRowItem::SwitchDelete(bool enable) {
    if (btnDelete) btnDelete->SetActive(enable);
}

void UIOfflinePacksRowItem::OnClickDelete() {
    if (!packConfig || !UIManager::Instance) return;
    MsgBox& box = UIManager::Instance->CreateMsgBox2();
    box.SetParameters(
        I18N::GetText("tips", "Are you sure to delete?"), I18N::GetText("create", "DELETE"),
        I18N::GetText("create", "CANCEL"),
        [self = Ref<UIOfflinePacksRowItem>(this)] {
            // The box can be answered after the row is gone, so the Ref is tested first.
            if (!self) return;
            // Id and callback are copied out first, so nothing below has to read the row once it
            // is marked for destruction.
            const std::string packId = self->packConfig->packId;
            const auto deleted = self->actionPackDeleted;
            self->Node().SetActive(false);  // Gone from the list at once, though destroyed after the frame.
            self->Node().Destroy();
            // The pack leaves the save data before the callback runs, because the screen reads
            // that data again to refresh its top entry.
            SavedGameData::Instance->RemoveOfflinePack(packId);
            if (deleted) deleted(packId);
        },
        {}, {});
}

void UIOfflinePacksRowItemPlaying::Describe(Schema<UIOfflinePacksRowItemPlaying>& schema) {
    schema.Inherit<UIOfflinePacksRowItem>();
}

void UIOfflinePacksRowItemPlaying::StartLoad() {
    // This entry works from infoList and not from photos or packConfig, and an empty list has no
    // first picture to load.
    if (infoList.empty()) return;
    loadingMark->LoadImage(image, infoList.front().uri, infoList.front().size);
}

void UIOfflinePacksRowItemPlaying::OnClick() {
    GlobalStore& store = *GlobalStore::Instance;
    // Unlike a pack row it writes no pack or photos to the store, only the type, and it does not
    // test for delete mode.
    store.PackType = GlobalStore::PT_OFFLINE_PROGRESS;
    store.PushScene(NavigationKey::OFFLINE_PACKS);
    Road::ChangeScene("LevelSelect");
}

void UIOfflinePacksRowItemPlaying::SwitchDelete(bool) {}
