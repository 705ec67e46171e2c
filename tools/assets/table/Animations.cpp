// The frame animations. Each is drawn by a function of its progress, from 0 in the first frame to 1 in the last.
#include "kit/Kit.h"
#include "table/Mascot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
using namespace art;

constexpr double kPi = std::numbers::pi;

// Dividing by one less than the count makes the last frame reach exactly 1: four frames get 0,
// 1/3, 2/3 and 1. There must be at least two frames, since one alone would divide 0 by 0. As
// `Draw` is a template parameter, lambdas work as well as functions.
template <class Draw>
void saveAnimation(const std::string& folder, const std::string& name, int frames, Draw draw) {
    Sheet sheet;
    for (int frame = 0; frame < frames; ++frame)
        sheet.add(fmt::format("{}_{}", name, frame), draw(static_cast<double>(frame) / (frames - 1)));
    sheet.save(folder + "/animation/" + name);
}

// A scale that overshoots a little and has settled at 1 by the progress given.
double popIn(double t, double settled) {
    // Progress past `settled` is cut off at 1, where the sine is 0 and the scale stays at 1. It
    // starts at 0.5, is 1.05 halfway and peaks near 1.09 at two thirds. `settled` must be above 0.
    const double share = std::min(t / settled, 1.0);
    return 0.5 + 0.5 * share + 0.3 * std::sin(share * kPi);
}

// A ring of glints around the middle, at a share of the way to the edge.
void sparkle(Canvas& canvas, double reach, int count) {
    const Box box = canvas.box();
    for (int i = 0; i < count; ++i) {
        // Odd glints go the full reach and even ones 0.8 of it. The angle grows with the reach
        // too, so the ring turns as it spreads.
        const Point way = polar(0, 0, reach * (i % 2 ? 1 : 0.8), 360.0 * i / count + reach * 40);
        const double size = 4 + i % 3 * 2;
        // Each axis is scaled by its own half side, so the ring becomes an ellipse in a wide
        // frame. The 10 pixels kept back leave room for the largest glint, of size 8, at full
        // reach.
        const Shape glint =
            star(box.cx() + way.x * (box.cx() - 10), box.cy() + way.y * (box.cy() - 10), size, size * 0.3, 4);
        canvas.glow(glint, kGold, 2).fill(glint, kPaleGold);
    }
}

Canvas compareStart(double t) {
    // The square makes the heads rush in and then slow down: they are 26 pixels out at first,
    // about 12 after a third of the time, and in place at the end.
    const double apart = 26 * (1 - t) * (1 - t);
    Canvas frame(340, 110);
    frame.fill(ellipse(170, 55, 170, 54), radial({kNight.alpha(0.85), kNight.alpha(0.6), kNight.alpha(0)}))
        .draw(oxHead(68), 62 - apart, 54, 1, 14 * t)
        .draw(oxHead(68), 278 + apart, 54, 1, -14 * t)
        .draw(label("开始比牌", 150, 56, gilded(36)), 170, 55, popIn(t, 1));
    sparkle(frame, 0.5 + 0.5 * t, 10);
    return frame;
}

Canvas reversal(double t) {
    // The card turns by narrowing. Its four frames are about 56, 34, 15 and 52 wide. It would be
    // edge on at a progress of 0.57, so the swap from back to face at 0.55 falls where the card is
    // thinnest.
    const double width = 56 * std::abs(std::cos(t * kPi * 0.88));
    const Canvas side = t < 0.55 ? cardBack(56, 72) : cardBlank(56, 72);
    return Canvas(56, 72).draw(side, around(28, 36, width, 72));
}

// Only glints and a ring, so that the hand and its value stay readable beneath.
Canvas oxFlash(double t) {
    Canvas frame(200, 120);
    const Shape ring = ellipse(100, 60, 50 + 42 * t, 22 + 30 * t);
    // The blur takes in what is on the canvas so far, so the white line has to come after it to
    // stay sharp.
    frame.stroke(ring, kGold.alpha(0.9 - 0.6 * t), 9 - 6 * t).blur(2).stroke(ring, kWhite.alpha(1 - 0.8 * t), 1.5);
    sparkle(frame, 0.55 + 0.45 * t, 14);
    return frame;
}

