/*
 * Draws swimming creatures from outlines in a table, and also a mine and a helper that fits a
 * picture into a box. creature() picks a row of the table and has atRest() paint the animal
 * straight, from the lower limbs up to the eyes; it then copies that picture column by column,
 * shifting each one along a wave. One phase, counted in whole turns, drives both the limbs and the
 * wave, so phases 0 and 1 look the same and evenly spaced frames loop. Nothing is remembered
 * between calls.
 */
#include "qisk/Creatures.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {
// Turns a phase counted in whole turns into the radians that std::sin takes.
constexpr double kTurn = 2 * std::numbers::pi;

// A creature is 100 units long, with its spine on y = 0. Each outline gives one side; the other is its mirror image.
struct Limb {
    // One string may hold several closed pieces, which then share one colour and one flap. The
    // pointer owns nothing, so it must point to text that lasts as long as the table, such as a
    // literal.
    const char* outline;
    unsigned color;
    // This is a share of the distance from the spine: 0.15 lets the limb swing between 0.85 and
    // 1.15 of its drawn spread, and 0 keeps it stiff.
    double flap = 0; // how much it spreads and folds
};
enum class Marks { None, Bands, Spots, Spine, Scales };
struct Species {
    // The size of the finished picture. The outlines and the eye are in the 100-unit measure
    // instead, so a species can be resized without redrawing it.
    int width, height;
    // These limbs are painted before the body, which hides their roots; those in `over` come after
    // it and lie on top.
    std::vector<Limb> under;
    const char* body; // from the tail to the nose
    unsigned color, markColor;
    Marks marks;
    // Only one eye is given, and it is mirrored like the outlines.
    Point eye;
    // The sway is a percentage of the length: it sets how far the tail end swings, and 0 leaves
    // the body unbent.
    double eyeSize, sway;
    // The default lets a row end early when nothing lies on top of the body.
    std::vector<Limb> over = {};
};

// Outlines that several species share. A body begins and ends on y = 0, so that its two mirrored
// halves meet along the spine without a gap.
constexpr const char *kFork = "M32 0 Q18 4 3 17 Q8 6 13 0 Z", *kFan = "M36 0 Q16 26 3 19 Q9 8 3 0 Z",
                     *kFin = "M70 10 Q62 27 48 25 Q54 16 54 8 Z", *kSlim = "M24 0 Q58 17 82 13 Q97 9 97 0",
                     *kPlump = "M24 0 Q40 24 68 23 Q96 19 97 0", *kShark = "M12 0 Q46 12 72 11 Q93 9 98 0",
                     *kSharkTail = "M22 0 Q12 3 2 13 Q5 4 8 0 Z", *kSharkFin = "M72 8 Q62 20 50 22 Q56 14 56 7 Z";

