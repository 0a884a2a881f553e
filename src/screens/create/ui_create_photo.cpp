// The custom puzzles screen's way from a photo to a puzzle: asking the camera or the album, framing, and the capture
// of the framed part into the puzzle's JPEG.

#include <fmt/format.h>

#include "core/save_records.h"
#include "core/saved_game_data.h"
#include "engine/render/texture_load.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/phone/gallery.h"
#include "platform/random.h"
#include "platform/wall_clock.h"
#include "screens/create/custom_photo_files.h"
#include "screens/create/photo_trim_ops.h"
#include "screens/create/ui_create.h"

namespace {

/// The random half of a photo id, which tells apart puzzles made in the same second.
constexpr int PHOTO_ID_RANDOM_MAX = 59999;
constexpr int JPEG_QUALITY = 75;

/// The photo goes to the graphics card at full size and in one level: the frame reads its pixels, not a smaller copy.
TextureLoad LoadPhoto(std::string path) {
    return TextureLoad([path = std::move(path)] { return Texture::Create(DecodeImage(Files::Read(path)), 1); });
}

}  // namespace

void UICreate::OnClickTakePhoto() {
    askForPhoto(true);
}

void UICreate::OnClickPhotoAlbum() {
    askForPhoto(false);
}

void UICreate::askForPhoto(bool camera) {
    customPhotoList->SetActive(false);
    dlgCreateChoose->SetActive(false);
    btnNew->SetActive(false);
    rightTopButtons->SetActive(false);
    auto answered = [self = Ref<UICreate>(this)](const std::optional<std::string>& path) {
        if (self) self->onTakePicture(path);
    };
    if (camera) {
        Gallery::TakePicture(std::move(answered));
    } else {
        Gallery::PickPicture(std::move(answered));
    }
}

void UICreate::onTakePicture(const std::optional<std::string>& path) {
    if (!path) return returnToList();
    StartRoutine(loadPhoto(*path));
}

Routine UICreate::loadPhoto(std::string path) {
    loadingMark->SetActive(true);
    const TextureLoad load = LoadPhoto(path);
    while (!load.IsDone()) co_await NextFrame();
    loadingMark->SetActive(false);
    if (!load.Result()) {
        Log::Debug("the photo {} cannot be loaded: {}", path, load.Error());
        returnToList();
        co_return;
    }
    const TexturePtr& texture = load.Result();
    imageForTrim->SetSprite(Sprite::Create(texture));
    imageForTrim->SetColor(WHITE);
    trimOps->SetImageSize(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    photoTrim->SetActive(true);
    onAlignMask();
}

void UICreate::OnClickPhotoTrim() {
    if (capturing) return;
    capturing = true;
    const std::string photoId = CustomPhotoFiles::NewCustomPhotoId(
        WallClock::UnixSeconds(), [] { return Random::Range(1, PHOTO_ID_RANDOM_MAX + 1); },
        SavedGameData::Instance->GetCustomPhotos());
    StartRoutine(_capturePhoto(CUSTOM_PACK_ID, photoId));
}

Routine UICreate::_capturePhoto(std::string packId, std::string photoId) {
    loadingMark->SetActive(true);
    cameraCapture->Node().SetActive(true);
    imageCapturePhoto->SetSprite(trimOps->GetTrimSprite());
    imageCapturePhoto->SetColor(WHITE);
    const RenderTexturePtr target = toggleHD->IsOn() ? renderTargetHD : renderTarget;
    cameraCapture->targetTexture = target;
    cameraCapture->Render();
    co_await EndOfFrame();

    // One read-back of the target: whatever the photo's size, the file costs no more than the target.
    std::string jpeg;
    {
        const Bitmap pixels = target->ReadPixels();
        cameraCapture->targetTexture = nullptr;
        cameraCapture->Node().SetActive(false);
        imageCapturePhoto->SetSprite(nullptr);
        jpeg = EncodeJpeg(pixels, JPEG_QUALITY);
    }

    const Files::Path path = CustomPhotoFiles::GetCustomPhotoPath(packId, photoId);
    try {
        Files::Write(path, jpeg);
    } catch (const FileError& error) {
        // A puzzle without its picture could never be played, so none is made.
        Log::Error("save screenshot to {} failed. \n{}", path.string(), error.what());
        capturing = false;
        loadingMark->SetActive(false);
        returnToList();
        co_return;
    }
    try {
        Gallery::ScanFile(path);
    } catch (const FileError& error) {
        Log::Debug("save screenshot to {} failed. \n{}", path.string(), error.what());
    }
    SavedGameData::Instance->OnTrimCustomPhotoDone(packId, photoId);
    OpenSetup(-1);
}
