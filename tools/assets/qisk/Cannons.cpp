// The cannons with their boards, and what they fire.
#include "kit/Kit.h"

#include <fmt/core.h>

using namespace art;

namespace {
// The place in this list is the seat. Bullets use all ten colours and the lock flags the first
// eight, so a seat keeps its colour in both; the list may not get shorter than ten.
constexpr Color kSeatColors[] = {kRed, kGold, kGreen, kPurple, kOrange, kPink, kBlue, kTeal, kSilver, kWine};
constexpr Color kIon{0x4FF0FF};

Paint tube(Color color) {
    // The light band lies left of the middle and both edges are dark, which makes a flat bar look
    // round.
    return horizontal({color.darker(0.45), color.lighter(0.55), color, color.darker(0.5)});
}

// It turns about (32, 56). `kick` is 1 just after a shot.
Canvas cannon(int barrels, Color metal, Color trim, double kick) {
    Canvas c(64, 80);
    // Barrels get thinner as their number grows: 16.6 wide for one, 9.4 for four, or 37.6 together
    // in a picture 64 wide. A larger y is lower, so a kick of 1 pulls the muzzles back from 12 to
    // 20.
    const double width = 19 - 2.4 * barrels, muzzle = 12 + 8 * kick;
    for (int barrel = 0; barrel < barrels; ++barrel) {
        const double x = 32 + (barrel - (barrels - 1) / 2.0) * width;
        // The flash stays at y = 12 and is painted before its barrel, so it shows behind the
        // muzzle. With six frames only frames 1 and 2 have it, at kicks of 0.83 and 0.67.
        if (kick > 0.6)
            c.fill(star(x, 12, 12, 5, 6), radial({kWhite, kGold, kOrange}));
        c.edged(rect(x - width / 2 + 1, muzzle, width - 2, 40, 2), tube(metal), kInk);
        for (const double y : {muzzle, muzzle + 15})
            c.edged(rect(x - width / 2, y, width, 4, 1.5), tube(trim), kInk, 0.6);
    }
    // The housing must come after the barrels to hide their lower ends, which move between y = 52
    // at rest and 60 at full kick.
    c.edged(path("M9 62 Q8 40 20 39 L44 39 Q56 40 55 62 Q32 78 9 62 Z"), tube(metal), kInk);
    return c.edged(circle(32, 51, 6), radial({kWhite, trim, trim.darker(0.4)}), kPaleGold, 1.5).dropShadow();
}

Canvas bullet(int level, Color color, int frame) {
    // Levels 1 to 5 give radii from 4.5 to 8.5. The tip of the tail moves from y = 39 to 32 in the
    // second frame, so the bullet flickers in flight.
    const double radius = 3.5 + level;
    return Canvas(26, 40)
        .fill(polygon({{13 - radius, 15}, {13 + radius, 15}, {13, 39.0 - 7 * frame}}),
              vertical({color.lighter(0.4), color.alpha(0.1)}))
        .glow(circle(13, 14, radius + 1), color.lighter(0.4), 3)
        .edged(circle(13, 14, radius), radial({kWhite, color.lighter(0.2), color}), kWhite.alpha(0.8));
}

void saveBullet(const std::string& name, int level, Color color) {
    Sheet()
        .add(name + "_0", bullet(level, color, 0))
        .add(name + "_1", bullet(level, color, 1))
        .save("qisk/bullet/" + name);
}

Canvas net(int frame) {
    // The net springs open to 46 in frame 3 and then draws in a little. The list is read without a
    // check, so the frame must be from 0 to 5.
    constexpr double kRadii[] = {20, 34, 44, 46, 43, 40};
    const double radius = kRadii[frame];
    Canvas c(100, 100);
    c.fill(circle(50, 50, radius), kSky.alpha(0.15));
    // Each ring is a flat star with twelve points, as many as there are spokes. Its inner radius
    // is slightly smaller, so the threads sag between the points.
    for (int ring = 1; ring <= 4; ++ring)
        c.stroke(star(50, 50, radius * ring / 4, radius * ring / 4.5, 12), kIvory, ring == 4 ? 1.8 : 0.8);
    for (int spoke = 0; spoke < 12; ++spoke) {
        const Point end = polar(50, 50, radius, spoke * 30);
        c.stroke(line(50, 50, end.x, end.y), kIvory, 0.8).fill(circle(end.x, end.y, 2.4), kGold);
    }
    // Frames 0 to 3 are solid; frames 4 and 5 fade to 0.7 and 0.4.
    return c.fade(frame < 4 ? 1 : 1.9 - 0.3 * frame);
}

Canvas board(double width, double top, Color color) {
    // The half width stops at 88: a board 200 wide gets a plate from 12 to 188, while one 110 wide
    // gets 2 to 108. The plate is 50 high and runs past the bottom of the picture, so its lower
    // corners are cut off.
    const double middle = width / 2, half = std::min(middle - 2, 88.0);
    return Canvas(width, 60)
        .edged(circle(middle, top + 14, 30), lit(color.darker(0.3)), gilt(), 2)
        .edged(rect(middle - half, top, 2 * half, 50, 12), lit(color), gilt(), 2);
}

void saveStates(const Button& button, const std::string& stem, int count) {
    // The order here gives the file numbers: 1 normal, 2 pressed, 3 disabled. The count may be at
    // most 3, the length of this list.
    const Canvas* states[] = {&button.normal, &button.pressed, &button.disabled};
    for (int index = 0; index < count; ++index)
        states[index]->save(fmt::format("qisk/cannon/{}{}.png", stem, index + 1));
}
} // namespace

