// A picture being drawn. It is a value: copy it to make a variant. Every operation returns the canvas, for chaining.
#pragma once

#include "kit/Text.h"

#include <cstdint>
#include <optional>

namespace art {
inline constexpr double kScreenWidth = 800, kScreenHeight = 480;

class Canvas {
public:
    // Transparent; the size is rounded to whole pixels.
    Canvas(double width, double height);
    static Canvas load(const std::string& file);
    // Writes a resource, as PNG or JPEG by the name's extension.
    void save(const std::string& name) const;

    double width() const { return m_width; }
    double height() const { return m_height; }
    // The whole canvas, in the current units.
    Box box() const { return {-m_origin.x, -m_origin.y, m_width / m_scale.x, m_height / m_scale.y}; }

    // From now on the canvas measures w by h, so one drawing serves every size.
    Canvas& units(double w, double h);
    // Puts the origin this far from the top left corner.
    Canvas& origin(double x, double y);
    // Limits drawing to a shape, in place of any earlier limit.
    Canvas& clip(const Shape& shape);
    Canvas& unclip();

    Canvas& fill(const Paint& paint) { return fill(rect(box()), paint); }
    Canvas& fill(const Shape& shape, const Paint& paint);
    Canvas& stroke(const Shape& shape, const Paint& paint, double width = 1);
    // Filled, inside a line that lies wholly outside the shape.
    Canvas& edged(const Shape& shape, const Paint& paint, const Paint& edge, double width = 1);
    // Erases the shape, or with a width its line.
    Canvas& erase(const Shape& shape, double width = 0);
    // Shadows and glows go down before the shape itself, an inner shadow after it.
    Canvas& shadow(const Shape& shape, double blur = 3, double dy = 2, Color color = kBlack.alpha(0.5));
    Canvas& glow(const Shape& shape, Color color, double blur = 6);
    Canvas& innerShadow(const Shape& shape, double blur = 3, double dy = 2, Color color = kBlack.alpha(0.5));

    // Text whose middle is at y, aligned on x as the style says.
    Canvas& text(const std::string& words, double x, double y, const TextStyle& style = {});
    // Text in a box, made smaller if it would not fit.
    Canvas& text(const std::string& words, Box area, const TextStyle& style = {});
    // Any shape, finished as the style finishes text.
    Canvas& letter(const Shape& shape, const TextStyle& style);

    // Another picture, by its centre. Its size is in pixels whatever the units.
    Canvas& draw(const Canvas& picture, double cx, double cy, double scale = 1, double degrees = 0);
    Canvas& draw(const Canvas& picture) { return draw(picture, box().cx(), box().cy()); }
    // Another picture, stretched over a box.
    Canvas& draw(const Canvas& picture, Box area);

    // These change everything drawn so far. Their lengths are pixels.
    Canvas& blur(double radius);
    Canvas& tint(const Paint& paint);
    Canvas& fade(double opacity);
    Canvas& grey();
    Canvas& flip();
    // Fine noise, as of cloth or paper.
    Canvas& grain(double strength = 0.04);
    // Puts a soft copy underneath: a shadow, or with a bright colour and no offset a glow.
    Canvas& dropShadow(double radius = 2, double dy = 1.5, Color color = kBlack.alpha(0.55));

private:
    class Pen;
    Canvas blankLayer() const;
    Point inPixels(double x, double y) const;

    int m_width, m_height;
    std::vector<std::uint32_t> m_pixels; // premultiplied ARGB
    Point m_scale{1, 1}, m_origin;
    std::optional<Shape> m_clip;
};

// A picture that is only its text, centred and fitted.
Canvas label(const std::string& words, double w, double h, const TextStyle& style = outlined());
} // namespace art
