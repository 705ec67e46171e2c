// Everyone is drawn on a square of 100, facing the viewer, with the chin at y = 72.
#include "kit/People.h"

#include <array>

namespace art {
namespace {
constexpr Color kLine{0x3A2118};
// The court figures take entries by number from this table, from kHairColors and from the hair
// tables, so changing the order of any of them also changes the cards.
constexpr std::array kSkins{Color(0xFCDDBF), Color(0xF3C69F), Color(0xFFE6D2), Color(0xE2AC80)};
constexpr std::array kHairColors{Color(0x2A2430), Color(0x6B3B20), Color(0x3D2A24), Color(0xB8752F),
                                 Color(0x23304A), Color(0x8C3324), Color(0x4B3B36)};
constexpr std::array kClothes{kBlue, kRed, Color(0x2E3A4F), kGreen, kPurple, kOrange, kTeal, kWine, kPink};
constexpr std::array kGrounds{Color(0xF5CE76), Color(0x86CFD6), Color(0xF2A9A0), Color(0xB9AEE8), Color(0xA5D896)};

// Two outlines in path() data. The first is painted before the body and the second after the head,
// so hair can fall behind the shoulders and still cover the forehead.
struct Hair {
    const char* behind;
    const char* front;
};

constexpr std::array kMaleHair{
    Hair{"", "M27 48 C18 18 36 8 54 10 C76 8 81 28 73 48 L69 33 Q52 36 39 26 Q32 32 27 48Z"},
    Hair{"", "M27 47 L23 26 L29 25 L28 14 L38 16 L43 6 L51 13 L61 6 L64 16 L74 15 L72 25 L78 28 L73 47 L68 32 L60 35 "
             "L54 29 L46 35 L40 29 L32 34Z"},
    Hair{"", "M28 46 C23 22 34 15 50 15 C66 15 77 22 72 46 L68 31 Q50 24 32 31Z"},
    Hair{"", "M26 51 C16 20 36 10 50 13 C64 10 84 20 74 51 Q66 40 51 24 Q40 40 26 51Z"},
    Hair{"", "M28 47 Q21 32 27 22 C24 6 50 2 68 12 Q81 22 72 47 L68 30 Q56 24 44 29 Q37 31 32 29Z"},
    Hair{"", "M26 48 C18 18 36 11 50 11 C64 11 82 18 74 48 L70 36 L58 37 L56 31 L53 37 L30 36Z"}};

constexpr const char* kParted = "M26 54 C18 20 38 11 50 13 C62 11 82 20 74 54 Q68 34 50 25 Q32 34 26 54Z";
constexpr const char* kSwept = "M26 56 C17 20 38 10 52 12 C72 11 81 28 74 56 Q72 38 62 27 Q50 40 31 40Z";
constexpr const char* kFringe = "M25 56 C18 20 36 12 50 12 C64 12 82 20 75 56 L69 37 Q50 33 31 37Z";
constexpr const char* kLong = "M26 34 C18 56 24 66 15 88 Q50 100 85 88 C76 66 82 56 74 34Z";
constexpr std::array kFemaleHair{
    Hair{kLong, kSwept},
    Hair{"M25 32 C16 56 18 76 34 76 H66 C82 76 84 56 75 32Z", kFringe},
    Hair{"M37 18 C30 -2 70 -2 63 18Z", kParted},
    Hair{"M26 34 C4 26 18 0 36 16Z M74 34 C96 26 82 0 64 16Z", kFringe},
    Hair{"M62 18 C88 2 96 36 86 56 Q82 70 90 82 C66 76 74 50 70 36Z", kSwept},
    Hair{"M28 30 C12 40 24 50 15 60 C8 72 22 76 20 86 H80 C78 76 92 72 85 60 C76 50 88 40 72 30Z", kParted}};

// The edge is a darker tone of the hair's own colour, so one outline serves for any hair, and for
// the king's beard too.
void paintHair(Canvas& c, const char* outline, Color color) {
    c.edged(path(outline), linear(0.2, 0, 0.6, 1, {color.lighter(0.2), color, color.darker(0.2)}), color.darker(0.5),
            0.7);
}

// Runs down to y = 170 for the court cards. A portrait shows only the part above y = 100.
Shape shoulders() {
    return path("M-4 170 L6 102 C8 84 26 80 41 76 H59 C74 80 92 84 94 102 L104 170Z");
}

// The neck starts at y = 64, above the chin, and paintHead() must come later to cover its upper
// end. Its gradient is darkest at the top, as a shadow cast by the chin.
void paintBody(Canvas& c, Color skin, Color clothes) {
    c.edged(shoulders(), lit(clothes), clothes.darker(0.55), 0.8)
        .fill(path("M42 64 V78 Q50 90 58 78 V64Z"), vertical({skin.mix(kWood, 0.45), skin.mix(kWood, 0.08)}));
}

// Features are given for the left half and mirrored about x = 50. The hair colour is used only for
// the eyebrows.
void paintHead(Canvas& c, Sex sex, Color skin, Color hair, bool grin) {
    const bool female = sex == Sex::Female;
    const Shape head = path(female ? "M29 42 C29 14 71 14 71 42 C71 60 60 71 50 72 C40 71 29 60 29 42Z"
                                   : "M29 42 C29 14 71 14 71 42 C72 62 63 73 50 73 C37 73 28 62 29 42Z");
    const Color shade = skin.mix(kWood, 0.45);
    // Ears come before the head, which hides their inner halves. The glints in the eyes are placed
    // one by one instead of mirrored: both sit 1 to the right of their pupils, at 42 and 60 for
    // pupils at 41 and 59, so the light falls from one side.
    c.edged(ellipse(28, 50, 3.6, 5.4).mirrored(50), skin, shade, 0.7)
        .edged(head, radial({skin.lighter(0.2), skin, skin.mix(kWood, 0.12)}, 0.45, 0.45, 0.65), shade, 0.7)
        .fill(ellipse(36.5, 57.5, 4.4, 2.8).mirrored(50), kRed.alpha(female ? 0.2 : 0.09))
        .fill(ellipse(40.5, 49, 4.5, female ? 3.8 : 3.1).mirrored(50), kWhite)
        .fill(ellipse(41, 49, 2.8, female ? 3.6 : 3).mirrored(50), kLine)
        .fill(circle(42, 47.8, 1) + circle(60, 47.8, 1), kWhite)
        .stroke(path(female ? "M34 46.5 L36 47.5 Q40.5 43 45 47.5" : "M35.8 48 Q40.5 44.2 45 47.6").mirrored(50), kLine,
                female ? 1.5 : 1.1)
        .stroke(path("M35.5 42 Q40 39.4 45 41.4").mirrored(50), hair.darker(0.25), female ? 1.1 : 2.2)
        .stroke(path("M48.3 56.5 Q50 58 51.7 56.5"), shade, 1.1);
    // The teeth are a white rectangle ending at y = 64.8, clipped to the open mouth, so that the
    // mouth's own colour remains visible below them.
    const Shape open = path("M43.5 62 Q50 63.5 56.5 62 Q55 68 50 68 Q45 68 43.5 62Z");
    if (grin)
        c.edged(open, kWine, female ? kRed : shade, 0.6).clip(open).fill(rect(40, 60, 20, 4.8), kWhite).unclip();
    else if (female)
        c.fill(path("M44.5 63 Q48 61 50 62.2 Q52 61 55.5 63 Q50 69.5 44.5 63Z"), kRed.lighter(0.1));
    else
        c.stroke(path("M44 63 Q50 67.4 56 63"), kWine.mix(shade, 0.3), 1.4);
}

// The halves share only the edge at x = 50, so they join without overlapping.
Shape moustache() {
    return path("M50 59 Q43 57 37 64 Q45 65 50 61.5Z").mirrored(50);
}

// The remainder of the index by 3 picks the outfit: 0 is a shirt with a long tie, 1 a shirt with a
// bow tie, 2 a round neckline and no shirt.
void dressMan(Canvas& c, int index, Color clothes) {
    if (index % 3 == 2) {
        c.stroke(path("M39 77 Q50 93 61 77"), clothes.lighter(0.55), 4.5);
        return;
    }
    c.fill(path("M40 75 L50 82 L60 75 L64 80 L55 104 H45 L36 80Z"), kIvory)
        .edged(path("M39 76 L48 104 L33 91 L36 87 L30 81Z").mirrored(50), clothes.darker(0.2), clothes.darker(0.5), 0.5)
        .fill(path(index % 3 ? "M50 85 L42 81 V90Z M50 85 L58 81 V90Z" : "M47 82 H53 L52 87 L54 102 H46 L48 87Z"),
              index % 3 ? kInk : kRed.darker(0.1));
}

// An odd index gives a collar and a gold line, an even one a necklace.
void dressWoman(Canvas& c, int index, Color clothes) {
    if (index % 2)
        c.edged(path("M41 73 Q45 77 50 78 L47 84 Q41 83 39 78Z").mirrored(50), clothes, kGold, 0.9)
            .stroke(path("M50 83 Q56 93 72 92"), kGold, 1.5);
    else
        for (int angle = 120; angle <= 240; angle += 15) {
            // Angles run clockwise from the top, so 120 to 240 is the lower arc. It holds nine
            // pearls, the middle one at (50, 86).
            const Point pearl = polar(50, 73, 13, angle);
            c.fill(circle(pearl.x, pearl.y, 1.8), kIvory);
        }
}

// Includes the body, so the figures call this in place of paintBody(), before the head. The stars
// stand in four rows, at y = 104, 122, 140 and 158, with the side ones 4 lower.
void paintRobe(Canvas& c, Color skin, Color robe, Color trim) {
    paintBody(c, skin, robe);
    c.edged(path("M38 82 L50 88 L62 82 L64 170 H36Z"), trim, kGold, 2);
    for (int y = 104; y < 170; y += 18)
        c.fill(star(50, y, 7, 3.4, 4) + star(22, y + 4, 4.5, 2, 4).mirrored(50), kGold);
}

void paintKing(Canvas& c, Color robe, Color trim) {
    constexpr Color kGrey{0xDAD6D0};
    paintHair(c, "M27 32 C18 48 18 62 24 72 H76 C82 62 82 48 73 32Z", kGrey);
    paintRobe(c, kSkins[1], robe, trim);
    c.edged(path("M42 75 Q18 76 8 92 Q26 104 50 94Z").mirrored(50), kWhite, kLine, 0.7)
        .fill(ellipse(21, 90, 1.4, 2.8).mirrored(50) + ellipse(32, 91, 1.4, 2.8).mirrored(50), kInk);
    // The beard is painted over the head but dips to about y = 68.5 in the middle, which leaves
    // the mouth above it free. The moustache then goes over the beard, and the crown over the
    // hair.
    paintHead(c, Sex::Male, kSkins[1], kGrey.darker(0.3), false);
    paintHair(c, "M29 53 Q34 64 42 66 Q50 71 58 66 Q66 64 71 53 C74 76 60 84 50 94 C40 84 26 76 29 53Z", kGrey);
    c.edged(moustache(), kWhite, kGrey.darker(0.5), 0.7)
        .fill(ellipse(50, 16, 23, 17), lit(robe))
        .edged(path("M27 34 L18 2 L36 17 L50 -6 L64 17 L82 2 L73 34 Q50 28 27 34Z"), gilt(), kBrown, 1)
        .edged(circle(18, 1, 3.4).mirrored(50) + circle(50, -7, 4), kGold, kBrown, 0.8)
        .fill(star(50, 20, 7, 4.5, 4) + circle(34, 25, 2.6).mirrored(50), robe);
}

void paintQueen(Canvas& c, Color robe, Color trim) {
    // A robe with more red than blue gets fair hair. Any other, an equal share included, gets the
    // dark colour.
    const Color hair = robe.r > robe.b ? Color(0xC98430) : kHairColors[0];
    paintHair(c, kFemaleHair[5].behind, hair);
    paintRobe(c, kSkins[2], robe, trim);
    // Index 0 picks the pearls, which do not use the robe's colour.
    dressWoman(c, 0, robe);
    paintHead(c, Sex::Female, kSkins[2], hair, false);
    paintHair(c, kParted, hair);
    c.edged(path("M32 22 L27 5 L38 12 L42 2 L46 8 L50 -4 L54 8 L58 2 L62 12 L73 5 L68 22 Q50 15 32 22Z"), gilt(),
            kBrown, 0.9)
        .fill(circle(50, 12, 3.2), robe)
        .edged(circle(28, 59, 2.6).mirrored(50), kGold, kBrown, 0.5);
}

void paintJack(Canvas& c, Color robe, Color trim) {
    paintHair(c, "M27 30 C20 46 18 62 28 66 H72 C82 62 80 46 73 30Z", kHairColors[1]);
    paintRobe(c, kSkins[0], robe, trim);
    c.edged(path("M41 73 L50 84 L38 93 L28 80Z").mirrored(50), kWhite, kLine, 0.7);
    paintHead(c, Sex::Male, kSkins[0], kHairColors[1], false);
    paintHair(c, kMaleHair[3].front, kHairColors[1]);
    // The feather comes before the cap, which covers its lower end, and the gold band goes over
    // the edge of the cap.
    c.edged(path("M60 20 C56 0 72 -10 90 -10 C88 4 78 16 60 20Z"), lit(kGold), kBrown, 0.8)
        .edged(path("M27 32 C4 22 24 4 50 6 C74 6 88 18 73 28Z"), lit(robe), robe.darker(0.55), 0.9)
        .edged(path("M26 29 Q50 19 74 25 L73 32 Q50 26 27 36Z"), gilt(), kBrown, 0.8);
}

void paintJoker(Canvas& c, Color robe, Color trim) {
    paintRobe(c, kSkins[2], robe, trim);
    // A ten-pointed star flattened to 0.55 of its height about its own centre makes the ruff. It
    // stays 72 wide.
    c.edged(star(50, 80, 36, 23, 10).scaled(1, 0.55, {50, 80}), kWhite, kLine, 0.8);
    paintHead(c, Sex::Male, kIvory, kInk, true);
    // The side horns differ in colour, so the second is a separate flipped copy and not part of
    // one mirrored() shape. The middle horn goes first, so that the others cover its foot.
    const Shape horn = path("M28 38 C26 22 16 20 9 32 C4 4 40 0 50 31Z");
    c.edged(path("M36 28 C34 8 44 -8 64 -8 C56 2 66 14 64 28Z"), lit(kGold), kLine, 0.8)
        .edged(horn, lit(robe), kLine, 0.8)
        .edged(horn.scaled(-1, 1, {50, 0}), lit(trim), kLine, 0.8)
        .edged(path("M27 32 Q50 22 73 32 V38 Q50 29 27 38Z") + circle(9, 35, 4.5).mirrored(50) + circle(67, -7, 4.5),
               gilt(), kBrown, 0.8)
        .fill(circle(50, 56, 4.2), lit(robe));
}
} // namespace

// The look follows from the index alone, so the same arguments give the same face again. For a
// man, 13 means hair style 1, skin 1, hair colour 6, clothes 4 and ground 3, with a bow tie, a
// grin (13 % 4 is 1) and glasses (13 % 5 is 3). Everything repeats after 1260 indices, a common
// multiple of all the cycles.
Canvas face(Sex sex, int index, double size, double radius) {
    const bool female = sex == Sex::Female;
    // The tables differ in length, so neighbouring indices differ in everything.
    const auto pick = [&](const auto& table, int shift = 0) {
        return table[static_cast<std::size_t>(index + shift) % table.size()];
    };
    const Hair style = pick(female ? kFemaleHair : kMaleHair);
    const Color skin = female ? kSkins[index % 2 ? 0 : 2] : pick(kSkins), hair = pick(kHairColors, female);
    const Color clothes = pick(kClothes, female ? 7 : 0), ground = pick(kGrounds, female ? 2 : 0);

    Canvas c(size, size);
    // From here the drawing is in units of 100, whatever the size in pixels.
    c.units(100, 100).fill(radial({ground.lighter(0.55), ground, ground.darker(0.15)}, 0.5, 0.4, 0.75));
    paintHair(c, style.behind, hair.darker(0.12));
    paintBody(c, skin, clothes);
    (female ? dressWoman : dressMan)(c, index, clothes);
    paintHead(c, sex, skin, hair, index % 4 == 1);
    paintHair(c, style.front, hair);
    c.stroke(path("M34 23 Q39 18 46 18"), kWhite.alpha(0.22), 2);
    // Glasses need a remainder of 3 and the moustache below a remainder of 2, so no man has both.
    if (index % 5 == 3)
        c.stroke(rect(33.5, 44, 14, 10.5, 4).mirrored(50) + line(47.5, 48, 52.5, 48), female ? kWine : kInk, 1.3);
    if (female)
        c.fill(circle(28, 58, 2).mirrored(50), gilt());
    if (female && index % 3 == 0)
        c.edged(star(69, 24, 6, 4, 6), kPink.lighter(0.3), kPink, 1).fill(circle(69, 24, 2), kGold);
    if (!female && index % 5 == 2)
        c.fill(moustache(), hair);
    // Rounding is done on a second canvas without the 100 units, so the radius is measured on the
    // same scale as size. Half the size gives a circle.
    return Canvas(size, size).clip(rect(0, 0, size, size, radius)).draw(c).unclip();
}

Canvas faceFrame(double size, double radius) {
    Canvas c(size, size);
    // A face that is 8 smaller starts 4 in from the frame's edge and the rim's middle line lies at
    // 3.5, so the stroke covers the face's border.
    const Shape rim = rect(c.box().inset(3.5), radius);
    return c.stroke(rim, kBrown.darker(0.3), 5).stroke(rim, gilt(), 3);
}

void paintCourt(Canvas& canvas, Court figure, Color robe, Color trim) {
    // The painters must stand in the order of the Court values, which serve as positions here. A
    // value beyond the table makes at() throw.
    constexpr std::array kPainters{paintJack, paintQueen, paintKing, paintJoker};
    kPainters.at(static_cast<std::size_t>(figure))(canvas, robe, trim);
}
} // namespace art
