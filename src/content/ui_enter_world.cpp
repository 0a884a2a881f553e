/*
 * Runs the title screen's buttons and the chain of asynchronous steps behind them. Play and Google
 * sign-in share downloadVersionInfo and requestLogin, which carry a continuation that decides how
 * the chain goes on; the pack, level and shape tables then load in that order, and the last one
 * changes the scene. Offline enters at the pack table and leaves right after it. An exception over
 * the version document or the login reply shows a notice that leads back to the buttons, a failed
 * Google sign-in goes on as a guest, and a table that does not load answers false to the loading
 * mark.
 */
#include "content/ui_enter_world.h"

#include "blockpuzzle/config_shape_probabilities.h"
#include "content/config_level.h"
#include "content/config_packs.h"
#include "content/download_manager.h"
#include "content/loading_mark.h"
#include "content/start_up_documents.h"
#include "content/updater.h"
#include "core/const.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "platform/device.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "screens/settings/ui_setting_menu.h"
#include "services/ads_manager.h"
#include "services/analytics_service.h"
#include "services/google_sign_in.h"
#include "services/log_event_service.h"
#include "services/notice.h"
#include "services/requesting_layer.h"
#include "ui/debug_layer.h"
#include "ui/scene_change.h"

namespace {

// The same path as the task in Updater's list, so a copy stored there is the one that
// requestPacksConfig asks for.
constexpr const char* PACKS_TABLE = "config/packs.txt";
constexpr const char* LEVELS_TABLE = "stamps/configs/level_v2.txt";
constexpr const char* SHAPE_WEIGHTS = "shape-probability.json";

// Returns a reference into the result, so it must be used while the result lives. If the result
// holds another alternative, std::get throws, and the callers' catch blocks treat that like a
// table that does not load.
const std::string& ConfigData(const DownloadManager::Result& result) {
    return std::get<DownloadManager::EventResultConfig>(result).data;
}

std::string RequestFailedText() {
    return I18N::GetText("main", "Request server failed");
}

}  // namespace

void UIEnterWorld::Describe(Schema<UIEnterWorld>& schema) {
    schema.Field("loadingConfig", &UIEnterWorld::loadingConfig);
    schema.Field("earthAni", &UIEnterWorld::earthAni);
    schema.Field("btnPlay", &UIEnterWorld::btnPlay);
    schema.Field("btnGoogleLogin", &UIEnterWorld::btnGoogleLogin);
    schema.Field("btnAppleLogin", &UIEnterWorld::btnAppleLogin);
    schema.Field("btnOffline", &UIEnterWorld::btnOffline);
    schema.Handler("OnClickPlay", &UIEnterWorld::OnClickPlay);
    schema.Handler("OnPlayGoogleLogin", &UIEnterWorld::OnPlayGoogleLogin);
    schema.Handler("OnClickPlayOffline", &UIEnterWorld::OnClickPlayOffline);
    schema.State("loading", &UIEnterWorld::IsLoading);
}

void UIEnterWorld::Start() {
    if (DebugLayer::Instance) DebugLayer::Instance->Node().SetActive(false);
    // The check waits START_DELAY_SECONDS in its own routine before the first request, so it does
    // not hold up the buttons shown next.
    if (Updater::Instance) Updater::Instance->CheckUpate();
    initStatus();
}

// There is no separate flag: the state is read from the Play button, so initStatus and
// startLoading must both keep switching that button.
bool UIEnterWorld::IsLoading() const {
    return !btnPlay->Node().ActiveSelf();
}

void UIEnterWorld::initStatus() {
    loadingConfig->Node().SetActive(false);
    earthAni->SetActive(false);
    btnPlay->Node().SetActive(true);
    btnGoogleLogin->Node().SetActive(true);
    btnOffline->Node().SetActive(true);
    // Describe registers no handler for this button, and it stays hidden in both states.
    btnAppleLogin->Node().SetActive(false);
}

// Comes before the first request of each route, so that hidden buttons keep a second tap from
// starting another chain beside the first.
void UIEnterWorld::startLoading() {
    loadingConfig->Node().SetActive(true);
    earthAni->SetActive(true);
    btnPlay->Node().SetActive(false);
    btnGoogleLogin->Node().SetActive(false);
    btnAppleLogin->Node().SetActive(false);
    btnOffline->Node().SetActive(false);
}

void UIEnterWorld::OnClickPlay() {
    startLoading();
    downloadVersionInfo(Bind(this, [this] {
        // Runs after the login reply has been applied, so the event counts starts that got this
        // far, not taps.
        LogEventService::LogEvent("click_login_guest");
        requestPacksConfig(false);
    }));
}

