/*
 * Offers the puzzle left behind by the last game and, on Continue, gathers what the game scene
 * needs before entering it. CheckNotifyContinue consumes the stored text and starts ShowRecord,
 * which fills `record` and `sprite`; OnClickContinue does nothing until `record` is set. Continue
 * picks a road by `gameType`, and that road leaves its picture in `config` and its context in the
 * global store, which EnterGame then builds on. The roads are routines that report through a
 * `bool&` which stays false unless they reach their end, so an early `co_return` means stop.
 * `roadRunning` spans a road from its start to EndRoad.
 */
#include "screens/continue/ui_notify_continue.h"

#include <fmt/format.h>

#include <limits>

#include "content/awaited_download.h"
#include "content/config_daily.h"
#include "content/config_level.h"
#include "content/config_packs.h"
#include "content/loading_mark.h"
#include "content/local_tables.h"
#include "core/const.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/assets.h"
#include "engine/faults.h"
#include "engine/render/texture_load.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "screens/continue/continue_record.h"
#include "screens/daily/daily_calendar.h"
#include "screens/daily/daily_dates.h"
#include "screens/levelselect/level_table.h"
#include "screens/road/enter_game.h"
#include "screens/server_answers.h"
#include "services/analytics_service.h"
#include "services/requesting_layer.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

constexpr const char* LAST_GAME_INFO = "last_game_info";

/// The pack query is sent again every two seconds until the server answers: the dialog has nothing else to offer.
constexpr int QUERY_RETRY_FOREVER = std::numeric_limits<int>::max();

}  // namespace

void UINotifyContinue::Describe(Schema<UINotifyContinue>& schema) {
    schema.Field("image", &UINotifyContinue::image);
    schema.Field("gameProgress", &UINotifyContinue::gameProgress);
    schema.Field("gameProgressText", &UINotifyContinue::gameProgressText);
    schema.Field("loadingMark", &UINotifyContinue::loadingMark);
    schema.Field("dialog", &UINotifyContinue::dialog);
    // ShowRecord and EnterGame test `mask` before they use it; the other fields are used without a
    // test.
    schema.Optional("mask", &UINotifyContinue::mask);
    schema.Handler("OnClickContinue", &UINotifyContinue::OnClickContinue);
    schema.Handler("OnClickClose", &UINotifyContinue::OnClickClose);
}

void UINotifyContinue::CheckNotifyContinue() {
    if (!*first) return;
    *first = false;
    const std::string text = PrefsStore::GetString(LAST_GAME_INFO, "");
    Log::Debug("last game: {}", text);
    // The offer is made once: the record goes whether or not it can be shown.
    PrefsStore::DeleteKey(LAST_GAME_INFO);
    // Saved before the text is parsed, so a record that fails further down is already gone at the
    // next start.
    PrefsStore::Save();
    try {
        std::optional<LastGameInfo> info = ContinueRecord::Read(text);
        // Shapes 0 to 4 pass. The shape later picks the mask sprite and goes into the store, so a
        // record with another value ends here, before a dialog is shown.
        if (!info || info->shape < 0 || info->shape > 4) return;
        if (!Files::Exists(info->imagePath)) return;
        StartRoutine(ShowRecord(std::move(*info)));
    } catch (const std::exception& error) {
        Log::Debug("the last game cannot be continued: {}", error.what());
        AnalyticsService::LogException(error);
    }
}

