/*
 * Sends the game's calls to the API server and turns each outcome into a reply, a resend or a
 * message box. The public calls differ in spinner, box and resend but share one path: post starts
 * the HTTP request, transfer waits for it frame by frame, and the reply step gets the body, or
 * nothing after a failure. Calls that can be sent again keep their data in a shared record. The
 * address in use lives in the global store, so a switch made here also reaches other code that
 * reads it there.
 */
#include "services/requesting_layer.h"

#include "actions/scene_node_ext.h"
#include "core/const.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/routines/routine.h"
#include "engine/scene/schema.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "services/analytics_service.h"
#include "services/gate_rotation.h"
#include "services/notice.h"

namespace {

constexpr const char* GATE_INDEX_KEY = "CurAPIGateIndex";

Http::Options ServerOptions(Http::Fields headers) {
    headers.emplace_back("X-AUTH", Settings::Current().ApiAuthToken);
    return {.headers = std::move(headers), .timeoutSeconds = RequestingLayer::TIMEOUT_SECONDS};
}

std::string RequestFailedText() {
    return I18N::GetText("main", "Request server failed");
}

}  // namespace

void RequestingLayer::Describe(Schema<RequestingLayer>& schema) {
    schema.Field("requestingAni", &RequestingLayer::requestingAni);
}

void RequestingLayer::OnBecomeInstance() {
    setSpinner(false);
    // Lets the saved game data sync progress through this layer by calling a stored function.
    SavedGameData::Instance->sendProgressSync =
        Bind(this, [this](const std::string& playerId, SavedGameData::ProgressSyncReply reply) {
            RequestSilenceNotRetry(Const::API_USER_PROGRESS_SYNC, {{"playerId", playerId}},
                                   [reply = std::move(reply)](const std::optional<std::string>& result) {
                                       reply(result);
                                       // The callback type wants an int, but
                                       // RequestSilenceNotRetry ignores it, so the value has no
                                       // effect here.
                                       return 0;
                                   });
        });
}

void RequestingLayer::setSpinner(bool shown) {
    if (requestingAni) requestingAni->SetActive(shown);
}

void RequestingLayer::Show() {
    setSpinner(true);
}

void RequestingLayer::Hide() {
    setSpinner(false);
}

bool RequestingLayer::SpinnerShown() const {
    return requestingAni && requestingAni->ActiveSelf();
}

void RequestingLayer::InitAPIIndex() {
    GlobalStore& store = *GlobalStore::Instance;
    curAPIGateIndex = GateRotation::SavedIndex(GATE_INDEX_KEY, store.APIGates.size());
    // With an empty list the index is 0 and there is nothing to read, so the store keeps the
    // address it already had.
    if (!store.APIGates.empty()) store.API = store.APIGates[curAPIGateIndex];
}

void RequestingLayer::switchGate() {
    GlobalStore& store = *GlobalStore::Instance;
    if (store.APIGates.empty()) return;
    // Saves the new index as well, so the next run's InitAPIIndex starts from this address.
    curAPIGateIndex = GateRotation::Next(GATE_INDEX_KEY, curAPIGateIndex, store.APIGates.size());
    store.API = store.APIGates[curAPIGateIndex];
    GateRotation::ReportSwitch(curAPIGateIndex);
}

// Parameters are taken by value because the routine goes on over later frames, when references to
// the caller's locals would dangle.
Routine RequestingLayer::post(std::string path, Fields fields, ReplyStep reply) {
    // Ends without calling `reply`, so in offline play no callback runs for requests on this path,
    // Ping's included. Callers that showed the spinner must therefore hide it themselves.
    if (GlobalStore::Instance->IsOfflineMode()) co_return;
    Log::Debug("requrest: {}{}", GlobalStore::Instance->API, path);
    Http::Request request = Http::PostForm(GlobalStore::Instance->API + path, fields, ServerOptions({}));
    co_await transfer(path, std::move(request), std::move(reply));
}

Routine RequestingLayer::postJSON(std::string path, std::string json, ReplyStep reply) {
    Log::Debug("requrest: {}{}", GlobalStore::Instance->API, path);
    Http::Fields headers;
    headers.emplace_back("Content-Type", "application/json");
    Http::Request request = Http::Post(GlobalStore::Instance->API + path, std::move(json), ServerOptions(headers));
    co_await transfer(path, std::move(request), std::move(reply));
}

Routine RequestingLayer::transfer(std::string path, Http::Request request, ReplyStep reply) {
    while (!request.IsDone()) co_await NextFrame();
    if (request.Succeeded()) {
        // Success is marked by a value being present, not by its content: an empty body is still a
        // reply.
        reply(request.TakeBody());
        co_return;
    }
    Log::Debug("request {} failed", path);
    Log::Error("{}", request.Error());
    AnalyticsService::LogEvent("post_fail", {{"name", path}, {"player_id", SavedGameData::Instance->playerId}});
    // The next address is in place before the caller hears of the failure, so that a resend goes there.
    switchGate();
    reply(std::nullopt);
}