Canvas victory(double t) {
    Canvas frame(280, 190);
    frame.draw(sunburst(186), 140, 95, 1, 75 * t);
    // Twelve coins fan out from -88 to 88 degrees, every second one flying less far. The term in t
    // squared pulls them down ever faster, as a fall does.
    for (int i = 0; i < 12; ++i) {
        const Point way = polar(0, 0, 0.25 + 0.75 * t, -88 + i * 16);
        const double reach = i % 2 ? 1 : 0.72;
        frame.draw(coin(22), 140 + way.x * 126 * reach, 92 + way.y * 125 * reach + 70 * t * t, i % 3 ? 1 : 0.75,
                   200 * t + 40 * i);
    }
    // The head and ribbon have settled after about a third of the run. The head's rocking makes
    // two full swings and ends upright.
    frame.draw(oxHead(104), 140, 72, popIn(t, 0.34), 8 * std::sin(t * 4 * kPi))
        .draw(ribbon("你赢了", 216, 62), 140, 142, popIn(t, 0.34));
    sparkle(frame, 0.5 + 0.5 * t, 12);
    return frame;
}

Canvas defeat(double t) {
    Canvas frame(240, 190);
    frame.fill(circle(120, 95, 94), radial({kNight.alpha(0.7), kNight.alpha(0.4), kNight.alpha(0)}));
    for (int i = 0; i < 14; ++i) {
        // The 47 scatters the drops, and the remainder sends each back to the top after 112
        // pixels. A run of 230 is two rounds and 6 pixels, so the last frame nearly meets the
        // first.
        const double x = 32 + i * 14, y = 8 + std::fmod(i * 47 + t * 230, 112);
        frame.stroke(line(x, y, x - 3, y + 12), kSky.alpha(0.65), 2);
    }
    return frame.draw(oxHead(104, Mood::Sad), 120, 66 + 8 * t, popIn(t, 0.34), 6 * std::sin(t * 2 * kPi))
        .draw(ribbon("你输了", 216, 62, Color(0x4A6278)), 120, 142, popIn(t, 0.34));
}

Canvas siren(double t) {
    // The light goes from 0.31 up to 1 in the middle frame and back to 0.31, so it never goes dark
    // and the ends of the loop match.
    const double bright = std::sin((0.1 + 0.8 * t) * kPi);
    Canvas frame(52, 52);
    frame.fill(circle(26, 27, 25), radial({kRed.alpha(bright), kRed.alpha(0)}));
    for (int angle = -80; angle <= 80; angle += 40)
        frame.stroke(Shape().moveTo(polar(26, 28, 17, angle)).lineTo(polar(26, 28, 18 + 6 * bright, angle)),
                     kPaleGold.alpha(bright), 2);
    return frame.edged(path("M15 39 V28 C15 12 37 12 37 28 V39 Z"), lit(kRed.lighter(0.25 * bright)), kWine)
        .fill(ellipse(20 + 12 * t, 28, 3, 7), kWhite.alpha(0.8))
        .edged(rect(11, 39, 30, 6, 2), gilt(), kBrown);
}

Canvas bomb(double t) {
    Canvas frame(170, 170);
    // Of the six frames, those at 0 and 0.2 show the bomb with its fuse burning down; the rest go
    // on to the blast below.
    if (t < 0.3)
        return frame.stroke(path("M98 64 Q104 44 118 48"), kPaleGold, 3)
            .edged(circle(85, 90, 28 + 25 * t), radial({kSilver, kInk.mix(kRed, 2 * t), kBlack}, 0.35, 0.3, 0.7),
                   kBlack)
            .edged(star(118 - 40 * t, 48, 11, 4, 7), kPaleGold, kOrange, 1.5);
    // The blast first shows at 0.4 with a radius of about 57 and ends at 82, just inside the half
    // side of 85. The puffs reach 0.98 of the radius, so they fit too.
    const double radius = 40 + 42 * t;
    for (int angle = 0; angle < 360; angle += 40) {
        const Point puff = polar(85, 85, radius * 0.68, angle);
        frame.fill(circle(puff.x, puff.y, radius * 0.3), radial({kOrange, kWine.alpha(0.7), kWine.alpha(0)}));
    }
    return frame.fill(star(85, 85, radius, radius * 0.55, 11).rotated(40 * t, {85, 85}), radial({kWhite, kGold, kRed}))
        .text("炸弹", 85, 85, bold(22 + 18 * t, kPaleGold).edged(kWine, 3))
        .fade(t > 0.9 ? 0.6 : 1);
}

