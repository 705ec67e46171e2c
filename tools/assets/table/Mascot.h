// The ox that stands for both ox tables.
#pragma once

#include "kit/Canvas.h"

namespace art {
enum class Mood { Happy, Sad };

// Its head, in a square.
Canvas oxHead(double size, Mood mood = Mood::Happy);
} // namespace art
