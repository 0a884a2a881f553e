#pragma once

#include <optional>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class Image;
class PhotoTrimOps;
class Text;
class Toggle;
class UICreateListRowItem;

/// The puzzles of the player's own photos: the list of those made so far, newest first; a chooser between the camera
/// and the album; a crop view that frames part of the photo, which becomes a JPEG of the render target's size and
/// opens on the setup screen; and a delete mode.
class UICreate : public Component {
public:
    static void Describe(Schema<UICreate>& schema);

    /// Opens the setup screen on the save data's custom puzzles at that page; -1 is the newest.
    static void OpenSetup(int photoIdx);

    void OnClickNew();
    void OnClickTakePhoto();
    void OnClickPhotoAlbum();
    void OnClickClose();
    void OnClickPhotoTrim();
    void OnClickBack();
    void OnClickDelete();
    void OnClickCancel();
    void OnToggleHD(bool on);
    void OnClickCoinStore();

    Ref<SceneNode> btnNew;
    Ref<SceneNode> rightTopButtons;
    Ref<SceneNode> btnDelete;
    Ref<SceneNode> btnCancel;
    Ref<SceneNode> dlgCreateChoose;
    Ref<SceneNode> customPhotoList;
    Ref<SceneNode> listContent;
    Ref<UICreateListRowItem> templateListItem;
    Ref<SceneNode> emptyState;
    Ref<SceneNode> photoTrim;
    Ref<Image> imageForTrim;
    Ref<PhotoTrimOps> trimOps;
    Ref<SceneNode> maskTop;
    Ref<SceneNode> maskBottom;
    Ref<SceneNode> maskLeft;
    Ref<SceneNode> maskRight;
    Ref<SceneNode> trimRangeTop;
    Ref<SceneNode> trimRangeRight;
    Ref<SceneNode> trimRangeBottom;
    Ref<SceneNode> trimRangeLeft;
    Ref<Camera> cameraCapture;
    Ref<Image> imageCapturePhoto;
    RenderTexturePtr renderTarget;
    RenderTexturePtr renderTargetHD;
    Ref<Toggle> toggleHD;
    Ref<Text> textCoin;
    Ref<SceneNode> loadingMark;  ///< Over the screen while a photo decodes or a puzzle is cut.

private:
    void Start() override;
    void LateUpdate() override;
    void onLoadCustomPhotos();
    void onAlignMask();
    void onTakePicture(const std::optional<std::string>& path);
    void returnToList();
    void askForPhoto(bool camera);
    void switchDelete(bool enable);
    Routine alignMaskLater();
    Routine loadPhoto(std::string path);
    Routine _capturePhoto(std::string packId, std::string photoId);

    bool capturing = false;  // A second tap on the confirm button makes no second puzzle.
};
