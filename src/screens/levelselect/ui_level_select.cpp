/*
 * Builds the puzzle setup screen's pages from the source named in the global store, keeps the play
 * button in step with the centred page, and starts the chosen puzzle. Start hooks the carousel's
 * callback and calls BuildPages; a page builder adds pages through NewPage, then calls FinishPages
 * and OpenPage in that order. A pack whose table is not loaded yet is finished later, from the
 * download's answer. From then on the carousel drives the screen through onCurPageChanged, and
 * StartGame gathers the picture and, online, the stamp and a server answer before it hands over to
 * the game.
 */
#include "screens/levelselect/ui_level_select.h"

#include <memory>

#include "content/config_daily.h"
#include "content/config_packs.h"
#include "content/config_picture.h"
#include "content/loading_mark.h"
#include "content/local_tables.h"
#include "core/const.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "jigsaw/continue_target.h"
#include "jigsaw/game_state_file.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "screens/continue/continue_record.h"
#include "screens/daily/daily_dates.h"
#include "screens/levelselect/level_select_picture.h"
#include "screens/levelselect/level_table.h"
#include "screens/levelselect/navigation.h"
#include "screens/levelselect/picture_scroller.h"
#include "screens/road/change_scene.h"
#include "screens/road/enter_game.h"
#include "screens/server_answers.h"
#include "services/analytics_service.h"
#include "services/notice.h"
#include "services/requesting_layer.h"
#include "ui/back_swipe_ops.h"
#include "ui/msg_rate_us.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

// On these two sources a page stands for a board already begun, so its grid, rotation and preview
// come from the saved record instead of the player's current choice.
bool Playing(GlobalStore::PACK_TYPE type) {
    return type == GlobalStore::PT_PROGRESS || type == GlobalStore::PT_OFFLINE_PROGRESS;
}

}  // namespace

void UILevelSelect::Describe(Schema<UILevelSelect>& schema) {
    schema.Field("scrollPictures", &UILevelSelect::scrollPictures);
    schema.Field("templatePicture", &UILevelSelect::templatePicture);
    schema.Field("loadingConfig", &UILevelSelect::loadingConfig);
    schema.Field("pictureName", &UILevelSelect::pictureName);
    schema.Field("textPhotoDesc", &UILevelSelect::textPhotoDesc);
    schema.Field("textLoadedProgress", &UILevelSelect::textLoadedProgress);
    schema.Field("btnPlayButton", &UILevelSelect::btnPlayButton);
    schema.Field("btnPlayLip", &UILevelSelect::btnPlayLip);
    schema.Field("colorBlue", &UILevelSelect::colorBlue);
    schema.Field("colorGreen", &UILevelSelect::colorGreen);
    schema.Field("textPlayButton", &UILevelSelect::textPlayButton);
    schema.Field("guideClick", &UILevelSelect::guideClick);
    schema.Field("textCoin", &UILevelSelect::textCoin);
    schema.Field("iconCoin", &UILevelSelect::iconCoin);
    schema.Field("rotateBubbleObject", &UILevelSelect::rotateBubbleObject);
    schema.Field("rotateBubbleText", &UILevelSelect::rotateBubbleText);
    schema.Field("pictureBubbleObject", &UILevelSelect::pictureBubbleObject);
    schema.Field("pictureBubbleText", &UILevelSelect::pictureBubbleText);
    schema.Field("toggleRotate", &UILevelSelect::toggleRotate);
    schema.Field("togglePicture", &UILevelSelect::togglePicture);
    schema.Field("shardsNumPanel", &UILevelSelect::shardsNumPanel);
    schema.Field("btnShardsNumDecrease", &UILevelSelect::btnShardsNumDecrease);
    schema.Field("btnShardsNumIncrease", &UILevelSelect::btnShardsNumIncrease);
    schema.Field("panelSelectShape", &UILevelSelect::panelSelectShape);
    schema.Field("shapeName", &UILevelSelect::shapeName);
    schema.Field("shapeSpriteList", &UILevelSelect::shapeSpriteList);
    schema.Field("shardImageList", &UILevelSelect::shardImageList);
    schema.Handler("OnClickExit", &UILevelSelect::OnClickExit);
    schema.Handler("OnClickStartGame", &UILevelSelect::OnClickStartGame);
    schema.Handler("OnClickCoinStore", &UILevelSelect::OnClickCoinStore);
    schema.Handler("OnClickShardsNumDecrease", &UILevelSelect::OnClickShardsNumDecrease);
    schema.Handler("OnClickShardsNumIncrease", &UILevelSelect::OnClickShardsNumIncrease);
    schema.Handler("OnOptionToggleChanged", &UILevelSelect::OnOptionToggleChanged);
    schema.Handler("OnClickSelectShape", &UILevelSelect::OnClickSelectShape);
    schema.Handler("OnSelectShape", &UILevelSelect::OnSelectShape);
    schema.State("selectedShardsNumIdx", [](const UILevelSelect& screen) { return screen.selectedShardsNumIdx; });
}

