#pragma once

#include <any>
#include <functional>
#include <vector>

#include "actions/action.h"
#include "actions/stacking.h"

class CanvasGroup;
class Graphic;
class SpriteRenderer;

// Fades, tints and counting numbers. A node without what an action changes is left alone, and the action still lasts
// its whole `Duration`.
namespace Actions {

/// Fades the node's canvas group or, when it has none, its graphic and its sprite renderer together.
class FadeTo : public ActionInterval {
public:
    using ActionInterval::ActionInterval;
    static std::shared_ptr<FadeTo> Create(float duration, float opacity);

    void StartWithTarget(const Ref<SceneNode>& target) override;
    void Update(float progress) override;

private:
    float _targetOpacity = 0;
    float _startOpacity = 0;
    Ref<Graphic> _graphic;
    Ref<CanvasGroup> _canvasGroup;
    Ref<SpriteRenderer> _spriteRenderer;
};

struct FadeIn {
    static std::shared_ptr<FadeTo> Create(float duration) { return FadeTo::Create(duration, 1); }
};

struct FadeOut {
    static std::shared_ptr<FadeTo> Create(float duration) { return FadeTo::Create(duration, 0); }
};

/// Adds a colour to the node's graphic, all four channels.
class TintBy : public ActionInterval {
public:
    using ActionInterval::ActionInterval;
    static std::shared_ptr<TintBy> Create(float duration, Color delta);

    void StartWithTarget(const Ref<SceneNode>& target) override;
    void Update(float progress) override;

private:
    Color _colorDelta{0};
    Stacking<Color> _stacking;
    Ref<Graphic> _graphic;
};

/// Turns the node's graphic to a colour; an eased progress does not carry it past.
class TintTo : public ActionInterval {
public:
    using ActionInterval::ActionInterval;
    static std::shared_ptr<TintTo> Create(float duration, Color color);

    void StartWithTarget(const Ref<SceneNode>& target) override;
    void Update(float progress) override;

private:
    Color _targetColor{1};
    Color _startColor{1};
    Ref<Graphic> _graphic;
};

/// `args` is what the caller handed to `Create`, unchanged at every call.
using DelegateNumbericCallFunc = std::function<void(float cur, const std::vector<std::any>& args)>;

/// Feeds a number that runs from `from` to `to` to a callback: a volume, a page position, a shader's parameter or a
/// counter's text. The last call of a finished action gets `to`.
class Numberic : public ActionInterval {
public:
    using ActionInterval::ActionInterval;
    static std::shared_ptr<Numberic> Create(float duration, float from, float to, DelegateNumbericCallFunc func,
                                            std::vector<std::any> args = {});
    /// For a callback that needs no arguments handed back.
    static std::shared_ptr<Numberic> Create(float duration, float from, float to, std::function<void(float cur)> func);

    void Update(float progress) override;

private:
    float _from = 0;
    float _to = 0;
    DelegateNumbericCallFunc _func;
    std::vector<std::any> _args;
};

}  // namespace Actions
