#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/singleton.h"
#include "platform/http.h"

class Routine;

/// The one client of the game server. Every request is a form (one is JSON) posted with the "X-AUTH" header and a
/// 30-second limit; the flavours differ in whether the shared spinner shows, whether a failed transfer is sent again,
/// offered to the player or passed on, and whether a negative answer of the callback is shown as an error code.
class RequestingLayer : public Singleton<RequestingLayer> {
public:
    /// Gets the reply text, or nothing after a failed transfer in the flavours that pass failures on. A negative
    /// result is an error code for `Request` and `RequestNoLoading`.
    using Callback = std::function<int(const std::optional<std::string>& result)>;
    using CallbackClose = std::function<void(const std::optional<std::string>&)>;
    /// In the order in which they are sent.
    using Fields = Http::Fields;

    static constexpr double TIMEOUT_SECONDS = 30;
    static constexpr float RETRY_DELAY_SECONDS = 2;
    static constexpr float AWARD_RETRY_SECONDS = 20;
    static constexpr int AWARD_MAX_RETRY = 10;
    static constexpr float PHOTO_HASHES_RETRY_SECONDS = 5;

    static void Describe(Schema<RequestingLayer>& schema);

    /// `callbackClose` runs when the player closes a box of this request without its button.
    void Request(const std::string& path, Fields fields, Callback callback, CallbackClose callbackClose = {});
    void RequestNoLoading(const std::string& path, Fields fields, Callback callback, CallbackClose callbackClose,
                          int retryTimes);
    void RequestNotRetry(const std::string& path, Fields fields, Callback callback);
    void RequestSilenceNotRetry(const std::string& path, Fields fields, Callback callback);
    void RequestShardAward(const std::string& playerId, Callback callback);
    /// The connectivity test that comes before every rewarded ad: `then` gets whether the server answered.
    void Ping(std::function<void(bool answered)> then);

    // Award reports: no spinner, no box, the reply unread; each is sent again after a failed transfer.
    void RequestAddExp(const std::string& playerId, int exp, int level, int retryTimes);
    void RequestPhotoMarkDone(const std::string& playerId, const std::string& packId, const std::string& photoId,
                              int retryTimes);
    void RequestPhotoDoneAward(const std::string& playerId, int award, int awardBase, int retryTimes);
    void RequestLevelUpAward(const std::string& playerId, int award, int retryTimes);
    void RequestResultWatchAd(const std::string& playerId, int retryTimes);

    void InitAPIIndex();
    void RequestPhotoHashes(int retryTimes);
    void LoadPackHot();

    void Show();
    void Hide();
    bool SpinnerShown() const;

private:
    struct RequestRecord {
        std::string path;
        Fields fields;
        bool showLoading = false;
        Callback callback;
        int retryTimes = 0;
        CallbackClose callbackClose;
    };
    using ReplyStep = std::function<void(const std::optional<std::string>&)>;

    void OnBecomeInstance() override;

    void _request(const std::shared_ptr<RequestRecord>& record);
    void onRequestReply(const std::shared_ptr<RequestRecord>& record, const std::optional<std::string>& result);
    void awardReport(const std::string& path, Fields fields, int retryTimes, std::function<void(int)> resend,
                     const char* eventAtEnd);
    void delayRequestPhotoHashes(int retryTimes);
    bool onPhotoHashesReply(const std::optional<std::string>& result);
    void switchGate();
    void setSpinner(bool shown);

    Routine post(std::string path, Fields fields, ReplyStep reply);
    Routine postJSON(std::string path, std::string json, ReplyStep reply);
    Routine transfer(std::string path, Http::Request request, ReplyStep reply);
    Routine loadPackHot();

    Ref<SceneNode> requestingAni;
    int requestExp = 0;
    int requestLevel = 0;
    int curAPIGateIndex = 0;
};
