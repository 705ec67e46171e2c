// The lake by night that lies behind all of the hall's screens, and the product's emblem.
#pragma once

#include "hall/Props.h"

namespace art {
// A whole screen, with the moon above the given x.
Canvas lakeByNight(double moonX);
// A whole screen for a form or a list: the lake out of focus, a title bar, and a panel over the box.
Canvas pageBackground(const std::string& title, Box panelArea);
// The product's name, 360 by 130.
Canvas wordmark();
// The mascots with their cards and winnings, 420 by 300.
Canvas showpiece();
// A title between two clouds.
Canvas cloudTitle(const std::string& title, double size);
void hangLantern(Canvas& canvas, double x, double y, double width);
} // namespace art