// The -1 leaves no silent resends: the first failure takes the count to -2 and brings up the RETRY
// box at once.
void RequestingLayer::Request(const std::string& path, Fields fields, Callback callback, CallbackClose callbackClose) {
    _request(std::make_shared<RequestRecord>(
        RequestRecord{path, std::move(fields), true, std::move(callback), -1, std::move(callbackClose)}));
}

void RequestingLayer::RequestNoLoading(const std::string& path, Fields fields, Callback callback,
                                       CallbackClose callbackClose, int retryTimes) {
    _request(std::make_shared<RequestRecord>(
        RequestRecord{path, std::move(fields), false, std::move(callback), retryTimes, std::move(callbackClose)}));
}

void RequestingLayer::_request(const std::shared_ptr<RequestRecord>& record) {
    setSpinner(record->showLoading);
    // A form dropped in offline play never replies: its spinner goes at once rather than block the screen for good.
    if (GlobalStore::Instance->IsOfflineMode() && record->showLoading) setSpinner(false);
    // The path and fields are copied out of the record, not moved, because `again` may post the
    // same record later.
    StartRoutine(
        post(record->path, record->fields,
             Bind(this, [this, record](const std::optional<std::string>& result) { onRequestReply(record, result); })));
}

void RequestingLayer::onRequestReply(const std::shared_ptr<RequestRecord>& record,
                                     const std::optional<std::string>& result) {
    setSpinner(false);
    // Shares the record instead of copying it, so the count of remaining resends carries over from
    // one attempt to the next.
    auto again = Bind(this, [this, record] { _request(record); });
    // Closing a box without its button leaves the caller a way on, where it asked for one.
    auto close = [record] {
        if (record->callbackClose) record->callbackClose(std::nullopt);
    };
    if (result) {
        if (!record->callback) return;
        // The callback judges the reply: zero or more accepts it, while a negative value shows a
        // box with that code, whose button sends the request again.
        const int ret = record->callback(result);
        if (ret >= 0) return;
        ShowNotice(fmt::format("{}\nCODE: {}", RequestFailedText(), ret), I18N::GetText("create", "OK"), again, close);
        return;
    }
    // With 2 resends allowed, the first failure leaves 1 and the second 0, and both resend after
    // the delay; the third gives -1 and shows the box. From then on the count stays negative, so a
    // failure after RETRY goes straight to the box.
    --record->retryTimes;
    if (record->retryTimes >= 0) {
        Actions::SceneNodeExt::RunAfter(Node(), RETRY_DELAY_SECONDS, again);
        return;
    }
    ShowNotice(RequestFailedText(), I18N::GetText("main", "RETRY"), again, close);
}

void RequestingLayer::Ping(std::function<void(bool)> then) {
    // Built on RequestNotRetry, so a ping shows the spinner, and a failed one brings up the
    // connection box before `then` gets false.
    RequestNotRetry(Const::API_MISC_PING, {}, [then = std::move(then)](const std::optional<std::string>& reply) {
        then(reply.has_value());
        return 0;
    });
}

void RequestingLayer::RequestNotRetry(const std::string& path, Fields fields, Callback callback) {
    setSpinner(true);
    if (GlobalStore::Instance->IsOfflineMode()) setSpinner(false);
    StartRoutine(post(path, std::move(fields),
                      Bind(this, [this, callback = std::move(callback)](const std::optional<std::string>& result) {
                          setSpinner(false);
                          if (!result) {
                              ShowNotice(I18N::GetText(
                                             "tips", "The internet connection is lost. Please check it and try again."),
                                         I18N::GetText("create", "OK"));
                          }
                          // Runs after a failure too, with nothing as its result, so the callback
                          // must check for a value. What it returns is ignored.
                          if (callback) callback(result);
                      })));
}

// Touches neither spinner nor box, so a failure shows only in the log, in analytics and as an
// empty result to the callback.
void RequestingLayer::RequestSilenceNotRetry(const std::string& path, Fields fields, Callback callback) {
    StartRoutine(post(path, std::move(fields), [callback = std::move(callback)](const std::optional<std::string>& r) {
        if (callback) callback(r);
    }));
}

void RequestingLayer::RequestShardAward(const std::string& playerId, Callback callback) {
    setSpinner(true);
    if (GlobalStore::Instance->IsOfflineMode()) setSpinner(false);
    StartRoutine(post(Const::API_AWARD_SHARE, {{"playerId", playerId}},
                      Bind(this, [this, callback = std::move(callback)](const std::optional<std::string>& result) {
                          setSpinner(false);
                          // Unlike in RequestNotRetry, the callback hears only of success; a
                          // failure ends in the box.
                          if (result) {
                              if (callback) callback(result);
                              return;
                          }
                          // Logged in addition to the "post_fail" event that transfer has already
                          // sent for the same failure.
                          AnalyticsService::LogEvent("req_share_award_fail", "player_id",
                                                     SavedGameData::Instance->playerId);
                          ShowNotice(RequestFailedText(), I18N::GetText("create", "OK"));
                      })));
}
