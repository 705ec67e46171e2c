// Headings and lengths. A heading a is the direction (sin a, -cos a): 0 is down, pi/2 right and pi up.
#pragma once

#include "engine/Geometry.h"

#include <span>

namespace NsQisk {

namespace MathAide {

int Factorial(int n);
int Combination(int n, int k);
float CalcDistance(engine::Vec2 a, engine::Vec2 b);
/// The heading from `from` to `to`, between pi/2 and 5 pi/2; 0 when they are one point.
float CalcAngle(engine::Vec2 to, engine::Vec2 from);
float GetLengthByBezier(std::span<const engine::Vec2> points);

} // namespace MathAide

inline float GetAngleByXY(engine::Vec2 vector) {
    return MathAide::CalcAngle(vector, {});
}

inline engine::Vec2 directionOf(float heading) {
    return {std::sin(heading), -std::cos(heading)};
}

/// The point at an angle, which is in radians and counts anticlockwise from the right.
inline engine::Vec2 onCircle(float radius, float angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

/// Anticlockwise, in radians.
inline engine::Vec2 turned(engine::Vec2 vector, float angle) {
    const auto [cosine, sine] = onCircle(1, angle);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

} // namespace NsQisk
