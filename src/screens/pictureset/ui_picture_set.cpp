#include "screens/pictureset/ui_picture_set.h"

#include "content/config_pack_hot.h"
#include "content/config_picture.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/assets.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "screens/grid_cells.h"
#include "screens/levelselect/navigation.h"
#include "screens/pictureset/ui_picture_list_row_item.h"
#include "screens/road/change_scene.h"
#include "screens/server_answers.h"
#include "services/analytics_service.h"
#include "services/content_fetch.h"
#include "services/game_server_post.h"

namespace {

constexpr int NOT_ENOUGH_COINS = -20010;
const std::string QUERY_PACK = "v1/photo/query_pack";
const std::string BUY_PACK = "v1/photo/buy";

std::string PhotoUri(const std::string& name) {
    return "photos/" + name + ".jpg";
}

/// The pack's files from the game server's reply, as the download's tasks; none for a refusal or a bad reply.
std::optional<PackDownloadState> ListFiles(const std::string& packId, const std::string& reply) {
    try {
        const JsonValue answer = JsonValue::Parse(reply);
        if (answer["ret"].AsInt() < 0) return std::nullopt;
        PackDownloadState state;
        state.packId = packId;
        for (const auto& [photoId, file] : answer["pack"].Members()) {
            PackDownloadTask task;
            task.photoId = photoId;
            task.uri = PhotoUri(file["fn"].AsString());
            task.size = file["size"].AsInt();
            if (const ConfigPicturePtr picture = ConfigPicture::GetConfig(packId, photoId)) {
                task.thumbnail = picture->thumbnail;
                task.thumbnailSize = picture->thumbnail_size;
            }
            state.pendingTasks.push_back(std::move(task));
        }
        return state;
    } catch (const std::exception& error) {
        Log::Error("the pack's files cannot be listed: {}", error.what());
        return std::nullopt;
    }
}

Http::Fields PackForm(const std::string& packId) {
    return {{"playerId", SavedGameData::Instance->playerId}, {"packId", packId}};
}

/// The reply of a game-server call, or none after a transport failure.
Routine Post(std::string path, Http::Fields form, std::optional<std::string>& reply) {
    Http::Request request = PostToGameServer(path, form);
    while (!request.IsDone()) co_await NextFrame();
    if (request.Succeeded()) reply = request.TakeBody();
}

/// Fetches one content file into the image cache; false when it could not be had.
Routine FetchInto(std::string uri, std::int64_t size, bool& ok) {
    ContentFetch fetch(ContentFetch::Kind::Image, uri, size);
    while (!fetch.Poll()) co_await NextFrame();
    ok = fetch.Succeeded();
}

}  // namespace

void UIPictureSet::Describe(Schema<UIPictureSet>& schema) {
    schema.Field("loadingConfig", &UIPictureSet::loadingConfig);
    schema.Field("pictureSetName", &UIPictureSet::pictureSetName);
    schema.Field("btnCoinBuy", &UIPictureSet::btnCoinBuy);
    schema.Field("textCoinPrice", &UIPictureSet::textCoinPrice);
    schema.Field("btnPlay", &UIPictureSet::btnPlay);
    schema.Field("templateItem", &UIPictureSet::templateItem);
    schema.Field("pictureListContent", &UIPictureSet::pictureListContent);
    schema.Field("scroller", &UIPictureSet::scroller);
    schema.Field("textCoin", &UIPictureSet::textCoin);
    schema.Field("guideClick", &UIPictureSet::guideClick);
    schema.Field("tagHot", &UIPictureSet::tagHot);
    schema.Field("textHot", &UIPictureSet::textHot);
    schema.Field("iconCoin", &UIPictureSet::iconCoin);
    schema.Field("btnDownload", &UIPictureSet::btnDownload);
    schema.Field("downloadIcon", &UIPictureSet::downloadIcon);
    schema.Field("sliderDownloadProgress", &UIPictureSet::sliderDownloadProgress);
    schema.Field("textProgress", &UIPictureSet::textProgress);
    schema.Field("requestSpinner", &UIPictureSet::requestSpinner);
    schema.Field("textNotice", &UIPictureSet::textNotice);
    schema.Handler("OnClickPlay", &UIPictureSet::OnClickPlay);
    schema.Handler("OnClickCoinBuy", &UIPictureSet::OnClickCoinBuy);
    schema.Handler("OnClickDownloadPack", &UIPictureSet::OnClickDownloadPack);
    schema.Handler("OnClickCoinStore", &UIPictureSet::OnClickCoinStore);
    schema.Handler("OnClickBack", &UIPictureSet::OnClickBack);
}

