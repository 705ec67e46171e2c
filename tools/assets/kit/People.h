// Portraits: the players' faces and the figures on the court cards.
#pragma once

#include "kit/Canvas.h"

namespace art {
enum class Sex { Male, Female };
enum class Court { Jack, Queen, King, Joker };

// A square portrait; the radius rounds its corners, up to a circle. Any index of 0 or more gives a face.
Canvas face(Sex sex, int index, double size, double radius = 6);
// A gold frame with a clear middle, to lay over a face that is 8 smaller.
Canvas faceFrame(double size, double radius = 8);

// Paints a figure on a canvas whose units are 100 wide: the hat starts at y = -14 and the robe runs on to y = 170.
void paintCourt(Canvas& canvas, Court figure, Color robe, Color trim);
} // namespace art
