#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_node.h"

/// Holds every node of a run, and the parts of a frame that components take part in. One exists at a time.
class Stage {
public:
    /// The screen is in world pixels, origin bottom left.
    explicit Stage(Vec2 screenSize);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    static Stage& Current();
    static bool Exists();

    /// The hidden node above all top-level nodes; it covers the screen.
    SceneNode& Root() { return *root; }
    /// Never active: scenes and templates are built below it, so that nothing wakes before every field is set.
    SceneNode& Holding() { return *holding; }
    Vec2 ScreenSize() const { return screenSize; }

    /// Top-level nodes as they are drawn: by canvas order, then in the order they came.
    std::vector<SceneNode*> TopLevelInDrawOrder() const;

    void RunStarts();
    void RunUpdates(float seconds);
    void RunLateUpdates();
    void BroadcastPause(bool paused);
    /// Destroys what was destroyed during the frame, swaps the scene if one was asked for, and frees the memory.
    void EndFrame();

    void RequestScene(std::string name) { requestedScene = std::move(name); }
    const std::string& SceneName() const { return sceneName; }
    /// Runs after every scene swap, once the old scene's memory is freed.
    std::function<void()> afterSceneSwap;

    // For nodes and components.
    void ScheduleStart(Component& component) { pendingStarts.emplace_back(&component); }
    void QueueDestroy(SceneNode& node) { pendingDestroys.emplace_back(&node); }
    void Bury(std::unique_ptr<SceneNode> node) { graveyard.push_back(std::move(node)); }
    int NextNodeId() { return ++lastNodeId; }
    /// Which components run, or their order in the hierarchy, may have changed: a node came, went or moved among its
    /// siblings, or a component started or began or stopped running. The next frame looks for its updates again.
    static void NoteChange() { ++changes; }

private:
    struct Updating {
        std::vector<Component*> early;
        std::vector<Component*> late;
    };
    /// The running components that want `Update` and those that want `LateUpdate`, in hierarchy order, from one walk
    /// below the given top-level nodes.
    static Updating Collect(const std::vector<SceneNode*>& tops);
    void SwapScene();

    Vec2 screenSize;
    std::unique_ptr<SceneNode> root;
    std::unique_ptr<SceneNode> holding;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<SceneNode>> pendingDestroys;
    std::vector<std::unique_ptr<SceneNode>> graveyard;
    // Found with this frame's updates; memory is freed only at the frame's end, so the pointers hold until then.
    std::vector<Component*> lateUpdating;
    // The last walk's finds, kept while nothing changes, as on a screen where only positions and looks change from
    // frame to frame: a component that goes is taken from its parent first, which counts as a change, so these point
    // at live components at the start of each frame.
    inline static std::uint64_t changes = 0;
    Updating collected;
    std::uint64_t collectedAt = 0;
    std::vector<SceneNode*> collectedTops;
    std::string requestedScene;
    std::string sceneName;
    int lastNodeId = 0;
};