// The ordinary login comes first here too, because the later bind request sends the player id
// along with the Google token.
void UIEnterWorld::OnPlayGoogleLogin() {
    startLoading();
    downloadVersionInfo(Bind(this, [this] {
        LogEventService::LogEvent("click_login_google");
        onPlayWithGoogleSignIn();
    }));
}

void UIEnterWorld::OnClickPlayOffline() {
    startLoading();
    requestPacksConfig(true);
}

// Applies the version document before the login request goes out. A result of another kind, text
// that does not parse and a document that cannot be applied all end in the one catch block, and
// actionDone is then never called.
void UIEnterWorld::downloadVersionInfo(const Continuation& actionDone) {
    loadingConfig->OnStartLoading(
        "local-version", VersionDocumentName(), 0,
        Bind(this, [this, actionDone](DownloadManager::EventType, const DownloadManager::Result& result) {
            try {
                const auto& version = std::get<DownloadManager::EventResultVersion>(result);
                StartUpDocuments::ApplyVersionDocument(
                    StartUpDocuments::ReadVersionDocument(JsonValue::Parse(version.data)));
            } catch (const std::exception& failure) {
                onVersionFailed(failure);
                // True although the step failed: onVersionFailed has taken over with its own
                // notice, whereas the table steps answer false.
                return true;
            }
            requestLogin(actionDone);
            return true;
        }));
}

void UIEnterWorld::onVersionFailed(const std::exception& failure) {
    LogAndReport(failure);
    DownloadManager::Instance->SwitchGate();
    // Given for both of the notice's callbacks. Even RETRY only brings the buttons back; the
    // player starts the chain again with a tap.
    const auto idle = Bind(this, &UIEnterWorld::initStatus);
    ShowNotice(RequestFailedText(), I18N::GetText("main", "RETRY"), idle, idle);
    // The next try reads the app package's copy.
    DownloadManager::RemoveCachedVersion(VersionDocumentName());
}

void UIEnterWorld::requestLogin(const Continuation& actionDone) {
    // The order counts: form[2] below overwrites the playerId entry by its position, so a field
    // inserted before it must move that index. Without a stored id the entry stays "_".
    RequestingLayer::Fields form{
        {"version", Device::VersionName()}, {"tags", "dev"}, {"playerId", "_"}, {"platform", Const::APP_CHANNEL}};
    const std::string& playerId = SavedGameData::Instance->playerId;
    if (!playerId.empty()) {
        form[2].second = playerId;
        PrefsStore::SetInt("Guide", 4);
    } else {
        PrefsStore::SetInt("GuideToStore", 1);
    }
    RequestingLayer::Instance->RequestNoLoading(
        Const::API_USER_LOGIN, std::move(form),
        Bind(this,
             [this, actionDone](const std::optional<std::string>& result) { return onLoginReply(result, actionDone); }),
        Bind(this, [this](const std::optional<std::string>&) { initStatus(); }), 0);
}

// Stores the login reply and then calls actionDone. A negative `ret` goes back to the requesting
// layer before anything is stored; an exception shows the notice and gives -1; success gives 0.
// The chain goes on in the last case only.
int UIEnterWorld::onLoginReply(const std::optional<std::string>& result, const Continuation& actionDone) {
    try {
        const JsonValue reply = JsonValue::Parse(result.value_or(""));
        const int ret = reply["ret"].AsInt();
        if (ret < 0) return ret;
        StartUpDocuments::ApplyLoginReply(reply);
        SavedGameData::Instance->OnRecvPlayerData(reply);
        // Follows OnRecvPlayerData because the id is read from SavedGameData, which must have seen
        // the reply first.
        AdsManager::Instance->Initialize(SavedGameData::Instance->playerId);
        RequestingLayer::Instance->LoadPackHot();
    } catch (const std::exception& failure) {
        LogAndReport(failure);
        const auto idle = Bind(this, &UIEnterWorld::initStatus);
        ShowNotice(RequestFailedText(), I18N::GetText("main", "RETRY"), idle, idle);
        return -1;
    }
    // Outside the try block, so that an exception from the next step is not reported as a failed
    // login.
    actionDone();
    return 0;
}