void UIPictureSet::Start() {
    btnDownload->Node().SetActive(false);
    sliderDownloadProgress->Node().SetActive(false);
    btnCoinBuy->Node().SetActive(false);
    btnPlay->Node().SetActive(false);
    pictureSetName->Node().SetActive(false);
    guideClick->SetActive(false);
    requestSpinner->SetActive(false);
    loadingConfig->SetActive(false);
    textNotice->SetText("");
    GlobalStore& store = *GlobalStore::Instance;
    config = store.configPhotoPack;
    if (!config) {
        OnClickBack();
        return;
    }
    AnalyticsService::LogEvent("enter_pack_set", "name", config->name);
    store.AddCoinListener(*textCoin);
    store.CoinAwardFlyTarget = textCoin->Node().Parent();
    if (const auto hot = ConfigPackHot::GetConfig(config->packId)) {
        tagHot->SetActive(true);
        textHot->SetText(std::to_string(hot->hot));
    } else {
        tagHot->SetActive(false);
    }
    if (store.PackType == GlobalStore::PT_OFFLINE_PACK) {
        iconCoin->SetActive(false);
        OnLoadOfflinePackThumbnails();
    } else if (ConfigPicture::Loaded(config->packId)) {
        OnLoadThumbnails();
    } else {
        StartRoutine(LoadTable());
    }
}

Routine UIPictureSet::LoadTable() {
    AnalyticsService::LogEvent("req_cfg_pack_set", "name", config->name);
    loadingConfig->SetActive(true);
    for (;;) {
        ContentFetch fetch(ContentFetch::Kind::Config, config->packConfig, 0);
        while (!fetch.Poll()) co_await NextFrame();
        if (fetch.Succeeded()) {
            try {
                ConfigPicture::Load(config->packId, fetch.TakeBytes());
                break;
            } catch (const std::exception& error) {
                Log::Error("the picture table of pack {} cannot be read: {}", config->packId, error.what());
                AnalyticsService::LogException(error);
            }
        }
        co_await WaitSeconds(RETRY_SECONDS);
    }
    AnalyticsService::LogEvent("req_cfg_pack_set_done", "name", config->name);
    loadingConfig->SetActive(false);
    OnLoadThumbnails();
}

void UIPictureSet::OnLoadThumbnails() {
    OnRefreshDownloadState();
    pictureSetName->Node().SetActive(true);
    pictureSetName->SetText(config->GetName());
    OnRefreshButtonState();
    const auto pictures = ConfigPicture::GetPackConfig(config->packId);
    if (!pictures) return;
    std::vector<UIPictureListRowItem*> cells;
    for (std::size_t i = 0; i < pictures->size(); ++i) {
        const ConfigPicture& picture = *(*pictures)[i];
        UIPictureListRowItem& cell = Instantiate(*templateItem, &*pictureListContent);
        cell.Node().SetActive(true);
        cell.SetPicture(static_cast<int>(i), picture.thumbnail, picture.thumbnail_size,
                        SavedGameData::Instance->IsPhotoDone(picture), config->packId, picture.photoId);
        cells.push_back(&cell);
    }
    AddCells(cells);
}

void UIPictureSet::OnLoadOfflinePackThumbnails() {
    pictureSetName->Node().SetActive(true);
    pictureSetName->SetText(config->GetName());
    btnCoinBuy->Node().SetActive(false);
    btnPlay->Node().SetActive(true);
    std::vector<UIPictureListRowItem*> cells;
    const auto& photos = GlobalStore::Instance->offlinePackPhotos;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        UIPictureListRowItem& cell = Instantiate(*templateItem, &*pictureListContent);
        cell.Node().SetActive(true);
        cell.SetPicture(static_cast<int>(i), photos[i].thumbnail, photos[i].thumbnailSize,
                        SavedGameData::Instance->IsPhotoDone(photos[i].packId, photos[i].photoId), photos[i].packId,
                        photos[i].photoId);
        cells.push_back(&cell);
    }
    AddCells(cells);
}