// The carousel's callback is set before BuildPages, because opening a page there can already
// report a centred page. The labels and bubbles are switched off first, so that the builders can
// turn back on what their source needs.
void UILevelSelect::Start() {
    BackSwipeOps::Ensure(Node(), this, [this] { OnClickExit(); });
    LocalTables::EnsurePacks();
    LocalTables::EnsureLevels();
    textPhotoDesc->Node().SetActive(false);
    pictureName->Node().SetActive(false);
    rotateBubbleObject->SetActive(false);
    pictureBubbleObject->SetActive(false);
    guideClick->SetActive(false);
    loadingConfig->Node().SetActive(false);
    panelSelectShape->SetActive(false);
    GlobalStore& store = *GlobalStore::Instance;
    store.AddCoinListener(*textCoin);
    store.CoinAwardFlyTarget = textCoin->Node().Parent();
    const Ref<UILevelSelect> self(this);
    scrollPictures->callbackCurPageChange = [self](int cur, int total, const ConfigPicture& cfg) {
        if (self) self->onCurPageChanged(cur, total, cfg);
    };
    const Pages built = BuildPages();
    // OnClickExit has already asked for another scene, so nothing more is set up. With
    // Pages::Loading the two updates below are skipped as well, and the table's callback makes
    // them once there are pages.
    if (built == Pages::Left) return;
    if (built == Pages::Built) {
        // Unforced, updatePlayButtonText takes a playing source to updateForPlayingPhoto, and
        // updateRewardCoinText leaves the award of a PT_PROGRESS page as the record gave it.
        // Forced, both work from the options in the store.
        const bool force = !Playing(store.PackType) && store.PackType != GlobalStore::PT_OFFLINE_PACK;
        updatePlayButtonText(force);
        updateRewardCoinText(force);
    }
    updateShapeNameAndImage(store.ShardShape());
    // The reward panel arms the prompt to rate the game after some level-ups; it shows here.
    if (UIManager::Instance && UIManager::Instance->msgRateUs) UIManager::Instance->msgRateUs->CheckShow();
}

// The result tells Start how far the screen got: Built means that the builder has run, Loading
// that LoadPackTable will add the pages later, Left that OnClickExit was called. The cases in the
// switch start no table download; any other pack type goes on to the pack in the store.
UILevelSelect::Pages UILevelSelect::BuildPages() {
    GlobalStore& store = *GlobalStore::Instance;
    switch (store.PackType) {
        case GlobalStore::PT_OFFLINE_PROGRESS:
            iconCoin->SetActive(false);
            pictureName->Node().SetActive(true);
            pictureName->SetText(I18N::GetText("mine", "In Progress"));
            return OnLoadOfflineProgress() ? Pages::Built : Pages::Left;
        case GlobalStore::PT_OFFLINE_PACK:
            iconCoin->SetActive(false);
            pictureName->Node().SetActive(true);
            if (store.configPhotoPack) pictureName->SetText(store.configPhotoPack->GetName());
            OnLoadOfflinePackPhotos();
            return Pages::Built;
        case GlobalStore::PT_PROGRESS:
            AnalyticsService::LogEvent("enter_progress");
            pictureName->Node().SetActive(true);
            pictureName->SetText(I18N::GetText("mine", "In Progress"));
            return OnLoadProgressPages() ? Pages::Built : Pages::Left;
        case GlobalStore::PT_CUSTOM:
            AnalyticsService::LogEvent("enter_custom");
            pictureName->Node().SetActive(true);
            pictureName->SetText(I18N::GetText("create", "CREATE PUZZLE"));
            OnLoadCustomPages();
            return Pages::Built;
        case GlobalStore::PT_DAILY:
            AnalyticsService::LogEvent("enter_daily_level");
            pictureName->Node().SetActive(true);
            pictureName->SetText(DailyDates::FormatYearMonth(store.dateMonth));
            OnLoadDailyPages();
            return Pages::Built;
        default:
            break;
    }
    const ConfigPacksPtr pack = store.configPhotoPack;
    if (!pack) {
        OnClickExit();
        return Pages::Left;
    }
    AnalyticsService::LogEvent("enter_level", "name", pack->name);
    if (ConfigPicture::Loaded(pack->packId)) {
        pictureName->Node().SetActive(true);
        pictureName->SetText(pack->GetName());
        OnLoadPages(*pack);
        return Pages::Built;
    }
    LoadPackTable(pack);
    return Pages::Loading;
}