// clang-format off
const Species kSpecies[kCreatures] = {
    {32, 18, {{kFork, 0xFF9A1F}, {kFin, 0xFF9A1F, .15}}, kSlim, 0xFFD92E, 0xF08A12, Marks::Spine, {84, 8}, 5, 6},
    {34, 20, {{kFan, 0xF2E85C}}, kSlim, 0x4FD65A, 0x17803A, Marks::Spots, {84, 8}, 5, 6},
    {40, 22, {{kFork, 0xF0384A}, {kFin, 0xF0384A, .15}}, kSlim, 0x2F7BF0, 0x8CF6FF, Marks::Spine, {85, 8}, 4.5, 6},
    {46, 30, {{kFan, 0xE0560E}, {"M72 16 Q66 32 52 29 L54 14 Z", 0x3A2418, .1}}, kPlump, 0xFF7A1C, 0xFFFFFF, Marks::Bands, {86, 11}, 5, 5},
    {46, 36, {{kFork, 0x25283A}, {"M78 14 Q50 44 28 30 L40 8 Z", 0xFFE14A, .08}}, "M24 0 Q40 27 66 23 Q82 16 88 5 L99 0", 0xFFF6D6, 0x25283A, Marks::Bands, {79, 10}, 4.5, 4},
    {46, 42, {{kFork, 0xB7803A}, {"M26 8 L22 25 L35 24 L36 39 L48 33 L56 43 L64 33 L77 39 L79 26 L92 26 L88 8 Z", 0xFFF0C8, .05}}, "M24 0 Q26 33 58 33 Q95 32 96 0", 0xDDB15C, 0x7A4A1E, Marks::Spots, {80, 15}, 7, 3},
    {50, 40, {{"M62 4 Q44 14 30 5 Q16 0 3 9 Q18 5 30 10 Q46 19 62 10 Z M62 17 Q44 30 28 20 Q18 17 8 26 Q20 21 28 25 Q46 35 62 23 Z", 0xFFC9F0, .2}}, "M58 0 Q50 6 57 12 Q49 18 57 23 Q50 30 58 34 Q97 32 97 0", 0xEE7FD8, 0xFFE3FA, Marks::Spots, {80, 11}, 4, 3},
    {54, 52, {{kFan, 0x38D5E8}, {"M80 12 Q52 46 16 44 Q40 28 40 8 Z", 0x6A3FD8, .08}}, kPlump, 0x8F5CF0, 0xFFD94A, Marks::Bands, {85, 10}, 4.5, 4},
    {60, 40, {{"M20 0 L4 12 L2 0 Z M44 6 L38 21 L42 21 L49 6 Z M54 6 L50 23 L54 23 L59 6 Z", 0xFF8A5C}, {"M62 7 L68 22 Q82 33 98 21 L86 21 L96 13 Q82 9 73 17 L68 6 Z", 0xF03C28, .12}}, "M16 0 L17 6 Q50 13 70 10 Q80 6 84 0", 0xDC2E22, 0x8C1414, Marks::Scales, {75, 6}, 3, 3},
    {62, 56, {{kFan, 0xF7B9A0}, {"M76 10 L80 38 L68 22 L62 43 L56 23 L42 42 L45 21 L24 34 L38 8 Z", 0xFFD9C4, .1}}, kSlim, 0xB8322E, 0xFFEBDC, Marks::Bands, {86, 7}, 4, 4},
    {70, 64, {{"M66 14 Q76 40 46 43 Q58 30 52 16 Z M30 12 Q22 30 8 26 L20 8 Z M20 3 L6 0 L20 0 Z", 0x9CCB5A, .16}}, "M68 0 L70 7 Q97 15 97 0", 0x9CCB5A, 0, Marks::None, {88, 6}, 2.8, 0,
     {{"M16 0 Q18 27 46 27 Q75 25 76 0 Z", 0x2E7A3C}, {"M34 0 L40 9 L54 9 L60 0 Z M40 12 L37 22 L56 22 L54 12 Z M22 3 L26 17 L34 20 L37 10 L32 3 Z M62 3 L57 10 L60 20 L68 14 L71 3 Z", 0xC9A94A}}},
    {70, 52, {{kFan, 0x40407A}, {"M60 20 Q54 38 38 33 L46 16 Z", 0x7070C0, .1}, {"M78 20 L89 16 L82 12 L92 8 L84 4 Z", 0xFFFFFF}}, "M22 0 Q40 27 64 26 Q85 24 86 0", 0x34346A, 0x62F2DC, Marks::Spots, {72, 13}, 5.5, 4, {{"M70 0 L70 1 L90 1 Q90 5 94 5 Q99 5 99 0 Z", 0xFFF77A}}},
    {82, 40, {{"M42 1 Q20 6 2 2 Q20 11 42 5 Z M42 5 Q24 16 6 13 Q26 21 44 9 Z", 0xFFB9A0, .25}, {"M99 0 L76 20 L68 6 Z", 0xFF8F78, .1}}, "M38 0 Q37 11 52 11 Q80 11 96 0", 0xFFDCC8, 0xE0654E, Marks::Spots, {46, 8}, 3.6, 4},
    {86, 84, {{"M40 2 L2 0 L40 0 Z M86 4 Q98 5 97 11 L84 11 Z", 0x1F4A78}, {"M88 8 Q76 28 48 42 Q52 20 34 4 Z", 0x2F6DB0, .14}}, "M32 0 Q50 20 74 16 Q90 13 90 0", 0x3B82CC, 0xE6F6FF, Marks::Spots, {82, 10}, 2.6, 2},
    {118, 46, {{kSharkTail, 0x1740A0}, {"M62 5 Q54 17 42 18 L50 4 Z M74 1.6 L100 0 L74 0 Z", 0x6FD8FF, .08}}, "M12 0 Q40 10 62 8 Q74 6 80 0", 0x2456D0, 0x9CF0FF, Marks::Spine, {70, 4}, 1.8, 4},
    {118, 60, {{kSharkTail, 0x66788A}, {kSharkFin, 0x66788A, .08}}, "M12 0 Q46 13 72 10 L84 6 L85 17 Q98 17 98 0", 0x93A7B8, 0x55667A, Marks::Spine, {89, 15}, 2.2, 4},
    {132, 68, {{"M22 0 Q16 15 2 16 Q7 7 8 0 Z", 0x1C2430}, {"M72 12 Q66 26 52 24 L58 10 Z", 0x1C2430, .08}}, "M14 0 Q44 17 72 16 Q98 14 98 0", 0x26303F, 0, Marks::None, {87, 10}, 1.8, 3, {{"M68 10 Q74 4 83 8 Q78 14 68 10 Z M34 0 Q40 8 52 6 L46 0 Z", 0xF4FAFF}}},
    {152, 76, {{kSharkTail, 0xE09A1A}, {kSharkFin, 0xE09A1A, .08}, {"M40 5 L28 13 L31 3 Z", 0xE09A1A}}, kShark, 0xFFCF3A, 0xC77A0E, Marks::Scales, {88, 5}, 1.8, 4, {{"M44 0 L60 2.4 L66 0 Z", 0xFFF2B0}}},
    {192, 84, {{"M14 0 L1 8 L5 0 Z M22 2 L19 8 L29 5 L28 10 L38 6 L38 11 L48 6 L48 11 L57 6 L58 11 L68 5 L68 13 L82 5 Z", 0xFFB62E}, {"M66 4 L62 13 L66 18 L67 14 L72 16 L67 12 L70 4 Z M34 3 L30 11 L33 16 L35 12 L39 14 L35 10 L38 3 Z", 0xE03A26, .12}}, "M8 0 Q30 6 76 5 Q84 10 90 5 L97 4 L98 0", 0xDD2C22, 0xFFD766, Marks::Scales, {88, 4}, 1.7, 5, {{"M85 2 L72 10 L77 5 L73 4 L82 1 Z M95 3 Q98 14 86 14 Q96 12 94 3 Z", 0xFFF0B3}}},
    {112, 76, {{"M24 3 L6 14 L9 8 L4 4 Z M88 4 L99 0 L88 0 Z", 0xFFA21F}, {"M66 14 Q58 32 34 31 Q48 22 48 14 Z", 0x1D2A48, .14}}, "M14 0 Q22 21 50 20 Q66 18 72 11 Q91 14 91 0", 0x24345A, 0, Marks::None, {83, 5}, 2.8, 2, {{"M20 0 Q26 14 48 14 Q66 12 68 0 Z", 0xFFFFFF}, {"M68 0 L68 13 L56 20 L60 23 L73 12 L73 0 Z", 0xE83A3A}}},
    {172, 88, {{"M20 0 Q14 16 1 17 Q7 8 8 0 Z", 0x7CF0DC}, {"M96 0 Q97 13 82 13 Q68 22 54 15 Q66 12 70 0 Z", 0xFF6A3C, .06}, {"M75 5 Q70 17 60 22 L59 19 Q68 14 70 5 Z", 0xFFD9B8, .1}}, "M14 0 Q40 10 54 8 L60 5 L60 0", 0x1DBFA8, 0xC8FFF0, Marks::Scales, {86, 3}, 1.5, 4, {{"M56 0 L59 5.5 Q68 4 76 7 L78 2 Q80 8 87 7.5 Q92 6 92 0 Z", 0xFFD9B8}, {"M66 0 L66 6 Q73 8 73 0 Z", 0xB04AE0}, {"M93 0 L92 6 L98 7 L96 3 L99.5 0 Z M53 0 L53 8.4 L57 7 L57 0 Z", 0xFFD23A}}},
    {68, 58, {{"M30 0 L3 22 L12 7 L2 0 Z", 0xE8FBFF}, {"M74 14 L66 38 L57 24 L42 36 L42 12 Z", 0xFFFFFF, .08}}, "M22 0 L44 24 L74 24 L98 0", 0x7FD8FF, 0, Marks::None, {83, 9}, 4, 3, {{"M42 0 L53 3 L48 16 L58 7 L69 16 L63 3 L75 0 Z", 0xFFFFFF}}},
    {64, 56, {{kFork, 0xFF7A1C}, {"M62 24 L44 40 L42 18 Z", 0xE83A2A, .08}}, "M26 0 Q28 31 60 31 Q95 30 96 0", 0x363A48, 0, Marks::None, {82, 12}, 5.5, 3, {{"M38 0 L46 5 L42 15 L53 11 L58 20 L62 9 L72 9 L68 0 Z", 0xFF4A2A}, {"M49 0 Q50 6 56 6 Q62 6 62 0 Z", 0xFFE14A}}},
};
// clang-format on

