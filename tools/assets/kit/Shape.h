// Outlines, as values. The origin is at the top left, y runs down, and angles are degrees clockwise from the top.
#pragma once

#include <string_view>
#include <vector>

namespace art {
struct Point {
    constexpr Point(double px = 0, double py = 0) : x(px), y(py) {}
    double x, y;
};

struct Box {
    constexpr Box(double left, double top, double width, double height) : x(left), y(top), w(width), h(height) {}
    constexpr double cx() const { return x + w / 2; }
    constexpr double cy() const { return y + h / 2; }
    constexpr Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    constexpr Box inset(double by) const { return inset(by, by); }
    constexpr Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    double x, y, w, h;
};

constexpr Box around(double cx, double cy, double w, double h) {
    return {cx - w / 2, cy - h / 2, w, h};
}
Point polar(double cx, double cy, double radius, double degrees);

class Shape {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Step {
        Verb verb;
        Point to, control1, control2;
    };

    Shape& moveTo(Point to);
    Shape& lineTo(Point to);
    Shape& curveTo(Point control1, Point control2, Point to);
    Shape& close();

    Shape moved(double dx, double dy) const;
    Shape scaled(double factor) const { return scaled(factor, factor); }
    Shape scaled(double sx, double sy, Point about = {}) const;
    Shape rotated(double degrees, Point about = {}) const;
    // The shape together with its mirror image across the upright line at x. The two should not overlap.
    Shape mirrored(double x) const;
    // Centred in the box, as large as its proportions allow.
    Shape fitted(Box box) const;
    Shape operator+(const Shape& other) const;

    Box bounds() const;
    const std::vector<Step>& steps() const { return m_steps; }

private:
    template <typename Map>
    Shape mapped(Map map) const;

    std::vector<Step> m_steps;
};

// The radius is limited to half the shorter side, so a large one makes a pill.
Shape rect(Box box, double radius = 0);
Shape rect(double x, double y, double w, double h, double radius = 0);
Shape circle(double cx, double cy, double radius);
Shape ellipse(double cx, double cy, double rx, double ry);
Shape arc(double cx, double cy, double radius, double fromDegrees, double toDegrees);
Shape wedge(double cx, double cy, double radius, double fromDegrees, double toDegrees);
Shape line(double x0, double y0, double x1, double y1);
Shape polygon(const std::vector<Point>& corners);
Shape star(double cx, double cy, double outer, double inner, int points = 5);
// SVG path data, limited to the absolute commands M, L, H, V, Q, C and Z. Throws on anything else.
Shape path(std::string_view data);
} // namespace art