// The answer's handler holds the pack's shared pointer by value, which keeps the pack alive until
// the download answers, even if the store has moved on to another one.
void UILevelSelect::LoadPackTable(const std::shared_ptr<const ConfigPacks>& pack) {
    AnalyticsService::LogEvent("req_cfg_level", "name", pack->name);
    loadingConfig->OnStartLoading(
        "config", pack->packConfig, 0,
        Bind(this, [this, pack](DownloadManager::EventType, const DownloadManager::Result& result) {
            try {
                AnalyticsService::LogEvent("req_cfg_level_done", "name", pack->name);
                // Load must come before OnLoadPages, which reads the same table back through
                // GetPackConfig. std::get throws when the result holds some other kind of data,
                // and that ends in the catch below like an unreadable table: it is logged, and
                // false is returned without OnLoadingDone.
                ConfigPicture::Load(pack->packId, std::get<DownloadManager::EventResultConfig>(result).data);
                pictureName->Node().SetActive(true);
                pictureName->SetText(pack->GetName());
                OnLoadPages(*pack);
                loadingConfig->OnLoadingDone();
                updatePlayButtonText(true);
                updateRewardCoinText(true);
                return true;
            } catch (const std::exception& error) {
                AnalyticsService::LogException(error);
                Log::Debug("the picture table of pack {} cannot be read: {}", pack->packId, error.what());
                return false;
            }
        }));
}

// A builder adds the page first and fills in its fields afterwards. The new page is the last one,
// so PageCount read before the call equals its index, which OnLoadPages relies on.
LevelSelectPicture& UILevelSelect::NewPage() {
    LevelSelectPicture& page = Instantiate(*templatePicture, nullptr);
    scrollPictures->AddPage(page);
    page.Node().SetActive(true);
    return page;
}

void UILevelSelect::OpenPage(int index, bool requestAgain) {
    // Put there at once: a snap would centre the pages on the way, and each would apply its own last options.
    if (!scrollPictures->MoveTo(index, false)) {
        // An index that names no page, such as a stored target of 7 with 5 pages, opens the first
        // page instead, and no second request is made for it.
        scrollPictures->MoveTo(0, false);
        return;
    }
    if (!requestAgain) return;
    // A second request puts the page the player sees at the front of the queue.
    LevelSelectPicture& page = *scrollPictures->Pages()[static_cast<std::size_t>(index)];
    if (page.offlinePlayingInfo) {
        page.LoadImageOfflinePlaying(true);
    } else if (page.downloadPhotoInfo) {
        page.LoadImageOfflinePackPhoto(true);
    } else if (page.config) {
        page.LoadThumbnail(page.config->thumbnail, page.config->thumbnail_size);
    }
}