ASSET_FAMILY(Cannons) {
    const struct {
        const char* name;
        int frames;
        Color metal, trim;
    } looks[] = {{"me", 6, kGold, kRed}, {"norm", 10, Color(0x8FA6B8), kDeepGold}, {"ion", 10, kPurple, kIon}};
    for (int level = 1; level <= 4; ++level) {
        for (const auto& look : looks) {
            const std::string name = fmt::format("cannon{}_{}", level, look.name);
            Sheet sheet;
            // Frame 0 is the cannon at rest. Frame 1 has the strongest kick, and later frames ease
            // back towards rest; 1.0 keeps the division from being done in whole numbers.
            for (int frame = 0; frame < look.frames; ++frame)
                sheet.add(fmt::format("{}_{}", name, frame),
                          cannon(level, look.metal, look.trim, frame ? 1 - 1.0 * frame / look.frames : 0));
            sheet.save("qisk/cannon/" + name);
        }
        // Ion bullets are one size larger than the normal ones of the same level and have one
        // colour for all seats.
        saveBullet(fmt::format("bullet{}_ion", level), level + 1, kIon);
        for (int seat = 0; seat < 10; ++seat)
            saveBullet(fmt::format("bullet{}_norm{}", level, seat + 1), level, kSeatColors[seat]);
    }
    Sheet nets;
    for (int frame = 0; frame < 6; ++frame)
        nets.add(fmt::format("net2_{}", frame), net(frame));
    nets.save("qisk/net/net2");

    board(200, 26, kWood).save("qisk/cannon/board_me.png");
    board(110, 17, kTeal).save("qisk/cannon/board_other.png");
    // The first entry spells out std::pair so that the type of the list can be deduced; the second
    // is then converted to it.
    for (const auto& [name, rim] : {std::pair("me", kGold), {"other", kMist}}) {
        Canvas(74, 28)
            .edged(rect(7, 4, 60, 20, 10), kNight, rim)
            .save(fmt::format("qisk/cannon/MulripeBack_{}.png", name));
        Canvas(92, 38)
            .edged(rect(3, 1, 88, 46, 6), kNight.alpha(0.85), rim)
            .save(fmt::format("qisk/cannon/scoreback_{}.png", name));
    }
    Canvas(56, 44).save("qisk/cannon/bt_board.png"); // only a place to tap, over the cannon
    saveStates(roundButton(Icon::Plus, 34, Tone::Gold), "btadd", 3);
    saveStates(roundButton(Icon::Minus, 34, Tone::Gold), "btred", 3);
    // The stem ends in an underscore, so these become 1_1.png and 1_2.png. No disabled picture is
    // saved for them.
    saveStates(toolButton(Icon::Robot, "自动", 56, 62, Tone::Gold), "1_", 2);
    saveStates(toolButton(Icon::Close, "停止", 56, 62, Tone::Red), "2_", 2);

    for (int seat = 0; seat < 8; ++seat)
        Canvas(44, 44)
            .stroke(circle(22, 22, 16) + line(22, 1, 22, 10) + line(22, 34, 22, 43) + line(1, 22, 10, 22) +
                        line(34, 22, 43, 22),
                    kSeatColors[seat].lighter(0.3), 3)
            .text(std::to_string(seat + 1), 22, 22, outlined(16))
            .dropShadow()
            .save(fmt::format("qisk/lock_fish/lock_flag_{}.png", seat + 1));
    Canvas(12, 12).edged(circle(6, 6, 3.5), kPaleGold, kOrange.alpha(0.7), 1.5).save("qisk/lock_fish/lock_line.png");
}
