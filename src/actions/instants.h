#pragma once

#include <functional>

#include "actions/action.h"

class Renderer;

namespace Actions {

using DelegateCallFunc = std::function<void()>;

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
    void Act() override { _target->SetActive(_active); }

    bool _active = false;
};

class ActiveToggle : public ActionInstant {
public:
    static std::shared_ptr<ActiveToggle> Create();

private:
    void Act() override { _target->SetActive(!_target->ActiveSelf()); }
};

/// Destroys the node: at once when `imm`, else at the end of the frame.
class RemoveSelf : public ActionInstant {
public:
    static std::shared_ptr<RemoveSelf> Create(bool imm);

private:
    void Act() override;

    bool _imm = false;
};

/// An instant on the renderer that the node has when it starts.
class RendererInstant : public ActionInstant {
public:
    void StartWithTarget(const Ref<SceneNode>& target) override;

protected:
    Ref<Renderer> _renderer;
};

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
