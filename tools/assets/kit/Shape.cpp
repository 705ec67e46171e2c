/*
 * Stores an outline as a list of steps and offers ways to build, change and measure it. The
 * builders chain moveTo, lineTo, curveTo and close, which alter the shape they are called on,
 * while the transforms return a new shape with the points mapped. Round forms go through
 * appendArc(), which turns them into cubic curves, and path() turns quadratic curves into cubic
 * ones too, so a user of the steps meets just one kind of curve.
 */
#include "kit/Shape.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {
double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Point between(Point a, Point b, double share) {
    return {std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share)};
}

// Continues a shape that has reached the start of the arc.
Shape& appendArc(Shape& shape, Point centre, double radius, double from, double to) {
    // A cubic curve follows a circle closely only over a short arc, so no piece exceeds 90
    // degrees: 360 gives four pieces, 100 gives two of 50. At least one piece is kept, so an empty
    // arc does not divide by zero.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 90)));
    const double sweep = (to - from) / pieces;
    // The usual handle length for a circular arc, about 0.552 of the radius at 90 degrees. A
    // negative sweep makes it negative, which turns the handles round for an anticlockwise arc.
    const double handle = radius * 4 / 3 * std::tan(radians(sweep) / 4);
    for (int i = 0; i < pieces; ++i) {
        const double angle = from + i * sweep;
        const Point start = polar(centre.x, centre.y, radius, angle);
        const Point end = polar(centre.x, centre.y, radius, angle + sweep);
        shape.curveTo(polar(start.x, start.y, handle, angle + 90), polar(end.x, end.y, handle, angle + sweep - 90),
                      end);
    }
    return shape;
}
} // namespace

// Sine goes with x and minus cosine with y, so 0 degrees points up and 90 to the right: radius 10
// about the origin gives (0, -10) and (10, 0).
Point polar(double cx, double cy, double radius, double degrees) {
    return {cx + radius * std::sin(radians(degrees)), cy - radius * std::cos(radians(degrees))};
}

Shape& Shape::moveTo(Point to) {
    m_steps.push_back({Verb::Move, to, to, to});
    return *this;
}

// The first line of an empty shape becomes a move, which lets polygon(), star() and rect() treat
// all corners alike. curveTo() has no such rule and needs a starting point before it.
Shape& Shape::lineTo(Point to) {
    m_steps.push_back({m_steps.empty() ? Verb::Move : Verb::Line, to, to, to});
    return *this;
}

Shape& Shape::curveTo(Point control1, Point control2, Point to) {
    m_steps.push_back({Verb::Curve, to, control1, control2});
    return *this;
}

Shape& Shape::close() {
    // The step repeats the last point because bounds() reads the end point of every step, and a
    // default of (0, 0) would stretch the box to the origin.
    if (!m_steps.empty())
        m_steps.push_back({Verb::Close, m_steps.back().to, {}, {}});
    return *this;
}

// Control points go through the same map as end points. That is exact for moving, scaling and
// turning, since a cubic curve then changes just as its points do.
template <typename Map>
Shape Shape::mapped(Map map) const {
    Shape result = *this;
    for (Step& step : result.m_steps)
        step = {step.verb, map(step.to), map(step.control1), map(step.control2)};
    return result;
}

Shape Shape::moved(double dx, double dy) const {
    return mapped([=](Point p) { return Point(p.x + dx, p.y + dy); });
}

Shape Shape::scaled(double sx, double sy, Point about) const {
    // A factor of 1 keeps a point, 0 puts it on the centre and -1 takes it to the opposite side,
    // which is how mirrored() flips.
    return mapped([=](Point p) { return Point(std::lerp(about.x, p.x, sx), std::lerp(about.y, p.y, sy)); });
}

Shape Shape::rotated(double degrees, Point about) const {
    const double sine = std::sin(radians(degrees)), cosine = std::cos(radians(degrees));
    // Turns about the origin, then puts the centre back. With y running down, a positive angle is
    // clockwise: (0, -10) turned by 90 becomes (10, 0).
    return moved(-about.x, -about.y).mapped([=](Point p) {
        return Point(about.x + p.x * cosine - p.y * sine, about.y + p.x * sine + p.y * cosine);
    });
}

Shape Shape::mirrored(double x) const {
    // The copy runs in the opposite direction, so where the halves overlap they would cancel out
    // when filled.
    return *this + scaled(-1, 1, {x, 0});
}

Shape Shape::fitted(Box box) const {
    const Box own = bounds();
    // The smaller ratio wins: a shape of 20 by 10 in a box of 100 by 100 is scaled by 5, to 100 by
    // 50. The shape needs some width or height.
    return moved(-own.cx(), -own.cy()).scaled(std::min(box.w / own.w, box.h / own.h)).moved(box.cx(), box.cy());
}

Shape Shape::operator+(const Shape& other) const {
    Shape result = *this;
    result.m_steps.insert(result.m_steps.end(), other.m_steps.begin(), other.m_steps.end());
    return result;
}

