// The finished picture leaves the game two ways: saved to the device's photo gallery, or shared with the piece outlines
// drawn over it, which earns the share award a few times a day. Both render it with an off-screen camera that sees
// nothing but the picture and the outlines.

#include <fmt/format.h>

#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/ui_game_top.h"
#include "platform/log.h"
#include "platform/phone/gallery.h"
#include "screens/bonus/ui_share_award.h"
#include "screens/server_answers.h"
#include "services/requesting_layer.h"

namespace {

constexpr int JPEG_QUALITY = 75;
constexpr const char* ALBUM = "pelgrove";

}  // namespace

void JigsawGame::OnClickDownloadPhoto() {
    CapturePhoto();
}

void JigsawGame::CapturePhoto() {
    if (savingPhoto) return;
    StartRoutine(SavePhotoRoutine());
}

void JigsawGame::OnClickShareFacebook() {
    CapturePhotoForShare();
}

void JigsawGame::CapturePhotoForShare() {
    StartRoutine(SharePhotoRoutine());
}

Routine JigsawGame::Capture(bool outlines, Bitmap& picture) {
    const GlobalStore& store = *GlobalStore::Instance;
    cameraCapture->Node().SetActive(true);
    imageCapturePhoto->SetSprite(store.picture);
    gridMask->SetSprite(store.gridMask);
    gridMask->Node().SetActive(outlines && store.gridMask);
    // The camera renders once its node has been laid out, at the end of this frame.
    co_await EndOfFrame();
    cameraCapture->Render();
    picture = cameraCapture->targetTexture->ReadPixels();
    co_await NextFrame();
    cameraCapture->Node().SetActive(false);
}

Routine JigsawGame::SavePhotoRoutine() {
    savingPhoto = true;
    btnSavePhoto->SetInteractable(false);
    Bitmap picture;
    co_await Capture(false, picture);
    // A save that succeeded is not repeated; one that failed may be tried again.
    bool again = false;
    try {
        const std::string name =
            fmt::format("{0}-{1}-{2}.jpg", PackId(), PhotoId(), GlobalStore::Instance->ShardsNumLevelDesc());
        const bool saved = Gallery::SavePicture(EncodeJpeg(picture, JPEG_QUALITY), ALBUM, name);
        if (saved) gameTop->ShowTip("game", "Saved to album");
        again = !saved;
    } catch (const std::exception& error) {
        Log::Error("saving the picture to the gallery failed: {}", error.what());
    }
    btnSavePhoto->SetInteractable(again);
    savingPhoto = false;
}

Routine JigsawGame::SharePhotoRoutine() {
    Bitmap picture;
    co_await Capture(true, picture);
    try {
        const Ref<JigsawGame> self(this);
        UIShareAward::ShareFacebook(EncodePng(picture), [self](bool shared, const std::string& target) {
            Log::Info("share to {}: {}", target, shared ? "shared" : "not shared");
            if (self) self->OnShareResult(shared);
        });
    } catch (const std::exception& error) {
        Log::Error("sharing the picture failed: {}", error.what());
    }
}

void JigsawGame::OnShareResult(bool shared) {
    if (!shared || !RequestingLayer::Instance) return;
    const Ref<JigsawGame> self(this);
    RequestingLayer::Instance->RequestShardAward(SavedGameData::Instance->playerId,
                                                 [self](const std::optional<std::string>& reply) {
                                                     if (self && reply) self->OnShareAwardReply(*reply);
                                                     return 0;
                                                 });
}

void JigsawGame::OnShareAwardReply(const std::string& text) {
    const std::optional<ServerAnswers::ShareAward> award = ServerAnswers::TakeShareAward(text);
    if (!award) return;
    ShowCoinFly(award->coins, [balance = award->balance] {
        if (GlobalStore::Instance) GlobalStore::Instance->SetCoin(balance);
    });
}
