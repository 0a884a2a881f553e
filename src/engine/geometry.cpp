/*
 * Does the longer calculations behind rectangles, plane transforms and Euler angles.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace {

/// An angle that has been through a quaternion is a hair off; whole degrees come back exact.
float TidyAngle(float degrees) {
    constexpr float HAIR = 1e-3f;
    const float whole = std::round(degrees);
    if (std::abs(degrees - whole) < HAIR) degrees = whole;
    // -90 becomes 270; `abs` turns a negative zero, left by rounding, into plain 0.
    return degrees < 0 ? degrees + 360 : std::abs(degrees);
}

}  // namespace

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // Rectangles that are apart give size 0, not a negative one: spans 0..10 and 20..30 start at
    // 20, and the end, 10, is raised to 20.
    return Between(min, glm::max(min, glm::min(Max(), other.Max())));
}

Vec2 Affine::InversePoint(Vec2 p) const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) return {0, 0};
    const Vec2 v = p - origin;
    // Cramer's rule. With axes (2, 0) and (0, 2) and origin (10, 0), the point (14, 6) gives v =
    // (4, 6), determinant 4 and the answer (2, 3).
    return Vec2(yAxis.y * v.x - yAxis.x * v.y, xAxis.x * v.y - xAxis.y * v.x) / determinant;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Point(rect.Center());
    // Each edge adds its absolute reach along x: a 4 by 2 rectangle after a quarter turn is 2 wide
    // and 4 high.
    const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
    const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Quaternion FromEuler(Vec3 degrees) {
    return Quaternion(glm::radians(degrees));
}

Vec3 ToEuler(Quaternion rotation) {
    const Vec3 degrees = glm::degrees(glm::eulerAngles(rotation));
    return {TidyAngle(degrees.x), TidyAngle(degrees.y), TidyAngle(degrees.z)};
}
