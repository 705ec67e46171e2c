// The fishing table's numbers, prizes, notices, buttons and match screens.
#include "qisk/Creatures.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <tuple>

using namespace art;

namespace {
// Folder and name are joined as they stand, so the folder must end in a slash. Looping over a
// std::string, not the bare literal, keeps the literal's closing null from becoming a twelfth
// character.
void saveDigits(const std::string& folder, const std::string& name, double w, double h, Digits style) {
    Sheet sheet;
    for (const char character : std::string("-0123456789"))
        sheet.add(name + "_" + character, digit({character}, w, h, style));
    sheet.save(folder + name);
}

// `frame` is a plain function pointer, so a lambda with captures won't do. Pictures are numbered
// from 0, as in bingo_0 to bingo_9.
void saveFrames(const std::string& folder, const std::string& name, int count, Canvas (*frame)(int)) {
    Sheet sheet;
    for (int index = 0; index < count; ++index)
        sheet.add(fmt::format("{}_{}", name, index), frame(index));
    sheet.save(folder + name);
}

// The rim's angle grows by 6 degrees a frame while the wedges' angle falls by 6. Two colours
// alternate over wedges of 30 degrees, so the pattern repeats after 60 degrees, or 10 frames,
// which is the count saved; with another count the loop would jump.
Canvas wheel(int frame) {
    Canvas c(130, 130);
    c.edged(star(65, 65, 63, 50, 12).rotated(frame * 6, {65, 65}), gilt(), kBrown);
    for (int part = 0; part < 12; ++part)
        c.fill(wedge(65, 65, 48, part * 30 - frame * 6, part * 30 + 30 - frame * 6), part % 2 ? kRed : kOrange);
    return c.stroke(circle(65, 65, 48), kPaleGold, 2).fill(circle(65, 65, 44), radial({kWine, kWine, kWine.alpha(0)}));
}

Canvas spinningCoin(int frame) {
    // The step is an eighth of pi, so eight frames make the half turn after which the width
    // repeats. Frame 0 is 26 wide and frame 4, edge on, is 4, so the coin never vanishes.
    return Canvas(26, 26).draw(coin(26), around(13, 13, 4 + 22 * std::abs(std::cos(frame * 0.3927)), 26));
}

Canvas countdown(int frame) {
    // Whole-number division holds each figure for two frames, first large and then small: frames 0
    // and 1 show 10, frames 18 and 19 show 1.
    return label(std::to_string(10 - frame / 2), 130, 110, gilded(frame % 2 ? 76 : 92));
}

Canvas noScore(int frame) {
    return badge("金币不足", 120, 36, frame ? kOrange : kRed);
}

// Ten striped rows under their headings; `firstRow` is the middle of the first.
Canvas& drawRows(Canvas& c, double firstRow, double step, const TextStyle& style,
                 const std::array<double, 5>& columns) {
    constexpr const char* kHeadings[] = {"名次", "昵称", "游戏 ID", "积分", "奖励金币"};
    // Only every other row gets a stripe. The stripes are centred on the canvas, so they fit both
    // the bare dialog and the one set inside a wider canvas.
    for (int row = 0; row < 10; row += 2)
        c.fill(rect(around(c.width() / 2, firstRow + row * step, 600, step), 5), kWhite.alpha(0.07));
    // The headings stand one step above the first row. Whether a column's x is the middle or the
    // left end of its words depends on the style passed in.
    for (int column = 0; column < 5; ++column)
        c.text(kHeadings[column], columns[column], firstRow - step, style);
    return c;
}
} // namespace

ASSET_FAMILY(Prizes) {
    saveDigits("qisk/gui/", "score_num", 17, 24, Digits::Gold);
    saveDigits("qisk/gui/", "jetton_num", 8, 11, Digits::White);
    saveDigits("qisk/cannon/", "cannon_num", 12, 17, Digits::Gold);
    saveDigits("qisk/prize/", "bingo_num", 15, 24, Digits::White);
    saveFrames("qisk/prize/", "bingo", 10, wheel);
    saveFrames("qisk/gui/", "coin2", 8, spinningCoin);
    saveFrames("qisk/gui/", "ani_CountDown", 20, countdown);
    saveFrames("qisk/gui/", "ani_noscore", 2, noScore);

    Canvas column = Canvas(10, 128).fill(horizontal({kDeepGold, kPaleGold, kGold, kDeepGold}));
    // A dark line on each odd row cuts the 128 pixels into 64 discs of two pixels each.
    for (int y = 1; y < 128; y += 2)
        column.fill(rect(0, y, 10, 1), kBrown.alpha(0.45));
    column.save("qisk/gui/jetton.png");
    Canvas(152, 11).fill(kFelt).save("qisk/gui/jetton_bgc1.png");
    Canvas(152, 11).fill(kRed.darker(0.2)).save("qisk/gui/jetton_bgc2.png");
}

