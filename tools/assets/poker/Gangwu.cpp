// The five-card stud table.
#include "kit/Kit.h"

namespace {
using namespace art;

Canvas table() {
    const Color print = kFelt.darker(0.6).alpha(0.38);
    // The felt runs from x = 14 to 786, and the print stands left of its centre, at 186.
    return feltTable("", kFelt, {14, 14, 772, 424})
        .text("港式\n五张", 186, 218, bold(26, print).in(Font::Serif).spaced(4));
}

// The other player's bets above the pool, and the own ones below it.
Canvas bets() {
    Canvas board(320, 128);
    const TextStyle caption = bold(kSmall, kMist).left();
    // The strips are 28 high and cover 2 to 30 and 98 to 126. The pool panel, painted later,
    // covers 38 to 92 and so touches neither. Only captions are painted here, no amounts.
    for (const double y : {16, 112})
        board.draw(glass(320, 28, 14), 160, y)
            .text("已下注", 12, y, caption)
            .text("本轮", 176, y, caption)
            .fill(rect(164, y - 8, 1, 16), kMist.alpha(0.3));
    return board.draw(panel(220, 54), 160, 65).draw(coin(26), 78, 64).text("底池", 96, 64, bold(17, kPaleGold).left());
}

Canvas history() {
    Canvas board = dialog(400, 210, "战绩");
    const TextStyle head = bold(16, kGold);
    board.text("玩家", 76, 78, head).text("上局", 200, 78, head).text("总成绩", 324, 78, head);
    // The rows are 36 high and cover 100 to 136 and 144 to 180, clear of the headings at y = 78.
    for (const double y : {118, 162})
        drawWell(board, around(200, y, 364, 36));
    return board;
}
} // namespace

ASSET_FAMILY(GangwuScreen) {
    // JPEG keeps no transparency, which suits a full background; the pictures laid on top need
    // PNG.
    table().save("poker/bg_Gangwu.jpg");
    bets().save("poker/pic_Bets.png");
    history().save("poker/pic_History.png");
    const TextStyle caption = bold(kSmall, kMist).left();
    // The teal plate is inset by one unit on each side, so it stays within the outline of the
    // glass laid over it.
    Canvas(170, 62)
        .fill(rect(1, 1, 168, 60, 10), kDeepTeal)
        .draw(glass(170, 62, 10))
        .text("底注", 12, 18, caption)
        .text("本轮封顶", 12, 44, caption)
        .save("poker/pic_Limits.png");
    glass(78, 24, 12).text("点击看牌", 39, 12, bold(kSmall, kPaleGold)).save("poker/pic_PeekHint.png");
    Canvas(120, 90).draw(sunburst(90, kOrange)).text("梭哈", 60, 44, gilded(40)).save("poker/pic_ShowHand.png");

    // These amounts come with full stops between their groups of digits.
    digitStrip(",/0123456789", 11, 18, Digits::White).save("poker/num_Bet.png");
    digitStrip(",/0123456789", 14, 24, Digits::Gold).save("poker/num_Pool.png");
    // This strip has no comma or slash in front, so digit 5 is at index 5 here but at index 7 in
    // num_Bet and num_Pool.
    digitStrip("0123456789", 11, 18, Digits::White).save("poker/num_Raise.png");
}

ASSET_FAMILY(GangwuButtons) {
    button("梭哈", 108, 52, Tone::Blue).save("poker/bt_ShowHand", "NSD");
    // The caption sits at y = 17 of 56, which leaves the lower part of the plate free. It is
    // written on the plain plate first, so the new Button starts from a picture that already has
    // the words.
    Button(button("", 108, 56, Tone::Green).normal.text("加注", 54, 17, outlined(15, kWhite)))
        .save("poker/bt_Raise", "NSD");
    roundButton(Icon::Chart, 54).save("poker/bt_History");
    closeButton().save("poker/bt_Close");
}
