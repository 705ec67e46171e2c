/*
 * Paints the hall's mascots and small objects from vector paths. Each object function makes its
 * own canvas and sets fixed drawing units on it, so the coordinates in the paths hold at every
 * requested size; it then paints from back to front and returns the canvas. The draw functions
 * instead paint onto the caller's canvas, around or upon a given point, and some of them first
 * prepare a picture at double size and lay it down at half scale. Nothing is kept between calls,
 * so the same arguments repeat the same steps.
 */
#include "hall/Props.h"

namespace art {
namespace {
// It expects oxHead to have set the units already. The head's axis is x 50, and mirroring about it
// adds the second horn, ear and eye. Horns and ears come first so that the head covers their inner
// ends.
void paintOxFace(Canvas& c, Color hide, Color edge) {
    const Color horn(0xFFE9B8), muzzle(0xFFD9B8);
    c.edged(path("M33 31 C17 33 4 24 9 4 C14 15 24 17 38 19 Z").mirrored(50),
            vertical({kWhite, horn, kDeepGold.lighter(0.2)}), edge, 1.3);
    c.edged(path("M27 37 C18 31 8 34 3 41 C9 50 21 51 28 46 Z").mirrored(50), lit(hide.darker(0.1)), edge, 1.3)
        .fill(path("M25 40 C19 37 13 38 9 41 C13 46 20 46 25 44 Z").mirrored(50), kPink.mix(muzzle, 0.4));
    c.edged(path("M50 16 C68 16 77 26 77 42 C77 54 75 62 73 70 L27 70 C25 62 23 54 23 42 C23 26 32 16 50 16 Z"),
            radial({hide.lighter(0.45), hide, hide.darker(0.3)}, 0.42, 0.3, 0.75), edge, 1.3);
    c.fill(path("M37 18 Q41 9 48 12 Q52 6 57 12 Q63 12 63 19 Q61 27 55 29 Q56 25 54 23 Q51 30 45 30 Q47 26 46 23 "
                "Q42 26 38 25 Q40 22 37 18 Z"),
           lit(hide.darker(0.5)));
    // Eyes and pupils are mirrored but the highlights are not, as light falls on both eyes from
    // the same side. The pupils are at 39.3 and 60.7, and each highlight is 1.3 to the left, at 38
    // and 59.4.
    c.edged(ellipse(38, 45, 6.2, 7.2).mirrored(50), kWhite, edge, 0.8)
        .fill(ellipse(39.3, 45.8, 4, 5).mirrored(50), kInk)
        .fill(circle(38, 43.5, 1.6) + circle(59.4, 43.5, 1.6), kWhite);
    c.edged(path("M50 55 C68 55 79 62 79 73 C79 86 65 91 50 91 C35 91 21 86 21 73 C21 62 32 55 50 55 Z"),
            radial({muzzle.lighter(0.6), muzzle, muzzle.mix(kOrange, 0.35)}, 0.45, 0.3, 0.7), edge, 1.3)
        .fill(ellipse(39, 66, 3.6, 2.6).rotated(30, {39, 66}).mirrored(50), kBrown);
    // The tongue and the teeth are drawn larger than the mouth, and the clip cuts them to the
    // grin.
    const Shape grin = path("M34 75 Q50 80 66 75 Q62 87 50 87 Q38 87 34 75 Z");
    c.edged(grin, kWine, edge, 0.7)
        .clip(grin)
        .fill(ellipse(50, 88, 9, 4.5), kPink)
        .fill(path("M34 73 H66 V77 Q50 83 34 77 Z"), kWhite)
        .unclip();
}

// The half is 50 wide, so mirroring about 25 turns one column into two. One is a single large pip,
// two lie side by side, and six add a middle pip to each column; any other count comes out as
// four.
Shape dominoPips(int count, double y) {
    if (count == 1)
        return circle(25, y, 9);
    if (count == 2)
        return circle(15.5, y, 5.6).mirrored(25);
    Shape column = circle(15.5, y - 13, 5.6) + circle(15.5, y + 13, 5.6);
    return (count == 6 ? column + circle(15.5, y, 5.6) : column).mirrored(25);
}
} // namespace

Canvas oxHead(double size, Color hide, OxLook look) {
    const Color edge = kBrown.darker(0.35);
    Canvas c(size, size);
    // Moving the origin by 2 and 8 makes x -2 to 102 and y -8 to 96 visible. The crown needs that
    // room: the ball on its middle point reaches up to -4 - 2.4 = -6.4.
    c.units(104, 104).origin(2, 8);
    paintOxFace(c, hide, edge);
    // The lady has lashes and a bow on one side only, and returns before the heavy brows that the
    // other three looks share. The bow turns about its knot at (66, 21), so the knot's circle
    // still fits.
    if (look == OxLook::Lady) {
        c.stroke((line(33, 40, 29, 37) + line(35.5, 38.3, 33, 34.5)).mirrored(50), edge, 1.3)
            .edged(path("M66 21 L54 12 Q51 21 55 29 Z M66 21 L78 12 Q81 21 77 29 Z").rotated(22, {66, 21}), lit(kRed),
                   kWine, 1)
            .edged(circle(66, 21, 3.4), gilt(), kWine, 0.8);
        return c;
    }
    c.stroke(path("M31 35 Q37 30 44 33.5").mirrored(50), edge, 2.4);
    // Only the lens is mirrored. The small rectangle is the bridge, from 46 to 54, which overlaps
    // the lenses' inner edges at 47.5 and 52.5 and joins them into one shape.
    if (look == OxLook::Shades)
        c.edged(path("M26 38 H47.5 Q48 54 37 54 Q27 54 26 38 Z").mirrored(50) + rect(46, 39, 8, 2),
                vertical({kInk.lighter(0.25), kBlack}), gilt(), 1.2)
            .stroke(line(32, 47, 37, 41) + line(58, 47, 63, 41), kWhite.alpha(0.6), 1.6);
    if (look == OxLook::Crowned)
        c.edged(path("M35 20 L31 1 L41 9 L50 -4 L59 9 L69 1 L65 20 Q50 16 35 20 Z"), gilt(), edge, 1.1)
            .edged(circle(50, 11, 3), lit(kRed), kWine, 0.6)
            .edged(circle(31, 1, 2.2).mirrored(50) + circle(50, -4, 2.4), kIvory, edge, 0.8);
    return c;
}

Canvas die(double size, int pips) {
    Canvas c(size, size);
    // The lower rectangle shows as a rim of 8 beneath the white face. That face spans 4 to 88, so
    // the pips are arranged about y 46 and not 50.
    c.units(100, 100)
        .edged(rect(4, 8, 92, 88, 20), kSilver.darker(0.15), kInk.alpha(0.6), 2)
        .fill(rect(4, 4, 92, 84, 20), linear(0, 0, 1, 1, {kWhite, kIvory.darker(0.1)}));
    // The pips add up in pairs: an odd number starts with the centre, two or more add one
    // diagonal, four or more the other, and six the middle row. So 5 is 1 + 2 + 2, and 6 is 2 + 2
    // + 2. A lone pip is twice as large.
    Shape marks = pips % 2 ? circle(50, 46, pips == 1 ? 18 : 9) : Shape();
    if (pips >= 2)
        marks = marks + circle(28, 25, 9) + circle(72, 67, 9);
    if (pips >= 4)
        marks = marks + circle(72, 25, 9) + circle(28, 67, 9);
    if (pips == 6)
        marks = marks + circle(28, 46, 9).mirrored(50);
    return c.fill(marks, pips == 1 || pips == 4 ? kRed : kBlue.darker(0.4));
}

Canvas bomb(double size) {
    Canvas c(size, size);
    // The fuse is drawn first, so the cap hides its lower end and the ball then hides the cap's.
    // The spark sits at the fuse's tip, near (83, 17).
    return c.units(100, 100)
        .stroke(path("M64 30 Q70 14 83 17"), kPaleGold.mix(kWood, 0.3), 4)
        .edged(rect(52, 25, 20, 16, 3).rotated(32, {62, 33}), gilt(), kBrown, 1.5)
        .edged(circle(43, 63, 33), radial({kSilver.darker(0.25), kInk.lighter(0.08), kBlack}, 0.33, 0.28, 0.7), kGold,
               1.5)
        .fill(ellipse(29, 47, 9, 5).rotated(-42, {29, 47}), kWhite.alpha(0.65))
        .fill(star(84, 16, 15, 6, 8), radial({kWhite, kGold, kOrange}));
}

Canvas goldFlower(double size) {
    Canvas c(size, size);
    c.units(100, 100);
    const Shape petal = path("M50 50 C30 36 33 12 50 3 C67 12 70 36 50 50 Z");
    // Three rings of eight petals, the largest first so that the smaller ones lie on top. The
    // middle ring is turned by 22.5 degrees, half the step of 45, and its petals fall between the
    // others.
    for (const auto& [scale, turn] : {std::pair{1.0, 0.0}, {0.74, 22.5}, {0.46, 0.0}})
        for (int angle = 0; angle < 360; angle += 45)
            c.edged(petal.scaled(scale, scale, {50, 50}).rotated(angle + turn, {50, 50}),
                    radial({kPaleGold, kGold, kDeepGold}, 0.5, 0.4, 0.7), kBrown.mix(kDeepGold, 0.4), 1);
    return c.edged(circle(50, 50, 8), radial({kPink, kRed, kWine}, 0.4, 0.35, 0.7), kPaleGold, 1.5);
}

Canvas goldfish(double width, Color color) {
    const Color edge = color.darker(0.6);
    const Paint fin = horizontal({color.darker(0.1), color.lighter(0.2), color.mix(kPaleGold, 0.8)});
    const Shape body = path("M7 54 C12 30 36 21 56 24 C76 27 88 42 98 50 C88 62 76 80 50 80 C28 80 11 70 7 54 Z");
    Canvas c(width, width * 0.7);
    // 140 by 98 has the same 0.7 ratio as the canvas; if only one of them changed, the fish would
    // be stretched. Tail and outer fins precede the body, which covers their roots.
    c.units(140, 98)
        .edged(path("M90 49 C100 28 116 12 136 11 C128 24 132 38 118 50 C132 60 128 76 135 88 C114 86 100 72 90 53 Z"),
               fin, edge, 1.2)
        .stroke(path("M98 48 Q110 30 126 20 M100 50 Q112 44 122 36 M100 52 Q112 58 122 66 M98 55 Q110 72 125 80"),
                edge.alpha(0.35), 1.1)
        .edged(path("M34 28 C40 10 60 2 82 7 C76 15 79 26 82 38 Z"), fin, edge, 1.2)
        .stroke(path("M46 24 Q52 14 62 9 M57 25 Q62 16 71 11 M67 28 Q69 21 74 17"), edge.alpha(0.35), 1.1)
        .edged(path("M52 76 C56 90 68 96 80 94 C75 86 76 78 74 70 Z"), fin, edge, 1.2)
        .edged(body, vertical({color.darker(0.12), color.lighter(0.1), color.mix(kPaleGold, 0.6), kIvory}), edge, 1.4)
        .clip(body);
    // The rows are 10 apart and every odd column drops by 5, so the scales interlock: column 0
    // starts at (45, 25), column 1 at (53, 30). The grid overruns the body and relies on the clip.
    for (int column = 0; column < 6; ++column)
        for (int row = 0; row < 6; ++row)
            c.stroke(arc(45 + column * 8, 25 + row * 10 + column % 2 * 5, 5.4, 20, 160), kPaleGold.alpha(0.65), 1.1);
    return c.fill(ellipse(40, 31, 20, 4).rotated(-10, {40, 31}), kWhite.alpha(0.35))
        .unclip()
        .stroke(path("M38 36 Q46 53 36 70"), edge.alpha(0.6), 1.4)
        .edged(path("M44 59 C54 56 64 61 68 70 C58 75 48 70 44 59 Z"), fin, edge, 1)
        .edged(circle(25, 46, 7.5), kWhite, edge, 1)
        .fill(circle(23.6, 46.5, 4.6), kInk)
        .fill(circle(22, 44.5, 1.7), kWhite)
        .stroke(path("M9 58 Q16 64 23 60"), edge, 1.6);
}

Canvas domino(double width, int upper, int lower) {
    Canvas c(width, width * 2);
    c.units(50, 100)
        .edged(rect(1.5, 1.5, 47, 97, 7), linear(0, 0, 1, 1, {kInk.lighter(0.28), kInk, kBlack}), gilt(), 1.2)
        .stroke(line(8, 50, 42, 50), kGold.alpha(0.45));
    for (const auto& [count, y] : {std::pair{upper, 26.0}, {lower, 74.0}}) {
        const Paint red = lit(kRed.lighter(0.1));
        // Ones and fours are red, twos and sixes ivory. For the double six, all pips are first
        // painted ivory, then painted again in red through a clip half the tile wide: x 0 to 25
        // for the upper half, 25 to 50 for the lower.
        c.fill(dominoPips(count, y), count == 1 || count == 4 ? red : lit(kIvory));
        // The double six has one red column in each half, on opposite sides.
        if (upper == 6 && lower == 6)
            c.clip(rect(y < 50 ? 0 : 25, 0, 25, 100)).fill(dominoPips(count, y), red).unclip();
    }
    return c;
}

Canvas lantern(double width) {
    Canvas c(width, width * 2);
    c.units(100, 200)
        .stroke(line(50, 0, 50, 160), kDeepGold, 2.5)
        .fill(ellipse(50, 88, 47, 40), radial({Color(0xFFC765), Color(0xF0452A), kWine}, 0.5, 0.5, 0.6));
    // Ellipses as high as the lantern but narrower look like ribs on a round body. They meet at
    // its top and bottom, y 48 and 128, where the two gold caps cover the joins.
    for (double reach : {12.0, 27.0, 39.0})
        c.stroke(ellipse(50, 88, reach, 40), kGold.alpha(0.55), 1.4);
    return c.fill(rect(31, 43, 38, 10, 3) + rect(31, 123, 38, 10, 3) + circle(50, 147, 5), gilt())
        .fill(path("M45 153 H55 L60 196 H40 Z"), vertical({kGold, kRed, kRed.alpha(0.3)}));
}

Canvas chipStack(double width, int count, Color color) {
    constexpr double kThickness = 13;
    // Each chip adds 13, and the 46 leaves room for the oval faces and a margin of 3 at top and
    // bottom. The canvas height uses the same figure, so the units stay square.
    const double height = 46 + count * kThickness;
    Canvas c(width, width * height / 100);
    c.units(100, height);
    for (int index = 0; index < count; ++index) {
        // Chips are drawn from the bottom up, each over the one below. With three, height is 85
        // and their tops are at 49, 36 and 23. The first term gives -1, 0 or 1, so a chip sits at
        // most 1.6 off the middle.
        const double x = 50 + (index * 7 % 3 - 1) * 1.6, y = height - 23 - (index + 1) * kThickness;
        const Shape side = rect(x - 46, y, 92, kThickness) + ellipse(x, y + kThickness, 46, 20);
        c.edged(side, horizontal({color.darker(0.45), color, color.darker(0.15), color.darker(0.55)}),
                color.darker(0.7), 1)
            .clip(side);
        // Odd chips start their stripes 15 further along, half the spacing of 30, so the stripes
        // of neighbours do not line up.
        for (double stripe = index % 2 * 15 - 44; stripe < 46; stripe += 30)
            c.fill(rect(x + stripe, y, 10, 40), kIvory.darker(0.12));
        c.unclip().edged(ellipse(x, y, 46, 20), lit(color), color.darker(0.5), 0.8);
        // The wedges belong to a circle of 46, squashed about its centre to the face's half-height
        // of 20. The plain oval drawn next hides their points and leaves only marks on the rim.
        for (int angle = 15; angle < 360; angle += 60)
            c.fill(wedge(x, y, 46, angle, angle + 20).scaled(1, 20.0 / 46, {x, y}), kIvory);
        c.fill(ellipse(x, y, 35, 15), color).edged(ellipse(x, y, 25, 10.5), kIvory, kGold, 1.5);
    }
    return c;
}

void drawFan(Canvas& canvas, const std::vector<int>& codes, Point middle, double cardWidth, double step) {
    const double reach = cardWidth * 1.5;
    // The angles are spread evenly about zero: five cards with a step of 16 give -32, -16, 0, 16
    // and 32, while two with 28 give -14 and 14. For an empty list size() - 1 wraps to a huge
    // number, but the loop does not run and nothing is drawn.
    double angle = -step * static_cast<double>(codes.size() - 1) / 2;
    for (int code : codes) {
        // Drawn at twice the size, a turned card keeps its sharp edges.
        const Canvas large = Canvas(cardWidth * 2 + 32, cardWidth * 2.7 + 32)
                                 .draw(card(code, cardWidth * 2, cardWidth * 2.7))
                                 .dropShadow(6, 3);
        // The cards swing about a point 1.5 card widths below the middle, so at angle 0 the card
        // lands on the middle itself. Later cards cover earlier ones.
        const Point at = polar(middle.x, middle.y + reach, reach, angle);
        canvas.draw(large, at.x, at.y, 0.5, angle);
        angle += step;
    }
}

void drawCoinHeap(Canvas& canvas, Point base, int rows, double coinSize) {
    const Canvas lying = Canvas(coinSize * 2, coinSize * 2)
                             .draw(coin(coinSize * 2), around(coinSize, coinSize, coinSize * 1.9, coinSize * 1.25))
                             .dropShadow(1, 4, kBrown);
    // Row 0 is the single coin at the top, and each row further down has one more, so five rows
    // make 15 coins. Drawing downwards lets the nearer rows overlap those behind.
    for (int row = 0; row < rows; ++row)
        for (int place = 0; place <= row; ++place) {
            // A fixed sum stands in for chance, so the heap looks the same every time. It gives -3
            // to 3: in row 1, place 0, 5 - 3 = 2 shifts the coin by 1.2 across and 1 down and
            // turns it by 14 degrees.
            const int jitter = (row * 5 + place * 3) % 7 - 3;
            canvas.draw(lying, base.x + (place - row / 2.0) * coinSize * 0.72 + jitter * 0.6,
                        base.y - (rows - 1 - row) * coinSize * 0.3 + jitter * 0.5, 0.5, jitter * 7);
        }
}

void drawSparkle(Canvas& canvas, Point at, double radius) {
    canvas.fill(circle(at.x, at.y, radius), radial({kPaleGold.alpha(0.7), kGold.alpha(0)}))
        .fill(star(at.x, at.y, radius, radius * 0.16, 4), kWhite);
}

void drawRaised(Canvas& canvas, const Canvas& object, Point at, double degrees) {
    // The extra 24 each way keeps the shadow from being cut off at the object's edges. The shadow
    // is part of the picture before it is turned, so it turns along with the object.
    canvas.draw(Canvas(object.width() + 24, object.height() + 24).draw(object).dropShadow(3, 3), at.x, at.y, 1,
                degrees);
}
} // namespace art