Shape bothSides(const Shape& side) {
    // Flipping y gives the other half, and the sum is a single shape, so one gradient and one
    // outline cover both sides.
    return side + side.scaled(1, -1);
}

void paintLimbs(Canvas& c, const std::vector<Limb>& limbs, double phase, double line) {
    for (const Limb& limb : limbs) {
        const Color color(limb.color);
        // The stretch is done before mirroring, so both sides open and fold together. It is
        // measured from the spine, so parts close to the body hardly move. The spread is widest at
        // phase 0.25 and narrowest at 0.75.
        c.edged(bothSides(path(limb.outline).scaled(1, 1 + limb.flap * std::sin(phase * kTurn))),
                vertical({color.darker(0.12), color.lighter(0.2), color.darker(0.12)}), color.darker(0.55), line);
    }
}

void paintMarks(Canvas& c, Marks marks, Color color) {
    // At most one of these four blocks does anything, because each tests for its own kind; None
    // paints nothing. The marks may run past the body's edge, so the caller has to clip to the
    // body first.
    if (marks == Marks::Spine)
        c.fill(ellipse(52, 0, 27, 2.6), color);
    for (int x = 34; marks == Marks::Bands && x < 80; x += 19)
        c.stroke(arc(x - 36, 0, 40, 40, 140), color, 7);
    // The remainder scatters the spots without chance: y goes 3, 10, 17, 4, 11, 18 and so on. The
    // pattern is the same in every frame, so the spots do not jump about while the creature swims.
    for (int spot = 0; marks == Marks::Spots && spot < 9; ++spot)
        c.fill(bothSides(circle(38 + spot * 4.4, 3 + spot * 7 % 20, 2.3)), color);
    // x grows by 5 and so is even and odd in turn. The columns start at -12 and -9 by turns, which
    // shifts neighbours by half the row distance of 6, like roof tiles.
    for (int x = 18; marks == Marks::Scales && x < 76; x += 5)
        for (int y = -12 + x % 2 * 3; y <= 12; y += 6)
            c.stroke(arc(x, y, 3, 190, 350), color, 0.7);
}

