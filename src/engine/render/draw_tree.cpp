// The walk over the scene that fills a draw list, apart from the list itself so that the list stands without a scene.

#include "engine/render/draw_list.h"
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

void DrawList::AddChildren(const SceneNode& node) {
    for (int i = 0; i < node.ChildCount(); ++i) AddTree(node.Child(i));
}
