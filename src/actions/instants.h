#pragma once

#include <functional>

#include "actions/action.h"

class Renderer;

// Actions that act once, at their first step, and only on a node that is still alive then.
namespace Actions {

using DelegateCallFunc = std::function<void()>;

/// Calls back at most once, and never for a node that is gone.
class CallFunc : public ActionInstant {
public:
    static std::shared_ptr<CallFunc> Create(DelegateCallFunc func);

private:
    void Act() override;

    DelegateCallFunc _func;
};

/// Shows or hides the node.
class Active : public ActionInstant {
public:
    static std::shared_ptr<Active> Create(bool active);

private:
    void Act() override;

    bool _active = false;
};

/// Flips the node's own flag, whatever its parents show.
class ActiveToggle : public ActionInstant {
public:
    static std::shared_ptr<ActiveToggle> Create();

private:
    void Act() override;
};

/// Stops the node's actions and destroys it: at once when `imm`, else at the end of the frame, so that what follows in
/// the same step still runs.
class RemoveSelf : public ActionInstant {
public:
    static std::shared_ptr<RemoveSelf> Create(bool imm);

private:
    void Act() override;

    bool _imm = false;
};

/// An instant on the renderer that the node has when the action starts; without one it does nothing.
class RendererInstant : public ActionInstant {
public:
    void StartWithTarget(const Ref<SceneNode>& target) override;

protected:
    Ref<Renderer> _renderer;
};

/// Switches the renderer on or off.
class Visible : public RendererInstant {
public:
    static std::shared_ptr<Visible> Create(bool visible);

private:
    void Act() override;

    bool _visible = false;
};

class VisibleToggle : public RendererInstant {
public:
    static std::shared_ptr<VisibleToggle> Create();

private:
    void Act() override;
};

}  // namespace Actions
