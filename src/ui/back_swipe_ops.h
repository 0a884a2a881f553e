#pragma once

#include "engine/scene/event.h"

/// Makes its node take the back key while it is enabled, above whatever registered before it.
class BackSwipeOps : public Component {
public:
    static void Describe(Schema<BackSwipeOps>& schema);

    /// Adds one to the node unless it has one, and gives it the handler.
    static BackSwipeOps& Ensure(SceneNode& node, Object* owner, std::function<void()> handler);

    Event<> backEvent;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float seconds) override;
};
