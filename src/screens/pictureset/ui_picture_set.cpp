/*
 * Shows the pictures of the pack chosen in GlobalStore and lets the player buy, download or play
 * it. Start takes one of three paths: the stored photos of an offline pack, a picture table
 * already loaded, or a table that must be downloaded first. The two online paths meet in
 * OnLoadThumbnails, and all three end in AddCells. Playable decides between the play and the buy
 * button, and also guards downloading and online play. Buying and entering a level go through the
 * requesting layer, whose callbacks return a negative number for an error.
 */
#include "screens/pictureset/ui_picture_set.h"

#include "content/config_pack_hot.h"
#include "content/config_picture.h"
#include "content/download_manager.h"
#include "content/loading_mark.h"
#include "content/pack_downloader.h"
#include "core/const.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/assets.h"
#include "engine/frame_time.h"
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
#include "services/requesting_layer.h"
#include "ui/back_swipe_ops.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

constexpr int NOT_ENOUGH_COINS = -20010;
const std::string QUERY_PACK = Const::API_PHOTO_QUERY_PACK;
const std::string BUY_PACK = Const::API_PHOTO_BUY_PACK;

// The query and the purchase send the same two fields.
Http::Fields PackForm(const std::string& packId) {
    return {{"playerId", SavedGameData::Instance->playerId}, {"packId", packId}};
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
    schema.Handler("OnClickPlay", &UIPictureSet::OnClickPlay);
    schema.Handler("OnClickCoinBuy", &UIPictureSet::OnClickCoinBuy);
    schema.Handler("OnClickDownloadPack", &UIPictureSet::OnClickDownloadPack);
    schema.Handler("OnClickCoinStore", &UIPictureSet::OnClickCoinStore);
    schema.Handler("OnClickBack", &UIPictureSet::OnClickBack);
}

// Hides the controls first, so that nothing usable shows while a table is still loading; the path
// taken then turns on what it needs.
void UIPictureSet::Start() {
    BackSwipeOps::Ensure(Node(), this, [this] { OnClickBack(); });
    btnDownload->Node().SetActive(false);
    sliderDownloadProgress->Node().SetActive(false);
    btnCoinBuy->Node().SetActive(false);
    btnPlay->Node().SetActive(false);
    pictureSetName->Node().SetActive(false);
    guideClick->SetActive(false);
    loadingConfig->Node().SetActive(false);
    GlobalStore& store = *GlobalStore::Instance;
    config = store.configPhotoPack;
    // Without a chosen pack the screen goes straight back. The return matters, as everything
    // below, and most handlers, use config without a test.
    if (!config) {
        OnClickBack();
        return;
    }
    AnalyticsService::LogEvent("enter_pack_set", "name", config->name);
    store.AddCoinListener(*textCoin);
    store.CoinAwardFlyTarget = textCoin->Node().Parent();
    // The tag set here is not final: OnRefreshDownloadState hides it again for a pack that can be
    // played.
    if (const auto hot = ConfigPackHot::GetConfig(config->packId)) {
        tagHot->SetActive(true);
        textHot->SetText(std::to_string(hot->hot));
    } else {
        tagHot->SetActive(false);
    }
    // Tested before the table, so that an offline pack neither needs one nor asks for a download.
    if (store.PackType == GlobalStore::PT_OFFLINE_PACK) {
        iconCoin->SetActive(false);
        OnLoadOfflinePackThumbnails();
    } else if (ConfigPicture::Loaded(config->packId)) {
        OnLoadThumbnails();
    } else {
        LoadTable();
    }
}

void UIPictureSet::LoadTable() {
    AnalyticsService::LogEvent("req_cfg_pack_set", "name", config->name);
    const float asked = Time::Now();
    loadingConfig->OnStartLoading(
        "config", config->packConfig, 0,
        Bind(this, [this, asked](DownloadManager::EventType, const DownloadManager::Result& result) {
            // Both an unreadable table and a result of another kind, on which std::get throws, end
            // in the catch and return false.
            try {
                AnalyticsService::LogEvent(
                    "req_cfg_pack_set_done",
                    {{"name", config->name}, {"time", Utils::TimeIntervalToSection(Time::Now() - asked)}});
                ConfigPicture::Load(config->packId, std::get<DownloadManager::EventResultConfig>(result).data);
                OnLoadThumbnails();
                // Comes last, so a failure while the table is read or the grid is built never
                // reports the loading as done.
                loadingConfig->OnLoadingDone();
                return true;
            } catch (const std::exception& error) {
                AnalyticsService::LogException(error);
                Log::Debug("the picture table of pack {} cannot be read: {}", config->packId, error.what());
                return false;
            }
        }));
}

