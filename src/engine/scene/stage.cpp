#include "engine/scene/stage.h"

#include <algorithm>
#include <cassert>

#include "engine/faults.h"
#include "engine/per_run.h"
#include "engine/routines/routine_runner.h"
#include "engine/scene/scene_loader.h"
#include "engine/widgets/canvas.h"

namespace {

Stage* current = nullptr;

void CollectRunning(const SceneNode& node, std::vector<Component*>& found) {
    for (const auto& component : node.Components()) {
        if (component->IsRunning()) found.push_back(component.get());
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        const SceneNode& child = node.Child(i);
        if (child.ActiveInHierarchy()) CollectRunning(child, found);
    }
}

}  // namespace

Stage::Stage(Vec2 screen) : screenSize(screen) {
    assert(!current && "one stage at a time");
    current = this;
    root.reset(new SceneNode("root"));
    root->activeInHierarchy = true;
    root->pivot = {0, 0};
    root->sizeDelta = screen;
    holding.reset(new SceneNode("holding"));
    holding->activeSelf = false;
    holding->pivot = {0, 0};
    holding->sizeDelta = screen;
}

Stage::~Stage() {
    root->Retire();
    holding->Retire();
    RoutineRunner::Clear();
    graveyard.clear();
    root.reset();
    holding.reset();
    current = nullptr;
    PerRunBase::ResetAll();
}

Stage& Stage::Current() {
    assert(current && "no stage is running");
    return *current;
}

bool Stage::Exists() {
    return current != nullptr;
}

std::vector<SceneNode*> Stage::TopLevelInDrawOrder() const {
    std::vector<SceneNode*> nodes = root->Children();
    std::stable_sort(nodes.begin(), nodes.end(), [](const SceneNode* a, const SceneNode* b) {
        const Canvas* canvasA = a->Get<Canvas>();
        const Canvas* canvasB = b->Get<Canvas>();
        return (canvasA ? canvasA->order : 0) < (canvasB ? canvasB->order : 0);
    });
    return nodes;
}

void Stage::RunStarts() {
    // A `Start` may make components whose own `Start` then also runs now.
    for (std::size_t i = 0; i < pendingStarts.size(); ++i) {  // NOLINT(modernize-loop-convert): the list grows.
        Component* component = pendingStarts[i].Get();
        if (!component) continue;
        component->scheduled = false;
        if (!component->IsRunning() || component->started) continue;
        component->started = true;
        NoteChange();
        Faults::Guard([component] { component->Start(); });
    }
    pendingStarts.clear();
}

Stage::Updating Stage::Collect(const std::vector<SceneNode*>& tops) {
    Updating found;
    // Only those that want a call: most components of a long list want none.
    const auto collect = [&found](const auto& self, const SceneNode& node) -> void {
        for (const auto& component : node.Components()) {
            const Component& c = *component;
            if (!c.started || !(c.wantsUpdate || c.wantsLateUpdate) || !c.IsRunning()) continue;
            if (c.wantsUpdate) found.early.push_back(component.get());
            if (c.wantsLateUpdate) found.late.push_back(component.get());
        }
        for (int i = 0; i < node.ChildCount(); ++i) {
            if (node.Child(i).ActiveInHierarchy()) self(self, node.Child(i));
        }
    };
    for (SceneNode* node : tops) {
        if (node->ActiveInHierarchy()) collect(collect, *node);
    }
    return found;
}

void Stage::RunUpdates(float seconds) {
    std::vector<SceneNode*> tops = TopLevelInDrawOrder();
    if (collectedAt != changes || tops != collectedTops) {
        collected = Collect(tops);
        collectedTops = std::move(tops);
        collectedAt = changes;
    }
    // What updates and routines stop or hide before the late updates is left out by the running test below; one
    // that has said it wants no more calls is left out too, though the list still holds it.
    lateUpdating = collected.late;
    // Only the next frame's start finds the list again, so an update that changes the tree leaves this walk as it is.
    for (Component* component : collected.early) {
        if (component->IsAlive() && component->IsRunning() && component->wantsUpdate) {
            Faults::Guard([&] { component->Update(seconds); });
        }
    }
}

void Stage::RunLateUpdates() {
    for (Component* component : std::exchange(lateUpdating, {})) {
        if (component->IsAlive() && component->IsRunning() && component->wantsLateUpdate) {
            Faults::Guard([&] { component->LateUpdate(); });
        }
    }
}

void Stage::BroadcastPause(bool paused) {
    std::vector<Component*> found;
    CollectRunning(*root, found);
    for (Component* component : found) {
        if (component->IsAlive() && component->IsRunning()) {
            Faults::Guard([&] { component->OnApplicationPause(paused); });
        }
    }
}

void Stage::EndFrame() {
    // Destroying may destroy more, which then waits for the next frame's end.
    for (const Ref<SceneNode>& node : std::exchange(pendingDestroys, {})) {
        if (node) node->DestroyImmediate();
    }
    if (!requestedScene.empty()) SwapScene();
    graveyard.clear();
}

void Stage::SwapScene() {
    const std::string name = std::exchange(requestedScene, {});
    for (SceneNode* node : root->Children()) {
        if (!node->keptAcrossScenes) node->DestroyImmediate();
    }
    std::erase_if(pendingStarts, [](const Ref<Component>& component) { return !component; });
    graveyard.clear();
    sceneName = name;
    SceneLoader::BuildScene(name);
    if (afterSceneSwap) afterSceneSwap();
}
