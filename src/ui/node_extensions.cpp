/*
 * Two helpers for scene nodes: one empties a node, the other computes a scroll position.
 */
#include "ui/node_extensions.h"

#include "engine/scene/scene_node.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/scroll_view.h"

SceneNode& TransformExt::RemoveAllChildren(SceneNode& transform) {
    for (SceneNode* child : transform.Children()) {
        child->SetActive(false);
        child->Destroy();
    }
    return transform;
}

Vec2 ScrollViewExtensions::GetSnapToPositionToBringChildIntoView(const ScrollView& instance, const SceneNode& child) {
    // The layouts place the child first.
    Scenes::UpdateLayouts();
    const Vec3 viewport = instance.Viewport().LocalPosition();
    const Vec3 at = child.LocalPosition();
    // The child's offset, negated: a viewport x of -10 and a child x of 250 give -240.
    return {0 - (viewport.x + at.x), 0 - (viewport.y + at.y)};
}
