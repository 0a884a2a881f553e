#pragma once

/// How a scroll view's content moves on one axis once the finger is off it: it glides and slows, and beyond an end it
/// springs back. Plain functions of numbers, so that they can be checked without a scene.
namespace ScrollMotion {

/// Where content pulled `beyond` units past an end is shown: ever less far, never a whole view.
float RubberBand(float beyond, float viewSize);

struct Step {
    float position;
    float velocity;  ///< Units a second.
};

/// One frame of `seconds` for content at `position`, which rests between `low` and `high`.
Step Coast(float position, float velocity, float low, float high, float seconds);

}  // namespace ScrollMotion