// Needs the picture table in memory, since OnRefreshDownloadState does nothing without it. The
// downloader gets this screen before the grid is built, and title and buttons appear even if no
// pictures are found.
void UIPictureSet::OnLoadThumbnails() {
    OnRefreshDownloadState();
    if (PackDownloader::Instance) PackDownloader::Instance->SetUI(*this);
    pictureSetName->Node().SetActive(true);
    I18N::SetText(*pictureSetName, config->GetName());
    OnRefreshButtonState();
    const auto pictures = ConfigPicture::GetPackConfig(config->packId);
    if (!pictures) return;
    std::vector<UIPictureListRowItem*> cells;
    for (std::size_t i = 0; i < pictures->size(); ++i) {
        const ConfigPicture& picture = *(*pictures)[i];
        UIPictureListRowItem& cell = Instantiate(*templateItem, &*pictureListContent);
        cell.Node().SetActive(true);
        // The loop index becomes the cell's idx, which comes back through OnClickPlay and ends up
        // as targetPhotoIdx. Cells must therefore keep the order of the table.
        cell.SetPicture(static_cast<int>(i), picture.thumbnail, picture.thumbnail_size,
                        SavedGameData::Instance->IsPhotoDone(picture), config->packId, picture.photoId);
        cells.push_back(&cell);
    }
    AddCells(cells);
}

// Works from the photos that the offline row left in the store, without the picture table. The
// play button shows with no check for payment, matching Playable, which accepts an offline pack
// outright.
void UIPictureSet::OnLoadOfflinePackThumbnails() {
    pictureSetName->Node().SetActive(true);
    I18N::SetText(*pictureSetName, config->GetName());
    btnCoinBuy->Node().SetActive(false);
    btnPlay->Node().SetActive(true);
    std::vector<UIPictureListRowItem*> cells;
    const auto& photos = GlobalStore::Instance->offlinePackPhotos;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        UIPictureListRowItem& cell = Instantiate(*templateItem, &*pictureListContent);
        cell.Node().SetActive(true);
        // Here the index counts within offlinePackPhotos, which holds only the downloaded photos.
        cell.SetPicture(static_cast<int>(i), photos[i].thumbnail, photos[i].thumbnailSize,
                        SavedGameData::Instance->IsPhotoDone(photos[i].packId, photos[i].photoId), photos[i].packId,
                        photos[i].photoId);
        cells.push_back(&cell);
    }
    AddCells(cells);
}

// Last step of both grid builders. One cell size is worked out from the scroller, the screen and
// the template, then given to the grid and to each cell so that they agree.
void UIPictureSet::AddCells(const std::vector<UIPictureListRowItem*>& cells) {
    const Vec2 cell = GridCells::CellSize(scroller->Size().x, Node().Size().x, templateItem->Node().Size());
    if (auto* grid = pictureListContent->Get<GridLayout>()) grid->SetCellSize(cell);
    for (UIPictureListRowItem* item : cells) item->Node().SetSize(cell);
    // The manager serves the newest request first: queued as one batch from the last, the top of the grid comes first.
    const Ref<DownloadManager> downloads = DownloadManager::Instance;
    // Without the pause, the first request queued, which is for the last cell, could start at
    // once. With 20 cells, 19 goes in first and 0 last, so 0 is the newest when the queue resumes.
    if (downloads) downloads->SetPaused(true);
    for (auto item = cells.rbegin(); item != cells.rend(); ++item) (*item)->StartLoad();
    // Must follow every pause above, or the queue would stay stopped for other users of the
    // manager as well.
    if (downloads) downloads->SetPaused(false);
    Utils::BindAllButtonClickSound(Node());
    Utils::CheckAllFontOutlineSize(Node());
}

// An offline pack passes before its price is looked at; otherwise the pack must be free or
// recorded as paid in the save data.
bool UIPictureSet::Playable() const {
    return GlobalStore::Instance->PackType == GlobalStore::PT_OFFLINE_PACK || !config->NeedPay() ||
           SavedGameData::Instance->IsPaid(config->packId);
}

