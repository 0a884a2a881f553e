#pragma once

#include "engine/scene/scene_node.h"

/// A long-lived service on a top-level node: the first to wake becomes `Instance` and survives every scene change;
/// a later one destroys its own node, and nothing else on or below that node wakes.
template <class T>
class Singleton : public Component {
public:
    inline static Ref<T> Instance;

protected:
    /// In place of `Awake`, for the one instance only.
    virtual void OnBecomeInstance() {}

private:
    void Awake() final {
        if (Instance) {
            Node().DestroyImmediate();
            return;
        }
        Instance = static_cast<T*>(this);
        Node().Root().KeepAcrossScenes();
        OnBecomeInstance();
    }
};
