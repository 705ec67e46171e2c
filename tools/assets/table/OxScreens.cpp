// The two ox tables: their cloth, notices, counting panel and history.
#include "kit/Kit.h"
#include "table/Mascot.h"

namespace {
using namespace art;

// Each seat is a dark plaque that takes the face and, below it, the name and the score.
Canvas table(const std::string& players, Color cloth, const std::vector<Point>& faces) {
    // The table is built in layers, and what is drawn later covers what came before. The felt
    // comes first, then the faint print in a darker shade of the same cloth, then the plaques.
    Canvas screen = feltTable("", cloth, {-8, 22, 816, 474});
    const Color print = cloth.darker(0.6);
    // The name is parted around the middle, where the clock, the notices and the bets stand.
    const TextStyle printed = bold(kTitle, print.alpha(0.35)).in(Font::Serif).spaced(4);
    screen.stroke(circle(400, 240, 58), print.alpha(0.22), 3)
        .draw(oxHead(84).grey().tint(cloth.alpha(0.55)).fade(0.3), 400, 240)
        .text(players, 304, 262, printed)
        .text("牛牛", 496, 262, printed);
    for (const Point face : faces) {
        // A face is the anchor of its seat, not the plaque's middle. The plaque starts 43 above
        // the face and ends 79 below it, which leaves the room for name and score. The face at
        // (55, 393) gets a plaque from (4, 350) to (106, 472).
        const Shape plaque = rect(face.x - 51, face.y - 43, 102, 122, 12);
        screen.shadow(plaque, 5, 3)
            .fill(plaque, vertical({kDeepTeal.alpha(0.94), kNight.alpha(0.94)}))
            .stroke(plaque, vertical({kGold.alpha(0.7), kDeepGold.alpha(0.35)}), 1.2)
            .draw(icon(Icon::Person, 44, kMist.alpha(0.14)), face.x, face.y);
    }
    return screen;
}

Canvas notice(const std::string& words) {
    // The full color is given three times between two clear ends, so the middle stays even for the
    // words and only the ends fade.
    const auto fading = [](Color color) { return horizontal({color.alpha(0), color, color, color, color.alpha(0)}); };
    return Canvas(220, 28)
        .fill(fading(kNight.alpha(0.75)))
        .fill(rect(0, 0, 220, 1) + rect(0, 27, 220, 1), fading(kGold.alpha(0.6)))
        .text(words, 110, 14, bold(17, kPaleGold));
}

Canvas countingPanel() {
    constexpr double kMiddle = 170;
    Canvas sum = glass(340, 40, 12);
    // The slots are offsets from the middle, so the wells cover x 6 to 58, 91 to 143, 176 to 228
    // and 282 to 334. The signs below stand halfway across the gaps, at 74.5, 159.5 and 255. When
    // a well moves, its neighbouring signs have to be worked out again.
    for (const double slot : {-138, -53, 32, 138})
        drawWell(sum, around(kMiddle + slot, 20, 52, 31));
    const TextStyle sign = bold(kTitle, kGold);
    return sum.text("+", kMiddle - 95.5, 19, sign)
        .text("+", kMiddle - 10.5, 19, sign)
        .text("=", kMiddle + 85, 19, sign);
}

// The first row's height is measured up from the middle, as the screen places its labels.
Canvas history(double height, int rows, double firstRow, double pitch) {
    constexpr double kWidth = 340, kMiddle = kWidth / 2;
    Canvas board = panel(kWidth, height);
    // `top` is the middle line of the first row, and the headings stand 32 above it. Both calls
    // below come to 59: 128 / 2 - 5 and 198 / 2 - 40.
    const double top = height / 2 - firstRow;
    const TextStyle head = bold(16, kGold);
    board.text("玩家", kMiddle - 150, top - 32, head.left())
        .text("上局", kMiddle + 10, top - 32, head)
        .text("总成绩", kMiddle + 110, top - 32, head);
    for (int row = 0; row < rows; ++row)
        board.fill(rect(around(kMiddle, top + row * pitch, kWidth - 26, 30), 6), kNight.alpha(0.55));
    return board;
}

std::string handName(int value, const std::vector<std::string>& specials) {
    static const std::vector<std::string> kPlain = {"没牛", "牛一", "牛二", "牛三", "牛四", "牛五",
                                                    "牛六", "牛七", "牛八", "牛九", "牛牛"};
    const auto index = static_cast<std::size_t>(value);
    // Values 0 to 10 are the plain names, and 11 is the first of `specials`. A value past both
    // lists throws `std::out_of_range`, and so does a negative one, which the cast turns into a
    // huge index.
    return index < kPlain.size() ? kPlain[index] : specials.at(index - kPlain.size());
}

// The tests build on each other, so their order counts: 0 is grey, 1 to 6 blue, 7 to 9 orange, 10
// red, and whatever lies above 10 purple.
Color handColor(int value) {
    if (value == 0)
        return Color(0x56646E);
    if (value < 7)
        return kBlue;
    if (value < 10)
        return kOrange.darker(0.1);
    return value == 10 ? kRed : kPurple;
}

void saveValues(const std::string& name, const std::vector<std::string>& specials) {
    Sheet sheet;
    // The upper bound is included, as 0 is a hand too. Two specials give the values 0 to 12, which
    // is just as far as `handName` can go with the same list.
    for (int value = 0; value <= 10 + static_cast<int>(specials.size()); ++value)
        sheet.add(fmt::format("{}_{}", name, value),
                  ribbon("", 132, 40, handColor(value)).text(handName(value, specials), 66, 17, outlined(20, kWhite)));
    sheet.save("gameres/" + name);
}
} // namespace

