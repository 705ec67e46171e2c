// The landlord table: its cloth, buttons, clock and cards.
#include "kit/Kit.h"

namespace {
using namespace art;

// Painting runs from back to front, since each call covers what lies under it: the felt, the faint
// printed crest, the bar, then the tray with its wells, and the seat plaques last.
Canvas cloth() {
    constexpr Color kCloth{0x187A66};
    Canvas screen = feltTable("", kCloth, {-40, 36, 880, 500});
    const Color print = kCloth.darker(0.6);
    // The two thin rules mirror each other about x = 400: one runs from 230 to 320 and the other
    // from 480 to 570. Their gradients run in opposite directions, so both fade away from the
    // words.
    screen.draw(icon(Icon::Crown, 46, print).fade(0.28), 400, 176)
        .text("斗地主", 404, 220, bold(40, print.alpha(0.28)).in(Font::Serif).spaced(8))
        .fill(rect(230, 220, 90, 2), horizontal({print.alpha(0), print.alpha(0.3)}))
        .fill(rect(480, 220, 90, 2), horizontal({print.alpha(0.3), print.alpha(0)}))
        .draw(bar(800, 44), 400, 22);

    // A tray hangs from the bar, for the landlord cards and the stakes below them.
    const Shape tray = path("M322 -4 V44 Q322 56 310 56 Q296 56 296 70 Q296 85 312 85 H488 Q504 85 504 70 "
                            "Q504 56 490 56 Q478 56 478 44 V-4 Z");
    // The outline starts at y = -4, above the picture, so the gold stroke leaves no line across
    // the top and the tray seems to grow out of the bar. It has to come after the bar, or the bar
    // would cover its neck.
    screen.shadow(tray, 4, 2).fill(tray, vertical({kNight, kDeepTeal})).stroke(tray, kGold.alpha(0.6), 1.2);
    // Each well is 38 by 45, the size at which pic_SelectCard is saved below, so change both
    // together. With centres 43 apart, a gap of 5 stays between wells.
    for (const double x : {357, 400, 443})
        drawWell(screen, around(x, 24.5, 38, 45), 4);

    // Each point is the centre of the figure, not of the plaque. The plaque reaches 42 above it
    // and 57 below, which leaves free space under the figure.
    for (const Point face : {Point(50, 103), Point(50, 307), Point(750, 103)}) {
        const Shape plaque = rect(face.x - 46, face.y - 42, 92, 99, 12);
        screen.shadow(plaque, 5, 3)
            .fill(plaque, kDeepTeal.darker(0.35).alpha(0.94))
            .stroke(plaque, kGold.alpha(0.5), 1.2)
            .draw(icon(Icon::Person, 44, kMist).fade(0.14), face.x, face.y);
    }
    return screen;
}

// The plate sits in the bar, at the top of a taller picture, clear of the seats' marks.
void saveBarButton(const std::string& name, const Button& plate) {
    // Only the normal picture of the plate is used; a new Button is built from the composed one.
    // With its centre at y = 19, a plate 36 high covers 1 to 37 and leaves 17 clear rows below.
    const double width = plate.normal.width();
    Button(Canvas(width, 54).draw(plate.normal, width / 2, 19)).save("Land/bt_" + name);
}

Canvas stopwatch() {
    // Both knobs and the case come before the dial, and the case hides the feet of the knobs. The
    // second knob is turned about (33, 35), the centre of the dial, so it stays on the rim.
    return Canvas(66, 70)
        .edged(rect(27, 2, 12, 8, 2), gilt(), kBrown)
        .edged(rect(29, 4, 8, 8, 2).rotated(45, {33, 35}), gilt(), kBrown)
        .edged(circle(33, 35, 26), gilt(), kBrown)
        .fill(circle(33, 35, 22.5), radial({kDeepTeal, kNight}))
        .dropShadow();
}

Canvas notice(const std::string& words) {
    return glass(190, 34, 17).text(words, 95, 17, bold(kBody, kPaleGold));
}

void saveCards(const std::string& name, double w, double h) {
    Sheet sheet;
    // Codes run in groups of sixteen with ranks 1 to 13 in each, so 29 (0x1D, rank 13) is kept and
    // 30 (0x1E, rank 14) is skipped. The names carry the decimal code and therefore have gaps: _13
    // is followed by _17.
    for (int code = 0; code <= kBigJoker; ++code)
        if (code == 0 || code >= kSmallJoker || (code < 0x40 && code % 16 >= 1 && code % 16 <= 13))
            sheet.add(fmt::format("{}_{}", name, code), card(code, w, h));
    sheet.add(name + "Gray", cardBlank(w, h).tint(kNight).fade(0.4)).save("Land/" + name);
}

// Another player's hand; the number of cards is drawn over it.
Canvas pile(int cards) {
    Canvas picture(50, 50);
    // The offsets are centred on x = 25: three cards stand at 19, 25 and 31. Dividing by 2.0 keeps
    // the half step that an even number needs. Above three cards the step drops to 3, so six backs
    // span 0.5 to 49.5 and still fit.
    for (int index = 0; index < cards; ++index)
        picture.draw(cardBack(34, 46), 25 + (index - (cards - 1) / 2.0) * (cards > 3 ? 3 : 6), 25);
    return picture;
}
} // namespace

