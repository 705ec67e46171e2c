/*
 * Draws one-colour symbols and full-colour coins, ingots, gems and chips. Each picture begins as a
 * square measured 100 by 100, whatever its pixels, and ends with units of size by size for the
 * caller. For a symbol, drawingOf only describes the shapes and icon paints them; the other
 * pictures are built up directly, from back to front. The outlines of the ingot and the gem serve
 * both kinds.
 */
#include "kit/Icons.h"

#include <array>

namespace art {
namespace {
// Every symbol is drawn on a square of 100: first what is solid, then lines, then what is cut out of both.
struct Drawing {
    Shape solid, lines;
    // Applies to lines alone; icon cuts grooves at a fixed width of 5.
    double lineWidth = 10;
    Shape holes, grooves;
};

Shape ingotHull() {
    return path("M4 38 Q26 52 50 52 Q74 52 96 38 Q92 62 76 79 Q50 88 24 79 Q8 62 4 38Z");
}

Shape gemOutline() {
    return path("M27 16 H73 L94 41 L50 90 L6 41Z");
}

// These corners are those of gemOutline, and gem repeats them for its shading, so a change to one
// needs the same in all three.
Shape gemFacets() {
    return path("M6 41 H94 M50 90 L32 41 L50 16 L68 41 L50 90");
}

Drawing gear() {
    Shape teeth;
    // Eight teeth, 45 degrees apart. Their inner corners lie about 28 from the centre, within the
    // body's radius of 33, so no gap shows between them.
    for (int angle = 0; angle < 360; angle += 45)
        teeth = teeth + path("M43 6 H57 L61 24 H39Z").rotated(angle, {50, 50});
    return {.solid = teeth + circle(50, 50, 33), .holes = circle(50, 50, 15)};
}

Drawing drawingOf(Icon which) {
    const Shape arrow = path("M8 50 L48 13 V35 H90 V65 H48 V87Z"), chevron = path("M18 66 L50 33 L82 66");
    const Shape horn = path("M8 36 H26 L50 14 V86 L26 64 H8Z");
    switch (which) {
    case Icon::Back:
        // Stroking the arrow's own outline 4 wide makes the solid 2 units fatter all round.
        return {arrow, arrow, 4};
    case Icon::Forward:
        return {arrow.rotated(180, {50, 50}), arrow.rotated(180, {50, 50}), 4};
    case Icon::Up:
        return {{}, chevron, 17};
    case Icon::Down:
        return {{}, chevron.rotated(180, {50, 50}), 17};
    case Icon::Close:
        return {{}, path("M22 22 L78 78 M78 22 L22 78"), 18};
    case Icon::Check:
        return {{}, path("M15 52 L40 77 L86 24"), 17};
    case Icon::Plus:
        return {{}, path("M50 16 V84 M16 50 H84"), 18};
    case Icon::Minus:
        return {{}, path("M16 50 H84"), 18};
    case Icon::Gear:
        return gear();
    case Icon::Speaker:
        return {horn, arc(48, 50, 21, 50, 130) + arc(48, 50, 40, 45, 135), 8};
    case Icon::Mute:
        return {horn, path("M64 37 L90 63 M90 37 L64 63"), 9};
    case Icon::Music:
        return {ellipse(25, 77, 16, 13) + ellipse(69, 68, 16, 13) + path("M37 20 L81 10 V28 L37 38Z"),
                path("M37 76 V20 L81 10 V67"), 8};
    case Icon::Chat:
        return {.solid = rect(6, 13, 88, 60, 20) + path("M24 68 H52 L20 92Z"),
                .holes = circle(29, 43, 6.5) + circle(50, 43, 6.5) + circle(71, 43, 6.5)};
    case Icon::Crown:
        return {path("M10 30 L33 48 L50 18 L67 48 L90 30 L81 72 H19Z") + rect(18, 77, 64, 10, 3) + circle(10, 28, 6.5) +
                circle(50, 16, 7) + circle(90, 28, 6.5)};
    case Icon::Clock:
        return {{}, circle(50, 50, 39) + path("M50 27 V52 L67 62"), 9};
    case Icon::Lock:
        // The keyhole is in two parts: a round hole, and below it a slot cut as a groove.
        return {rect(17, 42, 66, 50, 9), path("M32 44 V30 C32 6 68 6 68 30 V44"), 10, circle(50, 62, 8),
                line(50, 64, 50, 78)};
    case Icon::Person:
        return {circle(50, 29, 21) + path("M12 91 C12 43 88 43 88 91Z")};
    case Icon::Bank:
        return {path("M6 35 L50 8 L94 35Z") + rect(7, 81, 86, 10, 2),
                path("M20 46 V71 M40 46 V71 M60 46 V71 M80 46 V71"), 11};
    case Icon::Coin:
        return {.solid = circle(50, 50, 44), .holes = rect(38, 38, 24, 24, 2), .grooves = circle(50, 50, 33)};
    case Icon::Ingot:
        return {ingotHull() + path("M28 43 C28 12 72 12 72 43 Q50 51 28 43Z")};
    case Icon::Gem:
        return {.solid = gemOutline(), .grooves = gemFacets()};
    case Icon::Star:
        return {star(50, 54, 45, 21), star(50, 54, 45, 21), 4};
    case Icon::Trophy:
        return {path("M26 9 H74 V36 Q74 58 55 64 V79 H72 V91 H28 V79 H45 V64 Q26 58 26 36Z"),
                path("M26 20 H10 Q10 47 32 50").mirrored(50), 7};
    case Icon::Gift:
        // The empty fourth member stands for no holes, so that the last path lands in grooves and
        // the ribbon is cut out of the box.
        return {rect(9, 31, 82, 20, 3) + rect(16, 50, 68, 41, 3),
                path("M50 29 C36 0 12 22 36 29").mirrored(50),
                7,
                {},
                path("M50 35 V92 M8 52 H92")};
    case Icon::Cart:
        return {path("M24 25 H94 L84 58 H32Z") + circle(41, 85, 8) + circle(76, 85, 8), path("M7 13 H20 L35 69 H82"),
                7};
    case Icon::Home:
        return {path("M50 8 L96 50 H82 V90 H60 V62 H40 V90 H18 V50 H4Z")};
    case Icon::Exit:
        return {{}, path("M50 13 H15 V87 H50 M40 50 H88 M70 31 L89 50 L70 69")};
    case Icon::Refresh:
        // The arc spans 300 degrees; the arrowhead sits at the gap of 60.
        return {path("M90 12 V46 H56Z"), arc(50, 52, 34, 110, 410), 12};
    case Icon::Menu:
        return {{}, path("M16 24 H84 M16 50 H84 M16 76 H84"), 13};
    case Icon::Help:
        return {circle(49, 85, 9), path("M28 32 C30 4 76 6 72 34 C70 48 49 48 49 63"), 14};
    case Icon::Robot:
        return {rect(16, 30, 68, 56, 14) + circle(50, 12, 7), path("M50 14 V30 M8 50 V66 M92 50 V66"), 7,
                circle(35, 52, 8).mirrored(50), line(38, 72, 62, 72)};
    case Icon::Phone:
        return {.solid = rect(24, 6, 52, 88, 10), .holes = rect(31, 16, 38, 58, 2) + circle(50, 84, 4.5)};
    case Icon::Mail:
        return {.solid = rect(7, 20, 86, 60, 8), .grooves = path("M9 25 L50 57 L91 25")};
    case Icon::Chart:
        return {rect(10, 52, 22, 38, 3) + rect(39, 12, 22, 78, 3) + rect(68, 34, 22, 56, 3)};
    case Icon::Count:
        break;
    }
    // Reached for Count, or a value outside the enum: a drawing with nothing in it.
    return {};
}

Canvas square(double size) {
    return Canvas(size, size).units(100, 100);
}

// Takes the largest unit that divides the value exactly, so no digits are lost: 500000 becomes
// 50万, 15000 becomes 15千, and 1500 stays 1500.
std::string shortValue(long long value) {
    for (auto [unit, name] : {std::pair{100'000'000, "亿"}, {10'000, "万"}, {1'000, "千"}})
        if (value >= unit && value % unit == 0)
            return std::to_string(value / unit) + name;
    return std::to_string(value);
}
} // namespace

// The parts are painted plain white and coloured together at the end, so that one gradient runs
// across the whole symbol instead of starting afresh in each part. The erasing follows both fill
// and stroke, as holes must go through both.
Canvas icon(Icon which, double size, const Paint& paint) {
    const Drawing drawing = drawingOf(which);
    return square(size)
        .fill(drawing.solid, kWhite)
        .stroke(drawing.lines, kWhite, drawing.lineWidth)
        .erase(drawing.holes)
        .erase(drawing.grooves, 5)
        .tint(paint)
        .units(size, size);
}

Canvas coin(double size) {
    const Shape field = circle(50, 50, 36), hole = rect(39, 39, 22, 22, 2);
    Canvas c = square(size);
    // The rim runs from pale to deep gold and the field the other way, which makes the field look
    // sunken.
    c.edged(circle(50, 50, 45), linear(0, 0, 1, 1, {kPaleGold, kGold, kDeepGold}), kDeepGold.darker(0.35), 2.5)
        .fill(field, linear(0, 0, 1, 1, {Color(0xE5A22B), Color(0xFFDC6B)}))
        .innerShadow(field, 3, 2, kBrown.alpha(0.6));
    // Four marks, centred 25 from the middle and 7 in radius, reach from 18 to 32: clear of the
    // square hole and of the field's edge at 36.
    for (int angle = 0; angle < 360; angle += 90)
        c.fill(star(50, 25, 7, 3, 4).rotated(angle, {50, 50}), kDeepGold.darker(0.1));
    // The highlight, 3 wide at radius 41, covers 39.5 to 42.5 and so stays on the rim.
    return c.edged(hole, kBrown.lighter(0.1), kPaleGold, 3)
        .stroke(arc(50, 50, 41, 285, 345), kWhite.alpha(0.8), 3)
        .units(size, size);
}

Canvas ingot(double size) {
    const Color edge = kDeepGold.darker(0.35);
    // The order hides the joins: the hull goes on last and covers the dome below its own upper
    // edge, at 52 in the middle.
    return square(size)
        .edged(path("M4 38 Q50 22 96 38 L50 66Z"), vertical({kGold, kDeepGold.darker(0.2)}), edge, 1.5)
        .edged(ellipse(50, 42, 23, 24), radial({kWhite, kGold, kDeepGold}, 0.35, 0.25, 0.8), edge, 1.5)
        .edged(ingotHull(), vertical({kPaleGold, kGold, kDeepGold}), edge, 1.5)
        .stroke(path("M16 52 Q28 60 44 60"), kWhite.alpha(0.75), 3)
        .units(size, size);
}

Canvas gem(double size, Color color) {
    // White over the left and middle facets and black over the right suggest light from the left.
    // The facet lines come after these tints, to cover the seams between them.
    return square(size)
        .edged(gemOutline(), lit(color), color.darker(0.55), 2)
        .fill(path("M50 16 L68 41 H32Z M27 16 L32 41 H6Z"), kWhite.alpha(0.5))
        .fill(path("M68 41 H94 L50 90Z M50 16 H73 L68 41Z"), kBlack.alpha(0.2))
        .fill(path("M32 41 H68 L50 90Z"), kWhite.alpha(0.22))
        .stroke(gemFacets(), kWhite.alpha(0.5), 1.5)
        .fill(star(28, 24, 16, 3, 4), kWhite)
        .units(size, size);
}

Canvas chip(const std::string& value, double size, Color color) {
    const Shape top = circle(50, 47.5, 45), inlay = circle(50, 47.5, 30);
    Canvas c = square(size);
    // The dark copy, 3 units lower, shows below the top as the chip's thickness. The top is
    // centred at 47.5 rather than 50 to leave room for it and the shadow.
    c.shadow(top, 2.5, 4.5).fill(top.moved(0, 3), color.darker(0.5)).fill(top, kIvory);
    // Six coloured wedges of 40 degrees leave ivory gaps of 20 between them.
    for (int angle = 10; angle < 360; angle += 60)
        c.fill(wedge(50, 47.5, 45, angle, angle + 40), color);
    // This disc hides the inner part of the wedges, leaving them as a band from radius 35 to 45.
    // The value is fitted into 53 by 28, a box whose corners are just under 30 from the centre and
    // so inside the inlay.
    return c.fill(circle(50, 47.5, 35), color)
        .fill(top, vertical({kWhite.alpha(0.25), kWhite.alpha(0), kBlack.alpha(0.2)}))
        .stroke(top, color.darker(0.5), 1.2)
        .edged(inlay, vertical({kWhite, kIvory.mix(color, 0.15)}), gilt(), 2)
        .letter(glyphs(value, bold(32)).scaled(0.85, 1).fitted(around(50, 47.5, 53, 28)), bold(32, color.darker(0.55)))
        .units(size, size);
}

Canvas chip(long long value, double size) {
    static constexpr std::array kColors{Color(0x7C8B96), Color(0xB8582A), Color(0x1599A3), kPink, kBlue,
                                        Color(0x8AA81C), kGreen,          kOrange,         kRed,  Color(0x34409E),
                                        kPurple,         Color(0xC9971A)};
    std::size_t step = 0;
    // Each factor of ten adds two steps and a leading 5 or more adds one: 1 gives 0, 5 gives 1, 10
    // gives 2, 50 gives 3, and 1000000 gives 12. Values in between share a colour with the step
    // below, as 20 does with 10. Zero and negative values get the first colour.
    for (long long rest = value; rest >= 5; rest /= 10)
        step += rest >= 10 ? 2 : 1;
    // A million and up go round again; the first of them is black, as at any table.
    return chip(shortValue(value), size, step == kColors.size() ? kInk.lighter(0.08) : kColors[step % kColors.size()]);
}
} // namespace art
