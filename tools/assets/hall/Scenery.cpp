/*
 * Paints the night scene behind the screens in layers from back to front, and builds the emblem
 * pictures from ready-made props. lakeByNight creates one Scatter and hands it by reference
 * through the stars, the three ranges of hills and the ripples. Each draw therefore depends on how
 * many were made before it, and adding or moving one changes everything scattered after it.
 * pageBackground reuses the finished lake, blurred and faded, beneath its panel and title bar.
 */
#include "hall/Scenery.h"

#include <random>

namespace art {
namespace {
constexpr double kShore = 330;

// The same numbers on every machine, which the standard distributions do not promise.
class Scatter {
public:
    // The remainder runs from 0 to 999, so a result can equal low but stays below high. Between 0
    // and 10, a remainder of 250 gives 2.5.
    double next(double low, double high) { return low + (high - low) * static_cast<double>(m_bits() % 1000) / 1000; }

private:
    // The fixed seed makes each new Scatter repeat the same sequence, so two lakes that differ in
    // moonX have the same stars and hills.
    std::minstd_rand m_bits{8};
};

// An auspicious cloud, 100 by 50 from the origin, to be stroked.
Shape cloudScroll() {
    return path("M0 44 H70 C92 44 92 20 76 20 C64 20 64 35 75 33 M68 21 C68 0 36 0 36 19 C36 32 54 32 53 21 "
                "M36 18 C20 12 10 28 22 36 H44 M52 50 H100");
}

// Builds a closed outline standing on the shore line. Each hill is one curve up to its top and one
// down to the next valley, and the valley reached becomes the start of the next hill.
Shape peaks(Scatter& scatter, double lowest, double highest) {
    Shape ridge;
    // The ridge starts 20 to 70 left of the screen and the loop ends past its right edge, so
    // neither end of the outline shows.
    double x = -scatter.next(20, 70), valley = kShore - lowest * 0.5;
    ridge.moveTo({x, kShore}).lineTo({x, valley});
    while (x < kScreenWidth) {
        const double w = scatter.next(70, 130), top = kShore - scatter.next(lowest, highest);
        // A valley stays below the tops beside it: with lowest at 80 it lies 16 to 56 above the
        // shore, while a top is at least 80 above it.
        const double next = kShore - lowest * scatter.next(0.2, 0.7);
        ridge.curveTo({x + w * 0.25, valley}, {x + w * 0.24, top}, {x + w * 0.48, top})
            .curveTo({x + w * 0.72, top}, {x + w * 0.7, next}, {x + w, next});
        x += w;
        valley = next;
    }
    return ridge.lineTo({x, kShore}).close();
}

void drawPagoda(Canvas& c, double x, int storeys, double scale) {
    const Color dark = kNight.mix(kDeepTeal, 0.5);
    double y = kShore - 4;
    for (int storey = 0; storey < storeys; ++storey) {
        // The lambda captures by reference and is made anew for each storey, so it uses the x, y
        // and scale of the storey being drawn.
        const auto placed = [&](const Shape& shape) { return shape.scaled(scale).moved(x, y); };
        c.fill(placed(rect(-19, -20, 38, 21)), dark)
            .fill(placed(rect(-14, -13, 6, 10).mirrored(0) + rect(-4, -13, 8, 10)), vertical({kGold, kOrange}))
            .edged(placed(path("M-36 -24 Q-22 -22 -13 -31 H13 Q22 -22 36 -24 Q30 -16 20 -16 H-20 Q-30 -16 -36 -24 Z")),
                   dark, kGold.alpha(0.35), 0.7);
        // The height is taken off before the scale shrinks, because the storey just drawn had the
        // old scale. From scale 1 the floors lie at 326, 298 and about 273.6.
        y -= 28 * scale;
        scale *= 0.87;
    }
    c.fill(polygon({{x - 9 * scale, y}, {x, y - 30 * scale}, {x + 9 * scale, y}}), dark);
}

Canvas skyAndHills(Scatter& scatter, double moonX) {
    Canvas c(kScreenWidth, kShore);
    c.fill(vertical({Color(0x061C33), Color(0x0B4257), Color(0x1B8A8C), Color(0x8ED0A8)}));
    for (int count = 0; count < 110; ++count) {
        // Braces fix the order of the two draws, x before y, which the arguments of an ordinary
        // call would not.
        const Point at{scatter.next(0, kScreenWidth), scatter.next(0, 190)};
        c.fill(circle(at.x, at.y, 0.6 + count % 3 * 0.3), kIvory.alpha(0.2 + count % 5 * 0.14));
    }
    c.fill(circle(moonX, 230, 290), radial({kGold.alpha(0.6), kGold.alpha(0.16), kGold.alpha(0)}))
        .fill(circle(moonX, 250, 128), vertical({kIvory.alpha(0.9), kGold.alpha(0.75), kOrange.alpha(0.5)}));
    for (const Point& at : {Point(moonX - 215, 150), {moonX + 105, 172}, {moonX - 370, 70}, {moonX + 250, 96}})
        c.stroke(cloudScroll().moved(at.x, at.y), kPaleGold.alpha(0.3), 1.6);
    // The ranges go from far to near. Each is lower and darker than the one before and covers its
    // foot, so the order matters.
    c.fill(peaks(scatter, 80, 165), vertical({Color(0x14636F), Color(0x5FB5A2)}));
    c.fill(peaks(scatter, 45, 110), vertical({Color(0x0A4351), Color(0x2E8D88)}));
    c.fill(peaks(scatter, 14, 44), vertical({Color(0x062A35), Color(0x0D4A53)}));
    drawPagoda(c, 62, 5, 1.15);
    drawPagoda(c, 132, 2, 0.8);
    drawPagoda(c, 752, 4, 1);
    return c;
}
} // namespace

Canvas lakeByNight(double moonX) {
    Scatter scatter;
    const Canvas land = skyAndHills(scatter, moonX);
    const Box water(0, kShore, kScreenWidth, kScreenHeight - kShore);
    Canvas c(kScreenWidth, kScreenHeight);
    // The reflection is a blurred, flipped copy turned by 180 degrees. Centred at 1.5 times the
    // shore height, 495, it has its upper edge at 330, right on the shore. The dark gradient goes
    // over it before the sharp land is drawn.
    c.fill(kDeepTeal)
        .draw(Canvas(land).flip().blur(2), kScreenWidth / 2, kShore * 1.5, 1, 180)
        .fill(rect(water), vertical({kDeepTeal.alpha(0.35), kNight.alpha(0.85), kNight}))
        .draw(land, kScreenWidth / 2, kShore / 2);
    for (int ripple = 0; ripple < 70; ++ripple) {
        // Ripples spread out and fade with depth: at 0 they lie within 90 of the moon with alpha
        // 0.42, at 0.5 within 220 with alpha 0.21.
        const double depth = scatter.next(0, 1), x = moonX + scatter.next(-1, 1) * (90 + depth * 260);
        c.fill(ellipse(x, kShore + 4 + depth * 110, scatter.next(8, 34), 0.8), kGold.alpha(0.42 * (1 - depth)));
    }
    return c.fill(radial({kNight.alpha(0), kNight.alpha(0.05), kNight.alpha(0.6)}, 0.5, 0.5, 0.8)).grain(0.015);
}

Canvas pageBackground(const std::string& title, Box panelArea) {
    const Box head(0, 0, kScreenWidth, kTitleBarHeight + 2);
    return Canvas(kScreenWidth, kScreenHeight)
        .fill(kNight)
        .draw(lakeByNight(400).blur(2).fade(0.8))
        .draw(panel(panelArea.w, panelArea.h), panelArea)
        .shadow(rect(head), 5, 3)
        .draw(bar(head.w, head.h), head)
        .text(title, head, gilded(32).spaced(4));
}

Canvas cloudTitle(const std::string& title, double size) {
    const TextStyle style = gilded(size).spaced(3);
    // A scaled cloud is 56 wide, which leaves 12 between it and the title. A title 100 wide gives
    // left 32, so the cloud ends at 88 and the words begin at 100. Beyond a width of 164, left
    // turns negative and the clouds run off the canvas.
    const double left = 150 - glyphs(title, style).bounds().w / 2 - 68;
    return Canvas(300, 52)
        .stroke(cloudScroll().scaled(0.56).moved(left, 11).mirrored(150), gilt(), 1.4)
        .text(title, 150, 26, style);
}

Canvas wordmark() {
    TextStyle style = gilded(74).spaced(3).edged(kWine.darker(0.3), 3);
    const Shape name = glyphs("游戏大厅", style).moved(180, 52);
    Canvas c(360, 130);
    // The copy 4 lower gives the letters their thickness, so it must be painted before the face
    // that covers most of it.
    c.glow(name, kOrange.alpha(0.8), 10).edged(name.moved(0, 4), kDeepGold, kDeepGold.darker(0.25), 5.5);
    c.edged(name, kGold, kGold, 5).letter(name, style).draw(ribbon("棋牌 · 捕鱼 · 好手气", 250, 36), 180, 112);
    drawSparkle(c, {44, 24}, 13);
    drawSparkle(c, {318, 26}, 10);
    return c;
}

Canvas showpiece() {
    Canvas c(420, 300);
    // Later props cover earlier ones, so the order here is the order of depth, from the sunburst
    // at the back to the sparkles in front.
    c.draw(sunburst(300, kPaleGold).fade(0.7), 210, 150).shadow(ellipse(210, 266, 180, 16), 8, 0, kBlack.alpha(0.7));
    drawFan(c, {0x3A, 0x3B, 0x3C, 0x3D, 0x31}, {210, 86}, 96, 19);
    drawRaised(c, goldfish(108, kOrange).flip(), {74, 166}, -32);
    drawRaised(c, domino(36, 6, 6), {340, 182}, 16);
    drawRaised(c, chipStack(58, 7, kRed), {104, 228});
    drawRaised(c, chipStack(58, 6, kBlue), {318, 232});
    drawRaised(c, chipStack(58, 3, kPurple), {366, 250});
    drawRaised(c, chipStack(58, 3, kGreen), {60, 254});
    drawCoinHeap(c, {210, 268}, 9, 32);
    drawRaised(c, oxHead(164, Color(0xE9A22E), OxLook::Crowned), {210, 172});
    drawRaised(c, ingot(70), {146, 256}, -12);
    drawRaised(c, ingot(58), {268, 262}, 10);
    drawRaised(c, die(36, 5), {318, 272}, 18);
    drawRaised(c, die(30, 1), {98, 276}, -16);
    for (const Point& at : {Point(48, 84), {384, 124}, {128, 236}, {288, 240}, {342, 34}})
        drawSparkle(c, at, 11);
    return c;
}

void hangLantern(Canvas& canvas, double x, double y, double width) {
    canvas.fill(circle(x, y, width * 1.3), radial({kOrange.alpha(0.5), kOrange.alpha(0.12), kOrange.alpha(0)}))
        .stroke(line(x, 0, x, y), kDeepGold, width / 40)
        .draw(lantern(width), x, y + width * 0.12);
}
} // namespace art