ASSET_FAMILY(OxScreens) {
    table("二人", kFelt, {{265, 50}, {55, 393}}).save("gameres/bg_GameNiu.png");
    table("四人", Color(0x177C80), {{273, 50}, {55, 183}, {55, 393}, {745, 183}}).save("gameres/bg_GameOx.png");

    notice("等待玩家叫庄…").save("gameres/pic_WaitCall.png");
    notice("等待闲家下注…").save("gameres/pic_WaitJetton.png");
    notice("等待玩家摊牌…").save("gameres/pic_WaitOpen.png");
    notice("游戏中不能离开").save("gameres/pic_NoLeave.png");
    // The ribbon is drawn last because it overlaps the head: the head reaches down to 67, and the
    // ribbon begins at 59.
    Canvas(180, 110)
        .draw(sunburst(110))
        .draw(oxHead(62), 90, 36)
        .draw(ribbon("特殊牌型", 176, 46, kPurple), 90, 82)
        .save("gameres/pic_SpecialCard.png");
    coin(30).save("gameres/pic_Coin.png");
    countingPanel().save("gameres/pic_OxCount.png");
    // The rows are 30 high, so the pitch must stay above 30 to keep them apart. Here they lie at
    // 59 and 99; on the taller board below they lie at 59, 94, 129 and 164.
    history(128, 2, 5, 40).save("gameres/pic_HistorybackNiuNiu.png");
    history(198, 4, 40, 35).save("gameres/pic_HistorybackOx.png");
}

ASSET_FAMILY(OxValues) {
    // The order of the specials decides their numbers: 11 is "四花牛" in this sheet and "炸弹牛" in the
    // next.
    saveValues("pic_NiuValue", {"四花牛", "五花牛"});
    saveValues("pic_OxValue", {"炸弹牛", "五花牛", "五小牛"});

    Sheet hints;
    // The hints stop at 10, which is why an empty list of specials is enough for `handName`.
    for (int value = 0; value <= 10; ++value)
        hints.add(fmt::format("pic_OxPromt_{}", value), badge(handName(value, {}), 62, 34, handColor(value)));
    hints.save("gameres/pic_OxPromt");
}
