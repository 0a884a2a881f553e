#pragma once

#include "engine/geometry.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "screens/create/photo_trim.h"

/// The photo of the crop view under the player's fingers: one finger drags it, two pinch it, and it never uncovers
/// the frame. It lies beside the frame under one parent, whose origin is the frame's centre.
class PhotoTrimOps : public Component {
public:
    static void Describe(Schema<PhotoTrimOps>& schema);

    /// A new photo of that many pixels is on the node: it starts centred at the smallest scale that covers the frame.
    void SetImageSize(float width, float height);
    void InitRect();

    /// The part of the photo's texture under the frame.
    PhotoTrim::PixelRect TrimRegion() const;
    SpritePtr GetTrimSprite() const;

    float Scale() const { return Node().LocalScale().x; }

    Ref<SceneNode> trimRange;  ///< The crop frame.
    float originImageWidth = 1024;
    float originImageHeight = 1024;
    float scaleMin = 1;
    float scaleMax = PhotoTrim::MAX_ZOOM;

private:
    void Awake() override;
    void Start() override;
    void Update(float seconds) override;
    void Drag();
    void Pinch();
    void Clamp();
    Rect FrameRect() const;
    TexturePtr PhotoTexture() const;

    bool dragging = false;
    Vec2 draggingBeginningMousePos{0, 0};
    Vec2 draggingBeginningNodePos{0, 0};  // In the parent's units.
    float scaleBeginning = 1;
    float scaleDistanceBeginning = 0;
};
