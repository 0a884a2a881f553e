/*
 * Carries the two start-up documents into the stores and services. The configuration document
 * takes two steps: ReadVersionDocument copies it into a plain struct and throws before anything
 * has changed, then ApplyVersionDocument writes the struct to GlobalStore and sets up the services
 * that depend on it. ApplyLoginReply has no such split and stores values as it reads them. Both
 * apply functions need GlobalStore's instance to exist.
 */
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

// Keeps the order of the document, because saved gate indices count positions in these lists.
std::vector<std::string> Texts(const JsonValue& array) {
    std::vector<std::string> texts;
    for (const JsonValue& item : array.Items()) texts.push_back(item.AsString());
    return texts;
}

constexpr int DEFAULT_EXTRA_BONUS_SECONDS = 300;

}  // namespace

VersionDocument ReadVersionDocument(const JsonValue& document) {
    VersionDocument read;
    read.api = document["API"].AsString();
    read.apiGates = Texts(document["APIGates"]);
    // Find makes this key optional; the bracket form used for the required keys throws when one is
    // missing.
    if (const JsonValue* blockApi = document.Find("BLOCK_API")) read.blockApi = blockApi->AsString();
    read.logCollectors = Texts(document["LogServiceAPIs"]);
    if (read.logCollectors.empty()) throw JsonError("\"LogServiceAPIs\" names no collector");
    read.logCompressSizeThreshold = document["LogServiceCompressSizeThreshold"].AsInt();
    read.logCompressRatioThreshold = static_cast<float>(document["LogServiceCompressRatioThreshold"].AsNumber());
    read.logEnabled = document["LogServiceEnable"].AsInt() != 0;
    read.downloadUrl = document["DownloadURL"].AsString();
    read.downloadUrlGates = Texts(document["DownloadURLGates"]);
    read.googlePlayUrl = document["GooglePlayURL"].AsString();
    read.configVersion = document["ConfigVersion"].AsString();
    read.appVersion = document["AppVersion"].AsString();
    for (const JsonValue& pack : document["RecommendPlaces"].Items()) {
        // Both spellings end up alike: 12 and "12" each give "12".
        read.recommendPlaces.push_back(pack.IsString() ? pack.AsString() : std::to_string(pack.AsInt64()));
    }
    const JsonValue* wait = document.Find("ExtraBonusTime");
    // Only an absent key takes the default of 300; a 0 in the document stays 0.
    read.extraBonusSeconds = wait ? wait->AsInt() : DEFAULT_EXTRA_BONUS_SECONDS;
    return read;
}

void ApplyVersionDocument(const VersionDocument& document) {
    GlobalStore& store = *GlobalStore::Instance;
    // Each pass through the chain gives the lists anew: the saved indices point into the document's own lists, and a
    // list appended to on every pass would send a saved index to another address than the one it named.
    store.API = document.api;
    // The main address takes index 0 and the gates follow: address A with gates B and C gives A,
    // B, C, so a saved index of 2 names C.
    store.APIGates = {store.API};
    store.APIGates.insert(store.APIGates.end(), document.apiGates.begin(), document.apiGates.end());
    store.BLOCK_API = document.blockApi.value_or(Settings::Current().DefaultBlockAPI);
    // Must follow the filling of the list, into which the saved index points.
    RequestingLayer::Instance->InitAPIIndex();
    RequestingLayer::Instance->RequestPhotoHashes(10);

    LogEventService::Instance->Init(document.logEnabled, document.logCollectors, document.logCompressSizeThreshold,
                                    document.logCompressRatioThreshold);
    // Logged after Init, which gives the service its collectors and its switch.
    LogEventService::LogEvent("app_open");

    store.DownloadURL = document.downloadUrl;
    store.DownloadURLGates = {store.DownloadURL};
    store.DownloadURLGates.insert(store.DownloadURLGates.end(), document.downloadUrlGates.begin(),
                                  document.downloadUrlGates.end());
    // Like the API index, this one needs its finished list first.
    DownloadManager::Instance->InitDownloadURLIndex();

    store.GooglePlayURL = document.googlePlayUrl;
    store.ConfigVersion = document.configVersion;
    store.AppVersion = document.appVersion;
    SavedGameData::Instance->SetRecommendPlaces(JsonValue::ArrayOf(document.recommendPlaces));
    store.ExtraBonusWaitingTime = document.extraBonusSeconds;
    // Comes after the waiting time is stored, so that the timer does not start from an old value.
    store.InitExtraBonusTimer();
}

void ApplyLoginReply(const JsonValue& reply) {
    GlobalStore& store = *GlobalStore::Instance;
    (void)reply["awardConfig"]["level"];
    // The read above only demands that the level exists; these two factors are fixed and take
    // nothing from the reply.
    store.AwardRotateFactor = 2;
    store.AwardPictureOffFactor = 1;
    std::vector<int> wheel;
    // Only the first element of each prize is kept: [[50, 1], [100, 2]] gives 50 and 100. The list
    // is built aside, so a bad prize throws before the stored awards change.
    for (const JsonValue& prize : reply["extraBonusConfig"].Items()) wheel.push_back(prize[0].AsInt());
    store.ExtraBonusAwards = std::move(wheel);
    store.WatchAdsAward = reply["watchAdsAward"].AsInt();
    const JsonValue& share = reply["shareAward"];
    store.ShareAward = share[0].AsInt();
    store.ShareAwardDayLimit = share[1].AsInt();
    store.LoginAward = reply["loginAward"].AsInt();
    // The key must be present but may hold null, which leaves the stored value as it was. The next
    // key follows the same rule.
    if (const JsonValue& info = reply["shareInfo"]; !info.IsNull()) store.SetShareInfo(info.AsString());
    if (const JsonValue& sync = reply["forceSyncProgress"]; !sync.IsNull()) store.ForceSyncProgress = sync.AsBool();
    ConfigDaily::LoadConfig(reply["daily"]);
    const JsonValue& adFree = reply["tempRemoveAds"];
    // Null is not skipped here but written as 0, so that the time from an earlier login does not
    // linger.
    store.SetTempRemoveAdsTimer(adFree.IsNull() ? 0 : adFree.AsInt());
}

}  // namespace StartUpDocuments
