/*
 * Serves the polled input and finds the nodes under a point. The router replaces the stored frame
 * through `SetFrame` before it sends pointer events, so handlers and polling components see the
 * same touches. `Raycast` walks the active nodes in draw order and reverses what it finds; the
 * router relies on the first entry being the topmost.
 */
#include "engine/input/input.h"

#include <algorithm>
#include "engine/input/pointer_router.h"

#include "engine/per_run.h"
#include "engine/scene/stage.h"
#include "engine/widgets/canvas.h"

namespace {

struct Frame {
    std::vector<Touch> touches;
    bool backPressed = false;
};

PerRun<Frame> frame;

/// Whether nothing above the node keeps fingers from it there.
bool Reachable(const SceneNode& node, Vec2 point) {
    for (const SceneNode* above = node.Parent(); above; above = above->Parent()) {
        // Only clips above the node count: a `RectClip` on the node itself does not limit its own
        // hits.
        if (above->Get<RectClip>() && !above->LocalRect().Contains(above->WorldToLocal(point))) return false;
        if (const auto* group = above->Get<CanvasGroup>(); group && group->IsRunning() && !group->blocksRaycasts) {
            return false;
        }
    }
    // A group on the node itself blocks it too, unlike a clip.
    if (const auto* group = node.Get<CanvasGroup>(); group && group->IsRunning() && !group->blocksRaycasts)
        return false;
    return true;
}

void CollectHits(SceneNode& node, Vec2 point, std::vector<SceneNode*>& hits) {
    // The margin is added in the node's local units, and does not reach past a clip above it.
    if (node.IsHitTarget() && node.LocalRect().Grown(node.HitMargin()).Contains(node.WorldToLocal(point)) &&
        Reachable(node, point)) {
        hits.push_back(&node);
    }
    // Children are searched even when their parent was missed, since they may lie outside its
    // rectangle. They come after the parent because they are drawn over it.
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).ActiveInHierarchy()) CollectHits(node.Child(i), point, hits);
    }
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return frame->touches;
}

bool Input::BackPressed() {
    return frame->backPressed;
}

std::vector<SceneNode*> Input::Raycast(Vec2 point) {
    std::vector<SceneNode*> hits;
    for (SceneNode* top : Stage::Current().TopLevelInDrawOrder()) {
        if (top->ActiveInHierarchy()) CollectHits(*top, point, hits);
    }
    std::reverse(hits.begin(), hits.end());  // What is drawn last lies on top.
    return hits;
}

void Input::SetFrame(std::vector<Touch> touches, bool backPressed) {
    *frame = {std::move(touches), backPressed};
}
