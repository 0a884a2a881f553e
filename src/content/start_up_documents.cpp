#include "content/start_up_documents.h"

#include "content/config_daily.h"
#include "content/download_manager.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "platform/json.h"
#include "platform/settings.h"
#include "services/log_event_service.h"
#include "services/requesting_layer.h"

namespace StartUpDocuments {

namespace {

std::vector<std::string> Texts(const JsonValue& array) {
    std::vector<std::string> texts;
    for (const JsonValue& item : array.Items()) texts.push_back(item.AsString());
    return texts;
}

constexpr int DEFAULT_EXTRA_BONUS_SECONDS = 300;

}  // namespace

void ApplyVersionDocument(const JsonValue& document) {
    GlobalStore& store = *GlobalStore::Instance;
    store.API = document["API"].AsString();
    store.APIGates.push_back(store.API);
    for (std::string& gate : Texts(document["APIGates"])) store.APIGates.push_back(std::move(gate));
    const JsonValue* blockApi = document.Find("BLOCK_API");
    store.BLOCK_API = blockApi ? blockApi->AsString() : Settings::Current().DefaultBlockAPI;
    RequestingLayer::Instance->InitAPIIndex();
    RequestingLayer::Instance->RequestPhotoHashes(10);

    std::vector<std::string> collectors = Texts(document["LogServiceAPIs"]);
    const int sizeThreshold = document["LogServiceCompressSizeThreshold"].AsInt();
    const auto ratioThreshold = static_cast<float>(document["LogServiceCompressRatioThreshold"].AsNumber());
    const bool enabled = document["LogServiceEnable"].AsInt() != 0;
    if (collectors.empty()) throw JsonError("\"LogServiceAPIs\" names no collector");
    LogEventService::Instance->Init(enabled, std::move(collectors), sizeThreshold, ratioThreshold);
    LogEventService::LogEvent("app_open");

    store.DownloadURL = document["DownloadURL"].AsString();
    store.DownloadURLGates.push_back(store.DownloadURL);
    for (std::string& gate : Texts(document["DownloadURLGates"])) store.DownloadURLGates.push_back(std::move(gate));
    DownloadManager::Instance->InitDownloadURLIndex();

    store.GooglePlayURL = document["GooglePlayURL"].AsString();
    store.ConfigVersion = document["ConfigVersion"].AsString();
    store.AppVersion = document["AppVersion"].AsString();
    SavedGameData::Instance->SetRecommendPlaces(document["RecommendPlaces"]);
    const JsonValue* wait = document.Find("ExtraBonusTime");
    store.ExtraBonusWaitingTime = wait ? wait->AsInt() : DEFAULT_EXTRA_BONUS_SECONDS;
    store.InitExtraBonusTimer();
}

void ApplyLoginReply(const JsonValue& reply) {
    GlobalStore& store = *GlobalStore::Instance;
    (void)reply["awardConfig"]["level"];
    store.AwardRotateFactor = 2;
    store.AwardPictureOffFactor = 1;
    std::vector<int> wheel;
    for (const JsonValue& prize : reply["extraBonusConfig"].Items()) wheel.push_back(prize[0].AsInt());
    store.ExtraBonusAwards = std::move(wheel);
    store.WatchAdsAward = reply["watchAdsAward"].AsInt();
    const JsonValue& share = reply["shareAward"];
    store.ShareAward = share[0].AsInt();
    store.ShareAwardDayLimit = share[1].AsInt();
    store.LoginAward = reply["loginAward"].AsInt();
    if (const JsonValue& info = reply["shareInfo"]; !info.IsNull()) store.SetShareInfo(info.AsString());
    if (const JsonValue& sync = reply["forceSyncProgress"]; !sync.IsNull()) store.ForceSyncProgress = sync.AsBool();
    ConfigDaily::LoadConfig(reply["daily"]);
    const JsonValue& adFree = reply["tempRemoveAds"];
    store.SetTempRemoveAdsTimer(adFree.IsNull() ? 0 : adFree.AsInt());
}

}  // namespace StartUpDocuments
