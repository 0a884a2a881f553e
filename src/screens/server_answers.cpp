#include "screens/server_answers.h"

#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "platform/log.h"

void ServerAnswers::TakePackPictures(const JsonValue& answer, const std::string& packId) {
    GlobalStore& store = *GlobalStore::Instance;
    store.PackType = GlobalStore::PT_NORMAL;
    store.packPhotoDetails.clear();
    for (const auto& [photoId, file] : answer["pack"].Members()) {
        const std::string& hash = file["fn"].AsString();
        const int size = file["size"].AsInt();
        store.packPhotoDetails[photoId] = PhotoInfo{hash, size};
        SavedGameData::Instance->AddPhotoHash(packId, photoId, hash, size);
    }
    SavedGameData::Instance->OnStartPack(packId);
    SavedGameData::Instance->SavePhotoHashes();
}

void ServerAnswers::TakeAdFreePeriod(const std::string& reply) {
    GlobalStore& store = *GlobalStore::Instance;
    store.tempRemoveAds = false;
    try {
        const JsonValue answer = JsonValue::Parse(reply);
        const JsonValue* expire = answer.Find("expire");
        if (answer["ret"].AsInt() == 0 && expire && !expire->IsNull()) {
            store.SetTempRemoveAdsTimer(expire->AsInt());
            store.tempRemoveAds = true;
        }
    } catch (const std::exception& error) {
        Log::Error("the ad-free answer cannot be read: {}", error.what());
    }
}
