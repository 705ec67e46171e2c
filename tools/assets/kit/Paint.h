// Colours, the palette and gradients.
#pragma once

#include <vector>

namespace art {
struct Color {
    double r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr explicit Color(unsigned rgb, double opacity = 1)
        : r((rgb >> 16 & 255) / 255.0), g((rgb >> 8 & 255) / 255.0), b((rgb & 255) / 255.0), a(opacity) {}

    constexpr Color alpha(double opacity) const {
        Color result = *this;
        result.a = opacity;
        return result;
    }
    constexpr Color mix(Color other, double share) const {
        Color result = *this;
        result.r += (other.r - r) * share;
        result.g += (other.g - g) * share;
        result.b += (other.b - b) * share;
        return result;
    }
    constexpr Color lighter(double share) const { return mix(Color(0xFFFFFF), share); }
    constexpr Color darker(double share) const { return mix(Color(0x000000), share); }
};

inline constexpr Color kClear, kWhite{0xFFFFFF}, kBlack{0x000000}, kInk{0x1B1F2A}, kIvory{0xFFFAEC}, kMist{0xA9D3CE},
    kNight{0x04191F}, kDeepTeal{0x0A343D}, kTeal{0x15707A}, kFelt{0x1B8253}, kDeepFelt{0x083F2B}, kPaleGold{0xFFF0B3},
    kGold{0xF6C34A}, kDeepGold{0xC4831C}, kBrown{0x55290A}, kWood{0x6E3B1D}, kRed{0xD22B2B}, kWine{0x701420},
    kOrange{0xF07F22}, kGreen{0x35A845}, kBlue{0x2A74D0}, kSky{0x6CCBF5}, kPurple{0x8447C2}, kPink{0xEE6E9F},
    kSilver{0xC5CFD6};

// A colour or a gradient. A gradient's points are fractions of the bounds of whatever it paints.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    struct Stop {
        double at;
        Color color;
    };

    Paint(Color color) : stops{{0, color}} {}

    Kind kind = Kind::Solid;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // radial: the centre, then the radius in x1
    std::vector<Stop> stops;
};

// The colours are spread evenly.
Paint linear(double x0, double y0, double x1, double y1, const std::vector<Color>& colors);
Paint vertical(const std::vector<Color>& topToBottom);
Paint horizontal(const std::vector<Color>& leftToRight);
Paint radial(const std::vector<Color>& outwards, double x = 0.5, double y = 0.5, double radius = 0.5);
// The colour as if lit from above.
Paint lit(Color color);
// Polished gold, for rims and lettering.
Paint gilt();
} // namespace art
