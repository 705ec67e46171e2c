/*
 * Works out headings, distances and the length of Bezier curves. The length is a sum of short
 * chords between points from bezierPoint, which weights the control points by way of Combination.
 */
#include "Qisk/MathAide.h"

#include <algorithm>
#include <numbers>

using namespace engine;

namespace NsQisk::MathAide {
namespace {

// With three points and t = 0.5 the weights are 1/4, 1/2 and 1/4.
Vec2 bezierPoint(std::span<const Vec2> points, float t) {
    const int degree = static_cast<int>(points.size()) - 1;
    Vec2 sum;
    for (int index = 0; index <= degree; ++index)
        sum +=
            points[index] * (static_cast<float>(Combination(degree, index)) * std::pow(t, static_cast<float>(index)) *
                             std::pow(1 - t, static_cast<float>(degree - index)));
    return sum;
}

} // namespace

// A 32-bit int holds results up to n = 12, which limits a curve to 13 control points.
int Factorial(int n) {
    return n <= 1 ? 1 : n * Factorial(n - 1);
}

int Combination(int n, int k) {
    return Factorial(n) / (Factorial(k) * Factorial(n - k));
}

float CalcDistance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

float CalcAngle(Vec2 to, Vec2 from) {
    using std::numbers::pi;
    const float distance = CalcDistance(to, from);
    if (distance == 0)
        return 0;
    // Rounding can push the ratio just past 1, where acos would give NaN.
    const double fromRight = std::acos(std::clamp((to.x - from.x) / distance, -1.f, 1.f));
    // acos covers only the upper half, so points below are mirrored. Straight down gives 2 pi -
    // pi/2 + pi/2 = 2 pi, the same direction as heading 0.
    return static_cast<float>((to.y < from.y ? 2 * pi - fromRight : fromRight) + pi / 2);
}

float GetLengthByBezier(std::span<const Vec2> points) {
    constexpr int kSamples = 51;
    constexpr float kStep = 0.02f;
    float length = 0;
    float t = 0;
    // There must be at least one point.
    Vec2 last = points.front();
    for (int sample = 0; sample < kSamples; ++sample, t += kStep) {
        const Vec2 point = bezierPoint(points, t);
        length += CalcDistance(point, last);
        last = point;
    }
    // t gathers rounding over its steps from 0 to about 1, so this last chord closes the gap to
    // the true end.
    return length + CalcDistance(points.back(), last);
}

} // namespace NsQisk::MathAide
