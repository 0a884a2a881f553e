#pragma once

#include "actions/action.h"

namespace Actions {

/// Runs the clock for one interval and hands it a reshaped progress. It does not work around a composite.
class ActionEase : public ActionInterval {
public:
    explicit ActionEase(IntervalPtr inner) : ActionInterval(inner->Duration), _inner(std::move(inner)) {}

    void StartWithTarget(const Ref<SceneNode>& target) override;
    void Update(float progress) override { _inner->Update(ease(progress)); }

    virtual float ease(float progress) = 0;

private:
    IntervalPtr _inner;
};

/// An ease that is one curve of `Curves`, with that curve's parameter if it has one.
template <auto Curve, class... Parameter>
class CurveEase final : public ActionEase {
public:
    static std::shared_ptr<CurveEase> Create(IntervalPtr inner, Parameter... parameter) {
        return std::make_shared<CurveEase>(std::move(inner), parameter...);
    }

    explicit CurveEase(IntervalPtr inner, Parameter... parameter)
        : ActionEase(std::move(inner)), _parameter((0.0f + ... + parameter)) {}

    float ease(float progress) override { return Curve(progress, static_cast<Parameter>(_parameter)...); }

private:
    float _parameter;
};

namespace Curves {

float BackIn(float t, float overShoot);
float BackOut(float t, float overShoot);
float BackInOut(float t, float overShoot);
float ElasticIn(float t, float period);
float ElasticOut(float t, float period);
float ElasticInOut(float t, float period);
float CircIn(float t);
float CircOut(float t);
float CircInOut(float t);
float CubicIn(float t);
float CubicOut(float t);
float CubicInOut(float t);
float ExpoIn(float t);
float ExpoOut(float t);
float ExpoInOut(float t);
float QuadIn(float t);
float QuadOut(float t);
float QuadInOut(float t);
float QuartIn(float t);
float QuartOut(float t);
float QuartInOut(float t);
float QuintIn(float t);
float QuintOut(float t);
float QuintInOut(float t);
float SinIn(float t);
float SinOut(float t);
float SinInOut(float t);

}  // namespace Curves

using EaseBackIn = CurveEase<Curves::BackIn, float>;
using EaseBackOut = CurveEase<Curves::BackOut, float>;
using EaseBackInOut = CurveEase<Curves::BackInOut, float>;
using EaseElasticIn = CurveEase<Curves::ElasticIn, float>;
using EaseElasticOut = CurveEase<Curves::ElasticOut, float>;
using EaseElasticInOut = CurveEase<Curves::ElasticInOut, float>;
using EaseCircIn = CurveEase<Curves::CircIn>;
using EaseCircOut = CurveEase<Curves::CircOut>;
using EaseCircInOut = CurveEase<Curves::CircInOut>;
using EaseCubicIn = CurveEase<Curves::CubicIn>;
using EaseCubicOut = CurveEase<Curves::CubicOut>;
using EaseCubicInOut = CurveEase<Curves::CubicInOut>;
using EaseExpoIn = CurveEase<Curves::ExpoIn>;
using EaseExpoOut = CurveEase<Curves::ExpoOut>;
using EaseExpoInOut = CurveEase<Curves::ExpoInOut>;
using EaseQuadIn = CurveEase<Curves::QuadIn>;
using EaseQuadOut = CurveEase<Curves::QuadOut>;
using EaseQuadInOut = CurveEase<Curves::QuadInOut>;
using EaseQuartIn = CurveEase<Curves::QuartIn>;
using EaseQuartOut = CurveEase<Curves::QuartOut>;
using EaseQuartInOut = CurveEase<Curves::QuartInOut>;
using EaseQuintIn = CurveEase<Curves::QuintIn>;
using EaseQuintOut = CurveEase<Curves::QuintOut>;
using EaseQuintInOut = CurveEase<Curves::QuintInOut>;
using EaseSinIn = CurveEase<Curves::SinIn>;
using EaseSinOut = CurveEase<Curves::SinOut>;
using EaseSinInOut = CurveEase<Curves::SinInOut>;

}  // namespace Actions
