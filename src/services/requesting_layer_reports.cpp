// The requests that send themselves again: award reports, the photo-hash query, and the pack-popularity table.
#include <set>

#include "actions/scene_node_ext.h"
#include "content/config_pack_hot.h"
#include "core/const.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/routines/routine.h"
#include "platform/json.h"
#include "platform/log.h"
#include "services/log_event_service.h"
#include "services/requesting_layer.h"

// A failed transfer with `retryTimes` at 9 or less schedules `resend` with the count raised by
// one, so the count goes up from what the caller passes. A report that starts at 0 is sent at most
// 11 times, with counts 0 to 10.
void RequestingLayer::awardReport(const std::string& path, Fields fields, int retryTimes,
                                  std::function<void(int)> resend, const char* eventAtEnd) {
    StartRoutine(post(path, std::move(fields),
                      Bind(this, [this, retryTimes, resend = std::move(resend),
                                  eventAtEnd](const std::optional<std::string>& result) {
                          if (!result && retryTimes <= AWARD_MAX_RETRY - 1) {
                              Actions::SceneNodeExt::RunAfter(Node(), AWARD_RETRY_SECONDS,
                                                              [resend, next = retryTimes + 1] { resend(next); });
                              return;
                          }
                          // The branch that schedules a resend has returned above, so this is
                          // reached once the report is over: after a reply, or when the tries are
                          // spent.
                          if (eventAtEnd) LogEventService::LogEvent(eventAtEnd);
                      })));
}

// The two fields hold the pair to post, so overlapping reports share it, while `playerId` stays
// with its own report. If 10 exp at level 2 fails and 25 at level 3 is reported during the wait,
// the resend posts 25 and 3.
void RequestingLayer::RequestAddExp(const std::string& playerId, int exp, int level, int retryTimes) {
    requestExp = exp;
    requestLevel = level;
    // A resend carries the latest pair, also when a newer report came in meanwhile.
    std::function<void(int)> resend = Bind(this, [this, playerId](int next) {
        // Reads the fields when the send starts, not when the report was made. The nested resend
        // hands them back to `RequestAddExp`, which stores the same values again and so cannot
        // bring back an older pair.
        awardReport(
            Const::API_AWARD_ADD_EXP,
            {{"playerId", playerId}, {"exp", std::to_string(requestExp)}, {"level", std::to_string(requestLevel)}},
            next, Bind(this, [this, playerId](int again) { RequestAddExp(playerId, requestExp, requestLevel, again); }),
            nullptr);
    });
    // The first send takes the same way as the later ones, so the form is built in one place.
    resend(retryTimes);
}

// The resend calls this method again with the same ids, so the key is built anew and only the
// count changes.
void RequestingLayer::RequestPhotoMarkDone(const std::string& playerId, const std::string& packId,
                                           const std::string& photoId, int retryTimes) {
    awardReport(Const::API_PHOTO_MARK_DONE,
                {{"playerId", playerId}, {"key", SavedGameData::GetPackPhotoKey(packId, photoId)}}, retryTimes,
                Bind(this, [this, playerId, packId,
                            photoId](int next) { RequestPhotoMarkDone(playerId, packId, photoId, next); }),
                nullptr);
}

void RequestingLayer::RequestPhotoDoneAward(const std::string& playerId, int award, int awardBase, int retryTimes) {
    awardReport(Const::API_AWARD_PHOTO_DONE,
                {{"playerId", playerId}, {"award", std::to_string(award)}, {"awardBase", std::to_string(awardBase)}},
                retryTimes,
                Bind(this, [this, playerId, award,
                            awardBase](int next) { RequestPhotoDoneAward(playerId, award, awardBase, next); }),
                "game_over_ads_succ");
}

void RequestingLayer::RequestLevelUpAward(const std::string& playerId, int award, int retryTimes) {
    awardReport(Const::API_AWARD_LEVELUP, {{"playerId", playerId}, {"award", std::to_string(award)}}, retryTimes,
                Bind(this, [this, playerId, award](int next) { RequestLevelUpAward(playerId, award, next); }), nullptr);
}

