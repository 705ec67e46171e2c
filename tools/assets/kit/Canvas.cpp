/*
 * Draws shapes, text and other canvases into a block of pixels in memory through Cairo. An
 * operation opens a Pen on the pixels, which applies the canvas's scale, origin and clip and is
 * gone when the operation ends. Soft effects are painted on a blank layer, blurred there and then
 * drawn back. Scale, origin and clip stay in force until they are changed, so their place in a
 * chain of calls matters.
 */
#include "kit/Canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace art {
// A Cairo context on a canvas, for the length of one operation.
class Canvas::Pen {
public:
    explicit Pen(Canvas& canvas, cairo_operator_t mode = CAIRO_OPERATOR_OVER) {
        cairo_surface_t* surface = surfaceOf(canvas);
        m_cairo = cairo_create(surface);
        // The context holds its own reference to the surface, so this gives up ours and the
        // surface goes when the context does.
        cairo_surface_destroy(surface);
        // Scaling before translating makes the origin count in units: a point lands at (point +
        // origin) * scale. inPixels repeats this sum and must agree with it.
        cairo_scale(m_cairo, canvas.m_scale.x, canvas.m_scale.y);
        cairo_translate(m_cairo, canvas.m_origin.x, canvas.m_origin.y);
        cairo_set_operator(m_cairo, mode);
        cairo_set_line_cap(m_cairo, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(m_cairo, CAIRO_LINE_JOIN_ROUND);
        if (canvas.m_clip)
            clip(*canvas.m_clip);
    }
    // A copy would destroy the same context a second time.
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;
    ~Pen() { cairo_destroy(m_cairo); }

    // Cairo intersects a new clip with the current one, so a call on a Pen can narrow the canvas's
    // clip but not widen it.
    Pen& clip(const Shape& shape) {
        trace(shape);
        cairo_clip(m_cairo);
        return *this;
    }

    // Fills the shape, or with a width strokes it.
    void paint(const Shape& shape, const Paint& paint, double width = 0) {
        // A stroke reaches half its width beyond the outline, so the box that a gradient spans
        // grows by that much on each side: by 2 for a width of 4.
        setSource(paint, shape.bounds().inset(-width / 2));
        trace(shape);
        cairo_set_line_width(m_cairo, width);
        width > 0 ? cairo_stroke(m_cairo) : cairo_fill(m_cairo);
    }

    // The centre is in pixels.
    void place(const Canvas& picture, Point centre, Point scale, double degrees) {
        // Drops the canvas's scale and origin, since the centre arrives in pixels. The clip set
        // earlier stays where it was.
        cairo_identity_matrix(m_cairo);
        Point corner(-picture.width() / 2, -picture.height() / 2);
        // A picture at its own size lands on whole pixels, and stays sharp.
        if (scale.x == 1 && scale.y == 1 && degrees == 0)
            centre = {std::round(centre.x + corner.x) - corner.x, std::round(centre.y + corner.y) - corner.y};
        cairo_translate(m_cairo, centre.x, centre.y);
        cairo_rotate(m_cairo, degrees * std::numbers::pi / 180);
        cairo_scale(m_cairo, scale.x, scale.y);
        cairo_surface_t* surface = surfaceOf(picture);
        cairo_set_source_surface(m_cairo, surface, corner.x, corner.y);
        cairo_surface_destroy(surface);
        // Padding repeats the border pixels, so a scaled or turned picture does not blend with
        // emptiness along its edges. The rectangle then confines the painting to the picture
        // itself.
        cairo_pattern_set_extend(cairo_get_source(m_cairo), CAIRO_EXTEND_PAD);
        cairo_rectangle(m_cairo, corner.x, corner.y, picture.width(), picture.height());
        cairo_fill(m_cairo);
    }

private:
    // The surface borrows the canvas's pixels and does not own them, so the canvas must outlive it
    // and its pixels must not be reallocated meanwhile. The const is cast away for Cairo's
    // signature; a picture being placed serves as a source and is just read.
    static cairo_surface_t* surfaceOf(const Canvas& canvas) {
        auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(canvas.m_pixels.data()));
        return cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, canvas.m_width, canvas.m_height,
                                                   canvas.m_width * 4);
    }

    void trace(const Shape& shape) {
        for (const auto& [verb, to, first, second] : shape.steps()) {
            if (verb == Shape::Verb::Move)
                cairo_move_to(m_cairo, to.x, to.y);
            else if (verb == Shape::Verb::Line)
                cairo_line_to(m_cairo, to.x, to.y);
            else if (verb == Shape::Verb::Curve)
                cairo_curve_to(m_cairo, first.x, first.y, second.x, second.y, to.x, to.y);
            else
                cairo_close_path(m_cairo);
        }
    }

    void setSource(const Paint& paint, Box over) {
        // A box without width or height would lead to a division by zero below, so a flat shape
        // takes the first colour of the gradient. The paint needs at least one stop.
        if (paint.kind == Paint::Kind::Solid || over.w <= 0 || over.h <= 0) {
            const Color color = paint.stops.front().color;
            cairo_set_source_rgba(m_cairo, color.r, color.g, color.b, color.a);
            return;
        }
        cairo_pattern_t* pattern =
            paint.kind == Paint::Kind::Linear
                ? cairo_pattern_create_linear(paint.x0, paint.y0, paint.x1, paint.y1)
                : cairo_pattern_create_radial(paint.x0, paint.y0, 0, paint.x0, paint.y0, paint.x1);
        for (const auto& [at, color] : paint.stops)
            cairo_pattern_add_color_stop_rgba(pattern, at, color.r, color.g, color.b, color.a);
        // Maps the box onto 0 to 1 in both directions, so gradient points are fractions of the
        // shape. In a box at x 30 and 80 wide, x 50 becomes 0.25. A radial gradient turns into an
        // ellipse when the box is not square.
        const cairo_matrix_t toFractions{1 / over.w, 0, 0, 1 / over.h, -over.x / over.w, -over.y / over.h};
        cairo_pattern_set_matrix(pattern, &toFractions);
        cairo_set_source(m_cairo, pattern);
        // The context keeps its own reference to the pattern.
        cairo_pattern_destroy(pattern);
    }

    cairo_t* m_cairo;
};

