/*
 * Builds gradients by filling in a Paint; linear does the work, and the others choose its
 * direction, kind or colours. Points are fractions of the painted bounds, so one paint suits
 * shapes of any size.
 */
#include "kit/Paint.h"

namespace art {
Paint linear(double x0, double y0, double x1, double y1, const std::vector<Color>& colors) {
    // An empty list throws here. The constructor has already made the stop at 0, so three colours
    // end up at 0, 0.5 and 1. A single colour skips the loop, and with it a division by zero.
    Paint paint(colors.at(0));
    paint.kind = Paint::Kind::Linear;
    paint.x0 = x0;
    paint.y0 = y0;
    paint.x1 = x1;
    paint.y1 = y1;
    for (std::size_t i = 1; i < colors.size(); ++i)
        paint.stops.push_back({static_cast<double>(i) / static_cast<double>(colors.size() - 1), colors[i]});
    return paint;
}

Paint vertical(const std::vector<Color>& topToBottom) {
    return linear(0, 0, 0, 1, topToBottom);
}

Paint horizontal(const std::vector<Color>& leftToRight) {
    return linear(0, 0, 1, 0, leftToRight);
}

Paint radial(const std::vector<Color>& outwards, double x, double y, double radius) {
    // The radius travels in the place of x1, where a radial paint keeps it.
    Paint paint = linear(x, y, radius, 0, outwards);
    paint.kind = Paint::Kind::Radial;
    return paint;
}

Paint lit(Color color) {
    return vertical({color.lighter(0.3), color, color.darker(0.25)});
}

Paint gilt() {
    return vertical({Color(0xFFFBDC), Color(0xFFE586), kGold, Color(0xDE9526), Color(0xF3BE50)});
}
} // namespace art
