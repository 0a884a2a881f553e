#pragma once

#include "engine/scene/ref.h"

class Routine;
class SceneNode;
struct ComponentClass;
template <class T>
class Schema;

/// A behaviour or a look on a scene node. A class that scenes may use declares its scene-set fields and handlers in
/// `static void Describe(Schema<Class>&)` and is named in the app's list of components.
class Component : public Object {
public:
    SceneNode& Node() const { return *node; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Enabled, on a node that is active with all its ancestors.
    bool IsRunning() const { return running; }

    /// Runs the routine up to its first wait. It ends when the node is hidden or destroyed.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Null for a class that no scene can name.
    const ComponentClass* Class() const { return componentClass; }

protected:
    /// Once, inside the call that first makes the node active, also for a disabled component.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update` and after every `Awake` of the scene.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class SceneNode;
    friend class Stage;
    friend class RoutineRunner;

    // A class that does not override these is not called again, so that idle components cost nothing.
    virtual void Update(float /*seconds*/) { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }

    void SyncWithNode();
    void Retire();

    SceneNode* node = nullptr;
    const ComponentClass* componentClass = nullptr;
    unsigned routineEpoch = 0;  // Routines started in an earlier epoch have been stopped.
    bool enabled = true;
    bool running = false;
    bool awake = false;
    bool started = false;
    bool scheduled = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};
