/*
 * Fills one cell of the history and answers its taps. A pack row needs SetPackProgress before
 * StartLoad, which writes the texts and then gets the picture in one or two steps: the pack's
 * picture table if it is not loaded yet, then the first picture's thumbnail, both through the same
 * loading mark. Callbacks that may run later hold a Ref to the row and test it first. The playing
 * variant loads its picture straight from its photo record and has its own tap target.
 */
#include "screens/history/ui_history_list_row_item.h"

#include "content/config_picture.h"
#include "content/loading_mark.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "platform/log.h"
#include "screens/grid_cells.h"
#include "screens/road/change_scene.h"
#include "services/analytics_service.h"
#include "ui/msg_box.h"
#include "ui/ui_manager.h"

void UIHistoryListRowItem::Describe(Schema<UIHistoryListRowItem>& schema) {
    schema.Field("image", &UIHistoryListRowItem::image);
    schema.Field("loadingMark", &UIHistoryListRowItem::loadingMark);
    // The entry on top shows none of these.
    schema.Optional("placeName", &UIHistoryListRowItem::placeName);
    schema.Optional("playProgress", &UIHistoryListRowItem::playProgress);
    schema.Optional("btnDelete", &UIHistoryListRowItem::btnDelete);
    schema.Optional("tagHD", &UIHistoryListRowItem::tagHD);
    schema.Handler("OnClick", &UIHistoryListRowItem::OnClick);
    schema.Handler("OnClickDelete", &UIHistoryListRowItem::OnClickDelete);
}

void UIHistoryListRowItem::SetPackProgress(const PackProgress& progress) {
    packProgress = progress;
    // Without a config the row stays passive: StartLoad fills nothing and OnClick ignores the tap.
    // Deleting needs only packProgress and still works.
    packConfig = ConfigPacks::GetConfig(progress.packId);
}

void UIHistoryListRowItem::StartLoad() {
    if (!packProgress || !packConfig) return;
    Node().SetActive(true);
    I18N::SetText(*placeName, GridCells::CutPackName(packConfig->GetName()));
    // With 3 pictures done of 20 this reads "3/20".
    playProgress->SetText(std::to_string(packProgress->cur) + "/" + std::to_string(packProgress->total));
    tagHD->SetActive(packConfig->hd == 1);
    if (ConfigPicture::Loaded(packConfig->packId)) {
        onLoadThumbnails();
        return;
    }
    // The pack's first picture is named in its picture table, which comes through the row's mark first.
    const Ref<UIHistoryListRowItem> self(this);
    loadingMark->OnStartLoading(
        "config", packConfig->packConfig, 0, [self](DownloadManager::EventType, const DownloadManager::Result& result) {
            // The row can be deleted while its table is on the way; the result is then dropped
            // without touching any member.
            if (!self) return true;
            // std::get throws std::bad_variant_access when the result is of another kind, so that
            // case ends in the same handler as an unreadable table and is answered with false.
            try {
                ConfigPicture::Load(self->packConfig->packId,
                                    std::get<DownloadManager::EventResultConfig>(result).data);
            } catch (const std::exception& error) {
                Log::Error("the picture table of pack {} cannot be read: {}", self->packConfig->packId, error.what());
                AnalyticsService::LogException(error);
                return false;
            }
            self->onLoadThumbnails();
            return true;
        });
}

void UIHistoryListRowItem::onLoadThumbnails() {
    const auto pictures = ConfigPicture::GetPackConfig(packConfig->packId);
    // A pack without pictures keeps its texts and simply gets no thumbnail.
    if (!pictures || pictures->empty()) return;
    loadingMark->LoadImage(image, pictures->front()->thumbnail, pictures->front()->thumbnail_size);
}

void UIHistoryListRowItem::OnClick() {
    // An active delete button means delete mode, in which a tap must not leave the screen. The
    // reference is optional and so is tested first.
    if ((btnDelete && btnDelete->ActiveSelf()) || !packConfig) return;
    GlobalStore& store = *GlobalStore::Instance;
    store.configPhotoPack = packConfig;
    // The key is what Navigation::PictureSetBack later maps to "Mine", so it is pushed before the
    // scene changes.
    store.PushScene(NavigationKey::MINE);
    Road::ChangeScene("PictureSet");
}

void UIHistoryListRowItem::SwitchDelete(bool enable) {
    if (btnDelete) btnDelete->SetActive(enable);
}

void UIHistoryListRowItem::OnClickDelete() {
    if (!packProgress || !UIManager::Instance) return;
    MsgBox& box = UIManager::Instance->CreateMsgBox2();
    box.SetParameters(
        I18N::GetText("tips", "Are you sure to delete?"), I18N::GetText("create", "DELETE"),
        I18N::GetText("create", "CANCEL"),
        [self = Ref<UIHistoryListRowItem>(this)] {
            if (!self) return;
            // Copied first, because the id is still needed after the node has been told to destroy
            // itself.
            const std::string packId = self->packProgress->packId;
            self->Node().SetActive(false);  // Gone from the list at once, though destroyed after the frame.
            self->Node().Destroy();
            SavedGameData::Instance->RemoveProgressPack(packId);
        },
        {}, {});
}

void UIHistoryListRowItemPlaying::Describe(Schema<UIHistoryListRowItemPlaying>& schema) {
    schema.Inherit<UIHistoryListRowItem>();
}

void UIHistoryListRowItemPlaying::StartLoad() {
    // No picture table is involved: a hash of "ab12" gives "photos/ab12.jpg" directly. The base
    // version would return at once here, as the history screen gives this entry no packProgress.
    loadingMark->LoadImage(image, "photos/" + info.hash + ".jpg", info.size);
}

void UIHistoryListRowItemPlaying::OnClick() {
    GlobalStore& store = *GlobalStore::Instance;
    store.PackType = GlobalStore::PT_PROGRESS;
    // Navigation::LevelSelectExit turns this key into "Mine" when the setup screen is left.
    store.PushScene(NavigationKey::MINE);
    Road::ChangeScene("LevelSelect");
}

// Nothing changes in delete mode, and OnClick has no button check, so the entry can still be
// opened.
void UIHistoryListRowItemPlaying::SwitchDelete(bool) {}
