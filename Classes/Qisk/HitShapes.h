// Shapes that a point can hit. Their edges count as inside, and their angles are radians anticlockwise.
#pragma once

#include "engine/Geometry.h"

#include <array>

namespace NsQisk {

struct BoundingBox {
    static BoundingBox CreateBoundingBox(engine::Size size, engine::Vec2 centre, float angle);
    bool ComputeCollision(engine::Vec2 point) const;

    std::array<engine::Vec2, 4> corners;
};

/// An equilateral one.
struct BoundingTriangle {
    static BoundingTriangle CreateBoundingTriangle(float side, engine::Vec2 centre, float angle);
    static BoundingTriangle CreateBoundingTriangleWithRadius(float radius, engine::Vec2 centre, float angle);
    bool ComputeCollision(engine::Vec2 point) const;

    std::array<engine::Vec2, 3> corners;
};

} // namespace NsQisk