// `info` is taken by value because the routine is suspended while the picture decodes, and by then
// the caller's optional no longer exists.
Routine UINotifyContinue::ShowRecord(LastGameInfo info) {
    const TextureLoad decode = Utils::LoadCompressedFile(info.imagePath);
    while (!decode.IsDone()) co_await NextFrame();
    if (!decode.Result()) {
        Log::Debug("the last game's picture cannot be read: {}", decode.Error());
        co_return;
    }
    sprite = Sprite::Create(decode.Result());
    image->SetSprite(sprite);
    image->SetColor(WHITE);
    // Hidden first and shown again only when there is progress to tell, so the text set in the
    // scene never appears as if it were the player's.
    gameProgress->SetActive(false);
    if (const auto progress = ContinueRecord::SavedProgress(info.packId, info.photoId, info.options)) {
        gameProgress->SetActive(true);
        gameProgressText->SetText(*progress);
    }
    if (mask) {
        // Without a mask of that name the scene's own stays.
        try {
            mask->SetSprite(Assets::LoadSprite(LevelTable::GridMaskSprite(info.options.shardNumDesc, info.shape)));
            mask->Node().SetActive(true);
        } catch (const AssetError& error) {
            Log::Debug("{}", error.what());
        }
    }
    // Moved last, since the steps above still read `info`. From here on OnClickContinue accepts a
    // tap, with `sprite` already in place for EnterGame.
    record = std::move(info);
    dialog->SetActive(true);
}

// Only the dialog is hidden. `record` stays in memory, although the preferences no longer hold it.
void UINotifyContinue::OnClickClose() {
    dialog->SetActive(false);
}

void UINotifyContinue::OnClickContinue() {
    // A road waits on the network; a second tap would start a second one.
    if (!record || roadRunning) return;
    StartRoutine(Continue());
}

void UINotifyContinue::Notice(std::string_view group, std::string_view key, const std::optional<std::string>& button) {
    UIManager::Instance->ShowMsgNotify(I18N::GetText(group, key), button);
}

Routine UINotifyContinue::Continue() {
    roadRunning = true;
    // EnterGame looks up a ConfigLevel on every road, so the tables are ensured before the roads
    // part. ContinueAfterQuery need not repeat this, as it follows a road that began here.
    LocalTables::EnsureLevels();
    bool ok = false;
    switch (record->gameType) {
        case GlobalStore::PT_CUSTOM:
            GlobalStore::Instance->PackType = GlobalStore::PT_CUSTOM;
            GlobalStore::Instance->customPhotos = SavedGameData::Instance->GetCustomPhotos();
            // A custom picture needs no table: its config is made from the two ids in the record,
            // so this road goes on without a download of its own.
            config = std::make_shared<ConfigPicture>(ConfigPicture{record->packId, record->photoId, "", 0, ""});
            ok = true;
            break;
        case GlobalStore::PT_DAILY:
            co_await DailyRoad(ok);
            break;
        default:
            // Pictures started from the in-progress list are pack pictures too.
            co_await PackRoad(ok);
            break;
    }
    // `ok` is passed on and set anew by EnterGame. EndRoad runs whatever the outcome, otherwise a
    // refused road would leave `roadRunning` set and Continue dead.
    if (ok) co_await EnterGame(ok);
    EndRoad();
}

// `record` and `config` are still those of the road that stopped at the query, so only the entry
// into the game is left to do.
Routine UINotifyContinue::ContinueAfterQuery() {
    roadRunning = true;
    bool ok = false;
    co_await EnterGame(ok);
    EndRoad();
}

void UINotifyContinue::EndRoad() {
    loadingMark->OnLoadingDone();
    roadRunning = false;
}

// Waits for one table under the loading mark. The callback's result tells the mark whether the
// data was accepted. With EndsRoad an unreadable table sets `loaded` to false and ends the wait;
// with Retried it stays empty, so the loop runs until a later download is read.
Routine UINotifyContinue::FetchTable(std::string uri, std::function<void(const std::string&)> load,
                                     UnreadableTable unreadable, bool& loaded) {
    struct Wait {
        std::optional<bool> loaded;
        bool told = false;  // The mark may try many times; the player hears of an unreadable table once.
        bool over = false;
    };
    // Shared between routine and callback, because the mark can call back after the routine has
    // returned and its locals are gone.
    const auto wait = std::make_shared<Wait>();
    auto take = [wait, uri, load = std::move(load), unreadable](DownloadManager::EventType,
                                                                const DownloadManager::Result& result) {
        // A retry of the mark that was already waiting when the road ended finds nothing more to do.
        if (wait->over) return true;
        try {
            const auto* table = std::get_if<DownloadManager::EventResultConfig>(&result);
            if (!table) throw std::runtime_error("the download of " + uri + " is no table");
            load(table->data);
            // Set only after `load` has returned: a table that throws while being read goes to the
            // handler below and does not count as loaded.
            wait->loaded = true;
            return true;
        } catch (const std::exception& error) {
            Log::Error("{} cannot be read: {}", uri, error.what());
            AnalyticsService::LogException(error);
            if (!wait->told) Notice("main", "Request server failed");
            wait->told = true;
            if (unreadable == UnreadableTable::EndsRoad) wait->loaded = false;
            return false;
        }
    };
    loadingMark->OnStartLoading("config", uri, 0, Bind(this, std::move(take)));
    while (!wait->loaded) co_await NextFrame();
    wait->over = true;
    loaded = *wait->loaded;
}

