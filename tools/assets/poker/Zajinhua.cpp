// The three-card poker table.
#include "kit/Kit.h"

#include <utility>

namespace {
using namespace art;

Canvas table() {
    const Color cloth(0x1F6FA8);
    const Color print = cloth.darker(0.6).alpha(0.38);
    Canvas screen = feltTable("", cloth, {14, 30, 772, 386});
    // The two rings share the centre (400, 218), and the pips and the words that follow are placed
    // inside them.
    screen.stroke(circle(400, 218, 76), print, 2.5).stroke(circle(400, 218, 70), print, 1);
    int place = 0;
    // The pips stand at x = 368, 400 and 432, with the middle one 8 higher, so they follow the
    // curve of the ring above the words.
    for (const Suit suit : {Suit::Hearts, Suit::Spades, Suit::Diamonds}) {
        screen.fill(pip(suit, 368 + 32 * place, place == 1 ? 184 : 192, 26), print);
        ++place;
    }
    return screen.text("炸金花", 400, 234, bold(34, print).in(Font::Serif).spaced(4));
}

Button autoSwitch(const std::string& words, bool on) {
    // The state is painted into the picture: the pressed look of the check box serves as its
    // ticked look. On and off are therefore two separate buttons, and each is saved under its own
    // name.
    const Button box = checkBox(26);
    return Button(glass(120, 38, 19)
                      .draw(on ? box.pressed : box.normal, 22, 19)
                      .text(words, 74, 19, bold(16, on ? kGold : kMist)));
}

Canvas duelBanner() {
    // The colour is repeated three times between the clear ends, so the middle stays at full
    // strength and only the outer parts fade.
    const auto fading = [](Color color) { return horizontal({color.alpha(0), color, color, color, color.alpha(0)}); };
    // The red and blue halves share the slanted edge from (378, 4) to (342, 116), which crosses
    // the middle of the banner behind the letters. Move both polygons together, or a gap or an
    // overlap will show there.
    return Canvas(720, 120)
        .fill(fading(kNight))
        .fill(polygon({{0, 4}, {378, 4}, {342, 116}, {0, 116}}), horizontal({kRed.alpha(0), kRed.alpha(0.6)}))
        .fill(polygon({{378, 4}, {720, 4}, {720, 116}, {342, 116}}), horizontal({kBlue.alpha(0.6), kBlue.alpha(0)}))
        .fill(rect(0, 0, 720, 3) + rect(0, 117, 720, 3), fading(kGold))
        .draw(sunburst(116))
        .text("VS", 360, 58, gilded(50));
}

Canvas lightning(int step) {
    // Steps 0, 1 and 2 tilt the bolt by -12, 0 and 12 degrees about the middle of the picture,
    // while the rays behind it grow from 60 to 88 and 116.
    const Shape bolt = path("M72 6 L40 62 L58 62 L44 122 L86 50 L66 50 L86 6 Z").rotated(12 * step - 12, {60, 65});
    return Canvas(120, 130)
        .draw(sunburst(60 + 28 * step, kSky), 60, 72)
        .glow(bolt, kSky, 4)
        .edged(bolt, vertical({kWhite, kPaleGold}), kGold, 1.5);
}

// The banner swells while the rays turn and coins burst out from behind it.
Canvas xijin(int frame) {
    Canvas picture(190, 130);
    picture.draw(sunburst(128), 95, 65, 1, 9 * frame);
    // Nine coins start at 20 degrees and stand 40 apart. Their distance grows from 18 in frame 0
    // to 52.2 in frame 9, and stretching x by 1.5 makes that 78.3 sideways. With a coin's half
    // width of 11 they still stay inside the 190 by 130 picture.
    for (int angle = 20; angle < 360; angle += 40) {
        const Point at = polar(0, 0, 18 + 3.8 * frame, angle + 4 * frame);
        picture.draw(coin(22), 95 + 1.5 * at.x, 65 + at.y);
    }
    // The banner is drawn last so that it hides the coins at the start. Its scale goes 0.55, 0.75,
    // 0.95 and then stays at 1 from frame 3 on.
    return picture.draw(ribbon("", 160, 60).text("喜金", 80, 25, gilded(32)), 95, 68,
                        std::min(1.0, 0.55 + 0.2 * frame));
}

Canvas target() {
    // The pointer's base at y = 32 lies under the badge, which reaches down to 35, so the two join
    // without a seam.
    return Canvas(84, 54)
        .edged(polygon({{31, 32}, {53, 32}, {42, 50}}), kGold, kBrown, 1.5)
        .draw(badge("点此比牌", 82, 34, kOrange.darker(0.1)), 42, 18);
}
} // namespace

