/*
 * Runs opacity, colour or a plain number from a start to an end. The fades and tints look up the
 * node's components once, when they start, and keep them for the updates, so a component added
 * later is not picked up. `TintBy` stacks on outside changes, while the others blend between two
 * fixed ends. `Numberic` touches no node itself and hands its value to a callback.
 */
#include "actions/value_actions.h"

#include <algorithm>

#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace Actions {

std::shared_ptr<FadeTo> FadeTo::Create(float duration, float opacity) {
    auto action = std::make_shared<FadeTo>(duration);
    action->_targetOpacity = opacity;
    return action;
}

// A sprite renderer's alpha wins over the graphic's as the start, since both are set alike from then on.
void FadeTo::StartWithTarget(const Ref<SceneNode>& target) {
    _target = target;
    if (!target) return;
    _graphic = target->Get<Graphic>();
    _canvasGroup = target->Get<CanvasGroup>();
    _spriteRenderer = target->Get<SpriteRenderer>();
    // Same precedence as in `Update`: where there is a canvas group, its alpha is both the start
    // and the one value written.
    if (_canvasGroup) {
        _startOpacity = _canvasGroup->alpha;
    } else if (_spriteRenderer) {
        _startOpacity = _spriteRenderer->GetColor().a;
    } else if (_graphic) {
        _startOpacity = _graphic->GetColor().a;
    }
}

void FadeTo::Update(float progress) {
    const float opacity = Lerp(_startOpacity, _targetOpacity, progress);
    if (_canvasGroup) {
        _canvasGroup->alpha = opacity;
        // Leaves the alphas of the graphic and the sprite renderer as they are, since the group is
        // faded in their place.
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
    // With red at 0.2 and a delta of 0.4, progress 0.5 writes 0.4. If something else then raises
    // red to 0.5, the start moves to 0.3 and progress 1 writes 0.7.
    _graphic->SetColor(_stacking.Start(_graphic->GetColor()) + _colorDelta * progress);
    // Noting the stored colour, not the computed one, keeps any rounding in the graphic from
    // counting as an outside change.
    _stacking.Wrote(_graphic->GetColor());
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
    // A progress of 1.1 is cut to 1, where `Lerp` returns the target colour itself.
    if (_graphic) _graphic->SetColor(Lerp(_startColor, _targetColor, std::clamp(progress, 0.0f, 1.0f)));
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

std::shared_ptr<Numberic> Numberic::Create(float duration, float from, float to, std::function<void(float)> func) {
    // An empty callback must stay empty: wrapped in the lambda below it would pass the check in
    // `Update` and throw when called.
    if (!func) return Create(duration, from, to, DelegateNumbericCallFunc());
    // The lambda takes two parameters, so this picks the other overload and does not call itself
    // again.
    return Create(duration, from, to, [func = std::move(func)](float cur, const std::vector<std::any>&) { func(cur); });
}

void Numberic::Update(float progress) {
    // Running from 100 to 250, progress 0.5 passes 175. An eased progress outside 0 to 1 passes
    // values beyond the two ends.
    if (_func) _func(Lerp(_from, _to, progress), _args);
}

}  // namespace Actions
