#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/config_daily.h"
#include "content/config_picture.h"
#include "core/global_store.h"
#include "core/save_records.h"
#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class Image;
class LoadingMark;
class Text;

/// One page of the setup screen's carousel: a picture with its marks, and the source it comes from, which says where
/// its thumbnail and its full picture are fetched.
class LevelSelectPicture : public Component {
public:
    static void Describe(Schema<LevelSelectPicture>& schema);

    /// Tries of the full picture and of the stamp, two seconds apart.
    static constexpr int LOAD_TRIES = 4;
    static constexpr float LOAD_RETRY_SECONDS = 2;

    /// Gets the picture shown, or null.
    using ActionDone = std::function<void(SpritePtr sprite)>;

    void LoadThumbnail(const std::string& uri, std::int64_t size);
    void LoadDailyPhoto(const std::string& url, std::int64_t size) { LoadThumbnail(url, size); }
    /// A downloaded pack's thumbnail (with the spinner) or full picture (without), through the page's overlay, which
    /// tries again every second until it has it. Nothing for a page of another source.
    void LoadImageOfflinePackPhoto(bool thumbnail, ActionDone actionDone = {});
    /// The same for the picture of an unfinished offline board.
    void LoadImageOfflinePlaying(bool thumbnail, ActionDone actionDone = {});
    /// The outlines of the pieces that the picture would be cut into, over it; none hides them.
    void ShowGridMask(const SpritePtr& mask);
    void LoadCustomPhoto(const CustomPhoto& record);

    /// The full picture, into `result` (null when it could not be had); `localImagePath` names its file then.
    Routine LoadPicture(SpritePtr& result);
    /// The stamp of the player's level.
    static Routine LoadStamp(SpritePtr& result);

    GlobalStore::PACK_TYPE packType = GlobalStore::PT_NORMAL;
    ConfigPicturePtr config;
    std::optional<PhotoInfo> detail;
    ConfigDailyPtr dailyConfig;
    std::optional<CustomPhoto> customInfo;
    std::optional<PhotoPlaying> playingInfo;
    std::optional<DownloadedPhotoInfo> downloadPhotoInfo;
    std::optional<PhotoPlayingOffline> offlinePlayingInfo;
    std::string localImagePath;

    Ref<Image> image;
    Ref<LoadingMark> loadingMark;
    Ref<SceneNode> markDone;
    Ref<SceneNode> reward;
    Ref<Text> rewardText;
    Ref<SceneNode> gameProgress;
    Ref<Text> gameProgressText;
    Ref<SceneNode> optImgHint;
    Ref<SceneNode> optImgRotation;
    Ref<Text> optTextShardNum;
    Ref<Image> Shards;  ///< The piece outlines, shown on the centred page.
    Ref<Image> Mask;    ///< Black over the page, darker the further it is from the centre.

private:
    Routine ShowLocalFile(std::string path);
    void LoadOffline(const std::string& uri, std::int64_t size, bool thumbnail, ActionDone actionDone);
    /// The full picture's place on the content server, or empty for a page without one.
    std::string PictureUri(std::int64_t& size) const;
};