Canvas atRest(const Species& species, double phase) {
    // Both values are in the 100-unit measure. A picture of 32 by 18 is 56.25 units high and gets
    // a line of about 2.19 units, which comes to 0.7 pixels; the width cancels out, so outlines
    // are equally thick on small and large species.
    const double height = 100.0 * species.height / species.width, line = 70.0 / species.width;
    const Color color(species.color);
    // The outline is closed before mirroring, and its closing edge runs along the spine.
    const Shape body = bothSides(path(species.body).close());
    Canvas c(species.width, species.height);
    // The scale is set first and the origin is then moved to the middle of the left edge, so the
    // spine runs level through the centre of the picture.
    c.units(100, height).origin(0, height / 2);
    paintLimbs(c, species.under, phase, line);
    // The five stops are symmetric, dark at both flanks and lightest along the spine, which makes
    // the back look rounded.
    c.edged(body, vertical({color.darker(0.25), color, color.lighter(0.3), color, color.darker(0.25)}),
            color.darker(0.6), line);
    // The clip keeps the marks inside the body. It has to be lifted again before the upper limbs
    // are painted, since those may reach past the body.
    paintMarks(c.clip(body), species.marks, Color(species.markColor));
    paintLimbs(c.unclip(), species.over, phase, line / 2);
    const auto [x, y] = species.eye;
    // The pupil is moved forward by a quarter of the eye's radius and is 0.6 of it wide, so it
    // reaches 0.85 and stays within the white.
    return c.edged(bothSides(circle(x, y, species.eyeSize)), kWhite, kInk, line / 2)
        .fill(bothSides(circle(x + species.eyeSize / 4, y, species.eyeSize * 0.6)), kInk);
}
} // namespace

