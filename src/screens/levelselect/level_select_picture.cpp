/*
 * Loads a carousel page's pictures from whichever source record the page holds. What the page
 * shows goes through its loading mark, or through a local decode for a custom photo. The full
 * picture and the stamp are routines for a caller to await; they fetch with retries and clear
 * their result first, so null afterwards means failure. localImagePath is set by LoadCustomPhoto
 * and by a successful download in LoadPicture.
 */
#include "screens/levelselect/level_select_picture.h"

#include <fmt/format.h>

#include "content/awaited_download.h"
#include "content/cache_paths.h"
#include "content/config_level.h"
#include "content/loading_mark.h"
#include "engine/render/texture_load.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "platform/log.h"
#include "screens/create/custom_photo_files.h"
#include "ui/utils.h"

namespace {

/// A picture of the content server through the download manager; null after the tries. Each failed try has moved
/// the manager on to its next content server.
Routine FetchSprite(std::string uri, std::int64_t size, SpritePtr& result, std::string* localPath = nullptr) {
    // Four tries with a pause before each but the first add at most 6 seconds of waiting to the
    // downloads themselves.
    for (int attempt = 0; attempt < LevelSelectPicture::LOAD_TRIES; ++attempt) {
        if (attempt > 0) co_await WaitSeconds(LevelSelectPicture::LOAD_RETRY_SECONDS);
        // A fresh outcome for each try, so nothing of a failed one is carried over.
        DownloadOutcome outcome;
        co_await AwaitDownload(uri, size, "image", outcome);
        if (SpritePtr sprite = outcome.Sprite()) {
            // The result and the path are written only on success. After the last failed try both
            // are as the caller left them, which is why the callers set the result to null
            // beforehand.
            result = std::move(sprite);
            if (localPath) *localPath = outcome.LocalPath();
            co_return;
        }
    }
}

}  // namespace

void LevelSelectPicture::Describe(Schema<LevelSelectPicture>& schema) {
    schema.Field("image", &LevelSelectPicture::image);
    schema.Field("loadingMark", &LevelSelectPicture::loadingMark);
    schema.Field("markDone", &LevelSelectPicture::markDone);
    schema.Field("reward", &LevelSelectPicture::reward);
    schema.Field("rewardText", &LevelSelectPicture::rewardText);
    schema.Field("gameProgress", &LevelSelectPicture::gameProgress);
    schema.Field("gameProgressText", &LevelSelectPicture::gameProgressText);
    schema.Field("optImgHint", &LevelSelectPicture::optImgHint);
    schema.Field("optImgRotation", &LevelSelectPicture::optImgRotation);
    schema.Field("optTextShardNum", &LevelSelectPicture::optTextShardNum);
    schema.Field("Shards", &LevelSelectPicture::Shards);
    schema.Optional("Mask", &LevelSelectPicture::Mask);
}

void LevelSelectPicture::LoadThumbnail(const std::string& uri, std::int64_t size) {
    loadingMark->LoadImage(image, uri, size);
}

void LevelSelectPicture::ShowGridMask(const SpritePtr& mask) {
    Shards->SetSprite(mask);
    Shards->SetColor(WHITE);
}

void LevelSelectPicture::LoadCustomPhoto(const CustomPhoto& record) {
    localImagePath = CustomPhotoFiles::GetCustomPhotoPath(record.packId, record.photoId).string();
    StartRoutine(ShowLocalFile(localImagePath));
}

// The path is taken by value: the routine runs on over several frames and must not depend on
// localImagePath staying the same.
Routine LevelSelectPicture::ShowLocalFile(std::string path) {
    const TextureLoad decode = Utils::LoadCompressedFile(path);
    while (!decode.IsDone()) co_await NextFrame();
    if (!decode.Result()) {
        // The page keeps its overlay, and the setup screen refuses to start a game from it.
        Log::Debug("the photo {} cannot be read: {}", path, decode.Error());
        co_return;
    }
    // The sprite is in place before the mark is told that loading is done. Both happen only with a
    // decoded texture.
    image->SetSprite(Sprite::Create(decode.Result()));
    image->SetColor(WHITE);
    loadingMark->OnLoadingDone();
}

