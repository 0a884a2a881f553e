/*
 * Turns the game server's replies into changes of the store and the saved data. The pack pictures
 * come as parsed JSON and errors pass to the caller, while the ad-free and share replies come as
 * text and their parse errors are caught and logged here. AskAdFreePeriod sends its own request,
 * waits frame by frame and hands the text to TakeAdFreePeriod.
 */
#include "screens/server_answers.h"

#include <memory>
#include <optional>

#include "core/const.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "platform/log.h"
#include "services/log_event_service.h"
#include "services/requesting_layer.h"
#include "ui/ui_manager.h"

void ServerAnswers::TakePackPictures(const JsonValue& answer, const std::string& packId) {
    GlobalStore& store = *GlobalStore::Instance;
    store.PackType = GlobalStore::PT_NORMAL;
    // The store keeps only the pack in play, so the previous pack's files go first.
    store.packPhotoDetails.clear();
    for (const auto& [photoId, file] : answer["pack"].Members()) {
        const std::string& hash = file["fn"].AsString();
        const int size = file["size"].AsInt();
        store.packPhotoDetails[photoId] = PhotoInfo{hash, size};
        SavedGameData::Instance->AddPhotoHash(packId, photoId, hash, size);
    }
    SavedGameData::Instance->OnStartPack(packId);
    // Saved once after the loop rather than for each photo.
    SavedGameData::Instance->SavePhotoHashes();
}

void ServerAnswers::TakeAdFreePeriod(const std::string& reply) {
    GlobalStore& store = *GlobalStore::Instance;
    // Cleared first, so that a refusal, a missing or null "expire" or an unreadable reply all end
    // with no ad-free period.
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

Routine ServerAnswers::AskAdFreePeriod(bool& answered) {
    // The outer optional is empty until the callback has run; the inner one is empty when the
    // server gave no answer. One level could not tell waiting from failure, and the loop below
    // would never end after a failed request.
    answered = false;
    // Held by the reply too: it may come after the asking screen has gone.
    const auto reply = std::make_shared<std::optional<std::optional<std::string>>>();
    RequestingLayer::Instance->RequestNotRetry(Const::API_AWARD_TEMP_REMOVE_ADS,
                                               {{"playerId", SavedGameData::Instance->playerId}},
                                               [reply](const std::optional<std::string>& result) {
                                                   *reply = result;
                                                   return 0;
                                               });
    while (!*reply) co_await NextFrame();
    if (!**reply) co_return;
    TakeAdFreePeriod(***reply);
    // True even when the text could not be read, because TakeAdFreePeriod catches the error and
    // the server was reached.
    answered = true;
}

std::optional<ServerAnswers::ShareAward> ServerAnswers::TakeShareAward(const std::string& reply) {
    constexpr int LIMIT_REACHED = -30000;  // Today's rewarded shares are used up.
    try {
        const JsonValue json = JsonValue::Parse(reply);
        const int ret = json["ret"].AsInt();
        LogEventService::LogEvent("share_fb", LogEventService::Parameters{{"ret", std::to_string(ret)}});
        // Must come before the general test for negative codes, which would otherwise end the call
        // without telling the player.
        if (ret == LIMIT_REACHED) {
            if (UIManager::Instance) {
                UIManager::Instance->ShowMsgNotify(I18N::GetText("reward", "Today's share bonus has reached its limit"),
                                                   I18N::GetText("create", "OK"));
            }
            return std::nullopt;
        }
        if (ret < 0) return std::nullopt;
        // The balance is only returned, not put into the store, so the caller has to apply it.
        const ShareAward award{json["award"].AsInt(), json["coin"].AsInt()};
        GlobalStore::Instance->ShareCount = json["count"].AsInt();
        return award;
    } catch (const JsonError& error) {
        Log::Error("the share award's reply is unreadable: {}", error.what());
        return std::nullopt;
    }
}
