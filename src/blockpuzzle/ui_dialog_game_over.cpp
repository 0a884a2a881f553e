/*
 * Presents the final score and decides where the rank list comes from. `SetItem` picks the title,
 * effects and sound, then either draws the cached list or uploads the score. An upload runs as a
 * routine in `Post`; its reply goes through `OnUploadReply` to `UpdateRankList`, which rebuilds
 * the rows and settles the stored best score. Transport failures are retried after a delay before
 * the player is asked, while a negative answer from the reply handler goes to the player at once.
 */
#include "blockpuzzle/ui_dialog_game_over.h"

#include <fmt/core.h>

#include <vector>

#include "actions/composites.h"
#include "actions/eases.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "blockpuzzle/block_puzzle_game.h"
#include "blockpuzzle/game_save_data.h"
#include "blockpuzzle/rank_board.h"
#include "blockpuzzle/ui_block_message_box.h"
#include "blockpuzzle/ui_dialog_game_over_rank_item.h"
#include "core/audio_manager.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/text/text.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "platform/settings.h"
#include "screens/road/change_scene.h"
#include "screens/road/enter_block_puzzle_game.h"
#include "services/ads_manager.h"
#include "services/analytics_service.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

using namespace Actions;

constexpr float SLIDE_SECONDS = 0.4f;
constexpr float SLIDE_OVERSHOOT = 1.2f;
constexpr const char* UPLOAD_PATH = "v1/upload_rank_board_score";

/// The rank board's base address: the configuration document's, else the build's.
std::string RankBoardAddress() {
    if (GlobalStore::Instance && !GlobalStore::Instance->BLOCK_API.empty()) return GlobalStore::Instance->BLOCK_API;
    return Settings::Current().DefaultBlockAPI;
}

}  // namespace

void UIDialogGameOver::Describe(Schema<UIDialogGameOver>& schema) {
    schema.Field("game", &UIDialogGameOver::game);
    schema.Field("mainObject", &UIDialogGameOver::mainObject);
    schema.Field("titleBest", &UIDialogGameOver::titleBest);
    schema.Field("titleNotBest", &UIDialogGameOver::titleNotBest);
    schema.Field("particleBest", &UIDialogGameOver::particleBest);
    schema.Field("particleNoBest", &UIDialogGameOver::particleNoBest);
    schema.Field("textScore", &UIDialogGameOver::textScore);
    schema.Field("rankContent", &UIDialogGameOver::rankContent);
    schema.Field("itemTemplate", &UIDialogGameOver::itemTemplate);
    schema.Field("uploadingAni", &UIDialogGameOver::uploadingAni);
    schema.Handler("OnClickRestart", &UIDialogGameOver::OnClickRestart);
    schema.Handler("OnClickBack", &UIDialogGameOver::OnClickBack);
}

void UIDialogGameOver::Awake() {
    // Read once, before `OnEnable` moves the panel; reading it there would take a position in
    // mid-slide as the target.
    mainObjectTargetPos = mainObject->LocalPosition();
}

void UIDialogGameOver::OnEnable() {
    if (AdsManager::Instance) AdsManager::Instance->DestroyBannerAds();
    // The panel starts one dialog height above its resting place, and the back ease carries it
    // slightly past the target before it settles.
    const float rise = Node().LocalRect().height;
    mainObject->SetLocalPosition(mainObjectTargetPos + Vec3(0, rise, 0));
    SceneNodeExt::RunAction(
        mainObject, EaseBackOut::Create(MoveTo::Create(SLIDE_SECONDS, mainObjectTargetPos, true), SLIDE_OVERSHOOT));
    uploadingAni->SetActive(false);
}

void UIDialogGameOver::Start() {
    Utils::BindAllButtonClickSound(Node());
}