ASSET_FAMILY(ZajinhuaScreen) {
    table().save("poker/bg_Zajinhua.jpg");
    badge("庄", 30, 30).save("poker/pic_Banker.png");
    badge("已看牌", 84, 28, kTeal).save("poker/pic_HasLook.png");
    badge("已弃牌", 84, 28, Color(0x56646E)).save("poker/pic_HasGiveUp.png");
    target().save("poker/pic_Target.png");

    const TextStyle caption = bold(kSmall, kMist).left();
    glass(260, 30, 15).text("总注", 12, 15, caption).text("我的", 140, 15, caption).save("poker/pic_Pot.png");
    Canvas(204, 140).fill(rect(1, 1, 202, 138, 10), kDeepTeal).draw(glass(204, 140, 10)).save("poker/pic_Info.png");
    // The two info pages are both 204 by 102 with no backing of their own, so either one fits over
    // pic_Info, which has the same width.
    Canvas round(204, 102);
    double y = 14;
    // std::exchange hands over the current y and moves it on by 23, which puts the rows at 14, 37,
    // 60 and 83.
    for (const char* words : {"底注", "单注上限", "最多轮数", "当前轮数"})
        round.text(words, 14, std::exchange(y, y + 23), caption);
    round.save("poker/pic_InfoRound.png");
    const TextStyle head = bold(12, kMist);
    Canvas(204, 102)
        .text("玩家", 10, 13, head.left())
        .text("上局", 130, 13, head.right())
        .text("总成绩", 194, 13, head.right())
        .fill(rect(8, 23, 188, 1), kMist.alpha(0.3))
        .save("poker/pic_InfoHistory.png");

    Sheet chips;
    long long value = 1;
    // The value is multiplied by 5 after an even kind and by 2 after an odd one: 1, 5, 10, 50, up
    // to 5000000 for kind 13. The counter is raised inside that same expression, so no other step
    // may change it.
    for (int kind = 0; kind < 14; value *= kind++ % 2 == 0 ? 5 : 2)
        chips.add(fmt::format("m_Game6_Jetton_{}", kind), chip(value, 38));
    chips.save("res/Bank/m_Game6_Jetton");
}

ASSET_FAMILY(ZajinhuaButtons) {
    button("看牌", 94, 52, Tone::Teal).save("poker/bt_Look", "NSD");
    button("比牌", 94, 52, Tone::Blue).save("poker/bt_Compare", "NSD");
    button("开牌", 94, 52).save("poker/bt_Open");
    for (const int cells : {2, 5, 10})
        button(fmt::format("加{}倍", cells), 92, 52, Tone::Green).save(fmt::format("poker/bt_Raise{}", cells), "NSD");
    for (const bool on : {false, true}) {
        autoSwitch("自动跟注", on).save(on ? "poker/bt_AutoFollowOn" : "poker/bt_AutoFollowOff");
        autoSwitch("自动弃牌", on).save(on ? "poker/bt_AutoGiveUpOn" : "poker/bt_AutoGiveUpOff");
    }
    tab("本局", 94, 32).save("poker/bt_TabRound", "NSD");
    tab("战绩", 94, 32).save("poker/bt_TabHistory", "NSD");
}

ASSET_FAMILY(ZajinhuaShows) {
    duelBanner().save("poker/pic_Duel.png");
    grid({lightning(0), lightning(1), lightning(2)}, 3).save("poker/ani_Light.png");
    Canvas(112, 20).edged(ellipse(56, 10, 52, 6), lit(kRed), kWhite, 1.5).save("poker/pic_Slash.png");
    std::vector<Canvas> frames;
    for (int frame = 0; frame < 10; ++frame)
        frames.push_back(xijin(frame));
    // The second argument is the number of columns. It equals the number of frames, which keeps
    // the animation in a single row.
    grid(frames, 10).save("poker/ani_Xijin.png");
}