void UIEnterWorld::onPlayWithGoogleSignIn() {
    // A player already marked as signed in skips both the sign-in and the bind.
    if (!GlobalStore::Instance->Google.empty()) {
        requestPacksConfig(false);
        return;
    }
    LogEventService::LogEvent("click_login_google_v2");
    if (!GoogleSignIn::Instance) {
        onGoogleSignInFailed();
        return;
    }
    // Two waits in a row: the sign-in yields an id token, then the server binds it to the player
    // id. A missing token, a failed request and a refused reply all meet in onGoogleSignInFailed.
    GoogleSignIn::Instance->SignIn(Bind(this, [this](const std::optional<std::string>& idToken) {
        if (!idToken) {
            onGoogleSignInFailed();
            return;
        }
        LogEventService::LogEvent("google_auth_pass_v2");
        RequestingLayer::Instance->Request(
            Const::API_USER_GOOGLE_BIND, {{"player_id", SavedGameData::Instance->playerId}, {"id_token", *idToken}},
            Bind(this, &UIEnterWorld::onBindReply),
            Bind(this, [this](const std::optional<std::string>&) { onGoogleSignInFailed(); }));
    }));
}

// Gives 0 even when the bind fails, since onGoogleSignInFailed has dealt with it by then and the
// chain continues from its notice.
int UIEnterWorld::onBindReply(const std::optional<std::string>& result) {
    try {
        if (UISettingMenu::ProcessLoginReply(JsonValue::Parse(result.value_or(""))) < 0) {
            onGoogleSignInFailed();
            return 0;
        }
    } catch (const std::exception& failure) {
        LogAndReport(failure);
        onGoogleSignInFailed();
        return 0;
    }
    LogEventService::LogEvent("google_login_succ_v2");
    // Only whether someone is signed in is ever read; the token itself is not kept.
    GlobalStore::Instance->Google = "signed-in";
    // Must be set before the chain goes on: requestShapeProbabilities passes it to
    // CheckProgressSync as its last act.
    GlobalStore::Instance->ForceSyncProgress = true;
    requestPacksConfig(false);
    return 0;
}

// The ordinary login is already done when this runs, so going on as a guest means no more than
// loading the tables. Both notice callbacks do so.
void UIEnterWorld::onGoogleSignInFailed() {
    LogEventService::LogEvent("google_login_failed_v2");
    const auto asGuest = Bind(this, [this] { requestPacksConfig(false); });
    ShowNotice(I18N::GetText("main", "Google login failed. Now playing as a guest."), I18N::GetText("create", "OK"),
               asGuest, asGuest);
}

// `offline` travels inside the callback and picks the exit once the table has loaded: the offline
// packs scene, or the level table as the next step.
void UIEnterWorld::requestPacksConfig(bool offline) {
    loadingConfig->OnStartLoading(
        "local-config", PACKS_TABLE, 0,
        Bind(this, [this, offline](DownloadManager::EventType, const DownloadManager::Result& result) {
            try {
                ConfigPacks::Load(ConfigData(result));
            } catch (const std::exception& failure) {
                LogAndReport(failure);
                // Updater stores this table without checking its contents, so a copy that does not
                // load is dropped here; otherwise the next try could meet it again.
                DownloadManager::RemoveCachedVersion(PACKS_TABLE);
                return false;
            }
            // Closes this step on the loading mark before requestLevelConfig opens the next one on
            // the same mark.
            loadingConfig->OnLoadingDone();
            if (offline) {
                SceneChange::Instance->ChangeScene("OfflinePacks");
            } else {
                requestLevelConfig();
            }
            return true;
        }));
}

// Works like the online pack step, except that a failure leaves the cache alone; this table is not
// in Updater's list.
void UIEnterWorld::requestLevelConfig() {
    loadingConfig->OnStartLoading("local-config", LEVELS_TABLE, 0,
                                  Bind(this, [this](DownloadManager::EventType, const DownloadManager::Result& result) {
                                      try {
                                          ConfigLevel::Load(ConfigData(result));
                                      } catch (const std::exception& failure) {
                                          LogAndReport(failure);
                                          return false;
                                      }
                                      loadingConfig->OnLoadingDone();
                                      requestShapeProbabilities();
                                      return true;
                                  }));
}

void UIEnterWorld::requestShapeProbabilities() {
    loadingConfig->OnStartLoading(
        "local-config", SHAPE_WEIGHTS, 0,
        Bind(this, [this](DownloadManager::EventType, const DownloadManager::Result& result) {
            try {
                // Load can refuse the data by its return value as well as by an exception; either
                // way the answer is false and the scene stays.
                if (!ConfigShapeProbabilities::Load(SHAPE_WEIGHTS, ConfigData(result), true)) return false;
                loadingConfig->OnLoadingDone();
                SceneChange::Instance->ChangeScene("World", "login");
                SavedGameData::Instance->CheckProgressSync(GlobalStore::Instance->ForceSyncProgress);
                return true;
            } catch (const std::exception& failure) {
                LogAndReport(failure);
                return false;
            }
        }));
}