ASSET_FAMILY(Controls) {
    const std::tuple<const char*, Icon, const char*, Tone> tools[] = {
        {"bt_out", Icon::Exit, "离开", Tone::Red},
        {"bt_SwitchTable", Icon::Refresh, "换桌", Tone::Teal},
        {"bt_Snapeshot", Icon::Phone, "截图", Tone::Teal},
        {"bt_OptionSetting", Icon::Speaker, "声音", Tone::Teal},
        {"btLock", Icon::Lock, "锁定", Tone::Gold},
        {"btNLock", Icon::Close, "解锁", Tone::Teal},
        {"btup", Icon::Up, "菜单", Tone::Gold},
        {"btdown", Icon::Down, "收起", Tone::Gold}};
    for (const auto& [name, symbol, caption, tone] : tools)
        toolButton(symbol, caption, 48, 50, tone).normal.save(fmt::format("qisk/gui/{}.png", name));

    // The number goes up with each notice, so the order of the list picks the creature: 17 for the
    // first, up to 20, kMermaid, for the last. A new entry must keep to that order.
    int kind = 17;
    for (const auto& [name, words] :
         {std::pair("Shark", "金鲨来袭"), {"dragon", "神龙出海"}, {"Penguin", "企鹅驾到"}, {"zt", "美人鱼现身"}}) {
        Canvas c(474, 84);
        c.fill(rect(0, 16, 474, 52),
               horizontal({kNight.alpha(0), kNight.alpha(0.5), kNight.alpha(0.5), kNight.alpha(0)}));
        drawFitted(c, creature(kind++), around(130, 42, 110, 64)).text(words, 290, 42, gilded(34));
        c.save(fmt::format("qisk/gui/notice_{}.png", name));
    }
    glass(640, 36, 18).save("qisk/gui/message_bg.png");
    // The gap between the sentence and the last word is left free for the seconds, which are not
    // part of this picture.
    glass(580, 54, 14)
        .text("您已经一分钟没有开炮，即将离开房间", 256, 27, bold(kLarge))
        .text("秒", 540, 27, bold(kLarge))
        .save("qisk/cannon/m_piOneMinuteBack.png");
    digitStrip("0123456789", 20, 26).save("qisk/cannon/m_piOneMinuteTime.png");

    // The dialog is 214 high and sits at the top of a canvas of 264, so the lowest 50 rows stay
    // transparent.
    Canvas(370, 264)
        .draw(dialog(370, 214, "声音设置"), 185, 107)
        .text("音效", 56, 109, bold())
        .text("音乐", 56, 160, bold())
        .save("qisk/gui/SettingBack.png");
    closeButton().normal.save("qisk/gui/Bt_X.png");
    closeButton().pressed.save("qisk/gui/Bt_X1.png");
    track(200, 14).save("qisk/gui/SliderBack.png");
    trackFill(200, 14).save("qisk/gui/SliderBar.png");
    knob(30).save("qisk/gui/SliderBall.png");
}

ASSET_FAMILY(Match) {
    button("离开", 180, 56, Tone::Teal).save("qisk/match/bt_Cancel");
    button("报名参赛", 180, 56).save("qisk/match/bt_SignUp");
    button("进入比赛", 180, 56).save("qisk/match/bt_Enter", "NSD");
    button(Icon::Trophy, "查看排名", 180, 56).save("qisk/match/bt_Rank");
    // The strip follows the order of this string, so the colon and the slash come before 0, and
    // the figure n has index n + 2.
    digitStrip(":/0123456789", 34, 48).save("qisk/match/num_Clock.png");

    Canvas ranking = dialog(680, 440, "比赛排名");
    drawRows(ranking, 110, 32, bold(kBody, kGold), {80, 190, 330, 450, 570});
    // Place 1 falls at 78 + 32 = 110, the first row given to drawRows above, so the two must
    // change together.
    for (int place = 1; place <= 10; ++place)
        ranking.text(std::to_string(place), 80, 78 + 32 * place, bold(kBody, place <= 3 ? kGold : kMist));
    ranking.save("qisk/match/bg_Rank.png");

    // Centred at 360, 245, the dialog leaves 40 free pixels at each side and 30 at the top, and
    // ends at the lower edge.
    Canvas result = Canvas(720, 460).draw(dialog(640, 430, "比赛结果"), 360, 245);
    drawRows(result, 125, 28, bold(16, kGold).left(), {90, 175, 307, 435, 561});
    // Both captions end at the given x, which leaves the space to their right free for the values.
    result.text("我的名次", 256, 419, bold().right()).text("我的积分", 498, 419, bold().right());
    result.save("qisk/gui/bg_MatchResult.png");
}
