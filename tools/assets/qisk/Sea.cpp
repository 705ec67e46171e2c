// The three sea floors, the water over them, the wave, and all that swims.
#include "qisk/Creatures.h"

#include <fmt/core.h>

#include <cmath>
#include <random>

using namespace art;

namespace {
// A seeded source of numbers. The standard fixes the sequence of minstd_rand but not the results
// of its distributions, so the range is worked out by hand.
class Chance {
public:
    explicit Chance(unsigned seed) : m_engine(seed) {}
    double operator()(double low, double high) {
        // The remainder runs from 0 to 999, so `low` can come up and `high` cannot. With -14 and
        // 14, a remainder of 500 gives 0.
        return low + (high - low) * static_cast<double>(m_engine() % 1000) / 1000;
    }

private:
    std::minstd_rand m_engine;
};

// Each branch splits in two until its length is 9 or less; as a child has at most 0.8 of its
// parent's length, this must end. A branch of 20 has children of 12.4 to 16. The source is passed
// by reference, because copies would give both children the same numbers.
void growCoral(Canvas& c, Point from, double degrees, double length, Color color, Chance& chance) {
    const Point to = polar(from.x, from.y, length, degrees);
    c.stroke(line(from.x, from.y, to.x, to.y), color, length / 4.5);
    if (length > 9)
        for (const double side : {-1, 1})
            growCoral(c, to, degrees + side * chance(15, 40), length * chance(0.62, 0.8), color.lighter(0.08), chance);
}

// A band of rocks, weed and coral, which fades into the water's colour with distance.
Canvas reef(double top, double size, Color water, double haze, Chance& chance) {
    constexpr Color kCorals[] = {kPink, kOrange, kPurple, kGold, kRed};
    Canvas c(800, 480);
    for (int step = 0; step < 21; ++step) {
        // The floor is level in the middle and rises towards the sides with the cube of the
        // distance. At size 1 it is 11 pixels higher at x = 200 and 90 higher at x = 0.
        const double x = step * 40 + chance(-14, 14), y = top - std::pow(std::abs(x - 400) / 400, 3) * 90 * size;
        // Every third step bears coral, the next one weed, and the one after that bare rock. As 3
        // and 5 share no factor, the coral steps still reach all five colours.
        if (step % 3 == 0)
            growCoral(c, {x, y}, chance(-15, 15), chance(22, 34) * size, kCorals[step % 5].mix(water, haze), chance);
        // The test on `step` stands in the loop's condition, so the other steps draw no blades. A
        // tuft has three, turned by -17, 0 and 17 degrees.
        for (int blade = -1; step % 3 == 1 && blade <= 1; ++blade)
            c.fill(path("M0 10 C-16 -25 14 -50 0 -90 C26 -50 -4 -25 8 10 Z")
                       .scaled(chance(0.5, 1.1) * size)
                       .rotated(blade * 17)
                       .moved(x, y),
                   lit(kGreen.mix(water, haze)));
        const Color rock = Color(0x3C5866).mix(water, haze);
        // The rock comes last, to hide the foot of the coral or weed: its top lies at `y` or up to
        // 18 pixels above.
        c.fill(ellipse(x, y + 62, chance(38, 62), chance(62, 80)),
               vertical({rock.lighter(0.12), rock.darker(0.35), rock.darker(0.5)}));
    }
    return c;
}

// Layers go from back to front. The far reef is the haziest and most blurred, the rays fall before
// it, and the two nearer reefs cover the rays. One source serves them all, so one more draw
// anywhere changes everything after it.
Canvas seaFloor(unsigned seed, Color shallow, Color deep, double sunX) {
    Chance chance(seed);
    Canvas c(800, 480), rays(800, 480);
    c.fill(vertical({shallow, shallow.mix(deep, 0.6), deep}))
        .fill(radial({kWhite.alpha(0.3), kWhite.alpha(0)}, sunX / 800, 0, 0.6));
    c.draw(reef(370, 1.2, shallow.mix(deep, 0.8), 0.88, chance).blur(3));
    // The rays have a canvas of their own so that the blur softens them alone. A ray is at most 6
    // degrees wide and the next starts at least 8 further on, so they never overlap.
    for (double angle = 130; angle < 230; angle += chance(8, 16))
        rays.fill(wedge(sunX, -140, 640, angle, angle + chance(2, 6)), vertical({kWhite.alpha(0.26), kWhite.alpha(0)}));
    c.draw(rays.blur(5)).draw(reef(420, 1, deep, 0.62, chance).blur(1)).draw(reef(478, 1.1, deep, 0.3, chance));
    for (int bubble = 0; bubble < 46; ++bubble)
        c.stroke(circle(chance(0, 800), chance(0, 420), chance(1, 4)), kWhite.alpha(0.2));
    return c.fill(radial({kNight.alpha(0), kNight.alpha(0), kNight.alpha(0.4)}, 0.5, 0.45, 0.8));
}

// A net of light whose knots each circle once in a cycle.
Canvas ripples(double phase) {
    // Seeding from the column and row gives a knot the same place on every call, so that the lines
    // that share it meet. The added 9 and 31 keep the seed positive for column and row -1. Phase 1
    // would bring the knot back to its place at phase 0.
    const auto knot = [phase](int column, int row) {
        Chance chance(static_cast<unsigned>((column + 9) * 7919 + (row + 9) * (column + 31) * 104729));
        return polar(column * 30 + chance(-9, 9), row * 26 + chance(-8, 8), 4, chance(0, 360) + phase * 360);
    };
    Shape net;
    // The net starts one knot outside the picture and ends beyond it, so no loose edge shows. Each
    // knot is joined only to its right and lower neighbours, which draws every line once.
    for (int column = -1; column < 15; ++column)
        for (int row = -1; row < 11; ++row)
            for (const Point to : {knot(column + 1, row), knot(column, row + 1)}) {
                const Point from = knot(column, row);
                net.moveTo(from).curveTo({from.x + 9, from.y + 8}, {to.x - 9, to.y - 2}, to);
            }
    return Canvas(400, 240).stroke(net, vertical({kWhite.alpha(0.11), kWhite.alpha(0.03)}), 1.6).blur(1.5);
}

// Its foam is solid round x = 70, where it hides the edge of the incoming floor.
Canvas wave(unsigned seed) {
    Chance chance(seed);
    Canvas c(266, 480);
    c.fill(rect(56, 0, 210, 480), horizontal({kSky, kSky.alpha(0.7), kBlue.alpha(0)}));
    // Three columns of foam, each further left and whiter than the one before, so the white one
    // lies on top. The sine bends them about twice over the height.
    for (const auto& [x, color] : {std::pair(112, kSky.lighter(0.3)), {84, kSky.lighter(0.65)}, {56, kWhite}})
        for (double y = -10; y < 500; y += 15)
            c.fill(circle(x + chance(-9, 9) + 8 * std::sin(y / 38), y, chance(16, 27)),
                   horizontal({color, color, color.mix(kSky, 0.5)}));
    for (int drop = 0; drop < 170; ++drop)
        c.fill(circle(chance(6, 220), chance(0, 480), chance(1, 4)), kWhite.alpha(0.7));
    return c;
}

Canvas halo(Color color) {
    Canvas c(70, 70);
    c.fill(circle(35, 35, 33), radial({color.alpha(0.1), color.alpha(0.65)}))
        .stroke(star(35, 35, 30, 20, 8), kPaleGold.alpha(0.8), 1.2);
    return c.stroke(circle(35, 35, 32), gilt(), 3);
}

// The floor is copied, so the caller's picture stays bare. Creatures point right, so the one on
// the right is flipped to face the other.
Canvas matchPoster(const Canvas& floor, int mascot) {
    Canvas c = floor;
    c.draw(sunburst(520), 400, 130)
        .draw(creature(17), 120, 190, 1.3, -18)
        .draw(creature(mascot).flip(), 680, 190, 1.15, 18);
    c.draw(icon(Icon::Trophy, 70), 400, 48).text("捕鱼大赛", 400, 122, gilded(64)).draw(panel(380, 200), 400, 278);
    c.text("距离开赛", 400, 208, bold(kBody, kGold));
    return c.text("报名后，开赛时点击“进入比赛”\n结束时积分最高的十位获得金币", 400, 322, plain(kBody));
}
} // namespace

