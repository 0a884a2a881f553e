/*
 * Brings layouts up to date by arranging again those whose node has a new layout version or size.
 * OnEnable and OnDisable keep the shared list of enabled layouts, which UpdateAll uses to find out
 * whether there is work; the work itself walks the stage in passes, since one layout's result can
 * make another dirty.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/faults.h"
#include "engine/per_run.h"
#include "engine/scene/stage.h"

namespace {

constexpr int MAX_PASSES = 8;  // A layout that sizes its members may move their own layouts, and so on down.

PerRun<std::vector<Ref<Layout>>> enabledLayouts;

// A node's own layouts come before those below it, so a parent has placed its members by the time
// their layouts run.
void InHierarchyOrder(const SceneNode& node, std::vector<Layout*>& found) {
    for (const auto& component : node.Components()) {
        if (auto* layout = dynamic_cast<Layout*>(component.get()); layout && layout->IsRunning())
            found.push_back(layout);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).ActiveInHierarchy()) InHierarchyOrder(node.Child(i), found);
    }
}

}  // namespace

bool Layout::Dirty() const {
    return arrangedVersion != Node().LayoutVersion() || arrangedSize != Node().Size();
}

void Layout::UpdateAll() {
    std::erase_if(*enabledLayouts, [](const Ref<Layout>& layout) { return !layout; });
    // Most frames arrange nothing: the walk that puts the layouts in order is for the frames that do.
    if (std::none_of(enabledLayouts->begin(), enabledLayouts->end(),
                     [](const Ref<Layout>& layout) { return layout->IsRunning() && layout->Dirty(); })) {
        return;
    }
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        std::vector<Layout*> layouts;
        InHierarchyOrder(Stage::Current().Root(), layouts);
        bool arranged = false;
        for (Layout* layout : layouts) {
            SceneNode& node = layout->Node();
            // Tested at its turn, not when collected, because a layout earlier in this pass may
            // just have resized this node.
            if (!layout->Dirty()) continue;
            Faults::Guard([layout] { layout->Arrange(); });
            // Recorded after Arrange, so that its own changes to the node do not make it dirty
            // again.
            layout->arrangedVersion = node.LayoutVersion();
            layout->arrangedSize = node.Size();
            arranged = true;
        }
        if (!arranged) return;
    }
}

void Layout::OnEnable() {
    arrangedVersion = 0;
    enabledLayouts->emplace_back(this);
}

void Layout::OnDisable() {
    std::erase_if(*enabledLayouts, [this](const Ref<Layout>& layout) { return layout == this || !layout; });
}
