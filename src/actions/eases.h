#pragma once

#include "actions/action.h"
#include "actions/ease_curves.h"

// Eases wrap one interval and reshape its progress: a move starts slowly, ends slowly, overshoots and settles.
namespace Actions {

/// Runs the clock itself and hands the wrapped action an eased progress; the wrapped action is never stepped. So an
/// ease works only around an action whose effect lies in its `Update`: the property intervals, `Numberic` and
/// `DelayTime`, not a composite.
class ActionEase : public ActionInterval {
public:
    /// Takes the inner action's `Duration` once, now.
    explicit ActionEase(IntervalPtr inner);

    void StartWithTarget(const Ref<SceneNode>& target) override;
    void Update(float progress) final;

    virtual float ease(float progress) = 0;

private:
    IntervalPtr _inner;
};

/// An ease along a curve without a parameter.
template <float (*Curve)(float)>
class PlainEase final : public ActionEase {
public:
    using ActionEase::ActionEase;
    static std::shared_ptr<PlainEase> Create(IntervalPtr inner) {
        return std::make_shared<PlainEase>(std::move(inner));
    }

    float ease(float progress) override { return Curve(progress); }
};

/// An ease that pulls back or overshoots by `overShoot`.
template <float (*Curve)(float, float)>
class BackEase final : public ActionEase {
public:
    BackEase(IntervalPtr inner, float overShoot) : ActionEase(std::move(inner)), _overShoot(overShoot) {}
    static std::shared_ptr<BackEase> Create(IntervalPtr inner, float overShoot) {
        return std::make_shared<BackEase>(std::move(inner), overShoot);
    }

    float ease(float progress) override { return Curve(progress, _overShoot); }
    float OverShoot() const { return _overShoot; }

private:
    float _overShoot;
};

/// An ease that springs with a period of `period` (in units of progress).
template <float (*Curve)(float, float)>
class ElasticEase : public ActionEase {
public:
    ElasticEase(IntervalPtr inner, float period) : ActionEase(std::move(inner)), _period(period) {}
    static std::shared_ptr<ElasticEase> Create(IntervalPtr inner, float period) {
        return std::make_shared<ElasticEase>(std::move(inner), period);
    }

    float ease(float progress) override { return Curve(progress, _period); }
    float Period() const { return _period; }

protected:
    float _period;
};

using EaseBackIn = BackEase<Curves::BackIn>;
using EaseBackOut = BackEase<Curves::BackOut>;
using EaseBackInOut = BackEase<Curves::BackInOut>;
using EaseCircIn = PlainEase<Curves::CircIn>;
using EaseCircOut = PlainEase<Curves::CircOut>;
using EaseCircInOut = PlainEase<Curves::CircInOut>;
using EaseCubicIn = PlainEase<Curves::CubicIn>;
using EaseCubicOut = PlainEase<Curves::CubicOut>;
using EaseCubicInOut = PlainEase<Curves::CubicInOut>;
using EaseElasticIn = ElasticEase<Curves::ElasticIn>;
using EaseElasticOut = ElasticEase<Curves::ElasticOut>;
using EaseExpoIn = PlainEase<Curves::ExpoIn>;
using EaseExpoOut = PlainEase<Curves::ExpoOut>;
using EaseExpoInOut = PlainEase<Curves::ExpoInOut>;
using EaseQuadIn = PlainEase<Curves::QuadIn>;
using EaseQuadOut = PlainEase<Curves::QuadOut>;
using EaseQuadInOut = PlainEase<Curves::QuadInOut>;
using EaseQuartIn = PlainEase<Curves::QuartIn>;
using EaseQuartOut = PlainEase<Curves::QuartOut>;
using EaseQuartInOut = PlainEase<Curves::QuartInOut>;
using EaseQuintIn = PlainEase<Curves::QuintIn>;
using EaseQuintOut = PlainEase<Curves::QuintOut>;
using EaseQuintInOut = PlainEase<Curves::QuintInOut>;
using EaseSinIn = PlainEase<Curves::SinIn>;
using EaseSinOut = PlainEase<Curves::SinOut>;
using EaseSinInOut = PlainEase<Curves::SinInOut>;

/// The one elastic ease that mends a period of 0: from its first call off the ends on, it springs with, and its
/// `Period` reads, `Curves::ELASTIC_IN_OUT_PERIOD`.
class EaseElasticInOut final : public ElasticEase<Curves::ElasticInOut> {
public:
    using ElasticEase::ElasticEase;
    static std::shared_ptr<EaseElasticInOut> Create(IntervalPtr inner, float period) {
        return std::make_shared<EaseElasticInOut>(std::move(inner), period);
    }

    float ease(float progress) override;
};

}  // namespace Actions
