// The walk over the scene that fills a draw list, apart from the list itself so that the list stands without a scene.

#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/scene/scene_node.h"

void DrawList::AddTree(const SceneNode& node) {
    if (!node.ActiveSelf()) return;
    const State outer = state;
    bool drawChildren = true;
    for (DrawStep* step : node.DrawSteps()) {
        if (step->Draw(*this) == DrawStep::Children::Skip) drawChildren = false;
    }
    if (drawChildren) AddChildren(node);
    state = outer;
}

namespace {

// How far beyond its own rectangle an item's parts may reach, as a share of its larger side: badges and tags that
// hang over a tile's edge, a shadow below it.
constexpr float ITEM_OVERHANG = 0.25f;

/// Whether nothing of a culled parent's child can reach into the clip.
bool WhollyOutside(const SceneNode& child, const Rect& clip) {
    const Rect bounds = child.WorldBounds();
    // A node without a rectangle of its own says nothing of where its children lie.
    if (bounds.width <= 0 || bounds.height <= 0) return false;
    return !bounds.Grown(ITEM_OVERHANG * std::max(bounds.width, bounds.height)).Overlaps(clip);
}

}  // namespace

void DrawList::AddChildren(const SceneNode& node) {
    const bool cull = node.CullsChildren();
    for (int i = 0; i < node.ChildCount(); ++i) {
        const SceneNode& child = node.Child(i);
        if (cull && child.ActiveSelf() && WhollyOutside(child, state.clip)) continue;
        AddTree(child);
    }
}