// The first source that is set wins, in the order downloaded pack, offline board, daily picture,
// pack picture. A detail hash of "ab12" gives "photos/ab12.jpg". With no source the text is empty
// and size is left untouched. Custom photos are not looked at here, as LoadPicture handles them
// earlier.
std::string LevelSelectPicture::PictureUri(std::int64_t& size) const {
    if (downloadPhotoInfo) {
        size = downloadPhotoInfo->size;
        return downloadPhotoInfo->uri;
    }
    if (offlinePlayingInfo) {
        size = offlinePlayingInfo->size;
        return offlinePlayingInfo->uri;
    }
    if (dailyConfig) {
        size = dailyConfig->photoSize;
        return dailyConfig->photo;
    }
    if (detail) {
        size = detail->size;
        return fmt::format("photos/{}.jpg", detail->hash);
    }
    return {};
}

Routine LevelSelectPicture::LoadPicture(SpritePtr& result) {
    result = nullptr;
    // Nothing is fetched for a custom page: the caller gets the sprite the image holds at this
    // moment, so ShowLocalFile should have finished by then. Its path was already set by
    // LoadCustomPhoto.
    if (customInfo) {
        // A custom page shows its whole photo already.
        result = image->GetSprite();
        co_return;
    }
    std::int64_t size = 0;
    const std::string uri = PictureUri(size);
    // A page without a source ends here with a null result and no download.
    if (uri.empty()) co_return;
    // The routine writes through a pointer to this page's member, so the page has to outlive it.
    co_await FetchSprite(uri, size, result, &localImagePath);
}

void LevelSelectPicture::LoadImageOfflinePackPhoto(bool thumbnail, ActionDone actionDone) {
    if (!downloadPhotoInfo) return;
    const DownloadedPhotoInfo& record = *downloadPhotoInfo;
    // Path and size are chosen by the same flag, so the size passed on belongs to the file
    // requested.
    LoadOffline(thumbnail ? record.thumbnail : record.uri, thumbnail ? record.thumbnailSize : record.size, thumbnail,
                std::move(actionDone));
}

void LevelSelectPicture::LoadImageOfflinePlaying(bool thumbnail, ActionDone actionDone) {
    if (!offlinePlayingInfo) return;
    const PhotoPlayingOffline& record = *offlinePlayingInfo;
    LoadOffline(thumbnail ? record.thumbnail : record.uri, thumbnail ? record.thumbnailSize : record.size, thumbnail,
                std::move(actionDone));
}

void LevelSelectPicture::LoadOffline(const std::string& uri, std::int64_t size, bool thumbnail, ActionDone actionDone) {
    // The callback holds its own reference to the image instead of the page, and tests it because
    // the image may be gone when the picture arrives.
    const Ref<Image> shown = image;
    LoadingMark::Callback intoImage =
        LoadingMark::IntoImage(loadingMark, image, [shown, actionDone = std::move(actionDone)] {
            if (actionDone) actionDone(shown ? shown->GetSprite() : nullptr);
        });
    // The overlay answers its newest request: a thumbnail still on its way when the full picture is asked for must
    // not be taken for it.
    const std::string wanted = CachePaths::Normalize(uri);
    // The callback gets copies of all it needs, since it runs after this method has returned.
    loadingMark->OnStartLoading("image", uri, size, thumbnail,
                                [wanted, intoImage = std::move(intoImage)](DownloadManager::EventType type,
                                                                           const DownloadManager::Result& result) {
                                    // Only image results carry a path to compare; any other result
                                    // goes straight to intoImage.
                                    const auto* picture = std::get_if<DownloadManager::EventResultImage>(&result);
                                    // If "photos/a.jpg" is wanted and the file ends in
                                    // "thumbs/a.jpg", the result is answered with true, but the
                                    // image stays as it is and actionDone is not called.
                                    if (picture && !picture->localPath.ends_with(wanted)) return true;
                                    return intoImage(type, result);
                                });
}

Routine LevelSelectPicture::LoadStamp(SpritePtr& result) {
    result = nullptr;
    // Read once, so a change of level during the retries does not change which stamp is fetched.
    // Level 7 asks for "stamps/images/7.jpg".
    const int level = GlobalStore::Instance->Level;
    const std::optional<ConfigLevel> record = ConfigLevel::GetConfig(level);
    // A level without a record has no known image size; the result stays null and nothing is
    // requested.
    if (!record) co_return;
    const std::string uri = fmt::format("stamps/images/{}.jpg", level);
    co_await FetchSprite(uri, record->imageSize, result);
}