// Runs after all pages are added and before OpenPage: initSwitches sets the piece outlines, and
// the carousel reports a centred page to onCurPageChanged only while outlines are set. The click
// sounds and font outlines are applied to the tree as it is now, so a page added later would not
// be covered.
void UILevelSelect::FinishPages() {
    // Thumbnails are asked for from the last page down, so that the first ones arrive first.
    const auto& pages = scrollPictures->Pages();
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        LevelSelectPicture& p = **page;
        if (p.customInfo) continue;
        // Each builder sets config, so the test for it stands last; a daily or offline page would
        // otherwise be loaded as an ordinary picture. Custom pages are passed over because their
        // builder has already called LoadCustomPhoto.
        if (p.dailyConfig) {
            p.LoadDailyPhoto(p.dailyConfig->thumbnail, p.dailyConfig->thumbnailSize);
        } else if (p.offlinePlayingInfo) {
            p.LoadImageOfflinePlaying(true);
        } else if (p.downloadPhotoInfo) {
            p.LoadImageOfflinePackPhoto(true);
        } else if (p.config && !p.config->thumbnail.empty()) {
            p.LoadThumbnail(p.config->thumbnail, p.config->thumbnail_size);
        }
    }
    initSwitches();
    Utils::BindAllButtonClickSound(Node());
    Utils::CheckAllFontOutlineSize(Node());
}

// Adds a page for each picture of the table that also has an entry in packPhotoDetails, so page
// numbers can differ from positions in the table. A target index of 0 or more in the store wins;
// otherwise the first unfinished picture opens, or page 0 when all are done.
void UILevelSelect::OnLoadPages(const ConfigPacks& pack) {
    GlobalStore& store = *GlobalStore::Instance;
    const auto pictures = ConfigPicture::GetPackConfig(pack.packId);
    int firstUndone = -1;
    if (pictures) {
        for (const ConfigPicturePtr& picture : *pictures) {
            const auto detail = store.packPhotoDetails.find(picture->photoId);
            if (detail == store.packPhotoDetails.end()) continue;
            const bool done = SavedGameData::Instance->IsPhotoDone(*picture);
            // Taken before NewPage, so the count is the index the page is about to get. With
            // picture A done, B without details and C not done, A is page 0, B adds nothing and C
            // gives firstUndone 1.
            if (!done && firstUndone < 0) firstUndone = scrollPictures->PageCount();
            LevelSelectPicture& page = NewPage();
            page.packType = GlobalStore::PT_NORMAL;
            page.config = picture;
            page.detail = detail->second;
            page.markDone->SetActive(done);
            page.reward->SetActive(!done);
        }
    }
    FinishPages();
    const int target = store.targetPhotoIdx >= 0 ? store.targetPhotoIdx : std::max(firstUndone, 0);
    OpenPage(target, true);
}

void UILevelSelect::OnLoadCustomPages() {
    for (const CustomPhoto& record : GlobalStore::Instance->customPhotos) {
        LevelSelectPicture& page = NewPage();
        page.packType = GlobalStore::PT_CUSTOM;
        page.customInfo = record;
        // The record is wrapped in a ConfigPicture because the callback, the saved board's key and
        // the start all work from the page's config.
        page.config = std::make_shared<ConfigPicture>(ConfigPicture{record.packId, record.photoId, "", 0, ""});
        page.LoadCustomPhoto(record);
        page.markDone->SetActive(record.done);
        page.reward->SetActive(!record.done);
    }
    FinishPages();
    OpenPage(std::max(GlobalStore::Instance->targetPhotoIdx, 0), false);
}

void UILevelSelect::OnLoadDailyPages() {
    GlobalStore& store = *GlobalStore::Instance;
    if (const auto* month = ConfigDaily::GetConfigs(store.dateMonth)) {
        const Date today = ConfigDaily::todayDate();
        for (const ConfigDailyPtr& record : *month) {
            // Days still to come get no page. Both dates are turned into sys_days so that they
            // compare as points on one calendar: with today the 10th, the 10th is kept and the
            // 11th is skipped.
            if (std::chrono::sys_days(record->date) > std::chrono::sys_days(today)) continue;
            LevelSelectPicture& page = NewPage();
            page.packType = GlobalStore::PT_DAILY;
            page.dailyConfig = record;
            // The ids are worked out from the date and index, and the short date serves as the
            // description, which onCurPageChanged shows on a daily page whether or not it is done.
            page.config = std::make_shared<ConfigPicture>(ConfigPicture{DailyPackId(record->date),
                                                                        DailyPhotoId({record->date, record->idx}), "",
                                                                        0, DailyDates::FormatShortDate(record->date)});
            const bool done = SavedGameData::Instance->IsPhotoDone(*page.config);
            page.markDone->SetActive(done);
            page.reward->SetActive(!done);
        }
    }
    FinishPages();
    OpenPage(std::max(store.targetPhotoIdx, 0), false);
}

