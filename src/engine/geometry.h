#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quaternion = glm::quat;

/// Red, green, blue and straight alpha, each from 0 to 1.
using Color = glm::vec4;
inline const Color WHITE{1, 1, 1, 1};

/// An upright rectangle; y grows upwards.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    Rect Grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A transform of the plane: where the two unit axes and the origin go.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 Direction(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 Point(Vec2 p) const { return Direction(p) + origin; }

    /// The point that is taken to `p`; the origin when a scale of 0 leaves no answer.
    Vec2 InversePoint(Vec2 p) const;

    /// The upright box around the transformed rectangle.
    Rect Bounds(const Rect& rect) const;

    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
};

/// The rotation by `degrees` about x, y and z. A positive z turns counter-clockwise on the screen.
Quaternion FromEuler(Vec3 degrees);

/// The inverse of `FromEuler`, each angle from 0 up to 360.
Vec3 ToEuler(Quaternion rotation);