void UIPictureSet::OnRefreshButtonState() {
    if (Playable()) {
        btnCoinBuy->Node().SetActive(false);
        btnPlay->Node().SetActive(true);
        // The hint for the play button appears once: a missing value reads as 0 and passes, and 2
        // is stored before the hint shows, so the next visit fails the test.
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
    // A pack without its table or not yet paid for gets no download button, and keeps its coin
    // icon and any hot tag.
    if (!ConfigPicture::Loaded(config->packId) || !Playable()) return;
    iconCoin->SetActive(false);
    tagHot->SetActive(false);
    btnDownload->Node().SetActive(true);
    // Two sources are asked: the downloader for a download it knows of, then the save data for one
    // already recorded. Either one locks the button. If only the save data knows the pack, running
    // is null, which OnPackDownloadProgress takes to mean complete.
    const PackDownloadState* running =
        PackDownloader::Instance ? PackDownloader::Instance->CheckPackDownloaded(config->packId) : nullptr;
    if (running || SavedGameData::Instance->CheckPackDownloaded(config->packId)) {
        btnDownload->SetInteractable(false);
        OnPackDownloadProgress(running);
    } else {
        btnDownload->SetInteractable(true);
        sliderDownloadProgress->Node().SetActive(false);
        textProgress->SetText(I18N::GetText("main", "DOWNLOAD"));
    }
}

// Null, or a state with no pending tasks, means the download is complete; a state for another pack
// is ignored, since the downloader can be busy with a pack other than the one on screen.
void UIPictureSet::OnPackDownloadProgress(const PackDownloadState* pds) {
    if (pds && pds->packId != config->packId) return;
    if (pds && !pds->pendingTasks.empty()) {
        const auto done = pds->doneTasks.size();
        // The total is taken from the tasks, not from photoCount. With 5 done and 15 pending it is
        // 20, the slider stands at 0.25 and the text reads "5 / 20". Pending tasks are not empty
        // here, so the division below never has a zero divisor.
        const auto all = done + pds->pendingTasks.size();
        sliderDownloadProgress->Node().SetActive(true);
        sliderDownloadProgress->SetValueWithoutNotify(static_cast<float>(done) / static_cast<float>(all));
        textProgress->SetText(std::to_string(done) + " / " + std::to_string(all));
        downloadIcon->Node().SetActive(true);
        return;
    }
    sliderDownloadProgress->Node().SetActive(false);
    downloadIcon->SetSprite(Assets::LoadSprite("icons/check-circle"));
    // A finished pack shows the full count on both sides, such as "20 / 20" for 20 photos.
    textProgress->SetText(std::to_string(config->photoCount) + " / " + std::to_string(config->photoCount));
}

void UIPictureSet::OnClickDownloadPack() {
    if (!ConfigPicture::Loaded(config->packId) || !PackDownloader::Instance) return;
    sliderDownloadProgress->Node().SetActive(true);
    sliderDownloadProgress->SetValueWithoutNotify(0);
    // The button locks and the count starts at zero before the downloader is called, so the tap
    // shows an effect at once and cannot be repeated.
    btnDownload->SetInteractable(false);
    textProgress->SetText("0 / " + std::to_string(config->photoCount));
    PackDownloader::Instance->DownloadPack(config->packId);
}

// Serves both the cells and the play button. Offline, idx is passed on as given and the scene
// changes without a server request. Online, a negative idx stands for no particular picture and is
// replaced by the first one not yet done.
void UIPictureSet::OnClickPlay(int idx) {
    GlobalStore& store = *GlobalStore::Instance;
    if (store.PackType == GlobalStore::PT_OFFLINE_PACK) {
        SavedGameData::Instance->OnStartPack(config->packId);
        store.PushScene(NavigationKey::PICTURE_SET);
        store.targetPhotoIdx = idx;
        Road::ChangeScene("LevelSelect");
        return;
    }
    // Cells of an unpaid pack can be tapped too; such a tap ends here.
    if (!Playable()) return;
    if (idx < 0) idx = SavedGameData::Instance->GetFirstUndonePhotoIndex(config->packId);
    RequestEnterLevelSelect(idx);
}

// Asks the server for the pack before entering the level screen. The callback captures only copies
// of the pack id and index, not this, so it does not depend on the screen still existing when the
// reply comes.
void UIPictureSet::RequestEnterLevelSelect(int photoIdx) {
    const std::string packId = config->packId;
    RequestingLayer::Instance->Request(QUERY_PACK, PackForm(packId),
                                       [packId, photoIdx](const std::optional<std::string>& reply) {
                                           try {
                                               const JsonValue answer = JsonValue::Parse(reply.value_or(""));
                                               // The server's own error code is returned unchanged,
                                               // before anything is stored or the scene changes.
                                               if (const int ret = answer["ret"].AsInt(); ret < 0) return ret;
                                               // Taking the pictures can throw, so it runs before
                                               // the navigation: a bad reply leaves the scene stack
                                               // and the target index as they were.
                                               ServerAnswers::TakePackPictures(answer, packId);
                                               GlobalStore& store = *GlobalStore::Instance;
                                               store.PushScene(NavigationKey::PICTURE_SET);
                                               store.targetPhotoIdx = photoIdx;
                                               Road::ChangeScene("LevelSelect");
                                               return 0;
                                           } catch (const std::exception& error) {
                                               AnalyticsService::SetCustomKey("req_enter_ret", reply.value_or(""));
                                               AnalyticsService::LogException(error);
                                               Log::Debug("the pack query's reply cannot be read: {}", error.what());
                                               return -1;
                                           }
                                       });
}

// Sends the purchase and, once it succeeds, goes straight on to the first picture. Three outcomes
// are told apart: success, too few coins, and other refusals. A free pack is ignored.
void UIPictureSet::OnClickCoinBuy() {
    if (!config->NeedPay()) return;
    AnalyticsService::LogEvent("coin_pay", "name", config->name);
    RequestingLayer::Instance->Request(
        BUY_PACK, PackForm(config->packId), Bind(this, [this](const std::optional<std::string>& reply) {
            try {
                const JsonValue answer = JsonValue::Parse(reply.value_or(""));
                const int ret = answer["ret"].AsInt();
                if (ret >= 0) {
                    SavedGameData& saved = *SavedGameData::Instance;
                    // The purchase has to be recorded before OnClickPlay below, which asks
                    // Playable and would otherwise stop at a pack still counted as unpaid.
                    saved.OnBuyPack(config->packId);
                    saved.AddPaidPack(config->packId);
                    saved.OnStartPack(config->packId);
                    // The balance comes from the reply and replaces the local one; the price is
                    // not subtracted here.
                    GlobalStore::Instance->SetCoin(answer["coin"].AsInt());
                    // The message box outlives this screen: the first picture opens beneath it at once.
                    if (GlobalStore::Instance->Google.empty()) {
                        ShowMessage("tips", "Don't delete the app in order not to lose game data");
                    }
                    // Starts a second request, the pack query, from within this reply. Index 0
                    // asks for the first picture itself, not the first undone one.
                    OnClickPlay(0);
                } else if (ret == NOT_ENOUGH_COINS) {
                    // The store opens for the player, who did not ask for it: no click is counted.
                    Road::ShowCoinStore();
                } else {
                    AnalyticsService::LogEvent(
                        "buy_pack_fail", {{"name", config->name}, {"player_id", SavedGameData::Instance->playerId}});
                    ShowMessage("tips", "Buy the picture pack failed.");
                }
                // Refusals also return 0, because they have been dealt with above by the store or
                // a message. Only a reply that cannot be read counts as an error for the
                // requesting layer.
                return 0;
            } catch (const std::exception& error) {
                AnalyticsService::LogException(error);
                Log::Debug("the purchase's reply cannot be read: {}", error.what());
                return -1;
            }
        }));
}

void UIPictureSet::ShowMessage(std::string_view group, std::string_view key) {
    if (UIManager::Instance)
        UIManager::Instance->ShowMsgNotify(I18N::GetText(group, key), I18N::GetText("create", "OK"));
}

void UIPictureSet::OnClickCoinStore() {
    AnalyticsService::LogEvent("click_coin_store");
    Road::ShowCoinStore();
}

void UIPictureSet::OnClickBack() {
    // Takes one entry off the scene stack, matching the one pushed by the screen that led here. If
    // Navigation names no scene, the player stays on this screen.
    const std::optional<std::string> scene = Navigation::PictureSetBack(GlobalStore::Instance->PopScene());
    if (scene) Road::ChangeScene(*scene);
}