ASSET_FAMILY(LandScreen) {
    cloth().save("Land/bg_GameLand.png");
    stopwatch().save("Land/pic_BgTimer.png");
    notice("等待玩家叫分…").save("Land/pic_WaitCallScore.png");
    notice("游戏中不能离开").save("Land/pic_NoLeave.png");
}

ASSET_FAMILY(LandButtons) {
    saveBarButton("Back", button(Icon::Back, "返回", 88, 36, Tone::Teal));
    saveBarButton("Message", button(Icon::Chat, "聊天", 88, 36, Tone::Teal));
    // Buttons that form a pair have equal sizes, so swapping one for the other moves nothing.
    saveBarButton("SortOrder", button("按大小", 84, 36, Tone::Teal));
    saveBarButton("SortCount", button("按张数", 84, 36, Tone::Teal));
    saveBarButton("Trustee", button("托管", 76, 36, Tone::Teal));
    saveBarButton("CancelTrustee", button("取消", 76, 36));
    saveBarButton("Sound", roundButton(Icon::Speaker, 38));
    saveBarButton("NoSound", roundButton(Icon::Mute, 38));

    button("1 分", 112, 46).save("Land/bt_JiaoYi", "NSD");
    button("2 分", 112, 46).save("Land/bt_JiaoEr", "NSD");
    button("3 分", 112, 46).save("Land/bt_JiaoSan", "NSD");
    button("不叫", 112, 46, Tone::Teal).save("Land/bt_BuJiao");
    button("不出", 128, 46, Tone::Teal).save("Land/bt_PassCard", "NSD");
    button("提示", 128, 46, Tone::Blue).save("Land/bt_OutPrompt");
    button("出牌", 128, 46).save("Land/bt_OutCard", "NSD");
    button("继续", 132, 54).save("Land/bt_Start");
    button("换桌", 132, 54, Tone::Blue).save("Land/bt_SwitchTable");
    button("离开", 132, 54, Tone::Teal).save("Land/bt_Exit");
}

ASSET_FAMILY(LandCards) {
    saveCards("pic_LandCard", 78, 98);
    saveCards("pic_SelectCard", 38, 45);

    Sheet piles;
    // Pictures 1 to 3 show that many backs, while picture 0 shows a thick pile of six instead of
    // an empty one.
    for (int cards = 0; cards <= 3; ++cards)
        piles.add(fmt::format("pic_CardLR_{}", cards), pile(cards == 0 ? 6 : cards));
    piles.save("Land/pic_CardLR");

    Sheet counts;
    // Twenty is the largest hand in this game: the landlord's 17 dealt cards and the 3 extra ones.
    for (int cards = 0; cards <= 20; ++cards)
        counts.add(fmt::format("pic_CardNumLand_{}", cards),
                   Canvas(38, 24)
                       .fill(rect(3, 0, 32, 24, 9), kNight.alpha(0.9))
                       .text(std::to_string(cards), 19, 12, bold(kBody, kPaleGold)));
    counts.save("Land/pic_CardNumLand");
}
