#include "actions/value_actions.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace Actions {

std::shared_ptr<FadeTo> FadeTo::Create(float duration, float opacity) {
    auto action = std::make_shared<FadeTo>(duration);
    action->_targetOpacity = opacity;
    return action;
}

void FadeTo::StartWithTarget(const Ref<SceneNode>& target) {
    _target = target;
    if (!target) return;
    _graphic = target->Get<Graphic>();
    _canvasGroup = target->Get<CanvasGroup>();
    _spriteRenderer = target->Get<SpriteRenderer>();
    if (_canvasGroup) {
        _startOpacity = _canvasGroup->alpha;
    } else if (_spriteRenderer) {
        _startOpacity = _spriteRenderer->GetColor().a;
    } else if (_graphic) {
        _startOpacity = _graphic->GetColor().a;
    }
}

void FadeTo::Update(float progress) {
    const float opacity = _startOpacity + (_targetOpacity - _startOpacity) * progress;
    if (_canvasGroup) {
        _canvasGroup->alpha = opacity;
        return;
    }
    if (_graphic) _graphic->SetAlpha(opacity);
    if (_spriteRenderer) _spriteRenderer->SetAlpha(opacity);
}

std::shared_ptr<TintBy> TintBy::Create(float duration, Color delta) {
    auto action = std::make_shared<TintBy>(duration);
    action->_colorDelta = delta;
    return action;
}

void TintBy::StartWithTarget(const Ref<SceneNode>& target) {
    _target = target;
    _graphic = target ? target->Get<Graphic>() : nullptr;
    if (_graphic) _stacking.Begin(_graphic->GetColor());
}

void TintBy::Update(float progress) {
    if (!_graphic) return;
    _graphic->SetColor(_stacking.Next(_graphic->GetColor(), _colorDelta * progress));
    _stacking.previous = _graphic->GetColor();
}

std::shared_ptr<TintTo> TintTo::Create(float duration, Color color) {
    auto action = std::make_shared<TintTo>(duration);
    action->_targetColor = color;
    return action;
}

void TintTo::StartWithTarget(const Ref<SceneNode>& target) {
    _target = target;
    _graphic = target ? target->Get<Graphic>() : nullptr;
    if (_graphic) _startColor = _graphic->GetColor();
}

void TintTo::Update(float progress) {
    if (_graphic) _graphic->SetColor(_startColor + (_targetColor - _startColor) * glm::clamp(progress, 0.0f, 1.0f));
}

std::shared_ptr<Numberic> Numberic::Create(float duration, float from, float to, std::function<void(float)> func) {
    return Create(duration, from, to, [func = std::move(func)](float cur, const auto&) { func(cur); }, {});
}

std::shared_ptr<Numberic> Numberic::Create(float duration, float from, float to, DelegateNumbericCallFunc func,
                                           std::vector<std::any> args) {
    auto action = std::make_shared<Numberic>(duration);
    action->_from = from;
    action->_to = to;
    action->_func = std::move(func);
    action->_args = std::move(args);
    return action;
}

void Numberic::Update(float progress) {
    _func(_from + (_to - _from) * progress, _args);
}

}  // namespace Actions