// False means that OnClickExit was called and there are no pages. One picture can have several
// saved boards, for example with different grids; only its first record in the list can get a
// page.
bool UILevelSelect::OnLoadProgressPages() {
    SavedGameData& saved = *SavedGameData::Instance;
    if (saved.photosPlaying.empty()) {
        OnClickExit();
        return false;
    }
    std::vector<std::string> seen;
    for (const PhotoPlaying& record : saved.photosPlaying) {
        const std::string key = SavedGameData::GetPackPhotoKey(record.packId, record.photoId);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        const auto hash = saved.GetPhotoHash(record.packId, record.photoId);
        const ConfigPicturePtr picture = ConfigPicture::GetConfig(record.packId, record.photoId);
        if (!hash || !picture) continue;
        LevelSelectPicture& page = NewPage();
        page.packType = GlobalStore::PT_NORMAL;
        page.config = picture;
        page.detail = *hash;
        page.playingInfo = record;
        page.markDone->SetActive(false);
        page.reward->SetActive(true);
    }
    // Records that yield no page leave the screen as an empty list does.
    if (scrollPictures->PageCount() == 0) {
        OnClickExit();
        return false;
    }
    FinishPages();
    OpenPage(0, true);
    return true;
}

bool UILevelSelect::OnLoadOfflineProgress() {
    const std::vector<PhotoPlayingOffline> records = SavedGameData::Instance->GetAllPlayingPhotoOffline();
    if (records.empty()) {
        OnClickExit();
        return false;
    }
    Log::Debug("load offline packs {}", records.size());
    std::vector<std::string> seen;
    for (const PhotoPlayingOffline& record : records) {
        const std::string key = SavedGameData::GetPackPhotoKey(record.packId, record.photoId);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        LevelSelectPicture& page = NewPage();
        page.packType = GlobalStore::PT_NORMAL;
        page.config = std::make_shared<ConfigPicture>(
            ConfigPicture{record.packId, record.photoId, record.thumbnail, record.thumbnailSize, record.desc});
        // playingInfo gives updateForPlayingPhoto the board's options, while offlinePlayingInfo
        // makes the page take its picture through LoadImageOfflinePlaying. Both come from the same
        // record.
        page.playingInfo = record;
        page.offlinePlayingInfo = record;
        page.markDone->SetActive(false);
        page.reward->SetActive(false);
    }
    FinishPages();
    OpenPage(0, true);
    return true;
}

// An empty list is no exit here, unlike in OnLoadOfflineProgress: the screen stays open without
// pages, and code that asks for CurrentPage has to cope with null.
void UILevelSelect::OnLoadOfflinePackPhotos() {
    for (const DownloadedPhotoInfo& record : GlobalStore::Instance->offlinePackPhotos) {
        LevelSelectPicture& page = NewPage();
        page.packType = GlobalStore::PT_NORMAL;
        page.config = std::make_shared<ConfigPicture>(
            ConfigPicture{record.packId, record.photoId, record.thumbnail, record.thumbnailSize, record.desc});
        page.downloadPhotoInfo = record;
        page.markDone->SetActive(false);
        page.reward->SetActive(false);
    }
    FinishPages();
    OpenPage(std::max(GlobalStore::Instance->targetPhotoIdx, 0), true);
}

// The index counts from zero, so cur 0 of 12 pages reads 1/12. A playing source takes everything
// from its record and returns. A daily or finished picture shows its description; any other gets
// the options it was last played with, before the button and marks are refreshed from the store.
void UILevelSelect::onCurPageChanged(int cur, int total, const ConfigPicture& cfg) {
    textLoadedProgress->SetText(std::to_string(cur + 1) + "/" + std::to_string(total));
    const GlobalStore::PACK_TYPE type = GlobalStore::Instance->PackType;
    if (Playing(type)) {
        updateForPlayingPhoto();
        return;
    }
    if (type == GlobalStore::PT_DAILY || SavedGameData::Instance->IsPhotoDone(cfg)) {
        textPhotoDesc->Node().SetActive(true);
        textPhotoDesc->SetText(cfg.desc);
    } else {
        textPhotoDesc->Node().SetActive(false);
        checkLastLevelParameters(cfg);
    }
    updatePlayButtonText(true);
    updateCurrentPageOptionMark(true);
}