Canvas::Canvas(double width, double height)
    : m_width(static_cast<int>(std::lround(width))), m_height(static_cast<int>(std::lround(height))) {
    // Sizes are rounded first, so 52.6 makes 53 pixels, and anything below 0.5 becomes 0 and is
    // refused.
    if (m_width < 1 || m_height < 1)
        throw std::runtime_error("a canvas needs at least one pixel");
    // New pixels are zero, which is fully transparent. The cast makes the product a size_t, so it
    // cannot overflow an int.
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height);
}

// The layer shares size, units and origin but not the clip. A blur can thus work on the whole
// shape, and the clip is applied when the layer is drawn back.
Canvas Canvas::blankLayer() const {
    return Canvas(m_width, m_height).units(box().w, box().h).origin(m_origin.x, m_origin.y);
}

Point Canvas::inPixels(double x, double y) const {
    return {(x + m_origin.x) * m_scale.x, (y + m_origin.y) * m_scale.y};
}

Canvas& Canvas::origin(double x, double y) {
    m_origin = {x, y};
    return *this;
}

Canvas& Canvas::units(double w, double h) {
    // The scale is worked out from the pixel size and replaces the old one: 200 pixels at 100
    // units give 2 pixels to the unit.
    m_scale = {m_width / w, m_height / h};
    return *this;
}

Canvas& Canvas::clip(const Shape& shape) {
    // Replaces any earlier clip. The shape is traced afresh by each Pen, so a later change of
    // origin or units moves it as well.
    m_clip = shape;
    return *this;
}

Canvas& Canvas::unclip() {
    m_clip.reset();
    return *this;
}

Canvas& Canvas::fill(const Shape& shape, const Paint& paint) {
    Pen(*this).paint(shape, paint);
    return *this;
}

Canvas& Canvas::stroke(const Shape& shape, const Paint& paint, double width) {
    // Pen::paint takes a width of 0 as a request to fill, so a stroke without width has to stop
    // here.
    if (width > 0)
        Pen(*this).paint(shape, paint, width);
    return *this;
}

Canvas& Canvas::edged(const Shape& shape, const Paint& paint, const Paint& edge, double width) {
    // A stroke straddles the outline and the fill then covers its inner half, so twice the width
    // leaves the asked width outside. Under a translucent paint the inner half shows through.
    return stroke(shape, edge, 2 * width).fill(shape, paint);
}

Canvas& Canvas::erase(const Shape& shape, double width) {
    Pen(*this, CAIRO_OPERATOR_DEST_OUT).paint(shape, kBlack, width);
    return *this;
}

Canvas& Canvas::shadow(const Shape& shape, double blur, double dy, Color color) {
    // The blur is scaled because it works in pixels, while the caller gives units.
    return draw(blankLayer().fill(shape.moved(0, dy), color).blur(blur * m_scale.x));
}