Box Shape::bounds() const {
    if (m_steps.empty())
        return {0, 0, 0, 0};
    Point from = m_steps.front().to, low = from, high = from;
    const auto include = [&](Point p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    };
    for (const Step& step : m_steps) {
        // Seven points inside each curve are measured, not the control points, which may lie far
        // outside the line. The box can thus be a little too small for a curve whose extreme falls
        // between them.
        for (double t = 0.125; step.verb == Verb::Curve && t < 1; t += 0.125) {
            const Point middle = between(step.control1, step.control2, t);
            include(between(between(between(from, step.control1, t), middle, t),
                            between(middle, between(step.control2, step.to, t), t), t));
        }
        include(step.to);
        from = step.to;
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Shape rect(Box box, double radius) {
    // The outer max keeps the radius at 0 or more, even if a side is negative.
    radius = std::max(0.0, std::min({radius, box.w / 2, box.h / 2}));
    const Box in = box.inset(radius);
    Shape shape;
    double angle = 0;
    for (Point corner :
         {Point(in.x + in.w, in.y), Point(in.x + in.w, in.y + in.h), Point(in.x, in.y + in.h), Point(in.x, in.y)}) {
        // Starts at the top of the upper right corner and goes clockwise. Each lineTo() draws the
        // straight side up to the next arc, and the first one only sets the start. With radius 0
        // the arcs shrink to points.
        appendArc(shape.lineTo(polar(corner.x, corner.y, radius, angle)), corner, radius, angle, angle + 90);
        angle += 90;
    }
    return shape.close();
}

Shape rect(double x, double y, double w, double h, double radius) {
    return rect(Box(x, y, w, h), radius);
}

Shape circle(double cx, double cy, double radius) {
    return arc(cx, cy, radius, 0, 360).close();
}

Shape ellipse(double cx, double cy, double rx, double ry) {
    return circle(0, 0, 1).scaled(rx, ry).moved(cx, cy);
}

Shape arc(double cx, double cy, double radius, double fromDegrees, double toDegrees) {
    Shape shape;
    return appendArc(shape.moveTo(polar(cx, cy, radius, fromDegrees)), {cx, cy}, radius, fromDegrees, toDegrees);
}

Shape wedge(double cx, double cy, double radius, double fromDegrees, double toDegrees) {
    return arc(cx, cy, radius, fromDegrees, toDegrees).lineTo({cx, cy}).close();
}

Shape line(double x0, double y0, double x1, double y1) {
    return Shape().moveTo({x0, y0}).lineTo({x1, y1});
}

Shape polygon(const std::vector<Point>& corners) {
    Shape shape;
    for (Point corner : corners)
        shape.lineTo(corner);
    return shape.close();
}

Shape star(double cx, double cy, double outer, double inner, int points) {
    Shape shape;
    // Even steps are the tips, starting straight up. Five points give ten corners, 36 degrees
    // apart.
    for (int i = 0; i < 2 * points; ++i)
        shape.lineTo(polar(cx, cy, i % 2 ? inner : outer, 180.0 * i / points));
    return shape.close();
}

Shape path(std::string_view data) {
    // Spaces are put in so that a stream can tell commands from numbers.
    std::string spaced;
    for (char c : data)
        spaced +=
            std::isalpha(static_cast<unsigned char>(c)) ? std::string{' ', c, ' '} : std::string(1, c == ',' ? ' ' : c);
    std::istringstream in(spaced);
    const auto fault = [&] { return std::runtime_error("bad path: " + std::string(data)); };
    const auto number = [&] {
        double value = 0;
        if (!(in >> value))
            throw fault();
        return value;
    };
    // Braces matter here: they make x be read before y, while the order of arguments in
    // parentheses is not fixed.
    const auto point = [&] { return Point{number(), number()}; };

    Shape shape;
    Point at;
    char command = 0;
    while (!(in >> std::ws).eof()) {
        // Without a new letter the last command goes on, so "L1 2 3 4" is two lines. After M it
        // goes on as L, and after Z a letter is required.
        if (std::isalpha(in.peek()))
            in >> command;
        const Point from = at;
        if (command == 'M') {
            shape.moveTo(at = point());
            command = 'L';
        } else if (command == 'L') {
            shape.lineTo(at = point());
        } else if (command == 'H' || command == 'V') {
            (command == 'H' ? at.x : at.y) = number();
            shape.lineTo(at);
        } else if (command == 'Q') {
            const Point control = point();
            at = point();
            // A quadratic curve is the same as a cubic one whose control points lie two thirds of
            // the way from each end to the single control: from (0, 0) with control (30, 60), the
            // first is (20, 40).
            shape.curveTo(between(from, control, 2.0 / 3), between(at, control, 2.0 / 3), at);
        } else if (command == 'C') {
            const Point first = point(), second = point();
            shape.curveTo(first, second, at = point());
        } else if (command == 'Z') {
            shape.close();
            command = 0;
        } else {
            throw fault();
        }
    }
    return shape;
}
} // namespace art
