/*
 * Turns touches into the position and scale of the photo's node and cuts the sprite under the
 * frame out of its texture. Update hands one finger to Drag and two to Pinch; both write to the
 * node and then call Clamp, which pulls the photo back over the frame. TrimRegion reads the same
 * node, so the crop is whatever lies under the frame at the moment of the call.
 */
#include "screens/create/photo_trim_ops.h"

#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/widgets/image.h"

void PhotoTrimOps::Describe(Schema<PhotoTrimOps>& schema) {
    schema.Field("trimRange", &PhotoTrimOps::trimRange);
    schema.Field("originImageWidth", &PhotoTrimOps::originImageWidth);
    schema.Field("originImageHeight", &PhotoTrimOps::originImageHeight);
}

void PhotoTrimOps::Awake() {
    // The photo takes the finger itself; nothing else about it is a control.
    Node().SetHitTarget(true);
}

void PhotoTrimOps::Start() {
    InitRect();
}

void PhotoTrimOps::SetImageSize(float width, float height) {
    originImageWidth = width;
    originImageHeight = height;
    InitRect();
}

void PhotoTrimOps::InitRect() {
    // A drag under way is dropped, as its starting position belongs to the layout that is being
    // replaced.
    dragging = false;
    Node().SetSize({originImageWidth, originImageHeight});
    const PhotoTrim::ScaleRange range =
        PhotoTrim::ScaleRangeFor(trimRange->Size(), {originImageWidth, originImageHeight});
    scaleMin = range.min;
    scaleMax = range.max;
    Node().SetLocalScale(scaleMin);
    Node().SetAnchoredPosition(trimRange->AnchoredPosition());
}

Rect PhotoTrimOps::FrameRect() const {
    const Vec2 size = trimRange->Size();
    return {trimRange->AnchoredPosition().x - size.x / 2, trimRange->AnchoredPosition().y - size.y / 2, size.x, size.y};
}

void PhotoTrimOps::Update(float /*seconds*/) {
    const std::size_t fingers = Input::Touches().size();
    if (fingers == 1) {
        Drag();
    } else if (fingers == 2) {
        // The finger that stays down after a pinch does not drag: it needs a new Began phase, so
        // the photo cannot jump to an outdated starting point.
        dragging = false;
        Pinch();
    }
}

void PhotoTrimOps::Drag() {
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) {
        const std::vector<SceneNode*> hits = Input::Raycast(touch.position);
        // A drag starts only when the photo is the foremost hit, so a control lying over it keeps
        // its own touch.
        if (hits.empty() || hits.front() != &Node()) return;
        dragging = true;
        draggingBeginningMousePos = touch.position;
        draggingBeginningNodePos = Node().AnchoredPosition();
        return;
    }
    if (!dragging) return;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        dragging = false;
        return;
    }
    // Screen pixels to the parent's units.
    const SceneNode* parent = Node().Parent();
    const Vec2 scale = parent ? Vec2(parent->WorldScale()) : Vec2(1, 1);
    // Measured from where the drag began, not from the last frame, so clamping adds up no error.
    // With a parent scale of 2, a move of 100 pixels shifts the photo by 50 units.
    Node().SetAnchoredPosition(draggingBeginningNodePos + (touch.position - draggingBeginningMousePos) / scale);
    Clamp();
}

void PhotoTrimOps::Pinch() {
    const Touch& first = Input::Touches()[0];
    const Touch& second = Input::Touches()[1];
    const float distance = glm::length(first.position - second.position);
    if (first.phase == TouchPhase::Began || second.phase == TouchPhase::Began) {
        // Either finger's start takes the current scale and distance as the new base, so the next
        // move continues from the scale on screen.
        scaleBeginning = Scale();
        scaleDistanceBeginning = distance;
        return;
    }
    if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved) return;
    Node().SetLocalScale(PhotoTrim::PinchScale(scaleBeginning, scaleDistanceBeginning, distance, {scaleMin, scaleMax}));
    Clamp();
}

void PhotoTrimOps::Clamp() {
    // The node's size stays in unscaled photo units; only the local scale changes with a pinch, so
    // the two are multiplied here.
    const Vec2 scaled = Node().Size() * Scale();
    Node().SetAnchoredPosition(PhotoTrim::Clamp(Node().AnchoredPosition(), scaled, FrameRect()));
}

TexturePtr PhotoTrimOps::PhotoTexture() const {
    const Image* image = Node().Get<Image>();
    return image && image->GetSprite() ? image->GetSprite()->GetTexture() : nullptr;
}

PhotoTrim::PixelRect PhotoTrimOps::TrimRegion() const {
    const TexturePtr texture = PhotoTexture();
    const Vec2 textureSize = texture ? Vec2(texture->Width(), texture->Height()) : Node().Size();
    // The frame's position is subtracted because PhotoTrim::TrimRegion expects the photo's centre
    // relative to the frame's.
    return PhotoTrim::TrimRegion(trimRange->Size(), Scale(), Node().AnchoredPosition() - trimRange->AnchoredPosition(),
                                 Node().Size(), textureSize);
}

SpritePtr PhotoTrimOps::GetTrimSprite() const {
    const TexturePtr texture = PhotoTexture();
    if (!texture) return nullptr;
    const PhotoTrim::PixelRect region = TrimRegion();
    return Sprite::Create(texture, Rect{static_cast<float>(region.x), static_cast<float>(region.y),
                                        static_cast<float>(region.width), static_cast<float>(region.height)});
}
