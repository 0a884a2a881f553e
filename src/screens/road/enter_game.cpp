/*
 * Puts the chosen puzzle's board, pictures and record into the store, then lets PaceGame count the
 * game and change the scene. The store has to be filled first, because PaceGame may ask for the
 * scene change before it returns. The log entry comes last and reads the options back from the
 * store; it also reads cfg, so the record must not be null.
 */
#include "screens/road/enter_game.h"

#include "content/config_packs.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/scene/scenes.h"
#include "screens/road/game_pacing.h"
#include "services/log_event_service.h"

namespace Road {

void EnterGame(int width, int height, float maxScale, SpritePtr sprite, SpritePtr stamp, ConfigPicturePtr cfg,
               std::string imgLocalPath) {
    GlobalStore& store = *GlobalStore::Instance;
    store.BoardGridWidth = width;
    store.BoardGridHeight = height;
    store.BoardMaxScale = maxScale;
    store.picture = std::move(sprite);
    store.stamp = std::move(stamp);
    store.configPicture = cfg;
    store.SetAllowRotate(store.AllowRotate());
    store.SetPictureOff(store.PictureOff());
    store.ImageLocalPath = std::move(imgLocalPath);
    // A puzzle without a pack leaves the last played pack as it was.
    if (store.configPhotoPack) SavedGameData::SetLastPlayPackId(store.configPhotoPack->packId);
    // With the limit at 7, a board 6 wide is locked and one 7 wide is not.
    store.LockScreen = width < LOCK_BELOW_WIDTH;
    PaceGame("Game");
    LogEventService::LogEvent("enter_game",
                              LogEventService::Parameters{{"pack_id", cfg->packId},
                                                          {"photo_id", cfg->photoId},
                                                          {"shard_num", store.ShardsNumLevelDesc()},
                                                          {"rotate", store.AllowRotate() ? "True" : "False"},
                                                          {"pic_off", store.PictureOff() ? "True" : "False"},
                                                          {"shape", std::to_string(store.ShardShape())}});
}

}  // namespace Road
