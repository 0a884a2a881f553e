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
#include "screens/daily/daily_dates.h"
#include "screens/levelselect/level_table.h"
#include "screens/road/enter_game.h"
#include "screens/server_answers.h"
#include "services/analytics_service.h"
#include "services/requesting_layer.h"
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
    schema.Field("textNotice", &UINotifyContinue::textNotice);
    schema.Field("dialog", &UINotifyContinue::dialog);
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
    PrefsStore::Save();
    try {
        std::optional<LastGameInfo> info = ContinueRecord::Read(text);
        if (!info || info->shape < 0 || info->shape > 4) return;
        if (!Files::Exists(info->imagePath)) return;
        StartRoutine(ShowRecord(std::move(*info)));
    } catch (const std::exception& error) {
        Log::Debug("the last game cannot be continued: {}", error.what());
        AnalyticsService::LogException(error);
    }
}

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
    gameProgress->SetActive(false);
    textNotice->SetText("");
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
    record = std::move(info);
    dialog->SetActive(true);
}

void UINotifyContinue::OnClickClose() {
    dialog->SetActive(false);
}

void UINotifyContinue::OnClickContinue() {
    // A road waits on the network; a second tap would start a second one.
    if (!record || roadRunning) return;
    StartRoutine(Continue());
}

void UINotifyContinue::Notice(std::string_view group, std::string_view key) {
    textNotice->SetText(I18N::GetText(group, key));
}

Routine UINotifyContinue::Continue() {
    roadRunning = true;
    LocalTables::EnsureLevels();
    textNotice->SetText("");
    bool ok = false;
    switch (record->gameType) {
        case GlobalStore::PT_CUSTOM:
            GlobalStore::Instance->PackType = GlobalStore::PT_CUSTOM;
            GlobalStore::Instance->customPhotos = SavedGameData::Instance->GetCustomPhotos();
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
    if (ok) co_await EnterGame(ok);
    loadingMark->Node().SetActive(false);
    roadRunning = false;
}

Routine UINotifyContinue::FetchTable(std::string uri, std::optional<std::string>& bytes) {
    // The mark tries again every second until a table comes.
    const auto table = std::make_shared<std::optional<std::string>>();
    loadingMark->OnStartLoading(
        "config", uri, 0,
        [table, mark = loadingMark](DownloadManager::EventType, const DownloadManager::Result& result) {
            const auto* config = std::get_if<DownloadManager::EventResultConfig>(&result);
            if (!config) return false;
            *table = config->data;
            if (mark) mark->OnLoadingDone();
            return true;
        });
    while (!*table) co_await NextFrame();
    bytes = std::move(*table);
}

Routine UINotifyContinue::PackRoad(bool& ok) {
    const ConfigPacksPtr pack = ConfigPacks::GetConfig(record->packId);
    if (!pack) {
        Notice("main", "Request server failed");
        co_return;
    }
    if (!ConfigPicture::Loaded(pack->packId)) {
        std::optional<std::string> table;
        co_await FetchTable(pack->packConfig, table);
        try {
            ConfigPicture::Load(pack->packId, *table);
        } catch (const std::exception& error) {
            Log::Error("the picture table of pack {} cannot be read: {}", pack->packId, error.what());
            AnalyticsService::LogException(error);
            Notice("main", "Request server failed");
            co_return;
        }
    }
    config = ConfigPicture::GetConfig(pack->packId, record->photoId);
    if (!config) {
        Notice("main", "Request server failed");
        co_return;
    }
    GlobalStore::Instance->configPhotoPack = pack;

    const Http::Fields form{{"playerId", SavedGameData::Instance->playerId}, {"packId", config->packId}};
    const auto queried = std::make_shared<std::optional<std::string>>();
    RequestingLayer::Instance->RequestNoLoading(
        Const::API_PHOTO_QUERY_PACK, form,
        [queried](const std::optional<std::string>& result) {
            *queried = result.value_or("");
            return 0;
        },
        {}, QUERY_RETRY_FOREVER);
    while (!*queried) co_await NextFrame();
    const std::optional<std::string> reply = *queried;
    try {
        const JsonValue answer = JsonValue::Parse(*reply);
        if (answer["ret"].AsInt() < 0) {
            Notice("main", "Request server failed");
            co_return;
        }
        ServerAnswers::TakePackPictures(answer, config->packId);
        ok = true;
    } catch (const std::exception& error) {
        Log::Error("the pack query's reply cannot be read: {}", error.what());
        AnalyticsService::LogException(error);
        Notice("main", "Request server failed");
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
    const Date month{date.year(), date.month(), std::chrono::day(1)};
    config = std::make_shared<ConfigPicture>(
        ConfigPicture{record->packId, record->photoId, "", 0, DailyDates::FormatShortDate(date)});
    GlobalStore::Instance->dateMonth = month;
    if (!ConfigDaily::GetConfigs(month)) {
        std::optional<std::string> table;
        const std::string uri = fmt::format("daily/configs/{}-{}.txt", day.year, day.month);
        co_await FetchTable(uri, table);
        try {
            ConfigDaily::Load(month, *table);
        } catch (const std::exception& error) {
            Log::Error("the daily table of {}-{} cannot be read: {}", day.year, day.month, error.what());
            AnalyticsService::LogException(error);
            Notice("main", "Request server failed");
            co_return;
        }
    }
    // The record of the day and index that were played; the month's table is left as it is.
    ConfigDailyPtr played;
    for (const ConfigDailyPtr& entry : *ConfigDaily::GetConfigs(month)) {
        if (entry->date == date && entry->idx == day.dailyIdx) played = entry;
    }
    if (!played) {
        Notice("main", "Request server failed");
        co_return;
    }
    GlobalStore::Instance->PackType = GlobalStore::PT_DAILY;
    GlobalStore::Instance->configDaily = played;
    ok = true;
}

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
    RequestingLayer::Instance->Hide();
    const SpritePtr stamp = outcome.Sprite();
    if (!stamp) {
        Notice("tips", "The internet connection is lost. Please check it and try again.");
        co_return;
    }
    const std::optional<LevelInfo> board = LevelTable::GetLevelInfo(record->options.shardNumDesc);
    if (!board || !config) co_return;

    bool answered = false;
    co_await ServerAnswers::AskAdFreePeriod(answered);
    if (!answered) co_return;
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
