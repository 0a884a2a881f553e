#pragma once

#include "engine/geometry.h"

class SceneNode;
class ScrollView;

namespace TransformExt {

/// Hides every child at once and destroys it at the end of the frame. Returns the node, for chaining.
SceneNode& RemoveAllChildren(SceneNode& transform);

}  // namespace TransformExt

namespace ScrollViewExtensions {

/// The content position that brings `child`, one of the content's children, into the view.
Vec2 GetSnapToPositionToBringChildIntoView(const ScrollView& instance, const SceneNode& child);

}  // namespace ScrollViewExtensions
