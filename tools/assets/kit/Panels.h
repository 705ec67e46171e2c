// Grounds: what controls and text stand on. All are dark, for light text, except paper().
#pragma once

#include "kit/Canvas.h"

namespace art {
inline constexpr double kTitleBarHeight = 54;

// A gold-rimmed panel, its shadow inside the size. At 96 by 96 or more it also serves as a nine-slice picture.
Canvas panel(double w, double h, Color color = kDeepTeal);
// A panel whose top kTitleBarHeight is a title bar.
Canvas dialog(double w, double h, const std::string& title);
// A strip for the top of the screen, with a gold line below it.
Canvas bar(double w, double h);
// Smoked glass, for names, scores and notices on a table.
Canvas glass(double w, double h, double radius = 8);
// An ivory sheet, for dark text.
Canvas paper(double w, double h, double radius = 8);
// A sunken ground, for edit boxes and lists.
Canvas well(double w, double h, double radius = 7);
Canvas& drawWell(Canvas& canvas, Box area, double radius = 7);
// An ivory speech bubble whose tail points down, at a fraction of the width.
Canvas bubble(double w, double h, double tailAt = 0.25);
// A banner with folded ends, for results and headings.
Canvas ribbon(const std::string& text, double w, double h, Color color = kRed);
// A coloured tag with a word on it; round when w equals h.
Canvas badge(const std::string& text, double w, double h, Color color = kRed);

// A slider is all three; a progress bar is the first two, at one size.
Canvas track(double w, double h);
Canvas trackFill(double w, double h, Color color = kGold);
Canvas knob(double size);

// A patterned wall, lit from the middle.
Canvas backdrop(double w = kScreenWidth, double h = kScreenHeight, Color color = kTeal);
// Cloth from edge to edge.
Canvas felt(double w = kScreenWidth, double h = kScreenHeight, Color color = kFelt);
// A whole screen: a table with a wooden rail filling the box, and its name printed faintly in the middle.
Canvas feltTable(const std::string& name = "", Color color = kFelt, Box area = {24, 44, 752, 400});
// Rays of light that fade outwards, to stand behind a prize.
Canvas sunburst(double size, Color color = kGold);
} // namespace art
