// The finished picture: its records, then the board's bow, the game-over presentation and the grass rising at the foot.

#include <algorithm>

#include "actions/composites.h"
#include "actions/eases.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "content/config_picture.h"
#include "core/audio_manager.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "jigsaw/board_ops.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/shard.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "services/ads_manager.h"
#include "services/analytics_service.h"
#include "services/log_event_service.h"
#include "services/requesting_layer.h"
#include "ui/safe_area.h"
#include "ui/utils.h"

namespace {

constexpr float FIRST_ZOOM_SECONDS = 1.5f;
constexpr float PANELS_OUT_SECONDS = 0.5f;
constexpr float SECOND_ZOOM_AFTER = 1.6f;
constexpr float SECOND_ZOOM_SECONDS = 1.2f;
constexpr float FINAL_BOARD_SIDE = 684;
constexpr float TOP_BAR_RISE = 300;
constexpr float TRAY_DROP = 1200;
constexpr float BOARD_RAISE = 98;
constexpr float GRASS_SECONDS = 4.1f;
constexpr float MUSIC_FADE_SECONDS = 1.5f;
constexpr int MARK_DONE_RETRIES = 0;  // The request layer counts its own retries up from here.

}  // namespace

void JigsawGame::OnPhotoDone() {
    photoDone = true;
    autosave.Clear();
    const GlobalStore& store = *GlobalStore::Instance;
    const std::string key = GetGameStateKey();
    const std::string packId = PackId(), photoId = PhotoId();
    // The solved picture is recorded before its board is deleted, so that a crash between the two loses neither.
    if (store.configPicture) {
        SavedGameData::Instance->OnPhotoDone(*store.configPicture);
    } else {
        Log::Error("The solved picture {} has no record to mark", key);
    }
    SavedGameData::RemoveGameState(key);
    const std::string& playerId = SavedGameData::Instance->playerId;
    if (RequestingLayer::Instance && !playerId.empty()) {
        RequestingLayer::Instance->RequestPhotoMarkDone(playerId, packId, photoId, MARK_DONE_RETRIES);
    }
    AnalyticsService::LogEvent("photo_done", "name", key);
    PrefsStore::DeleteKey("last_game_info");
    PrefsStore::Save();
    const int side = model->Geometry().Side();
    SavedGameData::Instance->RemovePlayingPhoto(packId, photoId, side, side, store.AllowRotate(), store.PictureOff());
    for (const Ref<Shard>& shard : shards) {
        if (shard) shard->Node().SetHitTarget(false);
    }
    ShowEndAnimation();
    auto yesNo = [](bool on) { return std::string(on ? "True" : "False"); };
    LogEventService::LogEvent("photo_done", LogEventService::Parameters{{"pack_id", packId},
                                                                        {"photo_id", photoId},
                                                                        {"shard_num", store.ShardsNumLevelDesc()},
                                                                        {"rotate", yesNo(store.AllowRotate())},
                                                                        {"pic_off", yesNo(store.PictureOff())},
                                                                        {"shape", std::to_string(store.ShardShape())},
                                                                        {"time", fmt::format("{}", gameTime)}});
}