void UILevelSelect::checkLastLevelParameters(const ConfigPicture& cfg) {
    const std::optional<PuzzleOptions> options = ContinueRecord::LastOptions(cfg.packId, cfg.photoId);
    if (!options) return;
    // A piece count that is not on the selector keeps the selection as it is.
    const std::optional<int> index = LevelTable::IndexOf(options->shardNumDesc);
    changeLevelOptions(index.value_or(selectedShardsNumIdx), options->rotate, options->pictureOff);
}

// Sets the button and the centred page's progress for the options now in the store. Grid size,
// rotation and preview all go into the key, so a board saved with rotation on is not found while
// rotation is off, and the button then says PLAY for the same picture.
void UILevelSelect::updatePlayButtonText(bool force) {
    GlobalStore& store = *GlobalStore::Instance;
    if (Playing(store.PackType) && !force) {
        updateForPlayingPhoto();
        return;
    }
    LevelSelectPicture* page = scrollPictures->CurrentPage();
    const std::optional<LevelInfo> level = LevelTable::GetLevelInfo(store.ShardsNumLevelDesc());
    if (!page || !page->config || !level) return;
    for (const auto& each : scrollPictures->Pages()) each->gameProgress->SetActive(false);
    const std::string key = GameStateKey(page->config->packId, page->config->photoId, level->boardGridWidth,
                                         level->boardGridHeight, store.AllowRotate(), store.PictureOff());
    if (!SavedGameData::IsGameStateExists(key)) {
        ShowPlayButton(false);
        // Shows the hint once: a stored value of 2 or less is raised to 3 as the hint appears, so
        // the test fails from then on.
        if (PrefsStore::GetInt("Guide", 0) <= 2) {
            PrefsStore::SetInt("Guide", 3);
            guideClick->SetActive(true);
        }
        // The branch for a saved board hides the done mark, so it has to be set again here when
        // the options change to a board that has not been begun.
        page->markDone->SetActive(SavedGameData::Instance->IsPhotoDone(*page->config));
        return;
    }
    ShowPlayButton(true);
    if (const auto text = SavedGameData::LoadGameState(key)) {
        if (const auto done = ContinueRecord::DoneCount(*text)) {
            page->gameProgress->SetActive(true);
            page->gameProgressText->SetText(
                LevelTable::ProgressText(*done, level->boardGridWidth, level->boardGridHeight).value_or(""));
            page->markDone->SetActive(false);
        }
    }
}

void UILevelSelect::ShowPlayButton(bool continues) {
    const Color face = continues ? colorGreen : colorBlue;
    textPlayButton->SetText(I18N::GetText("ready", continues ? "CONTINUE" : "PLAY"));
    btnPlayButton->SetColor(face);
    // The lip is the face at 65 percent of each colour channel with alpha kept: a channel of 0.8
    // becomes 0.52.
    btnPlayLip->SetColor(face * Color{0.65f, 0.65f, 0.65f, 1});
}

// Puts the controls on the options of the saved board, then writes the button, progress, marks and
// award. Keep that order, since the toggles' handler, OnOptionToggleChanged, updates the same
// button, marks and award from the store.
void UILevelSelect::updateForPlayingPhoto() {
    LevelSelectPicture* page = scrollPictures->CurrentPage();
    if (!page || !page->playingInfo) return;
    const PhotoPlaying& record = *page->playingInfo;
    const std::string desc = std::to_string(record.width) + "x" + std::to_string(record.height);
    // IndexOf's result is used as a position in the selector, so the selector's items must stand
    // in the table's order. A grid that is not in the table leaves the selection where it is.
    if (const std::optional<int> index = LevelTable::IndexOf(desc)) selectedShardsNumIdx = *index;
    updateSelectedShardsNumState(SELECTOR_SECONDS);
    toggleRotate->SetIsOn(record.rotate);
    togglePicture->SetIsOn(!record.pictureOff);
    for (const auto& each : scrollPictures->Pages()) each->gameProgress->SetActive(false);
    ShowPlayButton(true);
    const std::string key =
        GameStateKey(record.packId, record.photoId, record.width, record.height, record.rotate, record.pictureOff);
    if (const auto text = SavedGameData::LoadGameState(key)) {
        if (const auto done = ContinueRecord::DoneCount(*text)) {
            page->gameProgress->SetActive(true);
            page->gameProgressText->SetText(LevelTable::ProgressText(*done, record.width, record.height).value_or(""));
            page->markDone->SetActive(false);
        }
    }
    page->optImgHint->SetActive(false);
    page->optImgRotation->SetActive(false);
    page->optTextShardNum->SetText("");
    const GlobalStore& store = *GlobalStore::Instance;
    // Worked out from the record, not from the store, so it is the award for the board that will
    // be continued.
    const int award =
        LevelTable::Award(desc, record.rotate, store.AwardRotateFactor, record.pictureOff, store.AwardPictureOffFactor);
    for (const auto& each : scrollPictures->Pages()) each->rewardText->SetText("+" + std::to_string(award));
}

