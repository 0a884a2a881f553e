#include "screens/history/ui_history_list_row_item.h"

#include "content/config_picture.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/text/text.h"
#include "platform/log.h"
#include "screens/grid_cells.h"
#include "screens/road/change_scene.h"
#include "services/analytics_service.h"
#include "services/content_fetch.h"
#include "ui/msg_box.h"
#include "ui/remote_image.h"
#include "ui/ui_manager.h"

namespace {

/// A picture table that did not come is asked for again after this long.
constexpr float TABLE_RETRY_SECONDS = 1;

}  // namespace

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
    packConfig = ConfigPacks::GetConfig(progress.packId);
}

void UIHistoryListRowItem::StartLoad() {
    if (!packProgress || !packConfig) return;
    Node().SetActive(true);
    placeName->SetText(GridCells::CutPackName(packConfig->GetName()));
    playProgress->SetText(std::to_string(packProgress->cur) + "/" + std::to_string(packProgress->total));
    tagHD->SetActive(packConfig->hd == 1);
    if (ConfigPicture::Loaded(packConfig->packId)) {
        onLoadThumbnails();
    } else {
        loadingMark->SetActive(true);
        StartRoutine(loadThumbnail());
    }
}

Routine UIHistoryListRowItem::loadThumbnail() {
    const ConfigPacksPtr pack = packConfig;
    for (;;) {
        ContentFetch fetch(ContentFetch::Kind::Config, pack->packConfig, 0);
        while (!fetch.Poll()) co_await NextFrame();
        if (fetch.Succeeded()) {
            try {
                ConfigPicture::Load(pack->packId, fetch.TakeBytes());
                break;
            } catch (const std::exception& error) {
                Log::Error("the picture table of pack {} cannot be read: {}", pack->packId, error.what());
                AnalyticsService::LogException(error);
            }
        }
        co_await WaitSeconds(TABLE_RETRY_SECONDS);
    }
    onLoadThumbnails();
}

void UIHistoryListRowItem::onLoadThumbnails() {
    const auto pictures = ConfigPicture::GetPackConfig(packConfig->packId);
    if (!pictures || pictures->empty()) return;
    image->Load(pictures->front()->thumbnail, pictures->front()->thumbnail_size);
}

void UIHistoryListRowItem::OnClick() {
    if ((btnDelete && btnDelete->ActiveSelf()) || !packConfig) return;
    GlobalStore& store = *GlobalStore::Instance;
    store.configPhotoPack = packConfig;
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
    loadingMark->SetActive(true);
    image->Load("photos/" + info.hash + ".jpg", info.size);
}

void UIHistoryListRowItemPlaying::OnClick() {
    GlobalStore& store = *GlobalStore::Instance;
    store.PackType = GlobalStore::PT_PROGRESS;
    store.PushScene(NavigationKey::MINE);
    Road::ChangeScene("LevelSelect");
}

void UIHistoryListRowItemPlaying::SwitchDelete(bool) {}
