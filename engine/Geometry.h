// Points, sizes and colours. Design coordinates have their origin at the bottom left, and y points up.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Accepts what can be cast to float, so that integers and doubles can be mixed in braces without
// narrowing errors. The constructors make the cast, and large integers may lose precision in it.
template <class T>
concept Number = requires(T value) {
    static_cast<float>(value);
};

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto atX, Number auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    // Compares exactly, without a tolerance, so results of different calculations may differ in
    // the last digits.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;
    // A negative extent counts as empty too, and one such side is enough.
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float right() const { return origin.x + size.width; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= origin.x && point.x <= right() && point.y >= origin.y && point.y <= top();
    }
    constexpr bool overlaps(const Rect& other) const {
        // The comparisons are strict, so rectangles that only share an edge do not overlap,
        // although both contain the points on it: 0 to 10 and 10 to 20 both contain 10. A
        // rectangle of no size strictly inside another does count as overlapping.
        return origin.x < other.right() && other.origin.x < right() && origin.y < other.top() && other.origin.y < top();
    }
    // Rectangles that lie apart give an empty size, so test isEmpty on that; the origin may then
    // lie outside one or both of them.
    Rect intersection(const Rect& other) const;
};

/// Anchors are fractions of a node's size.
namespace anchor {
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5, 0};
inline constexpr Vec2 Left{0, 0.5};
inline constexpr Vec2 Centre{0.5, 0.5};
inline constexpr Vec2 Right{1, 0.5};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5, 1};
} // namespace anchor

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    // Opaque unless given: a colour made from three values keeps 255 here.
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// An affine map: a point (x, y) goes to xAxis * x + yAxis * y + shift.
struct Transform {
    // The defaults form the identity, which leaves points where they are.
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 shift;

    // For directions and distances, which a shift must not move; positions go through apply.
    constexpr Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + shift; }
    // The signed factor by which areas grow: negative when the map mirrors, and 0 when it flattens
    // everything to a line or a point.
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner shift is a point to the outer map, so it is scaled and shifted as well. With
        // an outer scale of 2 and shift of 10, an inner shift of 3 becomes 2 * 3 + 10 = 16.
        // Swapping the operands generally gives another map.
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.shift)};
    }
    // Needs a determinant other than 0, which is not checked.
    Transform inverse() const;
    /// The smallest upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;
};

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / kPi;
}

} // namespace engine
