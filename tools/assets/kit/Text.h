// Lettering: the type scale, the house styles, and text as an outline.
#pragma once

#include "kit/Paint.h"
#include "kit/Shape.h"

#include <string>

namespace art {
inline constexpr double kSmall = 14, kBody = 18, kLarge = 22, kTitle = 28, kBanner = 44;

enum class Font { Regular, Bold, Serif };
enum class Align { Left, Centre, Right };

struct TextStyle {
    double size = kBody;
    Paint paint = kIvory;
    Font font = Font::Bold;
    Align align = Align::Centre;
    Color outline = kClear;
    double outlineWidth = 0;
    bool shadow = false;
    double spacing = 0;

    TextStyle left() const;
    TextStyle right() const;
    TextStyle in(Font other) const;
    TextStyle spaced(double extra) const;
    TextStyle edged(Color color, double width) const;
};

// Regular weight, for running text.
TextStyle plain(double size = kBody, Color color = kIvory);
TextStyle bold(double size = kBody, Paint paint = kIvory);
// Bright, with a dark edge and a shadow: readable on anything.
TextStyle outlined(double size = kLarge, Color color = kIvory);
// Gold serif lettering, for titles.
TextStyle gilded(double size = kTitle);

// The outline of the text, whose lines are parted by '\n'. Its middle is at y = 0 and it is aligned on x = 0.
Shape glyphs(const std::string& text, const TextStyle& style);
} // namespace art
