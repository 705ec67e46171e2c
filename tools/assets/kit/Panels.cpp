/*
 * Draws backgrounds and small controls as finished pictures, layering gradients, shadows and
 * strokes on a new canvas from back to front, so the order of the chained calls decides what
 * covers what. Larger pieces are built from smaller ones: a dialog starts as a panel and takes a
 * bar, a track is a well with round ends, and a card table is a backdrop with a rail and a sheet
 * of felt laid on it. The panel and the dialog measure from one shared body box, which keeps their
 * rims in line. Nothing is remembered between calls.
 */
#include "kit/Panels.h"

#include <algorithm>

namespace art {
namespace {
constexpr double kPanelMargin = 6, kPanelRadius = 14;

// The box is moved up by 1, which leaves more room for the shadow below than above. A 96 by 96
// canvas gives a body from (6, 5) that is 84 by 84, with 7 free at the bottom.
Box panelBody(const Canvas& c) {
    return c.box().inset(kPanelMargin).moved(0, -1);
}

// The dark stroke goes first and is wider, 4.5 against 2.6, so it still shows on both sides of the
// gold.
Canvas& drawRim(Canvas& c) {
    const Box body = panelBody(c);
    return c.stroke(rect(body, kPanelRadius), kBrown.darker(0.4), 4.5)
        .stroke(rect(body, kPanelRadius), vertical({kPaleGold, kGold, kDeepGold}), 2.6);
}

Paint fadingLine(Color color) {
    return horizontal({color.alpha(0), color, color, color.alpha(0)});
}
} // namespace

// The fine inner line has a smaller corner radius than the rim, 9 against 14, so that its corners
// run roughly parallel to it.
Canvas panel(double w, double h, Color color) {
    Canvas c(w, h);
    const Box body = panelBody(c);
    const Shape shape = rect(body, kPanelRadius);
    c.shadow(shape, 4, 3, kBlack.alpha(0.7))
        .fill(shape, vertical({color.mix(kMist, 0.06), color, color.darker(0.25)}))
        .innerShadow(shape, 9, 0, kBlack.alpha(0.45))
        .stroke(rect(body.inset(5.5), kPanelRadius - 5), kGold.alpha(0.25));
    return drawRim(c);
}

Canvas dialog(double w, double h, const std::string& title) {
    Canvas c = panel(w, h);
    // The bar's height is reduced by body.y, so its lower edge falls exactly at kTitleBarHeight
    // from the top of the canvas: 5 + 49 = 54.
    const Box body = panelBody(c), head(body.x, body.y, body.w, kTitleBarHeight - body.y);
    // The clip gives the square bar the panel's rounded top corners.
    c.clip(rect(body, kPanelRadius)).shadow(rect(head), 4, 2).draw(bar(head.w, head.h), head).unclip();
    const TextStyle style = gilded(kTitle);
    // Space for an ornament on each side of the title. With w = 400 and a title 120 wide, reach is
    // 80 and length is min(70, 200 - 80 - 56) = 64, so the left line runs from 48 to 112 and its
    // star sits at 120. A long title leaves too little length, and the ornaments are then dropped.
    const double reach = glyphs(title, style).bounds().w / 2 + 20, length = std::min(70.0, w / 2 - reach - 56);
    if (!title.empty() && length > 12) {
        c.fill(star(w / 2 - reach, head.cy(), 6, 2.6, 4).mirrored(w / 2), gilt());
        c.fill(rect(w / 2 - reach - 8 - length, head.cy() - 0.5, length, 1).mirrored(w / 2), fadingLine(kGold));
    }
    // The bar has covered the inner part of the rim that panel() drew, so the rim is drawn again
    // before the title.
    return drawRim(c).text(title, head.inset(24, 3), style);
}

Canvas bar(double w, double h) {
    Canvas c(w, h);
    return c.fill(vertical({kTeal, kTeal.mix(kDeepTeal, 0.6), kDeepTeal}))
        .fill(radial({kSky.alpha(0.22), kSky.alpha(0)}, 0.5, 0, 0.6))
        .fill(rect(0, h - 2, w, 2), horizontal({kDeepGold, kPaleGold, kDeepGold}));
}

Canvas glass(double w, double h, double radius) {
    Canvas c(w, h);
    const Shape shape = rect(c.box().inset(0.5), radius);
    return c.fill(shape, vertical({kNight.alpha(0.62), kNight.alpha(0.78)})).stroke(shape, kGold.alpha(0.4));
}

Canvas paper(double w, double h, double radius) {
    Canvas c(w, h);
    return c.edged(rect(c.box().inset(1), radius), vertical({kIvory, kIvory.mix(kGold, 0.2)}), kDeepGold);
}

// Paints into part of a canvas that the caller already has and returns that same canvas, so a well
// can be set into a larger picture. well() is this over a whole canvas.
Canvas& drawWell(Canvas& canvas, Box area, double radius) {
    const Shape shape = rect(area.inset(0.5), radius);
    return canvas.fill(shape, kNight.alpha(0.92))
        .innerShadow(shape, 3, 2, kBlack.alpha(0.7))
        .stroke(shape, vertical({kTeal, kTeal.lighter(0.25)}));
}

Canvas well(double w, double h, double radius) {
    Canvas c(w, h);
    return drawWell(c, c.box(), radius);
}

Canvas bubble(double w, double h, double tailAt) {
    // The tail is 14 wide and must meet the flat part of the lower edge, clear of the corners of
    // radius 10, so x should stay between 20 and w - 20. At w = 100 the default 0.25 gives x = 25.
    const double x = w * tailAt, base = h - 12;
    const Shape shape = rect(3, 2, w - 6, base - 2, 10) + polygon({{x - 7, base - 1}, {x + 7, base - 1}, {x, h - 4}});
    return Canvas(w, h).shadow(shape, 2, 2).edged(shape, vertical({kWhite, kIvory.mix(kGold, 0.2)}), kDeepGold);
}

Canvas ribbon(const std::string& text, double w, double h, Color color) {
    // For 200 by 50, fold is min(30, 28) = 28 and the band covers x from 28 to 172. The left tail
    // runs from 2 to 42, so its inner end lies hidden under the band, which is why the tails are
    // drawn first. The fifth corner, at x = 14, cuts the notch.
    const double fold = std::min(h * 0.6, w * 0.14), top = h * 0.26, bottom = h - 4;
    const Box band(fold, 2, w - 2 * fold, h * 0.76);
    const Shape tails =
        polygon({{2, top}, {fold * 1.5, top}, {fold * 1.5, bottom}, {2, bottom}, {fold * 0.5, (top + bottom) / 2}})
            .mirrored(w / 2);
    return Canvas(w, h)
        .edged(tails, lit(color.darker(0.35)), kDeepGold)
        .shadow(rect(band))
        .edged(rect(band, 3), lit(color), gilt(), 1.5)
        .text(text, band.inset(6, 1), gilded(h * 0.52));
}

Canvas badge(const std::string& text, double w, double h, Color color) {
    const Box body(3, 2.5, w - 6, h - 6);
    // The radius h is more than fits, and rect() cuts it to half the shorter side, which gives
    // round ends.
    const Shape shape = rect(body, h);
    return Canvas(w, h)
        .shadow(shape, 2, 2)
        .edged(shape, lit(color), gilt(), 1.5)
        .text(text, body.inset(body.h * 0.12, 0), bold(body.h * 0.62, kIvory).edged(color.darker(0.55), 1));
}

Canvas track(double w, double h) {
    return well(w, h, h);
}

Canvas trackFill(double w, double h, Color color) {
    Canvas c(w, h);
    // The pale strip along the upper part is a reflection. In a 200 by 24 fill it starts at x = 8
    // and is 184 wide and 6.4 high.
    return c.fill(rect(c.box().inset(2), h), lit(color))
        .fill(rect(h / 3, 3, w - h * 2 / 3, (h - 4) * 0.32, h), kWhite.alpha(0.35));
}

// The inner circle's gradient runs from dark to light, against that of the disc, so the middle
// looks hollow.
Canvas knob(double size) {
    const double middle = size / 2;
    const Shape disc = circle(middle, middle, middle - 3);
    return Canvas(size, size)
        .shadow(disc, 2, 1.5)
        .edged(disc, vertical({kPaleGold, kGold, kDeepGold}), kBrown, 0.8)
        .fill(circle(middle, middle, size * 0.23), vertical({kDeepGold.lighter(0.2), kPaleGold}));
}

Canvas backdrop(double w, double h, Color color) {
    Canvas c(w, h);
    c.fill(color.darker(0.1));
    // Interlocking circles make the old pattern of linked coins.
    constexpr double kPitch = 56;
    // The radius is the pitch divided by the square root of 2, so the four circles around a grid
    // cell meet at its centre. The loops go one pitch beyond the canvas because circles centred
    // outside it still reach in.
    for (double y = 0; y < h + kPitch; y += kPitch)
        for (double x = 0; x < w + kPitch; x += kPitch)
            c.stroke(circle(x, y, kPitch * 0.707), kPaleGold.alpha(0.06), 1.2);
    const Color dark = color.darker(0.82);
    return c.fill(radial({dark.alpha(0), dark.alpha(0.4), dark.alpha(0.92)}, 0.5, 0.42, 0.78)).grain(0.02);
}

Canvas felt(double w, double h, Color color) {
    return Canvas(w, h)
        .fill(radial({color.lighter(0.08), color.darker(0.12), color.darker(0.55)}, 0.5, 0.45, 0.72))
        .grain(0.05);
}

Canvas feltTable(const std::string& name, Color color, Box area) {
    // The radius shrinks by as much as the box, which keeps the rings at an even distance all
    // round. With the default height of 400 the radius is 176 at the rail's outer edge and 154 at
    // the cloth.
    const auto oval = [&](double inset) { return rect(area.inset(inset), area.h * 0.44 - inset); };
    // From the outside in: the rail from 0 to 22 with a shine at 9, then the cloth, then a thin
    // line at 50. The clip is lifted before the gold edge at 22 is stroked, or the outer half of
    // that edge would be cut away.
    return backdrop(kScreenWidth, kScreenHeight, kTeal.darker(0.25))
        .shadow(oval(0), 16, 10, kBlack.alpha(0.8))
        .fill(oval(0), vertical({kWood.lighter(0.08), kWood, kWood.darker(0.3)}))
        .innerShadow(oval(0), 5, -1, kBlack.alpha(0.7))
        .stroke(oval(9), vertical({kPaleGold.alpha(0.25), kPaleGold.alpha(0.08)}), 3)
        .clip(oval(22))
        .draw(felt(area.w, area.h, color), area)
        .unclip()
        .innerShadow(oval(22), 12, 4, kBlack.alpha(0.7))
        .stroke(oval(22), gilt(), 2.4)
        .stroke(oval(50), kPaleGold.alpha(0.18), 1.5)
        .text(name, area.cx(), area.cy(), bold(kBanner, color.darker(0.6).alpha(0.4)).in(Font::Serif).spaced(10));
}

Canvas sunburst(double size, Color color) {
    const double middle = size / 2;
    Shape rays;
    // Twelve rays of 14 degrees with gaps of 16 between them. The first is centred on the top, so
    // it starts at -7.
    for (int angle = 0; angle < 360; angle += 30)
        rays = rays + wedge(middle, middle, middle, angle - 7, angle + 7);
    return Canvas(size, size)
        .fill(rays, radial({color, color.alpha(0.45), color.alpha(0)}))
        .blur(1.5)
        .fill(radial({color.lighter(0.7), color.alpha(0)}, 0.5, 0.5, 0.33));
}
} // namespace art