void JigsawGame::ShowEndAnimation() {
    using namespace Actions;
    GlobalStore& store = *GlobalStore::Instance;
    store.GamePlaying = false;
    // The tray leaves with its counter; the coins of the award and of a share fly to the presentation's.
    store.AddCoinListener(*textEndCoin);
    store.CoinAwardFlyTarget = textEndCoin->Node().Parent();
    if (store.IsOfflineMode()) {
        textEndCoin->Node().Parent()->SetActive(false);  // Offline play earns no coins.
        btnShareFacebook->SetInteractable(false);
        aniGameOver->SetController(aniControllerOffline);
    }
    boardOps->SetEnabled(false);
    boardOps->Node().SetHitTarget(false);
    boardImage->Node().SetHitTarget(false);
    bottomGrass->SetActive(false);
    if (AdsManager::Instance) {
        AdsManager::Instance->HideBannerAd();
        AdsManager::Instance->DestroyBannerAds();
    }
    const bool packDone =
        store.configPicture && SavedGameData::Instance->GetPackProgress(store.configPicture->packId) == -1;
    goHomeText->SetActive(packDone);
    continueText->SetActive(!packDone);
    if (AudioManager::Instance) {
        const float volume = AudioManager::Instance->FadeOutBG(MUSIC_FADE_SECONDS);
        AudioManager::Instance->PlaySoundOneShot(audioClipSucc);
        SceneNodeExt::RunAction(
            &Node(), Sequence::Create(DelayTime::Create(Audio::ClipSeconds(audioClipSucc)), CallFunc::Create([volume] {
                                          if (AudioManager::Instance) {
                                              AudioManager::Instance->FadeInBG(MUSIC_FADE_SECONDS, volume);
                                          }
                                      })));
    }
    boarder->SetActive(false);
    const Vec2 boardSize = boardNode->Size();
    const float side = std::min(boardSize.x, boardSize.y);
    // A bar that grew over the screen's cut-out rises by that much more, so that none of it stays in sight.
    const SafeArea* safeArea = topPanel->Get<SafeArea>();
    const float rise = TOP_BAR_RISE + (safeArea ? safeArea->TopPadding() : 0);
    SceneNodeExt::RunAction(topPanel, MoveBy::Create(PANELS_OUT_SECONDS, Vec3(0, rise, 0), true));
    SceneNodeExt::RunAction(trayPanel, MoveBy::Create(PANELS_OUT_SECONDS, Vec3(0, -TRAY_DROP, 0), true));
    // Their commands have no board left to act on, out of sight or on the way out. The bar stays running: the
    // presentation's Continue and its tip line are its own.
    for (SceneNode* bar : {topPanel.Get(), trayPanel.Get()}) {
        auto* group = bar->Get<CanvasGroup>();
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    SceneNodeExt::RunAction(
        boardNode, Parallel::Create(ScaleTo::Create(FIRST_ZOOM_SECONDS, Vec3(BoardGeometry::pictureSide / side)),
                                    MoveTo::Create(FIRST_ZOOM_SECONDS, Vec3(0, BOARD_RAISE, 0), true)));
    textPictureDesc->SetText(store.configPicture ? store.configPicture->desc : std::string());
    auto second = ::Bind(this, [this, side] {
        SceneNodeExt::RunAction(boardNode, ScaleTo::Create(SECOND_ZOOM_SECONDS, Vec3(FINAL_BOARD_SIDE / side)));
        gameOver->SetActive(true);
        aniGameOver->SetEnabled(true);
        if (endRays && !GlobalStore::Instance->IsOfflineMode()) endRays->SetActive(true);
        ShowGrass();
    });
    SceneNodeExt::RunAction(&Node(), Sequence::Create(DelayTime::Create(SECOND_ZOOM_AFTER), CallFunc::Create(second)));
}

void JigsawGame::ShowGrass() {
    using namespace Actions;
    Log::Debug("show grass");
    bottomGrass->SetActive(true);
    const float scale = screenRectTransform->Size().x / bottomGrass->Size().x;
    bottomGrass->SetLocalScale(scale);
    // The strip's top edge, which its pivot holds, rises no higher than its anchor and no higher than its own height
    // above the foot of the screen, whose rectangle is the strip's parent frame.
    const Vec3 at = bottomGrass->LocalPosition();
    const float y = std::min(bottomGrassAnchor->LocalPosition().y,
                             screenRectTransform->LocalRect().y + scale * bottomGrass->Size().y);
    SceneNodeExt::RunAction(bottomGrass, EaseExpoOut::Create(MoveTo::Create(GRASS_SECONDS, Vec3(at.x, y, at.z), true)));
}

void JigsawGame::ShowCoinFly(int coins, std::function<void()> done) {
    Utils::showCoinFly(screenRectTransform->Position(), coins, std::move(done));
}