void UILevelSelect::OnClickExit() {
    Road::ChangeScene(Navigation::LevelSelectExit(GlobalStore::Instance->PopScene()));
}

void UILevelSelect::OnClickCoinStore() {
    AnalyticsService::LogEvent("click_coin_store");
    Road::ShowCoinStore();
}

void UILevelSelect::ShowConnectionLost() {
    ShowNotice(I18N::GetText("tips", "The internet connection is lost. Please check it and try again."),
               I18N::GetText("create", "OK"));
}

void UILevelSelect::OnClickStartGame() {
    // StartGame waits over several frames, so `starting` stops a second tap from running another
    // copy beside it. StartGame also dereferences CurrentPage without a check, which makes the
    // test here its precondition.
    if (starting || !scrollPictures->CurrentPage()) return;
    StartRoutine(StartGame());
}

// Each exit before EnterGame clears `starting` so that the player can try again; after EnterGame
// it stays set, and further taps do nothing. The page is taken once at the top, so turning pages
// during the waits does not change which picture starts.
Routine UILevelSelect::StartGame() {
    starting = true;
    GlobalStore& store = *GlobalStore::Instance;
    LevelSelectPicture& page = *scrollPictures->CurrentPage();
    const bool offline = store.IsOfflineMode();
    SpritePtr picture;
    SpritePtr stamp;
    if (!offline) RequestingLayer::Instance->Show();
    if (offline) {
        // Held by the overlay's callback too, which may answer after this routine has gone.
        const auto arrived = std::make_shared<std::optional<SpritePtr>>();
        // The outer optional tells "no answer yet" from an answer with a null sprite, which counts
        // as a failure. A page with neither record gets the null at once, as the loop below would
        // otherwise never end.
        const auto done = [arrived](SpritePtr sprite) { *arrived = std::move(sprite); };
        if (page.offlinePlayingInfo) {
            page.LoadImageOfflinePlaying(false, done);
        } else if (page.downloadPhotoInfo) {
            page.LoadImageOfflinePackPhoto(false, done);
        } else {
            *arrived = nullptr;
        }
        while (!*arrived) co_await NextFrame();
        picture = **arrived;
    } else {
        co_await page.LoadPicture(picture);
    }
    // The stamp is asked for once the picture is there, so that a picture that never came costs no stamp download.
    if (picture && !offline) co_await LevelSelectPicture::LoadStamp(stamp);
    // Hidden before the checks, so that no exit below leaves the layer over the screen.
    if (!offline) RequestingLayer::Instance->Hide();
    // Offline the stamp is not asked for, so its absence counts as a failure only online.
    if (!picture || (!offline && !stamp)) {
        ShowConnectionLost();
        starting = false;
        co_return;
    }
    if (!offline) {
        bool answered = false;
        co_await ServerAnswers::AskAdFreePeriod(answered);
        if (!answered) {
            starting = false;
            co_return;
        }
    }
    const std::optional<LevelInfo> level = LevelTable::GetLevelInfo(store.ShardsNumLevelDesc());
    if (!level) {
        starting = false;
        co_return;
    }
    // The day that starts is the centred page's, whichever day the daily screen opened on.
    if (page.dailyConfig) store.configDaily = page.dailyConfig;
    Road::EnterGame(level->boardGridWidth, level->boardGridHeight, level->boardMaxScale, picture, stamp, page.config,
                    page.localImagePath);
}
