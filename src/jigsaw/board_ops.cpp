/*
 * Reads the frame's touches in Update and turns them into a pan or a pinch of the target node. A
 * gesture first records its starting values, and each later frame computes the result from those
 * values rather than from the previous frame. The highest finger count since the last full lift
 * selects the gesture, so a finger left over from a pinch does not start panning. JigsawGame
 * applies the zoom and keeps the board within its limits.
 */
#include "jigsaw/board_ops.h"

#include <algorithm>

#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "jigsaw/board_view_math.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/shard.h"

namespace {

bool Starts(const Touch& touch) {
    return touch.phase == TouchPhase::Began;
}

bool Ends(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

void BoardOps::Describe(Schema<BoardOps>& schema) {
    schema.Field("jigsawGame", &BoardOps::jigsawGame);
    schema.Field("target", &BoardOps::target);
    schema.Field("scaleCenterPoint", &BoardOps::scaleCenterPoint);
    schema.Field("covers", &BoardOps::covers);
}

void BoardOps::Awake() {
    Node().SetHitTarget(true);
}

void BoardOps::SetScaleRange(float minValue, float maxValue) {
    scaleMin = minValue;
    // PinchScale hands both limits to std::clamp, which requires the lower not to exceed the
    // upper: (0.5, 0.3) becomes 0.5 for both.
    scaleMax = std::max(minValue, maxValue);
}

// The scale is passed on as given, without being held to the range.
void BoardOps::InitScale(float scale) {
    jigsawGame->OnBoardScale(scale, *scaleCenterPoint);
}

void BoardOps::Update(float) {
    if (!jigsawGame->HasBoard() || jigsawGame->IsDragging() || jigsawGame->IsPopupDlgShow()) {
        dragging = pinching = false;
        return;
    }
    const std::vector<Touch>& touches = Input::Touches();
    // Fingers that lift in this frame are still in the list, so the live ones are counted apart.
    const int count = int(std::count_if(touches.begin(), touches.end(), [](const Touch& t) { return !Ends(t); }));
    if (touches.empty()) {
        dragging = pinching = false;
        lastTouchCount = 0;
        return;
    }
    // A new finger ends a pan under way. With a third finger neither branch below matches until
    // all have lifted.
    if (int(touches.size()) > lastTouchCount) {
        dragging = false;
        lastTouchCount = int(touches.size());
        if (lastTouchCount >= 2) jigsawGame->BlockRotating();
    }
    if (lastTouchCount == 1 && touches.size() == 1) {
        const Touch& touch = touches[0];
        if (Starts(touch)) {
            bool pan = false;
            // The first hit that decides wins: a cover or a piece not fixed in the board refuses
            // the pan, the board accepts it, and other hits are passed over.
            for (SceneNode* hit : Input::Raycast(touch.position)) {
                if (std::any_of(covers.begin(), covers.end(), [hit](const Ref<SceneNode>& c) { return c == hit; }))
                    break;
                if (const Shard* shard = hit->Get<Shard>(); shard && !shard->FixedInBoard()) break;
                if (hit == target.Get() || hit == &Node()) {
                    pan = true;
                    break;
                }
            }
            if (pan) BeginPan(touch.position);
        } else if (touch.phase == TouchPhase::Moved && dragging) {
            MovePan(touch.position);
        } else if (touch.phase == TouchPhase::Ended && dragging) {
            dragging = false;
        }
    } else if (lastTouchCount == 2 && touches.size() == 2) {
        const Touch& a = touches[0];
        const Touch& b = touches[1];
        // Tested before movement, so that the frame in which a finger lands sets the baseline even
        // if the other finger moves.
        if (Starts(a) || Starts(b)) {
            BeginPinch(a.position, b.position);
        } else if (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) {
            StepPinch(a.position, b.position);
        } else if (Ends(a) || Ends(b)) {
            pinching = false;
        }
    }
    // When the last fingers lift, the count resets at once, so a touch in the next frame starts
    // afresh even without an empty frame between.
    if (count == 0) lastTouchCount = 0;
}

void BoardOps::BeginPan(Vec2 finger) {
    // Leaving dragging unset makes Update ignore the moves that follow.
    if (GlobalStore::Instance->LockScreen) return;
    jigsawGame->BlockRotating();
    draggingBeginningMousePos = finger;
    draggingBeginningNodePos = Vec2(target->Position());
    dragging = true;
}

void BoardOps::MovePan(Vec2 finger) {
    if (GlobalStore::Instance->LockScreen) {
        dragging = false;
        return;
    }
    jigsawGame->BlockRotating();
    // With the node at x 20 and the finger going from 100 to 130, the node lands at 50. After an
    // overshoot that was clamped, the finger must come back by as much before the board follows.
    target->SetPosition(Vec3(draggingBeginningNodePos + finger - draggingBeginningMousePos, 0));
    jigsawGame->ClampBoardNodeInScreen();
}

void BoardOps::BeginPinch(Vec2 a, Vec2 b) {
    if (GlobalStore::Instance->LockScreen) return;
    jigsawGame->BlockRotating();
    scaleBeginning = target->LocalScale().x;
    scaleDistanceBeginning = glm::distance(a, b);
    // The centre is set once, so the zoom keeps its centre even when the fingers drift.
    scaleCenterPoint->SetPosition(Vec3((a + b) / 2.0f, 0));
    pinching = true;
}

void BoardOps::StepPinch(Vec2 a, Vec2 b) {
    // Also covers a pinch refused at its start, which has no baseline of its own.
    if (!pinching) return;
    if (GlobalStore::Instance->LockScreen) {
        pinching = false;
        return;
    }
    jigsawGame->BlockRotating();
    const float scale = PinchScale(scaleBeginning, scaleDistanceBeginning, glm::distance(a, b), scaleMin, scaleMax);
    jigsawGame->OnBoardScale(scale, *scaleCenterPoint);
    // A zoom alone can carry the board past its limits, which depend on the scale.
    jigsawGame->ClampBoardNodeInScreen();
}
