/*
 * Draws playing cards: number cards, court cards, jokers, the back and the empty blank. The byte
 * version of card picks the back, a joker or a suit and rank. Every picture starts as a cardBlank
 * in pixels, switches to units in which the card is 100 wide, takes its pips or figure and then
 * its index, and is handed back in units of w by h. Code that adds a step between must therefore
 * measure in hundredths of the width.
 */
#include "kit/Cards.h"
#include "kit/People.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace art {
namespace {
// Cards are drawn 100 wide, and as tall as their proportions make them.
constexpr double kIndexX = 14.5, kIndexWidth = 21;
// Below this many pixels across, a pattern of pips is a smudge, so a card shows a large index and one pip.
constexpr double kSmallestPatterned = 46;
constexpr Color kCardRed{0xCE1B26}, kNavy{0x27498C};

// The height follows the real proportions, so that circles stay round: a card of 60 by 80 pixels
// measures 100 by 133.3.
Canvas inCardUnits(Canvas c) {
    return c.units(100, 100 * c.height() / c.width());
}

// Adds the shape again after a half turn about the card's centre, which puts the second index
// upside down in the opposite corner.
Shape withOpposite(const Shape& shape, Box card) {
    return shape + shape.rotated(180, {card.cx(), card.cy()});
}

Shape rankShape(int rank, double size, double width) {
    // The 10 is the one name with two characters, so its letters are drawn together and it may be
    // 5 % wider: 22.05 where the others get 21.
    static constexpr std::array kNames{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const Shape shape = glyphs(kNames[rank - 1], bold(size).spaced(rank == 10 ? -size / 12 : 0));
    const Box ink = shape.bounds();
    // The tail of the queen is drawn in, clear of the pip below.
    return shape.moved(-ink.cx(), 0)
        .scaled(std::min(1.0, (rank == 10 ? width * 1.05 : width) / ink.w), rank == 12 ? 0.88 : 1, {0, ink.y});
}

// Columns run from -1 to 1, and so do rows.
std::vector<Point> pipPlaces(int rank) {
    // Rows of pairs come first, then the single pips in the middle column: 8 is three pairs and
    // two singles, 10 is four pairs and two. Without rows the loop is skipped, so rows - 1 is
    // never 0 where it divides.
    std::vector<Point> places;
    const int rows = rank < 4 ? 0 : rank < 6 ? 2 : rank < 9 ? 3 : 4;
    for (int row = 0; row < rows; ++row)
        for (int side : {-1, 1})
            places.emplace_back(side, 2.0 * row / (rows - 1) - 1);
    if (rank == 3 || rank == 5 || rank == 9)
        places.emplace_back(0, 0);
    // Singles sit halfway between two rows. With three rows at -1, 0 and 1 that is 0.5; with four,
    // at -1, -1/3, 1/3 and 1, it is 2/3. For 2 and 3, which have no pairs, the singles take the
    // ends.
    const double reach = rank < 4 ? 1 : rank == 10 ? 2.0 / 3 : 0.5;
    if (rank == 2 || rank == 3 || rank == 7 || rank == 8 || rank == 10)
        places.emplace_back(0, -reach);
    if (rank == 2 || rank == 3 || rank == 8 || rank == 10)
        places.emplace_back(0, reach);
    return places;
}

void paintPips(Canvas& c, Suit suit, int rank) {
    const Box card = c.box();
    // The height sets a second limit, so that rows don't collide on a squat card. At 133.3 high,
    // the pips of a 2 get 26.7 rather than 27.
    const double size = std::min(rank < 4 ? 27.0 : rank < 7 ? 21.5 : 18.0, card.h * (rank < 7 ? 0.2 : 0.15));
    for (Point place : pipPlaces(rank)) {
        const Point at(50 + place.x * 13, card.cy() + place.y * card.h * (rank < 9 ? 0.31 : 0.35));
        // Pips below the middle are upside down; those on the middle line stay upright.
        c.fill(pip(suit, at.x, at.y, size).rotated(place.y > 0.01 ? 180 : 0, at), suitColor(suit));
    }
}

// A gold outline of size 54 surrounds a solid pip of 44, with a gap between.
void paintAce(Canvas& c, Suit suit) {
    const Color color = suitColor(suit);
    const double y = c.box().cy();
    c.stroke(pip(suit, 50, y, 54), kDeepGold.alpha(0.85), 1.3)
        .fill(pip(suit, 50, y, 44), vertical({color.lighter(0.2), color.darker(0.1)}));
}

// The figure stands in a window beside the index.
void paintFigure(Canvas& c, Court figure, Color robe, Color trim) {
    // The window starts at 29 because the index keeps the left 28 units to itself.
    const Box window(29, 7, 64, c.box().h - 14);
    // across is how many of the drawing's units fit the window's width. The second term grows it
    // in a low window, so that at least 112 units of the figure's height stay in view.
    const double pixels = c.width() / 100,
                 across = std::max(figure == Court::Joker ? 100.0 : 82.0, 112 * window.w / window.h);
    const double scale = window.w / across;
    // Drawn large and reduced, which keeps its fine lines.
    constexpr double kHeadroom = 20;
    // Three times the final pixels in each direction. The origin is moved down by the headroom, so
    // what rises up to 20 units above the figure's zero line is kept.
    Canvas drawing(300 * scale * pixels, 3 * (170 + kHeadroom) * scale * pixels);
    drawing.units(100, 170 + kHeadroom).origin(0, kHeadroom);
    paintCourt(drawing, figure, robe, trim);
    const Shape frame = rect(window, 5);
    // Of the height left over beyond 150 units, 60 % goes above the figure. In a lower window
    // nothing is left over, and the clip cuts the figure off at the bottom.
    const double top = window.y + std::max(0.0, (window.h - 150 * scale) * 0.6);
    // The clip is lifted before the border is stroked, or the part of the line outside the frame
    // would be lost.
    c.fill(frame, vertical({kPaleGold.lighter(0.4), kGold.lighter(0.35)}))
        .clip(frame)
        .draw(drawing, Box(window.cx() - 50 * scale, top, 100 * scale, (170 + kHeadroom) * scale))
        .unclip()
        .stroke(frame, kDeepGold, 1.3);
}

Canvas joker(bool big, double w, double h) {
    Canvas c = inCardUnits(cardBlank(w, h));
    paintFigure(c, Court::Joker, big ? kCardRed : Color(0x3B4150), big ? kGreen : Color(0x8E99A6));
    // Five letters 19 apart, the first at 15, end at 91. On a card under 114 units high they move
    // closer and shrink with the pitch.
    const double pitch = std::min(19.0, c.box().h / 6);
    double y = 15;
    for (char letter : std::string("JOKER")) {
        c.text({letter}, kIndexX, y, bold(pitch * 1.15, big ? kCardRed : kInk));
        y += pitch;
    }
    return c.units(w, h);
}
} // namespace

Shape pip(Suit suit, double cx, double cy, double size) {
    // The order must be that of Suit, whose value is the index. Each outline is drawn in a square
    // of 100, so it is centred on the origin before scaling and only then moved into place.
    static const std::array kOutlines{
        path("M50 0 Q67 28 90 50 Q67 72 50 100 Q33 72 10 50 Q33 28 50 0Z"),
        path("M46 66 C34 88 3 82 3 58 C3 40 22 32 35 41 C18 22 32 1 50 1 C68 1 82 22 65 41 C78 32 97 40 97 58 C97 82 "
             "66 88 54 66 Q55 90 68 99 H32 Q45 90 46 66Z"),
        path("M50 97 C36 74 3 56 3 29 C3 0 42 -4 50 25 C58 -4 97 0 97 29 C97 56 64 74 50 97Z"),
        path("M50 0 C62 22 95 38 95 61 C95 84 64 88 54 69 Q55 90 68 100 H32 Q45 90 46 69 C36 88 5 84 5 61 C5 38 38 22 "
             "50 0Z")};
    return kOutlines.at(static_cast<std::size_t>(suit)).moved(-50, -50).scaled(size / 100).moved(cx, cy);
}

Color suitColor(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts ? kCardRed : kInk;
}

Canvas cardBlank(double w, double h) {
    Canvas c(w, h);
    const Shape outline = rect(c.box().inset(0.5), w * 0.08);
    return c.fill(outline, linear(0, 0, 0.6, 1, {Color(0xFFFEFA), kIvory, Color(0xF3EAD3)}))
        .stroke(outline, Color(0x857B66));
}

Canvas cardBack(double w, double h, Color color) {
    Canvas c = inCardUnits(cardBlank(w, h));
    const Box card = c.box();
    const Shape field = rect(card.inset(6), 4);
    c.fill(field, radial({color.lighter(0.1), color.darker(0.3)}, 0.5, 0.5, 0.75)).clip(rect(card.inset(11), 2));
    // Slanted lines every 14 units, with their mirror images for the other slant, make a lattice.
    // Offsets up to 210 and ends 150 from the centre fill a card up to 300 units high.
    for (double x = -210; x <= 210; x += 14)
        c.stroke(line(50 + x - 150, card.cy() - 150, 50 + x + 150, card.cy() + 150).mirrored(50), kGold.alpha(0.35), 1);
    return c.unclip()
        .stroke(rect(card.inset(11), 2), kGold, 1.4)
        .edged(circle(50, card.cy(), 21), color.darker(0.3), gilt(), 2)
        .fill(star(50, card.cy(), 18, 8, 8), gilt())
        .fill(circle(50, card.cy(), 4.5), color)
        .units(w, h);
}

Canvas card(Suit suit, int rank, double w, double h) {
    if (rank < 1 || rank > 13 || suit < Suit::Diamonds || suit > Suit::Spades)
        throw std::runtime_error("no such card: suit " + std::to_string(static_cast<int>(suit)) + ", rank " +
                                 std::to_string(rank));
    Canvas c = inCardUnits(cardBlank(w, h));
    const Color color = suitColor(suit);
    // This compares w as the caller gave it, in pixels, not in card units.
    if (w < kSmallestPatterned)
        return c.fill(rankShape(rank, 56, 40).moved(29, 31), color)
            .fill(pip(suit, 60, c.box().h - 37, 56), color)
            .units(w, h);

    const Shape index = rankShape(rank, 33, kIndexWidth).moved(kIndexX, 19.5) + pip(suit, kIndexX, 45, 17.5);
    // Ranks 11, 12 and 13 become Court values 0, 1 and 2, so Court must begin with jack, queen and
    // king in that order. The trim contrasts with the suit: navy for red, wine for black. The
    // window leaves no room for an opposite index.
    if (rank > 10) {
        constexpr std::array kRobes{Color(0xD9531E), Color(0x1E6E63), kCardRed, kNavy};
        paintFigure(c, static_cast<Court>(rank - 11), kRobes[static_cast<int>(suit)], color.r > 0.5 ? kNavy : kWine);
        return c.fill(index, color).units(w, h);
    }
    rank == 1 ? paintAce(c, suit) : paintPips(c, suit, rank);
    return c.fill(withOpposite(index, c.box()), color).units(w, h);
}

Canvas card(int code, double w, double h) {
    // Code 0x2C is suit 2, hearts, and rank 12, the queen. The back and the jokers are picked out
    // first, since their halves name no valid suit and rank and would throw.
    if (code == 0)
        return cardBack(w, h);
    if (code == kSmallJoker || code == kBigJoker)
        return joker(code == kBigJoker, w, h);
    return card(static_cast<Suit>(code >> 4), code & 15, w, h);
}
} // namespace art
