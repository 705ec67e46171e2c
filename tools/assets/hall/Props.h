// The mascots and still-life objects from which the hall's illustrations are put together.
#pragma once

#include "kit/Kit.h"

namespace art {
enum class OxLook { Plain, Lady, Shades, Crowned };

// These fill a square.
Canvas oxHead(double size, Color hide, OxLook look = OxLook::Plain);
Canvas die(double size, int pips);
Canvas bomb(double size);
Canvas goldFlower(double size);

// It swims to the left, and is 0.7 as high as wide.
Canvas goldfish(double width, Color color);
// A Chinese domino, twice as high as wide. Each half shows 1, 2, 4 or 6 pips.
Canvas domino(double width, int upper, int lower);
// Twice as high as wide, from its cord to its tassel.
Canvas lantern(double width);
Canvas chipStack(double width, int count, Color color);

// Cards held in a fan whose middle card is centred on the point; `step` is the angle between neighbours.
void drawFan(Canvas& canvas, const std::vector<int>& codes, Point middle, double cardWidth, double step);
// A mound of coins whose base is centred on the point.
void drawCoinHeap(Canvas& canvas, Point base, int rows, double coinSize);
void drawSparkle(Canvas& canvas, Point at, double radius);
// The object with a soft shadow under it.
void drawRaised(Canvas& canvas, const Canvas& object, Point at, double degrees = 0);
} // namespace art
