/*
 * Draws an ox's head, glad or sad, at whatever size is asked for. The mood first picks the colours
 * and the tilt of the ears, then a shared head is built up from back to front, and last comes the
 * face for that mood.
 */
#include "table/Mascot.h"

namespace art {
Canvas oxHead(double size, Mood mood) {
    const bool happy = mood == Mood::Happy;
    const Color hide = happy ? Color(0xE8912D) : Color(0x8399AD);
    const Color muzzle = happy ? Color(0xFFDDB5) : Color(0xD5DFE8);
    const Color edge = happy ? kBrown : kInk;
    // Both parts of the ear turn about the same point by the same angle, so the inner one stays
    // inside.
    const Shape ear = ellipse(16, 46, 13, 7).rotated(happy ? 8 : -32, {27, 46});
    const Shape innerEar = ellipse(15, 46, 8, 3.4).rotated(happy ? 8 : -32, {27, 46});

    Canvas head(size, size);
    // All that follows is laid out on a grid of 100, whatever the real size. Paired parts are
    // drawn once and mirrored about x = 50.
    head.units(100, 100)
        .edged(path("M36 26 Q16 26 15 4 Q-2 32 28 41 Z").mirrored(50), vertical({kWhite, kPaleGold, kGold}), edge, 1.8)
        .edged(ear.mirrored(50), hide.darker(0.12), edge, 1.8)
        .fill(innerEar.mirrored(50), kPink.lighter(0.35))
        .edged(path("M50 21 C72 21 77 36 77 64 H23 C23 36 28 21 50 21 Z"), lit(hide), edge, 1.8)
        .fill(path("M38 24 Q41 13 48 18 Q54 9 57 19 Q64 17 63 25 Q57 35 53 29 Q46 38 44 29 Q39 31 38 24 Z"), edge)
        .edged(ellipse(50, 72, 31, 19), vertical({muzzle.lighter(0.4), muzzle, muzzle.darker(0.12)}), edge, 1.8)
        .fill(ellipse(39, 66, 3, 4).mirrored(50), edge.alpha(0.8));
    // The tear is not mirrored, so only one eye weeps.
    if (!happy)
        return head.stroke(path("M32 46 Q38 48 44 42").mirrored(50), edge, 2.6)
            .stroke(path("M40 83 Q50 74 60 83"), edge, 2.4)
            .edged(path("M30 49 Q22 61 29 62 Q36 61 30 49 Z"), kSky, kWhite, 0.8);
    // The glints are placed by hand, since mirrored ones would not both sit left of their pupils.
    return head.edged(ellipse(38, 44, 6, 7).mirrored(50), kWhite, edge, 1)
        .fill(circle(39.5, 45, 3.8).mirrored(50), kInk)
        .fill(circle(38.4, 43.2, 1.4) + circle(59.4, 43.2, 1.4), kWhite)
        .edged(path("M37 76 Q50 80 63 76 Q59 87 50 87 Q41 87 37 76 Z"), vertical({kWine, kRed}), edge, 1);
}
} // namespace art