// Finds the pack, makes sure its picture table is in memory, finds the picture in it and then asks
// the server about the pack. Each early return leaves `ok` false.
Routine UINotifyContinue::PackRoad(bool& ok) {
    const ConfigPacksPtr pack = ConfigPacks::GetConfig(record->packId);
    if (!pack) {
        Notice("main", "Request server failed");
        co_return;
    }
    if (!ConfigPicture::Loaded(pack->packId)) {
        bool loaded = false;
        // Named, as a lambda made inside the awaited call would be destroyed twice.
        std::function<void(const std::string&)> load = [id = pack->packId](const std::string& bytes) {
            ConfigPicture::Load(id, bytes);
        };
        co_await FetchTable(pack->packConfig, std::move(load), UnreadableTable::EndsRoad, loaded);
        if (!loaded) co_return;
    }
    config = ConfigPicture::GetConfig(pack->packId, record->photoId);
    if (!config) {
        Notice("main", "Request server failed");
        co_return;
    }
    // Set only once the picture is found, so a refusal above leaves the store's pack untouched.
    GlobalStore::Instance->configPhotoPack = pack;
    co_await QueryPackPictures(ok);
}

Routine UINotifyContinue::QueryPackPictures(bool& ok) {
    const Http::Fields form{{"playerId", SavedGameData::Instance->playerId}, {"packId", config->packId}};
    // The first answer goes to this road; a later one comes from the resend of the client's code box.
    const auto first = std::make_shared<std::optional<bool>>();
    // `first` is shared because the callback may run again long after this routine has ended.
    // Example: the first answer is -5, so `*first` becomes false and the road stops; a resend then
    // gives 0, and with no road running ContinueAfterQuery takes over. If a new road is already
    // running, that late answer starts nothing.
    auto take = [this, first](const std::optional<std::string>& reply) {
        const int ret = TakePackReply(reply.value_or(""));
        if (!first->has_value()) {
            *first = ret >= 0;
        } else if (ret >= 0 && !roadRunning) {
            StartRoutine(ContinueAfterQuery());
        }
        return ret;
    };
    RequestingLayer::Instance->RequestNoLoading(Const::API_PHOTO_QUERY_PACK, form, Bind(this, std::move(take)), {},
                                                QUERY_RETRY_FOREVER);
    while (!first->has_value()) co_await NextFrame();
    ok = **first;
}

// Success is reported as 0 whatever non-negative code came: a `ret` of 3 stores the pictures and
// gives 0, a `ret` of -2 is passed on as -2. A reply that cannot be parsed, or whose pictures
// cannot be taken, gives -1.
int UINotifyContinue::TakePackReply(const std::string& reply) {
    try {
        const JsonValue answer = JsonValue::Parse(reply);
        const int ret = answer["ret"].AsInt();
        if (ret < 0) {
            Notice("main", "Request server failed");
            return ret;
        }
        ServerAnswers::TakePackPictures(answer, config->packId);
        return 0;
    } catch (const std::exception& error) {
        Log::Error("the pack query's reply cannot be read: {}", error.what());
        AnalyticsService::LogException(error);
        Notice("main", "Request server failed");
        return -1;
    }
}