// A wave runs down the body, column by column, and grows towards the tail.
Canvas creature(int kind, double phase) {
    // The kind is used as an index without a check and must be from 0 to kCreatures - 1.
    const Species& species = kSpecies[kind];
    // The straight picture is painted once and then reused for every column, so the limbs and the
    // outline are not drawn again for each one.
    const Canvas straight = atRest(species, phase);
    Canvas c(species.width, species.height);
    for (int x = 0; x < species.width; ++x) {
        // This is 1 at the tail, on the left, and falls towards 0 at the nose.
        const double aft = 1 - x / c.width();
        // The square keeps the head nearly still. With a width of 50 and a sway of 3 the peak is
        // 1.5 at the tail but only 0.375 halfway along. The tail lags the nose by 0.9 of a turn,
        // so the wave moves backwards as the phase grows.
        const double swing = species.sway * c.width() / 100 * aft * aft * std::sin((phase - aft * 0.9) * kTurn);
        // The whole picture is drawn each time, moved up or down, but the clip lets only one
        // column through. Each new clip has to take the place of the last; if they added up,
        // nothing would show after the first column.
        c.clip(rect(x, 0, 1, c.height())).draw(straight, c.width() / 2, c.height() / 2 + swing * 1.4);
    }
    // The clip is lifted before the shadow is made, so the shadow follows the whole bent shape and
    // not just the last column.
    return c.unclip().dropShadow(2, 0, kNight.alpha(0.6));
}

Canvas seaMine() {
    Canvas c(120, 120);
    // The spikes are a star with an inner radius of 34. The red ball of radius 38 is painted over
    // it and hides the notches, so only the points stand out. The points reach 57 from the centre,
    // which leaves 3 to the picture's edge.
    c.glow(circle(60, 60, 48), kOrange, 6).edged(star(60, 60, 57, 34, 10), gilt(), kBrown);
    c.edged(circle(60, 60, 38), radial({kRed.lighter(0.3), kRed, kWine}), kGold, 3);
    return c.text("爆", 60, 60, gilded(44));
}

Canvas& drawFitted(Canvas& canvas, const Canvas& picture, Box area) {
    // The smaller of the two ratios keeps the proportions and lets the whole picture fit: 200 by
    // 100 in a box of 50 by 50 is scaled by 0.25 to 50 by 12.5 and centred. A small picture is
    // enlarged in the same way. Neither side of the picture may be 0.
    return canvas.draw(picture, area.cx(), area.cy(), std::min(area.w / picture.width(), area.h / picture.height()));
}
} // namespace art
