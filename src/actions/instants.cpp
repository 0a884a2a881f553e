/*
 * Runs actions that do their whole work in one `Act`: calling a function, switching the node or
 * its renderer, or destroying the node. A `Create` call stores the settings, a start binds the
 * node, and `Act` then uses both. The renderer actions also look up their renderer at the start
 * and go without effect when there is none.
 */
#include "actions/instants.h"

#include "actions/scene_node_ext.h"
#include "engine/render/graphic.h"

namespace Actions {

std::shared_ptr<CallFunc> CallFunc::Create(DelegateCallFunc func) {
    auto action = std::make_shared<CallFunc>();
    action->_func = std::move(func);
    return action;
}

void CallFunc::Act() {
    // Calling an empty `std::function` throws, so an action created without a callback does
    // nothing instead.
    if (_func) _func();
}

std::shared_ptr<Active> Active::Create(bool active) {
    auto action = std::make_shared<Active>();
    action->_active = active;
    return action;
}

void Active::Act() {
    _target->SetActive(_active);
}

std::shared_ptr<ActiveToggle> ActiveToggle::Create() {
    return std::make_shared<ActiveToggle>();
}

void ActiveToggle::Act() {
    _target->SetActive(!_target->ActiveSelf());
}

std::shared_ptr<RemoveSelf> RemoveSelf::Create(bool imm) {
    auto action = std::make_shared<RemoveSelf>();
    action->_imm = imm;
    return action;
}

void RemoveSelf::Act() {
    // Stopping needs the node, so it comes before either way of destroying it.
    SceneNodeExt::StopAllActions(_target);
    if (_imm) {
        _target->DestroyImmediate();
    } else {
        _target->Destroy();
    }
}

void RendererInstant::StartWithTarget(const Ref<SceneNode>& target) {
    _target = target;
    // Looked up once per start: a renderer added to the node later is not seen until the action
    // starts again.
    _renderer = target ? target->Get<Renderer>() : nullptr;
}

std::shared_ptr<Visible> Visible::Create(bool visible) {
    auto action = std::make_shared<Visible>();
    action->_visible = visible;
    return action;
}

void Visible::Act() {
    if (_renderer) _renderer->SetEnabled(_visible);
}

std::shared_ptr<VisibleToggle> VisibleToggle::Create() {
    return std::make_shared<VisibleToggle>();
}

void VisibleToggle::Act() {
    if (_renderer) _renderer->SetEnabled(!_renderer->Enabled());
}

}  // namespace Actions
