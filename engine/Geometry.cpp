/*
 * Works out the overlap of rectangles, and the inverse and bounding box of affine maps.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    // For rectangles that lie apart the size is cut to 0: spans 0 to 10 and 20 to 30 give a corner
    // at 20 and a width of 0.
    const Vec2 corner{std::max(origin.x, other.origin.x), std::max(origin.y, other.origin.y)};
    return {corner,
            {std::max(0.f, std::min(right(), other.right()) - corner.x),
             std::max(0.f, std::min(top(), other.top()) - corner.y)}};
}

Transform Transform::inverse() const {
    // The determinant must not be 0; a map scaled to nothing on one axis has no inverse.
    const float factor = 1 / determinant();
    Transform result{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
    // Undoes the shift after the axes are inverted: for scale 2 and shift 10 the inverse has scale
    // 0.5 and shift -5.
    result.shift = -result.applyToVector(shift);
    return result;
}

Rect Transform::bounds(const Rect& rect) const {
    // Absolute values make turned or mirrored axes add to the extent: a 4 by 2 rectangle turned by
    // 90 degrees gets bounds of 2 by 4.
    const Size size{std::abs(xAxis.x * rect.size.width) + std::abs(yAxis.x * rect.size.height),
                    std::abs(xAxis.y * rect.size.width) + std::abs(yAxis.y * rect.size.height)};
    return {apply(rect.centre()) - size.centre(), size};
}

} // namespace engine
