/*
 * Builds turned boxes and triangles as lists of corners and tests points against them. Both shapes
 * share one test, which needs the corners in order round a convex outline but takes either
 * direction.
 */
#include "Qisk/HitShapes.h"

#include "Qisk/MathAide.h"

#include <numbers>

using namespace engine;

namespace NsQisk {
namespace {

bool isInsideConvex(std::span<const Vec2> corners, Vec2 point) {
    // A point inside has every edge on the same side. For the square (0,0), (2,0), (2,2), (0,2),
    // the point (3,1) gets -2 from the bottom edge and 2 from the right one, so it is outside. A
    // point on an edge gives 0 there and sets neither flag.
    bool left = false;
    bool right = false;
    // Starting from the last corner brings in the edge that closes the outline.
    Vec2 start = corners.back();
    for (const Vec2 end : corners) {
        const float side = (point.x - start.x) * (end.y - start.y) - (point.y - start.y) * (end.x - start.x);
        left |= side < 0;
        right |= side > 0;
        start = end;
    }
    return !(left && right);
}

} // namespace

BoundingBox BoundingBox::CreateBoundingBox(Size size, Vec2 centre, float angle) {
    const Vec2 half = size.centre();
    const Vec2 rising = turned(half, angle);
    const Vec2 falling = turned({half.x, -half.y}, angle);
    // The half diagonals give the corners in order: a 4 by 2 box at the origin, not turned, has
    // (-2,-1), (2,-1), (2,1), (-2,1).
    return {{centre - rising, centre + falling, centre + rising, centre - falling}};
}

bool BoundingBox::ComputeCollision(Vec2 point) const {
    return isInsideConvex(corners, point);
}

BoundingTriangle BoundingTriangle::CreateBoundingTriangle(float side, Vec2 centre, float angle) {
    // The corners of an equilateral triangle lie side / √3 from its centre.
    return CreateBoundingTriangleWithRadius(side * std::numbers::inv_sqrt3_v<float>, centre, angle);
}

BoundingTriangle BoundingTriangle::CreateBoundingTriangleWithRadius(float radius, Vec2 centre, float angle) {
    const auto corner = [=](float degrees) { return centre + onCircle(radius, angle + toRadians(degrees)); };
    // The corners are 120 degrees apart, and at angle 0 the first points straight down.
    return {{corner(-90), corner(-210), corner(30)}};
}

bool BoundingTriangle::ComputeCollision(Vec2 point) const {
    return isInsideConvex(corners, point);
}

} // namespace NsQisk
