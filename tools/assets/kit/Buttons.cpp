/*
 * Builds controls by drawing marks on a separate canvas, embossing them, and laying them on a
 * coloured plate. The Button constructor then derives the pressed and disabled pictures from the
 * finished one. Controls that can be chosen go through withChosen instead, which swaps the derived
 * pressed picture for one of their own. Sizes follow from the width and height asked for, with
 * faceOf setting aside the margin that the shadow needs.
 */
#include "kit/Buttons.h"
#include "kit/Panels.h"

#include <algorithm>
#include <stdexcept>

namespace art {
namespace {
struct Finish {
    Color top, middle, bottom, ink;
};

// Gold leaves the switch and takes the return at the end, which also serves a value without a
// case: a new tone looks gold until it gets its own colours.
Finish finishOf(Tone tone) {
    switch (tone) {
    case Tone::Teal:
        return {Color(0x45BDBD), Color(0x1A8791), Color(0x0E5C6A), kIvory};
    case Tone::Red:
        return {Color(0xF9806A), Color(0xD9362F), Color(0xA01A20), kIvory};
    case Tone::Green:
        return {Color(0x8FDD66), Color(0x36A23E), Color(0x1E7733), kIvory};
    case Tone::Blue:
        return {Color(0x74BBF7), Color(0x2D79D4), Color(0x1C4FA3), kIvory};
    case Tone::Gold:
        break;
    }
    return {Color(0xFFEC9E), Color(0xFAC443), Color(0xE8951F), kBrown};
}

// Leaves 3 at each side, 2 above and 6 below, where the shadow and the plate's lower edge go. A
// button of 120 by 48 has a face of 114 by 40.
Box faceOf(double w, double h) {
    return {3, 2, w - 6, h - 8};
}

// Stacks the plate from the back: the shadow, a darker copy 2 lower as its side, the gilt rim, the
// coloured face and a gloss clipped to that face. The inner radius is smaller by the same 1.6 as
// the inset, which keeps the rim equally wide round the corners.
Canvas plate(double w, double h, Box face, double radius, Tone tone) {
    const Finish finish = finishOf(tone);
    const Shape outer = rect(face, radius), inner = rect(face.inset(1.6), radius - 1.6);
    const Color edge = finish.bottom.darker(0.55);
    return Canvas(w, h)
        .shadow(outer, 2, 3.2)
        .edged(outer.moved(0, 2), finish.bottom.darker(0.3), edge, 0.8)
        .edged(outer, gilt(), edge, 0.8)
        .fill(inner, vertical({finish.top, finish.middle, finish.bottom}))
        .clip(inner)
        .fill(rect(face.x + 3, face.y + 2.5, face.w - 6, face.h * 0.44, radius - 2),
              vertical({kWhite.alpha(0.38), kWhite.alpha(0.05)}))
        .unclip();
}

Canvas oblongPlate(double w, double h, Tone tone) {
    return plate(w, h, faceOf(w, h), std::min(w, h) * 0.27, tone);
}

// Dark lettering is stamped into the plate, and light lettering stands on it.
Canvas embossed(Canvas marks, Tone tone) {
    return tone == Tone::Gold ? marks.dropShadow(0.4, 1, kPaleGold.alpha(0.9))
                              : marks.dropShadow(1.4, 1, finishOf(tone).bottom.darker(0.65));
}

TextStyle captionStyle(double h, Tone tone) {
    // A height of 48 gives size 21.6 and spacing 1.8. Heights below about 29 stay at 13, and those
    // above about 71 at 32.
    const double size = std::clamp(h * 0.45, 13.0, 32.0);
    return bold(size, finishOf(tone).ink).spaced(size / 12);
}

Button withChosen(const Canvas& normal, const Canvas& chosen) {
    // The constructor has already made a disabled picture from the resting one, and that one is
    // kept.
    Button result(normal);
    result.pressed = chosen;
    return result;
}

Canvas socket(double w, double h, double radius) {
    Canvas c(w, h);
    const Box area = c.box().inset(3);
    return drawWell(c, area, radius).stroke(rect(area, radius), gilt(), 1.6);
}
} // namespace

Button::Button(const Canvas& picture) : normal(picture), pressed(picture.width(), picture.height()), disabled(picture) {
    // The pressed picture starts blank and receives the original at 96 percent, one pixel lower.
    // The tint comes last so that it darkens what was drawn and leaves the clear margin clear.
    pressed.draw(picture, picture.width() / 2, picture.height() / 2 + 1, 0.96).tint(kBrown.darker(0.5).alpha(0.27));
    disabled.grey().tint(Color(0x667074, 0.45)).fade(0.9);
}

void Button::save(const std::string& stem, std::string_view states) const {
    // The whole string is checked before the first file is written, so a wrong letter leaves no
    // partial set behind. An empty string passes and writes nothing.
    if (states.find_first_not_of("NSD") != std::string_view::npos)
        throw std::runtime_error("the states of " + stem + " must be among N, S and D");
    for (char state : states)
        (state == 'N' ? normal : state == 'S' ? pressed : disabled).save(stem + state + ".png");
}

Button button(const std::string& text, double w, double h, Tone tone) {
    // The marks get a canvas of their own because embossed shadows whatever is on it; drawn
    // straight onto the plate, the text would have no separate outline to shadow. A caption too
    // long for the box is shrunk by Canvas::text.
    const Canvas marks = Canvas(w, h).text(text, faceOf(w, h).inset(std::min(w, h) * 0.15, 3), captionStyle(h, tone));
    return Button(oblongPlate(w, h, tone).draw(embossed(marks, tone)));
}

Button button(Icon symbol, const std::string& text, double w, double h, Tone tone) {
    const Box face = faceOf(w, h).inset(h * 0.15, 3);
    const TextStyle style = captionStyle(h, tone);
    // The lead is the room for the icon and the gap after it. A height of 48 gives size 21.6, an
    // icon of 24.84 and a lead of 31.05.
    const double side = style.size * 1.15, lead = side * 1.25;
    // The width is capped at what the icon leaves free. Icon and text are then centred as one
    // group, and longer text is shrunk into its box.
    const double textWidth = std::min(glyphs(text, style).bounds().w, face.w - lead);
    const double left = face.cx() - (lead + textWidth) / 2;
    const Canvas marks = Canvas(w, h)
                             .draw(icon(symbol, side, style.paint), left + side / 2, face.cy())
                             .text(text, Box(left + lead, face.y, textWidth, face.h), style);
    return Button(oblongPlate(w, h, tone).draw(embossed(marks, tone)));
}

Button roundButton(Icon symbol, double size, Tone tone) {
    const Box face(4, 2, size - 8, size - 8);
    const Canvas marks =
        Canvas(size, size)
            .draw(icon(symbol, 2 * static_cast<int>(face.w * 0.31), finishOf(tone).ink), face.cx(), face.cy());
    return Button(plate(size, size, face, size, tone).draw(embossed(marks, tone)));
}

Button toolButton(Icon symbol, const std::string& caption, double w, double h, Tone tone) {
    // The 5 lets the caption reach into the margin of 6 below the round face. At 64 by 68 the
    // caption is 20.4 high and the button 52.6, so the caption starts at 47.6, just under the
    // face, which ends at 46.6.
    const double captionHeight = std::max(20.0, h * 0.3), size = std::min(w, h - captionHeight + 5);
    return Button(
        Canvas(w, h)
            .draw(roundButton(symbol, size, tone).normal, w / 2, size / 2)
            .text(caption, Box(0, h - captionHeight, w, captionHeight), outlined(captionHeight * 0.74, kPaleGold)));
}

Button closeButton(double size) {
    return roundButton(Icon::Close, size, Tone::Red);
}

Button tab(const std::string& text, double w, double h) {
    const Box face = faceOf(w, h);
    const Canvas resting =
        Canvas(w, h)
            .edged(rect(face, h * 0.27), vertical({kDeepTeal.mix(kTeal, 0.5), kDeepTeal}), kMist.alpha(0.4))
            .text(text, face.inset(h * 0.15, 3), bold(captionStyle(h, Tone::Teal).size, kMist));
    Button result = withChosen(resting, button(text, w, h).normal);
    // This must follow withChosen, whose disabled picture is the grey form of the resting tab.
    result.disabled = result.pressed;
    return result;
}

Button checkBox(double size) {
    const Canvas empty = socket(size, size, size * 0.18);
    return withChosen(empty, Canvas(empty).draw(icon(Icon::Check, size * 0.66)));
}

Button radioButton(double size) {
    const Canvas empty = socket(size, size, size);
    return withChosen(empty, Canvas(empty).fill(circle(size / 2, size / 2, size * 0.23), gilt()));
}

Button toggle(double w, double h) {
    // Both states start from the same socket, so the frame does not move when the control
    // switches. The word is centred in the part that the knob leaves free: at 80 by 36 the knob is
    // at 18 and the word at 52.6 when off, and at 62 and 27.4 when on.
    Canvas off = socket(w, h, h), on = off;
    off.text("关", (w + h * 0.7) / 2, h / 2, bold(h * 0.46, kMist)).draw(knob(h).grey(), h / 2, h / 2);
    on.fill(rect(on.box().inset(4), h), lit(kGreen.darker(0.1)))
        .text("开", (w - h * 0.7) / 2, h / 2, bold(h * 0.46))
        .draw(knob(h), w - h / 2, h / 2);
    return withChosen(off, on);
}
} // namespace art
