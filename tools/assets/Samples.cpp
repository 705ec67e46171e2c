// One of everything that the kits offer, written by "hall-assets --samples". None of it is shipped.
#include "kit/Kit.h"

// Draws and plays through what the kits make, and saves it in one folder for each theme. The
// families share no state, so each can change without the others. Some gather canvases in a vector
// and lay them out as a grid, others compose a scene in which later draws cover earlier ones, and
// the last joins sounds end to end.
ASSET_FAMILY(Cards) {
    // A card's code holds the suit in the high four bits and the rank in the low four: suit 2 with
    // rank 10 gives 0x2A.
    std::vector<Canvas> deck;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            deck.push_back(card(suit << 4 | rank, 60, 80));
    grid(deck, 13).save("cards/deck.png");

    Canvas hand(520, 150);
    // x grows before each draw, so the eleven cards stand at 40 to 340. Steps of 30 between cards
    // 72 wide make each cover part of the one before.
    double x = 10;
    for (int code : {0x4F, 0x4E, 0x32, 0x21, 0x1D, 0x0C, 0x3B, 0x2A, 0x19, 0x08, 0x37})
        hand.draw(card(code, 72, 96), x += 30, 75);
    hand.draw(card(0x2A, 36, 48), 410, 75).draw(card(0x3C, 36, 48), 450, 75).save("cards/hand.png");

    // The codes are written in hexadecimal here but named in decimal: 0x31 becomes card_49.
    Sheet sheet;
    for (int code : {0, 0x31, 0x2A, 0x1B, 0x2C, 0x3D, 0x4E, 0x4F})
        sheet.add(fmt::format("card_{}", code), card(code, 108, 144));
    sheet.save("cards/sheet");
}

ASSET_FAMILY(Controls) {
    const auto show = [](const char* name, const Button& control) {
        grid({control.normal, control.pressed, control.disabled}, 3).save(fmt::format("controls/{}.png", name));
    };
    show("gold", button("开始游戏", 140, 52));
    show("teal", button("不出", 100, 44, Tone::Teal));
    show("red", button("弃牌", 80, 36, Tone::Red));
    show("green", button(Icon::Cart, "充值", 130, 48, Tone::Green));
    show("round", roundButton(Icon::Gear));
    show("tool", toolButton(Icon::Bank, "银行"));
    show("close", closeButton());
    show("tab", tab("存款"));
    show("check", checkBox());
    show("radio", radioButton());
    show("toggle", toggle());
}

ASSET_FAMILY(Symbols) {
    // Coin, ingot and gem come first; the ten values added below bring the chips to 13, the number
    // given to the grid.
    std::vector<Canvas> icons, chips{coin(56), ingot(56), gem(56)}, faces, digits;
    // Icon::Count serves only as the bound, so the icons must run from 0 without gaps.
    for (int i = 0; i < static_cast<int>(Icon::Count); ++i)
        icons.push_back(icon(static_cast<Icon>(i), 44));
    grid(icons, 17).save("symbols/icons.png");
    for (int value : {10, 100, 500, 1000, 5000, 10'000, 100'000, 500'000, 1'000'000, 5'000'000})
        chips.push_back(chip(value, 56));
    grid(chips, 13).save("symbols/chips.png");
    for (Sex sex : {Sex::Male, Sex::Female})
        for (int i = 0; i < 10; ++i)
            faces.push_back(face(sex, i, 78));
    grid(faces, 10).save("symbols/faces.png");
    for (Digits style : {Digits::Gold, Digits::White, Digits::Silver, Digits::Green, Digits::Red, Digits::Blue})
        digits.push_back(digitStrip("+-,万0123456789", 22, 30, style));
    grid(digits, 2).save("symbols/digits.png");
}

ASSET_FAMILY(Grounds) {
    feltTable("欢乐牛牛")
        .draw(sunburst(200), 400, 130)
        .draw(ribbon("恭喜获胜", 240, 56), 400, 130)
        .draw(face(Sex::Female, 0, 64), 90, 240)
        .draw(faceFrame(72), 90, 240)
        .draw(glass(100, 26), 90, 294)
        .draw(badge("庄", 34, 34), 124, 208)
        .draw(bubble(130, 50), 190, 170)
        .save("tables/table.jpg");
    Canvas form = dialog(480, 300, "游戏设置");
    // The fill must share the track's left end: 260 - 130 and 205 - 75 both give 130. The knob
    // stands at the fill's right end, 205 + 75 = 280.
    form.text("账号", 110, 100, bold().right())
        .draw(well(260, 38), 260, 100)
        .draw(track(260, 16), 260, 160)
        .draw(trackFill(150, 16), 205, 160)
        .draw(knob(32), 280, 160)
        .draw(button("确定").normal, 240, 246)
        .draw(closeButton().normal, 446, 31);
    backdrop().draw(form).save("tables/dialog.png");
}

ASSET_FAMILY(Sounds) {
    Sound all;
    for (const Sound& effect : {sfx::click(), sfx::tick(), sfx::warning(), sfx::notice(), sfx::chip(), sfx::chips(),
                                sfx::coins(), sfx::card(), sfx::shuffle(), sfx::start(), sfx::win(), sfx::lose(),
                                sfx::whoosh(), sfx::shot(), sfx::explosion(), sfx::splash()})
        all.then(effect, 0.3);
    all.save("sounds/effects.wav");
    voice("牛牛，我要加注", Sex::Male).save("sounds/male.wav");
    voice("牛牛，我要加注", Sex::Female).save("sounds/female.mp3");
    musicLoop(0.3, {{"E5 - G5 A5 | G5 - E5 D5 | C5 - D5 E5 | A4 - - ."}, {"C3 . G3 . | A2 . E3 .", bass, 0.6}})
        .save("sounds/loop.mp3", 0.3);
}
