/*
 * Registers the node with the UI manager while enabled and asks each frame whether the back key is
 * meant for it, raising `backEvent` if so. Without a manager, all three steps do nothing.
 */
#include "ui/back_swipe_ops.h"

#include "engine/scene/scene_node.h"
#include "engine/scene/schema.h"
#include "ui/ui_manager.h"

void BackSwipeOps::Describe(Schema<BackSwipeOps>& schema) {
    schema.Field("backEvent", &BackSwipeOps::backEvent);
}

BackSwipeOps& BackSwipeOps::Ensure(SceneNode& node, Object* owner, std::function<void()> handler) {
    BackSwipeOps* ops = node.Get<BackSwipeOps>();
    // An existing component is returned as it is, and the new handler is dropped.
    if (ops) return *ops;
    ops = &node.Add<BackSwipeOps>();
    ops->backEvent.Add(owner, std::move(handler));
    return *ops;
}

void BackSwipeOps::OnEnable() {
    if (UIManager::Instance) UIManager::Instance->IncrBackTouchLevel(Node());
}

void BackSwipeOps::OnDisable() {
    if (UIManager::Instance) UIManager::Instance->DecrBackTouchLevel(Node());
}

void BackSwipeOps::Update(float /*seconds*/) {
    if (UIManager::Instance && UIManager::Instance->CheckBack(Node())) backEvent.Invoke(*this);
}