// Cards fan out behind the name of the run that they make.
Canvas run(double t, const std::string& name, const std::vector<int>& cards, Color color) {
    Canvas frame(210, 120);
    // Places run evenly about 0: five cards go from -2 to 2, six from -2.5 to 2.5. The cast comes
    // before the minus sign because size() is unsigned.
    double place = -static_cast<double>(cards.size() - 1) / 2;
    for (const int code : cards) {
        // Neighbouring cards open from 3 degrees apart to 11, and stop at two thirds of the run.
        const double angle = place++ * (3 + 8 * std::min(1.5 * t, 1.0));
        // The fan turns about a point 60 pixels below the frame, and each card is tilted by its
        // own angle, as if held in a hand.
        const Point at = polar(105, 180, 140, angle);
        frame.draw(card(code, 44, 58), at.x, at.y, 1, angle);
    }
    frame.draw(ribbon(name, 160, 48, color), 105, 88, popIn(t, 0.6));
    sparkle(frame, 0.5 + 0.5 * t, 10);
    return frame;
}

Canvas rocket(double t) {
    const Shape hull = path("M45 4 C70 30 68 76 60 106 H30 C22 76 20 30 45 4 Z");
    // The flame is drawn at unit size with its top at the origin. Scaling before moving keeps the
    // top fixed at the nozzle while the flame grows. The longest ends at 110 + 72 = 182, inside
    // the 190 of the canvas.
    const auto flame = [](double half, double length) {
        return path("M-1 0 C-1.8 0.4 -0.4 0.7 0 1 C0.4 0.7 1.8 0.4 1 0 Z").scaled(half, length).moved(45, 110);
    };
    return Canvas(90, 190)
        .glow(flame(14, 30 + 42 * t), kOrange, 5)
        .fill(flame(14, 30 + 42 * t), vertical({kGold, kOrange, kRed}))
        .fill(flame(7, 18 + 28 * t), vertical({kWhite, kPaleGold}))
        .edged(path("M28 70 Q6 88 8 120 L32 102 Z").mirrored(45), lit(kRed), kWine, 1.5)
        .edged(rect(33, 104, 24, 8, 2), gilt(), kBrown)
        .edged(hull, horizontal({kSilver, kWhite, kSilver.darker(0.25)}), kInk, 1.5)
        .clip(hull)
        .fill(rect(0, 0, 90, 32) + rect(0, 90, 90, 7), lit(kRed))
        .unclip()
        .edged(circle(45, 56, 10), lit(kSky), gilt(), 3);
}

// It flies to the left.
Canvas plane() {
    // The order gives depth: the far wing and the tail lie under the body, and the near wing is
    // drawn last, over the windows.
    Canvas picture(200, 90);
    for (const double y : {38, 48, 58})
        picture.fill(rect(150, y, 50, 3, 1.5), horizontal({kWhite.alpha(0.8), kWhite.alpha(0)}));
    picture.edged(path("M66 38 L98 10 H112 L98 38 Z"), kRed.darker(0.2), kWine)
        .edged(path("M128 38 L150 10 H164 L156 44 Z"), lit(kRed), kWine)
        .edged(path("M5 50 Q14 32 46 32 H128 L162 38 Q150 60 110 62 H34 Q6 62 5 50 Z"),
               vertical({kWhite, kIvory, kSilver.darker(0.1)}), kInk, 1.3)
        .fill(path("M15 44 Q22 37 34 36 V44 Z"), lit(kBlue));
    for (int x = 48; x <= 120; x += 12)
        picture.fill(circle(x, 42, 3.2), lit(kBlue));
    return picture.edged(path("M60 52 H94 L120 83 H104 Z"), lit(kRed), kWine).dropShadow();
}
} // namespace

ASSET_FAMILY(OxAnimations) {
    saveAnimation("gameres", "ani_StartComp", 4, compareStart);
    saveAnimation("gameres", "ani_ReversalCard", 4, reversal);
    saveAnimation("gameres", "ani_Ox", 5, oxFlash);
    saveAnimation("gameres", "ani_Win", 10, victory);
    saveAnimation("gameres", "ani_Lost", 10, defeat);
}

ASSET_FAMILY(SeatAnimations) {
    saveAnimation("Land", "ani_Warn", 5, siren);
    saveAnimation("Land", "ani_Bomb", 6, bomb);
    saveAnimation("Land", "ani_ShuanSun", 6, [](double t) {
        // The high digit of a code is the suit and the low one the rank, as saveDeck in the card
        // pictures builds them. These six make pairs of 7, 8 and 9.
        return run(t, "连对", {0x37, 0x27, 0x18, 0x08, 0x39, 0x29}, kPurple);
    });
    saveAnimation("Land", "ani_SunZhi", 6, [](double t) {
        return run(t, "顺子", {0x35, 0x26, 0x17, 0x08, 0x39}, kBlue);
    });
    saveAnimation("Land", "ani_Rocket", 3, rocket);
    plane().save("Land/animation/pic_Plane.png");
}
