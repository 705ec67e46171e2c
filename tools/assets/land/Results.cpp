// The end of a landlord round: the springs and what the result panel shows.
#include "kit/Kit.h"

#include <algorithm>

namespace {
using namespace art;

Canvas strawHat() {
    const Shape cone = path("M40 4 L77 42 Q40 58 3 42 Z");
    Canvas hat(80, 58);
    // The clip holds the straws and the red band inside the cone, since the lines run down to y =
    // 56, past the curved brim. It is lifted before the shadow, which falls outside.
    hat.edged(cone, lit(kGold), kBrown, 1.5).clip(cone);
    for (int x = 0; x <= 80; x += 10)
        hat.stroke(line(40, 4, x, 56), kDeepGold.alpha(0.7));
    return hat.stroke(path("M18 24 Q40 34 62 24"), kRed, 4).unclip().dropShadow();
}

// Stacks the shared layout on the centre line x = 150. The ribbon is drawn last so that it lies
// over the rays and the foot of the emblem.
Canvas outcome(const std::string& words, const Canvas& emblem, Color color, Color light) {
    return Canvas(300, 170)
        .draw(sunburst(130, light), 150, 65)
        .draw(emblem, 150, 50)
        .draw(ribbon(words, 270, 66, color), 150, 104);
}

Canvas smallBomb() {
    return Canvas(38, 40)
        .stroke(path("M22 14 Q25 4 31 7"), kPaleGold, 2)
        .edged(circle(17, 24, 13), radial({kSilver, kInk, kBlack}, 0.35, 0.3, 0.7), kMist, 1.2)
        .fill(star(32, 7, 6, 2.4, 7), kOrange);
}

Canvas smallRocket() {
    // The pieces are drawn upright and turned about one common point, which keeps them joined.
    const auto tilted = [](const Shape& shape) { return shape.rotated(40, {20, 20}); };
    return Canvas(40, 40)
        .fill(tilted(path("M16 30 L20 43 L24 30 Z")), kOrange)
        .fill(tilted(path("M14 18 L7 33 L16 29 Z").mirrored(20)), kRed.lighter(0.15))
        .edged(tilted(path("M20 -1 C29 8 27 22 25 30 H15 C13 22 11 8 20 -1 Z")), kIvory, kInk)
        .fill(tilted(circle(20, 13, 3.2)), kBlue);
}

Canvas blossom(Color color) {
    Canvas flower(32, 32);
    // Steps of 72 degrees give five petals. The gold centre comes last and covers the place where
    // they meet.
    for (int angle = 0; angle < 360; angle += 72)
        flower.edged(ellipse(16, 8.5, 5.2, 7).rotated(angle, {16, 16}), color.lighter(0.45), color, 0.8);
    return flower.fill(circle(16, 16, 3.2), kGold);
}

// Blossoms fly out from behind the word.
void saveSpring(const std::string& name, const std::string& words, Color color) {
    constexpr int kFrames = 6;
    const Canvas flower = blossom(color);
    Sheet sheet;
    for (int index = 0; index < kFrames; ++index) {
        // Runs from 0 in the first frame to exactly 1 in the last, which needs at least two
        // frames.
        const double t = index / (kFrames - 1.0);
        Canvas frame(300, 160);
        frame.draw(sunburst(156, color), 150, 80, 1, 40 * t);
        for (int i = 0; i < 14; ++i) {
            // Odd blossoms fly farther than even ones. An odd one goes from 0.45 to 1 of the full
            // reach, which is 132 across and 62 down, so at most its middle is 18 from the frame's
            // edge on each of the four sides.
            const Point way = polar(0, 0, (0.45 + 0.55 * t) * (i % 2 ? 1 : 0.8), 360.0 * i / 14 + 20 * t);
            frame.draw(flower, 150 + 132 * way.x, 80 + 62 * way.y, i % 3 ? 0.75 : 1, 90 * t + 25 * i);
        }
        // The factor is 0.55, 0.75 and 0.95 in the first three frames and stays at 1 from the
        // fourth.
        frame.draw(label(words, 190, 76, gilded(56)), 150, 80, std::min(0.55 + t, 1.0));
        sheet.add(fmt::format("{}_{}", name, index), frame);
    }
    sheet.save("Land/animation/" + name);
}

void saveDigits(const std::string& name, const std::string& sign, double w, double h, Digits style) {
    Sheet sheet;
    // Goes byte by byte, so the sign must be plain ASCII; a longer UTF-8 character would be split.
    // Frames get names such as "pic_WinNum_+" and "pic_WinNum_7".
    for (const char character : sign + "0123456789")
        sheet.add(fmt::format("{}_{}", name, character), digit({character}, w, h, style));
    sheet.save("Land/" + name);
}
} // namespace

// Single pictures are saved under a full file name, but a Sheet takes a stem without extension,
// because it writes a .png and a .plist from it.
ASSET_FAMILY(LandResults) {
    outcome("地主胜利", icon(Icon::Crown, 66).dropShadow(), kRed, kGold).save("Land/pic_BankWin.png");
    outcome("农民胜利", strawHat(), kGreen.darker(0.15), kGold).save("Land/pic_BankLose.png");
    outcome("玩家逃跑", icon(Icon::Exit, 52, kSilver).dropShadow(), Color(0x4A6278), kSky)
        .save("Land/pic_PlayerFlee.png");
    smallBomb().save("Land/pic_Bomb.png");
    smallRocket().save("Land/pic_Missile.png");
    Canvas(2, 2).save("Land/pic_WhiteImage.png");
    Sheet()
        .add("pic_ChunTian_0", badge("春天", 84, 34, kPink.darker(0.15)))
        .add("pic_ChunTian_1", badge("反春天", 96, 34, kPurple))
        .save("Land/pic_ChunTian");

    // Wins and losses use the same cell size, so their figures share a baseline and a width.
    saveDigits("pic_WinNum", "+", 24, 36, Digits::Gold);
    saveDigits("pic_LoseNum", "-", 24, 36, Digits::Silver);
    saveDigits("pic_ResultNum", "+", 17, 26, Digits::White);
    saveDigits("pic_TicketNum", "+", 17, 26, Digits::Green);

    saveSpring("ani_ChunTian", "春天", kPink);
    saveSpring("ani_FanChunTian", "反春天", kPurple.lighter(0.2));
}