Canvas& Canvas::glow(const Shape& shape, Color color, double blur) {
    // The stroke and the fill overlap, so a translucent colour would be denser there. The layer is
    // painted opaque and faded as a whole instead.
    return draw(
        blankLayer().edged(shape, color.alpha(1), color.alpha(1), blur / 3).blur(blur * m_scale.x).fade(color.a));
}

Canvas& Canvas::innerShadow(const Shape& shape, double blur, double dy, Color color) {
    // Covers everything but the shape and blurs it, so that the colour spills inwards over the
    // edge. The clip to the shape keeps just that spill.
    const Canvas outside = blankLayer().fill(color).erase(shape.moved(0, dy)).blur(blur * m_scale.x);
    Pen(*this).clip(shape).place(outside, {width() / 2, height() / 2}, {1, 1}, 0);
    return *this;
}

Canvas& Canvas::letter(const Shape& shape, const TextStyle& style) {
    if (style.shadow) {
        const double depth = std::max(1.0, style.size / 22);
        draw(blankLayer()
                 .edged(shape.moved(0, depth), kBlack, kBlack, style.outlineWidth)
                 .blur(depth * m_scale.x)
                 .fade(0.5));
    }
    return edged(shape, style.paint, style.outline, style.outlineWidth);
}

Canvas& Canvas::text(const std::string& words, double x, double y, const TextStyle& style) {
    return letter(glyphs(words, style).moved(x, y), style);
}

Canvas& Canvas::text(const std::string& words, Box area, const TextStyle& style) {
    const Shape shape = glyphs(words, style);
    const Box ink = shape.bounds(), room = area.inset(style.outlineWidth + (style.shadow ? 1 : 0));
    // Text is shrunk to fit but not enlarged: ink 150 wide in a room of 100 gets about 0.67. The
    // lower limit of 1 avoids a division by zero when there is no ink.
    const double scale = std::min({1.0, room.w / std::max(ink.w, 1.0), room.h / std::max(ink.h, 1.0)});
    const double x = style.align == Align::Left    ? room.x - ink.x * scale
                     : style.align == Align::Right ? room.x + room.w - (ink.x + ink.w) * scale
                                                   : room.cx() - ink.cx() * scale;
    // The text's origin goes to the middle of the room. It moves up if the ink would pass the
    // bottom, and the top limit is applied last, so it wins if both cannot hold.
    const double y = std::max(room.y - ink.y * scale, std::min(room.cy(), room.y + room.h - (ink.y + ink.h) * scale));
    return letter(shape.scaled(scale).moved(x, y), style);
}

Canvas& Canvas::draw(const Canvas& picture, double cx, double cy, double scale, double degrees) {
    // Cairo rejects a scale of 0 as an invalid matrix. The position is in units, but the scale
    // counts the picture's own pixels, so the canvas's units do not change its size.
    if (scale != 0)
        Pen(*this).place(picture, inPixels(cx, cy), {scale, scale}, degrees);
    return *this;
}

Canvas& Canvas::draw(const Canvas& picture, Box area) {
    if (area.w != 0 && area.h != 0)
        Pen(*this).place(picture, inPixels(area.cx(), area.cy()),
                         {area.w * m_scale.x / picture.width(), area.h * m_scale.y / picture.height()}, 0);
    return *this;
}

Canvas& Canvas::tint(const Paint& paint) {
    // This operator colours what is already painted and keeps its opacity, so empty pixels stay
    // empty.
    Pen(*this, CAIRO_OPERATOR_ATOP).paint(rect(box()), paint);
    return *this;
}

Canvas& Canvas::fade(double opacity) {
    // Removes the given share of what is there: an opacity of 0.7 takes away 0.3. Repeated fades
    // multiply.
    Pen(*this, CAIRO_OPERATOR_DEST_OUT).paint(rect(box()), kBlack.alpha(1 - opacity));
    return *this;
}

Canvas& Canvas::dropShadow(double radius, double dy, Color color) {
    Canvas soft(m_width, m_height);
    // The opaque tint turns the copy into a silhouette of one colour, and the colour's own alpha
    // is applied at the end by the fade.
    soft.draw(*this).tint(color.alpha(1)).blur(radius).fade(color.a);
    Canvas under(m_width, m_height);
    // The picture is drawn over its shadow on a second canvas, and the pixels are taken over last,
    // since both copies are read from this one. The radius and dy are in pixels here.
    m_pixels = under.draw(soft, width() / 2, height() / 2 + dy).draw(*this).m_pixels;
    return *this;
}

Canvas label(const std::string& words, double w, double h, const TextStyle& style) {
    Canvas picture(w, h);
    return picture.text(words, picture.box().inset(1), style);
}
} // namespace art