// Call it after the dialog is enabled, because `OnEnable` hides the uploading animation that this
// may show.
void UIDialogGameOver::SetItem(int score, int lastBestScore) {
    textScore->SetText(std::to_string(score));
    // A tie is no new best: 500 against 500 gets the ordinary title, 501 the best one.
    const bool best = score > lastBestScore;
    particleBest->SetActive(best);
    particleNoBest->SetActive(!best);
    titleBest->SetActive(best);
    titleNotBest->SetActive(!best);
    if (AudioManager::Instance) {
        AudioManager& audio = *AudioManager::Instance;
        audio.PlaySoundOneShot(best ? audio.clipRankBest : audio.clipRank);
    }
    // An ordinary score is uploaded only when this mode has no cached list. A new best skips the
    // cache, since the list has to be ranked again with it.
    if (!best) {
        const std::string cached = PrefsStore::GetString(RankBoard::CachedListKey(BlockPuzzleGame::GameMode()));
        if (!cached.empty()) {
            UpdateRankList(cached, score);
            return;
        }
    }
    uploadingAni->SetActive(true);
    const SavedGameData& player = *SavedGameData::Instance;
    // The form is built once and copied into each retry, so every attempt sends the same player
    // and score.
    const Http::Fields form = RankBoard::UploadForm(BlockPuzzleGame::GameMode(),
                                                    {player.playerId, player.playerName, player.playerAvatar}, score);
    UploadRankScore(form, Bind(this, [this, score](const std::string& reply) { return OnUploadReply(reply, score); }),
                    RankBoard::UPLOAD_RETRIES);
}

// Posts once and chains any further attempt from the completion callback. With `retryTimes` 2,
// posts go out with 2, 1 and 0 left, three in all, before the player sees the retry message.
void UIDialogGameOver::UploadRankScore(Http::Fields parameters, Callback callback, int retryTimes) {
    StartRoutine(Post(
        parameters, Bind(this, [this, parameters, callback, retryTimes](std::optional<std::string> reply) {
            if (reply) {
                // The server did reply, so a negative code is not retried automatically. The
                // button starts over with the same `retryTimes`, as this attempt used none up.
                const int code = callback(*reply);
                if (code >= 0) return;
                Notify(fmt::format("{}\nCODE: {}", I18N::GetText("main", "Request server failed"), code),
                       I18N::GetText("create", "OK"), Bind(this, [this, parameters, callback, retryTimes] {
                           UploadRankScore(parameters, callback, retryTimes);
                       }));
                return;
            }
            // Only a post without a reply uses up a retry.
            const int left = retryTimes - 1;
            if (left >= 0) {
                SceneNodeExt::RunAfter(&Node(), RankBoard::RETRY_DELAY, Bind(this, [this, parameters, callback, left] {
                    UploadRankScore(parameters, callback, left);
                }));
                return;
            }
            // `left` is negative here, so each press of the button sends a single post and, if
            // that fails too, comes straight back to this message.
            Notify(I18N::GetText("main", "Request server failed"), I18N::GetText("main", "RETRY"),
                   Bind(this, [this, parameters, callback, left] { UploadRankScore(parameters, callback, left); }));
        })));
}

void UIDialogGameOver::Notify(const std::string& text, const std::string& button, std::function<void()> onButton) {
    // The shared box closes on the back key too; the scene's own stands in when it runs without the UI manager.
    if (UIManager::Instance) {
        // `onButton` is moved in just one of the two branches, so it is still whole in the one
        // that runs.
        UIManager::Instance->ShowMsgNotify(text, button, std::move(onButton));
    } else {
        game->MessageBox().Show(text, button, std::move(onButton));
    }
}

// Waits frame by frame for the request, then calls `done` with the body, or with nothing when the
// request failed. The parameters are taken by value because the routine outlives the call that
// started it.
Routine UIDialogGameOver::Post(Http::Fields parameters, std::function<void(std::optional<std::string>)> done) {
    Http::Options options;
    options.headers = {{"X-AUTH", Settings::Current().RankBoardAuthToken}};
    options.timeoutSeconds = RankBoard::TIMEOUT;
    // The path is appended as it stands, so the base address must end with a slash.
    Http::Request request = Http::PostForm(RankBoardAddress() + UPLOAD_PATH, parameters, options);
    while (!request.IsDone()) co_await NextFrame();
    if (request.Succeeded()) {
        done(request.TakeBody());
        co_return;
    }
    Log::Debug("{} failed: {} (status {})", UPLOAD_PATH, request.Error(), request.Status());
    // This runs for each failed attempt, so one upload with retries can log several events.
    AnalyticsService::LogEvent("post_fail", {{"name", UPLOAD_PATH}, {"player_id", SavedGameData::Instance->playerId}});
    done(std::nullopt);
}