ASSET_FAMILY(Sea) {
    const Canvas floors[] = {seaFloor(11, Color(0x1592C4), Color(0x07305E), 260),
                             seaFloor(23, Color(0x17A394), Color(0x06393F), 560),
                             seaFloor(37, Color(0x4A5CC0), Color(0x150F42), 400)};
    for (int index = 0; index < 3; ++index) {
        floors[index].save(fmt::format("qisk/scene/bg{}.jpg", index + 1));
        // The mascots are 20, 19 and 18, so none repeats creature 17, which is on every poster.
        matchPoster(floors[index], kMermaid - index).save(fmt::format("qisk/match/bg_Match{}.jpg", index + 1));
    }
    // Dividing by 16.0 keeps the fraction. The last phase is 15/16, since a full 1 would show the
    // first picture twice in a row.
    for (int index = 0; index < 16; ++index)
        ripples(index / 16.0).save(fmt::format("qisk/scene/water{}.png", index + 1));
    Sheet().add("wave_0", wave(5)).add("wave_1", wave(77)).save("qisk/scene/wave");
}

ASSET_FAMILY(Fish) {
    constexpr int kFrames = 10;
    // File names count from 1 and kinds from 0, so kind 22 is saved as fish23, and the mine then
    // takes 24.
    for (int kind = 0; kind < kCreatures; ++kind) {
        Sheet sheet;
        for (int frame = 0; frame < kFrames; ++frame)
            sheet.add(fmt::format("fish{}_{}", kind + 1, frame), creature(kind, 1.0 * frame / kFrames));
        sheet.save(fmt::format("qisk/fish/fish{}", kind + 1));
    }
    seaMine().save("qisk/fish/fish24.png");
    halo(kGold).save("qisk/fish/halo.png");
    halo(kSky).save("qisk/fish/dish.png");

    constexpr int kGroupMembers[] = {3, 4, 6, 5, 7, 9};
    Sheet marks;
    // The number picks both the disc's colour and its picture. 15 to 22 show that very creature,
    // 23 the mine, 24 to 29 a group's member and 30 to 39 creatures 0 to 9. So 26 shows creature
    // 6, and 34 shows creature 4. kGroupMembers needs one entry for each number from 24 to 29.
    for (int kind = 15; kind < 40; ++kind) {
        Canvas mark = Canvas(52, 52).edged(circle(26, 26, 23),
                                           lit(kind < 24   ? kSky
                                               : kind < 30 ? kTeal
                                                           : kWine),
                                           gilt(), 2);
        const Canvas fish = kind == 23 ? seaMine()
                                       : creature(kind < 23   ? kind
                                                  : kind < 30 ? kGroupMembers[kind - 24]
                                                              : kind - 30);
        marks.add(fmt::format("lock_flag_{}", kind), drawFitted(mark, fish, around(26, 26, 46, 36)));
    }
    marks.save("qisk/lock_fish/lock_flag");
}
