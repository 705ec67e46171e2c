// What a seat shows around its player's face, and the game clock.
#include "kit/Kit.h"

#include <array>

namespace {
using namespace art;

Canvas medal(Color color) {
    return Canvas(32, 32).edged(circle(16, 15, 12), lit(color), gilt(), 2).dropShadow(1.5, 1);
}

Canvas call(const std::string& words, Color color) {
    return label(words, 84, 38, outlined(kTitle, color));
}

// The text is white and stands 3 left of and 6 above the middle.
Canvas chatBubble(const Shape& tail) {
    const Shape body = rect(around(97, 38, 170, 54), 14);
    const Color ground = kDeepTeal.darker(0.2);
    return Canvas(200, 88).stroke(tail, kGold, 3).edged(body, ground, kGold, 1.5).fill(tail, ground).dropShadow();
}

// The dial is 3 above the middle, where the digits stand.
Canvas alarmClock() {
    return Canvas(66, 62)
        .stroke(line(19, 47, 14, 55).mirrored(33), kDeepGold, 4)
        .edged(ellipse(14, 10, 9, 6).rotated(-42, {14, 10}).mirrored(33), gilt(), kBrown)
        .edged(circle(33, 28, 26), gilt(), kBrown)
        .fill(circle(33, 28, 22.5), radial({kDeepTeal, kNight}))
        .innerShadow(circle(33, 28, 22.5))
        .dropShadow();
}
} // namespace

ASSET_FAMILY(SeatMarks) {
    Canvas(74, 74).edged(rect(4, 4, 66, 66, 8), kNight, gilt(), 3).save("gameres/pic_FaceFrame.png");
    glass(102, 44).save("gameres/pic_UserInfo.png");
    medal(kRed).text("庄", 16, 15, bold(17, kPaleGold)).save("gameres/pic_Banker.png");
    medal(kRed).draw(icon(Icon::Crown, 18), 16, 14).save("Land/pic_Banker.png");
    badge("托管", 52, 24, kBlue).save("gameres/pic_Trustee.png");
    badge("离线", 52, 24, Color(0x56646E)).save("gameres/pic_OffLine.png");
    badge("准备", 68, 30, kGreen).save("gameres/pic_Ready.png");
    badge("叫庄中…", 92, 30, kBlue).save("gameres/pic_UserWaitCall.png");
    badge("已摊牌", 88, 30, kGreen).save("gameres/pic_OpenCard.png");
    badge("等待下一局", 124, 30, kTeal).save("gameres/pic_WaitNext.png");
    call("不出", kSky.lighter(0.4)).save("Land/pic_Pass.png");

    Sheet calls;
    for (int score = 1; score <= 3; ++score)
        calls.add(fmt::format("pic_CallScore_{}", score), call(fmt::format("{}分", score), kGold));
    calls.add("pic_CallScore_255", call("不叫", kSky.lighter(0.4))).save("Land/pic_CallScore");

    // Level 0 is no member and wears no stone.
    constexpr std::array kStones = {kGreen, kSky, kPurple, kRed, kGold, kPink, kOrange, kBlue, kSilver};
    Sheet levels;
    levels.add("pic_Diamond_0", Canvas(22, 22));
    for (std::size_t level = 1; level <= kStones.size(); ++level)
        levels.add(fmt::format("pic_Diamond_{}", level), gem(22, kStones[level - 1]));
    levels.save("gameres/pic_Diamond");
}

ASSET_FAMILY(ChatBubbles) {
    chatBubble(path("M16 26 L5 3 L38 14 Z")).save("gameres/pic_Tip0.png");
    chatBubble(path("M16 50 L4 74 L40 62 Z")).save("gameres/pic_Tip1.png");
    // View 2 sits on the left at one table and on the right at another, so its tail points straight down.
    chatBubble(path("M87 62 L97 76 L107 62 Z")).save("gameres/pic_Tip2.png");
    chatBubble(path("M179 30 L196 44 L179 48 Z")).save("gameres/pic_Tip3.png");
}

ASSET_FAMILY(GameClock) {
    alarmClock().save("gameres/pic_BgTimer.png");
}

ASSET_FAMILY(BettingFaces) {
    Sheet sheet;
    for (int index = 0; index < 16; ++index)
        sheet.add(fmt::format("m_picGameHead_{}", index), face(index < 8 ? Sex::Male : Sex::Female, index % 8, 64));
    sheet.save("res/Bank/m_picGameHead");
}