void UIPictureSet::AddCells(const std::vector<UIPictureListRowItem*>& cells) {
    const Vec2 cell = GridCells::CellSize(scroller->Size().x, Node().Size().x, templateItem->Node().Size());
    if (auto* grid = pictureListContent->Get<GridLayout>()) grid->SetCellSize(cell);
    for (UIPictureListRowItem* item : cells) item->Node().SetSize(cell);
    // Newest request first: the top of the grid arrives first.
    for (auto item = cells.rbegin(); item != cells.rend(); ++item) (*item)->StartLoad();
}

bool UIPictureSet::Playable() const {
    return GlobalStore::Instance->PackType == GlobalStore::PT_OFFLINE_PACK || !config->NeedPay() ||
           SavedGameData::Instance->IsPaid(config->packId);
}

void UIPictureSet::OnRefreshButtonState() {
    if (Playable()) {
        btnCoinBuy->Node().SetActive(false);
        btnPlay->Node().SetActive(true);
        if (PrefsStore::GetInt("Guide", 0) <= 1) {
            PrefsStore::SetInt("Guide", 2);
            guideClick->SetActive(true);
        }
    } else {
        btnCoinBuy->Node().SetActive(true);
        textCoinPrice->SetText(std::to_string(config->coin));
        btnPlay->Node().SetActive(false);
    }
}

void UIPictureSet::OnRefreshDownloadState() {
    if (!ConfigPicture::Loaded(config->packId) || !Playable()) return;
    iconCoin->SetActive(false);
    tagHot->SetActive(false);
    btnDownload->Node().SetActive(true);
    if (SavedGameData::Instance->CheckPackDownloaded(config->packId)) {
        btnDownload->SetInteractable(false);
        OnPackDownloadProgress(nullptr);
    } else {
        btnDownload->SetInteractable(true);
        sliderDownloadProgress->Node().SetActive(false);
        textProgress->SetText(I18N::GetText("main", "DOWNLOAD"));
    }
}

void UIPictureSet::OnPackDownloadProgress(const PackDownloadState* pds) {
    if (pds && pds->packId != config->packId) return;
    if (pds && !pds->pendingTasks.empty()) {
        const auto done = pds->doneTasks.size();
        const auto all = done + pds->pendingTasks.size();
        sliderDownloadProgress->Node().SetActive(true);
        sliderDownloadProgress->SetValueWithoutNotify(static_cast<float>(done) / static_cast<float>(all));
        textProgress->SetText(std::to_string(done) + " / " + std::to_string(all));
        downloadIcon->Node().SetActive(true);
        return;
    }
    sliderDownloadProgress->Node().SetActive(false);
    downloadIcon->SetSprite(Assets::LoadSprite("icons/check-circle"));
    textProgress->SetText(std::to_string(config->photoCount) + " / " + std::to_string(config->photoCount));
}

void UIPictureSet::OnClickDownloadPack() {
    if (!ConfigPicture::Loaded(config->packId) || busy) return;
    sliderDownloadProgress->Node().SetActive(true);
    sliderDownloadProgress->SetValueWithoutNotify(0);
    btnDownload->SetInteractable(false);
    textProgress->SetText("0 / " + std::to_string(config->photoCount));
    StartRoutine(DownloadPack());
}

Routine UIPictureSet::DownloadPack() {
    std::optional<std::string> reply;
    while (!reply) {
        co_await Post(QUERY_PACK, PackForm(config->packId), reply);
        if (!reply) co_await WaitSeconds(RETRY_SECONDS);
    }
    std::optional<PackDownloadState> listed = ListFiles(config->packId, *reply);
    if (!listed) {
        Notice("main", "Request server failed");
        btnDownload->SetInteractable(true);
        co_return;
    }
    PackDownloadState& state = *listed;
    OnPackDownloadProgress(&state);
    while (!state.pendingTasks.empty()) {
        PackDownloadTask& task = state.pendingTasks.front();
        bool ok = false;
        if (!task.thumbnailDownloaded && !task.thumbnail.empty()) {
            co_await FetchInto(task.thumbnail, task.thumbnailSize, ok);
            task.thumbnailDownloaded = ok;
        }
        co_await FetchInto(task.uri, task.size, ok);
        task.originalDownloaded = ok;
        if (!ok) {
            co_await WaitSeconds(RETRY_SECONDS);
            continue;
        }
        state.doneTasks.splice(state.doneTasks.end(), state.pendingTasks, state.pendingTasks.begin());
        if (state.pendingTasks.empty()) SavedGameData::Instance->OnPackDownloaded(config->packId, state);
        OnPackDownloadProgress(&state);
    }
}

