// The lobby's game buttons: each a small poster of its game.
#include "hall/Props.h"

#include <tuple>

using namespace art;

namespace {
constexpr double kWidth = 144, kHeight = 170, kMiddle = kWidth / 2;
constexpr Color kGoldenHide{0xE9A22E}, kBrownHide{0xA8622F}, kWhiteHide{0xEFE6DC}, kGreyHide{0x6D7C96};

// The heads lean opposite ways, and the fan comes last so that the cards lie over both.
void paintNiuNiu(Canvas& c) {
    drawRaised(c, oxHead(76, kBrownHide), {43, 54}, -10);
    drawRaised(c, oxHead(72, kWhiteHide, OxLook::Lady), {102, 60}, 10);
    drawFan(c, {0x3A, 0x2A}, {kMiddle, 112}, 40, 24);
}

void paintOx(Canvas& c) {
    drawFan(c, {0x31, 0x21, 0x11, 0x01}, {kMiddle, 42}, 42, 18);
    drawRaised(c, oxHead(92, kGreyHide, OxLook::Shades), {kMiddle, 84});
}

void paintQisk(Canvas& c) {
    // The weed's root is at the origin and the four copies are moved to y 132. That is below the
    // upper edge of the band which poster draws later, so the roots are hidden.
    const Shape weed = path("M0 0 C-9 -16 8 -26 -2 -44 C14 -28 0 -16 8 0 Z");
    for (const auto& [x, scale] : {std::pair{12.0, 1.3}, {24, 0.8}, {116, 0.9}, {128, 1.4}})
        c.fill(weed.scaled(scale).moved(x, 132), lit(kGreen.mix(kTeal, 0.3)));
    c.draw(goldfish(40, kPink).flip(), 112, 26).draw(goldfish(32, kGreen), 104, 112);
    drawCoinHeap(c, {52, 122}, 3, 20);
    drawRaised(c, goldfish(120, kOrange), {74, 68}, 10);
    // The decimal points in the first entry make all three values doubles for the whole list. With
    // whole numbers there, radius / 3 and radius / 4 would drop their fractions: 6 / 4 would give
    // 1, not 1.5.
    for (const auto& [x, y, radius] : {std::tuple{18.0, 42.0, 4.0}, {27, 28, 6}, {17, 17, 3}})
        c.edged(circle(x, y, radius), kWhite.alpha(0.2), kWhite.alpha(0.7), 0.8)
            .fill(circle(x - radius / 3, y - radius / 3, radius / 4), kWhite);
}

void paintOxBattle(Canvas& c) {
    // One pass draws the left pair and the next the right, at x 25 and 119, with the turns
    // mirrored by the sign of side. The large crowned head is drawn last and overlaps them.
    for (double side : {-1.0, 1.0}) {
        c.draw(oxHead(38, kGreyHide), kMiddle + side * 47, 32, 1, side * 14);
        c.draw(oxHead(44, side < 0 ? kWhiteHide : kBrownHide), kMiddle + side * 47, 80, 1, side * 10);
    }
    drawCoinHeap(c, {kMiddle, 126}, 7, 24);
    drawRaised(c, oxHead(98, kGoldenHide, OxLook::Crowned), {kMiddle, 62});
}

void paintTwoCard(Canvas& c) {
    drawRaised(c, domino(44, 6, 6), {50, 64}, -13);
    drawRaised(c, domino(44, 2, 4), {95, 64}, 12);
    drawRaised(c, die(28, 1), {30, 109}, -18);
    drawRaised(c, die(26, 5), {114, 110}, 20);
}

void paintRedNine(Canvas& c) {
    drawFan(c, {0x24, 0x05}, {kMiddle, 56}, 56, 28);
    drawRaised(c, chipStack(36, 4, kBlue), {28, 110});
    drawRaised(c, chipStack(36, 3, kGreen), {117, 112});
    drawRaised(c, badge("9", 58, 58), {kMiddle, 98});
}

void paintGangwu(Canvas& c) {
    double x = 4;
    // Each tower is 16 wide and starts 17 after the last, so eight of them run from x 4 to 139.
    // All stand on y 130, whatever their height.
    for (double height : {84, 104, 72, 112, 92, 116, 78, 100}) {
        c.fill(rect(x, 130 - height, 16, height), vertical({kNight.alpha(0.75), kNight.alpha(0.3)}));
        // Window rows start 5 below the roof and stop above y 100. The tower of 84 has its roof at
        // 46 and gets seven rows, from 51 to 93. Mirroring about the tower's middle, x + 8, adds
        // the second window of each row.
        for (double y = 135 - height; y < 100; y += 7)
            c.fill(rect(x + 3, y, 3, 3).mirrored(x + 8), kGold.alpha(0.8));
        x += 17;
    }
    drawFan(c, {0, 0x3B, 0x3C, 0x3D, 0x31}, {kMiddle, 78}, 44, 16);
    drawRaised(c, chipStack(36, 3, kRed), {kMiddle - 17, 116});
    drawRaised(c, chipStack(36, 2, kGreen), {kMiddle + 18, 119});
}

void paintZajinhua(Canvas& c) {
    drawFan(c, {0x01, 0x31, 0x21}, {kMiddle, 52}, 52, 22);
    drawRaised(c, goldFlower(62), {98, 98});
    drawRaised(c, bomb(62), {44, 94});
}

// The painter works straight on the scene, after the background and before the band. It may
// therefore let its objects run down past y 122, since the band and the name cover them.
Canvas poster(const std::string& name, Color color, void (*paint)(Canvas&)) {
    const Box body(4, 3, kWidth - 8, kHeight - 10);
    const Shape shape = rect(body, 14), band = path("M0 122 Q72 134 144 122 V170 H0 Z");
    Canvas scene(kWidth, kHeight);
    scene.fill(radial({color.lighter(0.45), color, color.darker(0.5)}, 0.5, 0.36, 0.75))
        .draw(sunburst(220, color.lighter(0.6)).fade(0.5), kMiddle, 64);
    paint(scene);
    drawSparkle(scene, {126, 46}, 7);
    // The name's length is counted in bytes, and in UTF-8 each of these characters takes three.
    // Names of two characters, 6 bytes, are spaced by 8; those of three or more, from 9 bytes, by
    // 1 so that they fit.
    scene.shadow(band, 3, -2)
        .edged(band, vertical({color.darker(0.35), color.darker(0.72)}), gilt(), 1.5)
        .text(name, Box(10, 128, kWidth - 20, 33), gilded(26).spaced(name.size() < 9 ? 8 : 1));
    // The shadow comes before the clip because it falls outside the shape, and the strokes come
    // after it because half their width does too. The gold line of 2.6 over the dark one of 4.4
    // leaves a dark edge of 0.9 on either side.
    return Canvas(kWidth, kHeight)
        .shadow(shape, 3, 3, kBlack.alpha(0.7))
        .clip(shape)
        .draw(scene)
        .unclip()
        .stroke(shape, kBrown.darker(0.4), 4.4)
        .stroke(shape, vertical({kPaleGold, kGold, kDeepGold}), 2.6);
}
} // namespace

ASSET_FAMILY(GameButtons) {
    Button(poster("二人牛牛", kOrange, paintNiuNiu)).save("login/bt_NiuNiu");
    Button(poster("四人牛牛", kGreen, paintOx)).save("login/bt_Ox");
    Button(poster("捕鱼", Color(0x1592DC), paintQisk)).save("login/bt_Qisk");
    Button(poster("百人牛牛", kRed, paintOxBattle)).save("login/bt_OxBattle");
    Button(poster("牌九", Color(0x17A99B), paintTwoCard)).save("login/bt_TwoCard");
    Button(poster("小九", kPurple, paintRedNine)).save("login/bt_RedNine100");
    Button(poster("港式五张", Color(0x4560D6), paintGangwu)).save("login/bt_RQDfiveCard");
    Button(poster("炸金花", Color(0xD2336F), paintZajinhua)).save("login/bt_Zajinhua");
}
