// What the two poker tables share: seats, clock, figures, decks, and the buttons that both have.
#include "kit/Kit.h"

namespace {
using namespace art;

Canvas seat() {
    const Shape plaque = rect(3, 2, 102, 122, 12);
    // The figure is centred on x = 54 like the plaque, but at y = 44 it sits in the upper half and
    // leaves the lower part plain.
    return Canvas(108, 128)
        .shadow(plaque, 2, 1.5)
        .fill(plaque, vertical({kDeepTeal.alpha(0.96), kNight.alpha(0.96)}))
        .stroke(plaque, vertical({kGold.alpha(0.7), kDeepGold.alpha(0.35)}), 1.2)
        .draw(icon(Icon::Person, 46, kMist.alpha(0.14)), 54, 44);
}

Canvas stopwatch() {
    Canvas watch(52, 56);
    watch.fill(rect(21, 1, 10, 8, 2), gilt())
        .shadow(circle(26, 30, 23), 2, 1)
        .fill(circle(26, 30, 23), gilt())
        .fill(circle(26, 30, 19.5), radial({kWhite, kIvory, kIvory.darker(0.15)}));
    // One dot at the top of the face is turned about the centre (26, 30) in steps of 30 degrees,
    // which gives twelve marks 17.5 from the centre, inside the face of radius 19.5. Stopping
    // before 360 keeps the first dot from being painted twice.
    for (int angle = 0; angle < 360; angle += 30)
        watch.fill(circle(26, 12.5, 0.8).rotated(angle, {26, 30}), kBrown);
    return watch;
}

Canvas lookedAtBack(double w, double h) {
    // The eye is drawn on a grid of 56 by 72 that units() stretches over the card, so one outline
    // serves both decks. The back is drawn before that call because its size is given in the
    // card's own measure.
    const Shape eye = path("M8 36 Q28 16 48 36 Q28 56 8 36 Z");
    return Canvas(w, h)
        .draw(cardBack(w, h, kBlue.darker(0.25)))
        .units(56, 72)
        .edged(eye, kIvory, kNight, 1.5)
        .fill(circle(28, 36, 7.5), kTeal)
        .fill(circle(28, 36, 3.5), kNight);
}

Canvas lostBack(double w, double h) {
    // The same crack is stroked twice, wide in black and then narrow in orange, so a dark rim of
    // 1.35 stays on either side. In the other order the black would hide the orange.
    const Shape crack = path("M33 1 L24 17 L34 28 L21 42 L31 54 L24 71 M34 28 L47 33 M21 42 L9 47");
    return Canvas(w, h)
        .draw(cardBack(w, h, kInk.lighter(0.1)).grey())
        .units(56, 72)
        .stroke(crack, kBlack, 4)
        .stroke(crack, kOrange, 1.3);
}

// The 52 faces, the jokers, then the backs: plain, given up, lost, flashing, looked at, five spare ones; last, the
// picture for a byte that is no card.
void saveDeck(const std::string& name, double w, double h) {
    // The place in this list becomes the number in the picture's name, so the order must hold: 0
    // to 51 faces, 52 and 53 jokers, 54 to 58 the five special backs, 59 to 63 the spare ones, and
    // 64 the question mark.
    std::vector<Canvas> deck;
    // Each suit takes thirteen places in a row, so index 27 gives suit 2 and rank 2. The cast
    // needs the suits numbered from 0 in deck order.
    for (int index = 0; index < 52; ++index)
        deck.push_back(card(static_cast<Suit>(index / 13), index % 13 + 1, w, h));
    deck.insert(deck.end(), {card(kSmallJoker, w, h), card(kBigJoker, w, h), cardBack(w, h),
                             cardBack(w, h, kSilver.darker(0.4)).grey(), lostBack(w, h), cardBack(w, h, kDeepGold),
                             lookedAtBack(w, h)});
    for (const Color color : {kTeal, kDeepFelt, kPurple, kWood, kInk})
        deck.push_back(cardBack(w, h, color));
    deck.push_back(cardBlank(w, h).text("?", w / 2, h / 2, bold(h / 2, kSilver.darker(0.3))));

    Sheet sheet;
    for (std::size_t index = 0; index < deck.size(); ++index)
        sheet.add(name + std::to_string(index), deck[index]);
    sheet.save("gameres/" + name);
}
} // namespace

ASSET_FAMILY(PokerDecks) {
    saveDeck("pic_ZajinhuaCard", 56, 72);
    saveDeck("pic_GangwuCard", 94, 120);
}

ASSET_FAMILY(PokerSeats) {
    seat().save("poker/pic_Seat.png");
    faceFrame(78).save("poker/pic_FaceFrame.png");
    ribbon("", 124, 40, kGreen.darker(0.1)).text("已准备", 62, 17, outlined(19, kWhite)).save("poker/pic_Ready.png");
    glass(184, 36, 18).text("等待下一局开始…", 92, 18, bold(17, kPaleGold)).save("poker/pic_Waiting.png");
    stopwatch().save("poker/pic_Clock.png");
    digitStrip("0123456789", 14, 22, Digits::Dark).save("poker/num_Clock.png");
    // A character's place in the string is its place in the strip. Here the sign and the comma
    // come first, so digit 0 is the third cell, while in num_Clock it is the first.
    digitStrip("+,0123456789", 18, 28, Digits::Gold).save("poker/num_Win.png");
    digitStrip("-,0123456789", 18, 28, Digits::White).save("poker/num_Lose.png");
}

ASSET_FAMILY(PokerButtons) {
    button("跟注", 132, 56).save("poker/bt_Follow", "NSD");
    button("弃牌", 108, 52, Tone::Red).save("poker/bt_GiveUp", "NSD");
}
