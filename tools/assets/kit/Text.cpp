/*
 * Turns styled text into vector outlines and supplies the ready-made styles. glyphs() splits the
 * text into rows, setLine() has Pango lay out each row at one large size, and currentPath() copies
 * Cairo's path into a Shape; glyphs() then stacks the rows and scales them to the size asked for.
 * Lengths in a style are in final units, so whatever is applied before the scaling must be
 * enlarged to match.
 */
#include "kit/Text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {
// Text is set large and scaled down, so that no hinting or rounding moves a glyph.
constexpr double kSetSize = 256;
// Ideographs and figures both have their middle this far above the baseline.
constexpr double kMiddle = 0.375 * kSetSize;
constexpr double kLineHeight = 1.35 * kSetSize;

// Ties a C library object to its release function, so that it is also freed when setLine() throws.
template <typename T, typename Free>
auto owned(T* object, Free free) {
    return std::unique_ptr<T, Free>(object, free);
}

Shape currentPath(cairo_t* cairo) {
    const auto outline = owned(cairo_copy_path(cairo), cairo_path_destroy);
    Shape shape;
    // An element is a header followed by its points, and the header's length counts both, so
    // points start at offset 1.
    for (int i = 0; i < outline->num_data; i += outline->data[i].header.length) {
        const auto point = [&](int n) { return Point(outline->data[i + n].point.x, outline->data[i + n].point.y); };
        const cairo_path_data_type_t type = outline->data[i].header.type;
        // Cairo adds a move after closing a figure. As the final element it would only open an
        // empty figure, so it is dropped.
        const bool last = i + outline->data[i].header.length >= outline->num_data;
        if (type == CAIRO_PATH_MOVE_TO && !last)
            shape.moveTo(point(1));
        else if (type == CAIRO_PATH_LINE_TO)
            shape.lineTo(point(1));
        else if (type == CAIRO_PATH_CURVE_TO)
            shape.curveTo(point(1), point(2), point(3));
        else if (type == CAIRO_PATH_CLOSE_PATH)
            shape.close();
    }
    return shape;
}

Shape setLine(const std::string& text, const TextStyle& style) {
    // The surface has no bounds, because Cairo drops glyphs that lie far outside one.
    const auto surface = owned(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy);
    const auto cairo = owned(cairo_create(surface.get()), cairo_destroy);
    const auto layout = owned(pango_cairo_create_layout(cairo.get()), g_object_unref);
    const auto font = owned(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(font.get(), style.font == Font::Serif ? "Noto Serif CJK SC" : "Noto Sans CJK SC");
    pango_font_description_set_weight(font.get(),
                                      style.font == Font::Regular ? PANGO_WEIGHT_NORMAL : PANGO_WEIGHT_BOLD);
    // An absolute size is in device units and not in points, so the result does not depend on a
    // screen resolution.
    pango_font_description_set_absolute_size(font.get(), kSetSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());

    const auto attributes = owned(pango_attr_list_new(), pango_attr_list_unref);
    // Enlarged here because glyphs() later shrinks it: a spacing of 2 at size 28 becomes about
    // 18.3 at the set size and 2 again at the end.
    const int spacing = pango_units_from_double(style.spacing * kSetSize / style.size);
    pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(spacing));
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    // Pango would otherwise draw a placeholder box for a missing character, which would go
    // unnoticed into the picture.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::runtime_error("no font can show \"" + text + "\"; is fonts-noto-cjk installed?");

    int width = 0;
    pango_layout_get_pixel_size(layout.get(), &width, nullptr);
    pango_cairo_layout_line_path(cairo.get(), pango_layout_get_line_readonly(layout.get(), 0));
    const double share = style.align == Align::Left ? 0 : style.align == Align::Centre ? 0.5 : 1;
    // The baseline lies at y = 0 and y grows downwards, so moving down by kMiddle puts the middle
    // of the characters on 0. A centred row 400 wide moves left by 200.
    return currentPath(cairo.get()).moved(-width * share, kMiddle);
}

// Takes the style by value and returns the changed copy, so the modifiers below leave their
// original alone and can be chained.
template <typename Value>
TextStyle with(TextStyle style, Value TextStyle::*member, Value value) {
    style.*member = value;
    return style;
}
} // namespace

TextStyle TextStyle::left() const {
    return with(*this, &TextStyle::align, Align::Left);
}

TextStyle TextStyle::right() const {
    return with(*this, &TextStyle::align, Align::Right);
}

TextStyle TextStyle::in(Font other) const {
    return with(*this, &TextStyle::font, other);
}

TextStyle TextStyle::spaced(double extra) const {
    return with(*this, &TextStyle::spacing, extra);
}

TextStyle TextStyle::edged(Color color, double width) const {
    return with(with(*this, &TextStyle::outline, color), &TextStyle::outlineWidth, width);
}

TextStyle plain(double size, Color color) {
    return {.size = size, .paint = color, .font = Font::Regular};
}

TextStyle bold(double size, Paint paint) {
    return {.size = size, .paint = paint};
}

TextStyle outlined(double size, Color color) {
    return {.size = size,
            .paint = vertical({color.lighter(0.6), color}),
            .outline = color.darker(0.8),
            .outlineWidth = std::max(1.2, size / 16),
            .shadow = true};
}

TextStyle gilded(double size) {
    return {.size = size,
            .paint = gilt(),
            .font = Font::Serif,
            .outline = kBrown.darker(0.3),
            .outlineWidth = std::max(1.2, size / 16),
            .shadow = true,
            .spacing = size / 14};
}

Shape glyphs(const std::string& text, const TextStyle& style) {
    Shape shape;
    std::istringstream lines(text);
    int count = 0;
    for (std::string row; std::getline(lines, row); ++count)
        shape = shape + setLine(row, style).moved(0, count * kLineHeight);
    // Centres the block of rows on 0. Three rows stand at 0, 345.6 and 691.2 and move up by 345.6.
    // An empty row in between still takes its height, but a final '\n' adds none.
    return shape.moved(0, (1 - count) * kLineHeight / 2).scaled(style.size / kSetSize);
}
} // namespace art
