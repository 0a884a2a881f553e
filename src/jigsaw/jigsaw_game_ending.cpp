// The finished picture: its records, then the board's bow, the game-over card and the grass rising at the foot.

#include "actions/composites.h"
#include "actions/eases.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "content/config_picture.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/text/text.h"
#include "jigsaw/board_ops.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/jigsaw_services.h"
#include "jigsaw/shard.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "services/analytics_service.h"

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
    JigsawServices::MarkPhotoDone(packId, photoId);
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
    JigsawServices::LogEvent("photo_done", {{"pack_id", packId},
                                            {"photo_id", photoId},
                                            {"shard_num", store.ShardsNumLevelDesc()},
                                            {"rotate", yesNo(store.AllowRotate())},
                                            {"pic_off", yesNo(store.PictureOff())},
                                            {"shape", std::to_string(store.ShardShape())},
                                            {"time", fmt::format("{}", gameTime)}});
}

void JigsawGame::ShowEndAnimation() {
    using namespace Actions;
    boardOps->SetEnabled(false);
    boardOps->Node().SetHitTarget(false);
    boarder->SetActive(false);
    bottomGrass->SetActive(false);
    SceneNodeExt::RunAction(topPanel, MoveBy::Create(PANELS_OUT_SECONDS, Vec3(0, TOP_BAR_RISE, 0), true));
    SceneNodeExt::RunAction(trayPanel, MoveBy::Create(PANELS_OUT_SECONDS, Vec3(0, -TRAY_DROP, 0), true));
    const float side = BoardGeometry::pictureSide;
    SceneNodeExt::RunAction(boardNode,
                            Parallel::Create(ScaleTo::Create(FIRST_ZOOM_SECONDS, Vec3(1, 1, 1)),
                                             MoveTo::Create(FIRST_ZOOM_SECONDS, Vec3(0, BOARD_RAISE, 0), true)));
    auto second = ::Bind(this, [this, side] {
        SceneNodeExt::RunAction(boardNode, ScaleTo::Create(SECOND_ZOOM_SECONDS, Vec3(FINAL_BOARD_SIDE / side)));
        textGameOverTime->SetText(GetGameTimeString());
        gameOver->SetActive(true);
        bottomGrass->SetActive(true);
        const Vec3 rest = bottomGrass->LocalPosition();
        bottomGrass->SetLocalPosition(rest - Vec3(0, bottomGrass->Size().y, 0));
        SceneNodeExt::RunAction(bottomGrass, EaseExpoOut::Create(MoveTo::Create(GRASS_SECONDS, rest, true)));
    });
    SceneNodeExt::RunAction(&Node(), Sequence::Create(DelayTime::Create(SECOND_ZOOM_AFTER), CallFunc::Create(second)));
}