// Turns the reply into the code that `UploadRankScore` acts on: 0 ends the upload, a negative
// value brings up the message. Unreadable JSON and a damaged list both become -1.
int UIDialogGameOver::OnUploadReply(const std::string& reply, int score) {
    try {
        const RankBoard::Reply answer = RankBoard::ReadReply(reply);
        // Past this check `answer.rank` is dereferenced, so a reply whose `ret` is not negative
        // must carry a list.
        if (answer.ret < 0) return answer.ret;
        // Only a list that could be shown is kept: a damaged one would be shown again at every game's end.
        if (UpdateRankList(*answer.rank, score) != 0) return -1;
        PrefsStore::SetString(RankBoard::CachedListKey(BlockPuzzleGame::GameMode()), answer.rank->ToJson());
        // Reached only on success; the animation stays on through retries and failure messages.
        uploadingAni->SetActive(false);
        return 0;
    } catch (const JsonError& error) {
        Log::Error("the rank board's reply is unreadable: {}", error.what());
        AnalyticsService::LogException(error);
        return -1;
    }
}

// Parses the stored text and leaves the rows to the other overload, which catches damage in them
// itself. This handler therefore deals with text that is not JSON.
int UIDialogGameOver::UpdateRankList(const std::string& result, int myScore) {
    try {
        return UpdateRankList(JsonValue::Parse(result), myScore);
    } catch (const JsonError& error) {
        Log::Error("the cached rank list is unreadable: {}", error.what());
        AnalyticsService::LogException(error);
        return -1;
    }
}

int UIDialogGameOver::UpdateRankList(const JsonValue& rankList, int myScore) {
    // Every row is read before the list changes, so that a damaged one leaves the shown rows and the best score alone.
    std::vector<RankBoard::Row> rows;
    try {
        for (const JsonValue& item : rankList.Items()) {
            // An item for which `ReadRow` gives no row is skipped without failing the list; one
            // that throws `JsonError` rejects all of it.
            if (auto row = RankBoard::ReadRow(item)) rows.push_back(std::move(*row));
        }
    } catch (const JsonError& error) {
        Log::Error("a rank row is damaged: {}", error.what());
        AnalyticsService::LogException(error);
        return -1;
    }
    // The old rows go first, so a second list replaces the first instead of being added below it.
    for (SceneNode* row : rankContent->Children()) row->Destroy();
    bool hadMe = false;
    for (const RankBoard::Row& row : rows) {
        UIDialogGameOverRankItem& shown = Instantiate(*itemTemplate, &*rankContent);
        // The template may be inactive in the scene, so each copy is switched on.
        shown.Node().SetActive(true);
        shown.SetItem(row.isMe, row.rank, row.score, row.name, row.avatar);
        if (row.isMe) {
            hadMe = true;
            // The list's score for the player is saved as the best for this mode, even where it
            // differs from the score of the game just ended.
            GameSaveData::Instance->SaveBestScore(BlockPuzzleGame::GameMode(), row.score);
        }
    }
    // Without an own row the list says nothing about the player, so the score just played is
    // checked against the stored best.
    if (!hadMe) GameSaveData::Instance->CheckBestScore(BlockPuzzleGame::GameMode(), myScore);
    return 0;
}

void UIDialogGameOver::OnClickRestart() {
    Node().SetActive(false);
    Road::EnterBlockPuzzleGame();
}

void UIDialogGameOver::OnClickBack() {
    Road::ChangeScene("World");
}