void UIPictureSet::OnClickPlay(int idx) {
    if (busy) return;
    GlobalStore& store = *GlobalStore::Instance;
    if (store.PackType == GlobalStore::PT_OFFLINE_PACK) {
        SavedGameData::Instance->OnStartPack(config->packId);
        store.PushScene(NavigationKey::PICTURE_SET);
        store.targetPhotoIdx = idx;
        Road::ChangeScene("LevelSelect");
        return;
    }
    if (!Playable()) return;
    if (idx < 0) idx = SavedGameData::Instance->GetFirstUndonePhotoIndex(config->packId);
    StartRoutine(RequestEnterLevelSelect(idx));
}

Routine UIPictureSet::RequestEnterLevelSelect(int photoIdx) {
    std::optional<std::string> reply;
    co_await PostWhileBusy(QUERY_PACK, reply);
    if (!reply) co_return;
    try {
        const JsonValue answer = JsonValue::Parse(*reply);
        if (answer["ret"].AsInt() < 0) {
            Notice("main", "Request server failed");
            co_return;
        }
        ServerAnswers::TakePackPictures(answer, config->packId);
        GlobalStore& store = *GlobalStore::Instance;
        store.PushScene(NavigationKey::PICTURE_SET);
        store.targetPhotoIdx = photoIdx;
        Road::ChangeScene("LevelSelect");
    } catch (const std::exception& error) {
        AnalyticsService::SetCustomKey("req_enter_ret", *reply);
        AnalyticsService::LogException(error);
        Log::Error("the pack query's reply cannot be read: {}", error.what());
        Notice("main", "Request server failed");
    }
}

Routine UIPictureSet::PostWhileBusy(std::string path, std::optional<std::string>& reply) {
    busy = true;
    requestSpinner->SetActive(true);
    textNotice->SetText("");
    co_await Post(std::move(path), PackForm(config->packId), reply);
    requestSpinner->SetActive(false);
    busy = false;
    if (!reply) Notice("main", "Request server failed");
}

void UIPictureSet::OnClickCoinBuy() {
    if (!config->NeedPay() || busy) return;
    AnalyticsService::LogEvent("coin_pay", "name", config->name);
    StartRoutine(BuyPack());
}

Routine UIPictureSet::BuyPack() {
    std::optional<std::string> reply;
    co_await PostWhileBusy(BUY_PACK, reply);
    if (!reply) co_return;
    try {
        const JsonValue answer = JsonValue::Parse(*reply);
        const int ret = answer["ret"].AsInt();
        if (ret >= 0) {
            SavedGameData& saved = *SavedGameData::Instance;
            saved.OnBuyPack(config->packId);
            saved.AddPaidPack(config->packId);
            saved.OnStartPack(config->packId);
            GlobalStore::Instance->SetCoin(answer["coin"].AsInt());
            if (GlobalStore::Instance->Google.empty()) {
                Notice("tips", "Don't delete the app in order not to lose game data");
            }
            OnClickPlay(0);
        } else if (ret == NOT_ENOUGH_COINS) {
            OnClickCoinStore();
            Notice("tips", "Not enough coins");
        } else {
            AnalyticsService::LogEvent("buy_pack_fail",
                                       {{"name", config->name}, {"player_id", SavedGameData::Instance->playerId}});
            Notice("tips", "Buy the picture pack failed.");
        }
    } catch (const std::exception& error) {
        AnalyticsService::LogException(error);
        Log::Error("the purchase's reply cannot be read: {}", error.what());
        Notice("main", "Request server failed");
    }
}

void UIPictureSet::Notice(std::string_view group, std::string_view key) {
    textNotice->SetText(I18N::GetText(group, key));
}

void UIPictureSet::OnClickCoinStore() {
    AnalyticsService::LogEvent("click_coin_store");
    Road::ShowCoinStore();
}

void UIPictureSet::OnClickBack() {
    const std::optional<std::string> scene = Navigation::PictureSetBack(GlobalStore::Instance->PopScene());
    if (scene) Road::ChangeScene(*scene);
}