Routine UINotifyContinue::DailyRoad(bool& ok) {
    if (!record->daily) {
        Notice("main", "Request server failed");
        co_return;
    }
    const DailyDate& day = *record->daily;
    const Date date{std::chrono::year(day.year), std::chrono::month(static_cast<unsigned>(day.month)),
                    std::chrono::day(static_cast<unsigned>(day.day))};
    // The month's tables are keyed by its first day: 17 March looks up 1 March.
    const Date month{date.year(), date.month(), std::chrono::day(1)};
    config = std::make_shared<ConfigPicture>(
        ConfigPicture{record->packId, record->photoId, "", 0, DailyDates::FormatShortDate(date)});
    GlobalStore::Instance->dateMonth = month;
    if (!ConfigDaily::GetConfigs(month)) {
        bool loaded = false;
        std::function<void(const std::string&)> load = [month](const std::string& bytes) {
            ConfigDaily::Load(month, bytes);
        };
        // With Retried this returns only after ConfigDaily::Load has gone through without
        // throwing, which is why `loaded` is not examined and the table is dereferenced below.
        co_await FetchTable(DailyCalendar::MonthTablePath(month), std::move(load), UnreadableTable::Retried, loaded);
    }
    // The record of the day and index that were played; the month's table is left as it is.
    ConfigDailyPtr played;
    // Date and index must both match. The loop does not stop at a match, so of two equal entries
    // the last would win.
    for (const ConfigDailyPtr& entry : *ConfigDaily::GetConfigs(month)) {
        if (entry->date == date && entry->idx == day.dailyIdx) played = entry;
    }
    if (!played) {
        Notice("main", "Request server failed");
        co_return;
    }
    // The store turns to the daily puzzle only after its entry is found.
    GlobalStore::Instance->PackType = GlobalStore::PT_DAILY;
    GlobalStore::Instance->configDaily = played;
    ok = true;
}

// The last step of every road: fetches the stamp picture of the current level, asks about the
// ad-free period, and only then writes the record's options to the store. `ok` is reset first
// because Continue passes in the true that its road left there.
Routine UINotifyContinue::EnterGame(bool& ok) {
    ok = false;
    GlobalStore& store = *GlobalStore::Instance;
    const std::optional<ConfigLevel> level = ConfigLevel::GetConfig(store.Level);
    if (!level) {
        Notice("main", "Request server failed");
        co_return;
    }
    RequestingLayer::Instance->Show();
    DownloadOutcome outcome;
    co_await AwaitDownload(fmt::format("stamps/images/{}.jpg", store.Level), level->imageSize, "image", outcome);
    // Hidden before the outcome is examined, so the layer is gone on the failure path too and does
    // not cover the message.
    RequestingLayer::Instance->Hide();
    const SpritePtr stamp = outcome.Sprite();
    if (!stamp) {
        Notice("tips", "The internet connection is lost. Please check it and try again.",
               I18N::GetText("create", "OK"));
        co_return;
    }
    const std::optional<LevelInfo> board = LevelTable::GetLevelInfo(record->options.shardNumDesc);
    if (!board || !config) co_return;

    bool answered = false;
    co_await ServerAnswers::AskAdFreePeriod(answered);
    if (!answered) co_return;
    // The custom and daily roads have set the type already, but the pack road has not and relies
    // on this line. The options must all be in the store before Road::EnterGame is called.
    store.PackType = static_cast<GlobalStore::PACK_TYPE>(record->gameType);
    store.SetAllowRotate(record->options.rotate);
    store.SetPictureOff(record->options.pictureOff);
    store.SetShardsNumLevelDesc(record->options.shardNumDesc);
    store.SetShardShape(record->shape);
    // A share of the solved picture draws this puzzle's outlines.
    store.gridMask = mask ? mask->GetSprite() : nullptr;
    ok = true;
    Road::EnterGame(board->boardGridWidth, board->boardGridHeight, board->boardMaxScale, sprite, stamp, config,
                    record->imagePath);
}
