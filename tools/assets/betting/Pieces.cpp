// What lies on a betting table: cards, chips, the names of hands, and the marks of wins and losses.
#include "kit/Kit.h"

#include <array>

namespace {
using namespace art;

// Draws the small pieces of the betting tables and saves them as sheets, digit strips, buttons and
// single pictures. Small helpers draw the tags of hands and the marks of a round, and the families
// call them in loops. Many picture names end in a running number, so the order of a list decides
// which name a picture gets: an entry put into the middle renames those after it.
constexpr std::array<long long, 8> kChips = {100, 1'000, 10'000, 50'000, 100'000, 500'000, 1'000'000, 5'000'000};
constexpr Color kSlate(0x56646E);

// The tag keeps to the foot of its picture, so that the cards' indices stay clear.
Canvas handTag(const std::string& name, double w, double h, Color color) {
    // The badge is 30 high and centred 15 above the foot, so with h = 43 the top 13 stay empty.
    // Its width stops at 92 even on a wider picture.
    return Canvas(w, h).draw(badge(name, std::min(w, 92.0), 30, color), w / 2, h - 15);
}

Canvas pointsTag(int points, double h) {
    // 0 is slate, 1 to 7 are blue, and 8 and 9 are orange.
    const Color color = points == 0 ? kSlate : points < 8 ? kBlue : kOrange.darker(0.1);
    return handTag(fmt::format("{}点", points), 80, h, color);
}

// A round in which the player had a stake is ringed with gold.
Canvas trendMark(bool won, bool mine) {
    const Color color = won ? kRed : kBlue.darker(0.15);
    return Canvas(40, 40)
        .edged(circle(20, 19, 15), lit(color), mine ? gilt() : Paint(color.darker(0.5)), mine ? 3.5 : 1)
        .text(won ? "赢" : "输", 20, 19, bold(17, mine ? kPaleGold : kIvory))
        .dropShadow(1.5, 1);
}
} // namespace

ASSET_FAMILY(BettingCards) {
    Sheet sheet;
    // The code in the name and the card drawn are passed apart because they differ for the jokers.
    // Names are decimal, so 0x41 is saved as pic_OxBattleCard65.
    const auto add = [&](int code, int shown) {
        sheet.add(fmt::format("pic_OxBattleCard{}", code), card(shown, 56, 72));
    };
    // Low digits outside 1 to 13 are no cards: after 0x0D the next one kept is 0x11. With code 0
    // this gives 53 pictures before the jokers.
    for (int code = 0; code < 0x40; ++code)
        if (code == 0 || (code % 16 >= 1 && code % 16 <= 13))
            add(code, code);
    add(0x41, kSmallJoker);
    add(0x42, kBigJoker);
    sheet.save("gameres/pic_OxBattleCard");
}

ASSET_FAMILY(BettingChips) {
    Sheet pile;
    // Names carry the index, not the amount: 100 is JETTOM_VIEW_0 and 5'000'000 is JETTOM_VIEW_7.
    for (std::size_t index = 0; index < kChips.size(); ++index) {
        pile.add(fmt::format("JETTOM_VIEW_{}", index), chip(kChips[index], 50));
        Button(chip(kChips[index], 62)).save(fmt::format("res/Bank/Betting/bt_Chip{}", index), "ND");
    }
    pile.save("res/Bank/JETTOM_VIEW");
    // Radius 32 in a picture of 84 leaves 10 on each side for the glow to fade out.
    const Shape ring = circle(42, 42, 32);
    Canvas(84, 84).glow(ring, kGold, 6).stroke(ring, kPaleGold, 3).save("res/Bank/Betting/pic_ChipGlow.png");
}

ASSET_FAMILY(BettingHandNames) {
    Sheet points, tiles, redNine;
    for (int value = 0; value <= 9; ++value) {
        points.add(fmt::format("m_picTwoCardType1_{}", value), pointsTag(value, 43));
        redNine.add(fmt::format("RedNine100CardType_{}", value), pointsTag(value, 50));
    }
    points.save("res/Bank/m_picTwoCardType1");

    // Numbers run from 0 to 18; the first fourteen names are red, and purple starts with 双和 at 14.
    int number = 0;
    for (const char* name : {"地杠", "天杠", "天王", "杂五", "杂七", "杂八", "杂九", "双高脚", "双铜锤", "双梅", "双斧",
                             "双板", "双长", "双红头", "双和", "双人", "至尊", "双地", "双天"}) {
        tiles.add(fmt::format("m_picTwoCardType2_{}", number), handTag(name, 118, 43, number < 14 ? kRed : kPurple));
        ++number;
    }
    tiles.save("res/Bank/m_picTwoCardType2");

    // Goes on where the points 0 to 9 stopped in the same sheet, so these names take 10 to 20.
    number = 10;
    for (const char* name : {"二八杠", "对10", "对A", "对2", "对3", "对4", "对5", "对6", "对7", "对8", "对9"}) {
        redNine.add(fmt::format("RedNine100CardType_{}", number), handTag(name, 80, 50, number == 10 ? kRed : kPurple));
        ++number;
    }
    redNine.save("res/Bank/RedNine100CardType");
}

ASSET_FAMILY(BettingMarks) {
    trendMark(true, true).save("res/Bank/m_picMeWin.png");
    trendMark(true, false).save("res/Bank/m_picNoMeWin.png");
    trendMark(false, true).save("res/Bank/m_picMeLose.png");
    trendMark(false, false).save("res/Bank/m_picNoMeLose.png");
    ribbon("庄赢", 120, 42, kBlue.darker(0.2)).save("res/Bank/Betting/pic_BankWin.png");
    // The sunburst is drawn first so that it stays behind the ribbon.
    Canvas(130, 110).draw(sunburst(110)).draw(ribbon("闲赢", 120, 42)).save("res/Bank/Betting/pic_BankLose.png");
}

// The atlases start at ".", which stands for the comma in a total and for the sign in a result.
ASSET_FAMILY(BettingFigures) {
    digitStrip(",,0123456789", 11, 18, Digits::White).save("res/Bank/Betting/num_All.png");
    digitStrip(",,0123456789", 11, 18, Digits::Gold).save("res/Bank/Betting/num_Mine.png");
    digitStrip(",,0123456789", 18, 28, Digits::Gold).save("res/Bank/Betting/num_Clock.png");
    // By character code "." is followed by "/" and then the digits. The sign therefore fills the
    // first cell and the comma the second, and dropping either would shift every digit.
    digitStrip("+,0123456789", 15, 26, Digits::Gold).save("res/Bank/Betting/num_Win.png");
    digitStrip("-,0123456789", 15, 26, Digits::Silver).save("res/Bank/Betting/num_Lose.png");
}