void RequestingLayer::RequestResultWatchAd(const std::string& playerId, int retryTimes) {
    awardReport(Const::API_AWARD_WATCH_AD, {{"playerId", playerId}}, retryTimes,
                Bind(this, [this, playerId](int next) { RequestResultWatchAd(playerId, next); }),
                "coin_store_ads_reward");
}

// Asks for the hashes that the pictures in play still lack. The list is built anew at each try, so
// hashes stored in the meantime drop out; when none is missing, no request goes out and the tries
// end.
void RequestingLayer::RequestPhotoHashes(int retryTimes) {
    const SavedGameData& data = *SavedGameData::Instance;
    std::set<std::string> seen;
    std::vector<JsonValue> pictures;
    for (const auto& playing : data.photosPlaying) {
        const std::string key = SavedGameData::GetPackPhotoKey(playing.packId, playing.photoId);
        // The hash test comes first, so only pictures without a hash enter `seen`; `insert` then
        // yields false for a picture already listed, which keeps duplicates out of the query.
        if (data.GetPhotoHash(playing.packId, playing.photoId) || !seen.insert(key).second) continue;
        pictures.push_back(JsonValue::Array({playing.packId, playing.photoId}));
    }
    if (pictures.empty()) return;
    StartRoutine(postJSON(Const::API_PHOTO_QUERY_PHOTO_HASHES, JsonValue::ArrayOf(pictures).ToJson(),
                          Bind(this, [this, retryTimes](const std::optional<std::string>& result) {
                              if (!onPhotoHashesReply(result)) delayRequestPhotoHashes(retryTimes);
                          })));
}

// False asks the caller for another try: no reply, a negative `ret`, or an exception while the
// reply is read.
bool RequestingLayer::onPhotoHashesReply(const std::optional<std::string>& result) {
    if (!result) return false;
    try {
        const JsonValue reply = JsonValue::Parse(*result);
        if (reply["ret"].AsInt() < 0) return false;
        SavedGameData& data = *SavedGameData::Instance;
        for (const JsonValue& item : reply["result"].Items()) {
            // A malformed item is skipped by itself and does not make the whole reply fail.
            if (item.Items().size() != 4) continue;
            data.AddPhotoHash(item[0].AsString(), item[1].AsString(), item[2].AsString(), item[3].AsInt());
        }
        // One save covers the whole reply. If an item throws earlier, this is not reached, and the
        // next try asks again for what is still missing.
        data.SavePhotoHashes();
        return true;
    } catch (const std::exception& exception) {
        Log::Debug("photo hashes: {}", exception.what());
        return false;
    }
}

// The count goes down here, unlike in the award reports: starting at 3, the query is sent with 3,
// 2 and 1. A start of 1 gives a single send.
void RequestingLayer::delayRequestPhotoHashes(int retryTimes) {
    const int next = retryTimes - 1;
    if (next <= 0) return;
    Actions::SceneNodeExt::RunAfter(Node(), PHOTO_HASHES_RETRY_SECONDS,
                                    Bind(this, [this, next] { RequestPhotoHashes(next); }));
}

void RequestingLayer::LoadPackHot() {
    StartRoutine(loadPackHot());
}

// Polls the download once a frame. A failed transfer or an exception from loading ends the routine
// without a retry.
Routine RequestingLayer::loadPackHot() {
    Http::Request request =
        Http::Get(GlobalStore::Instance->DownloadURL + "status/packhot.txt", {.timeoutSeconds = TIMEOUT_SECONDS});
    while (!request.IsDone()) co_await NextFrame();
    if (!request.Succeeded()) co_return;
    try {
        ConfigPackHot::Load(request.Body());
    } catch (const std::exception& exception) {
        Log::Debug("pack popularity: {}", exception.what());
    }
}
