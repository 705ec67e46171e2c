// The 23 creatures that swim. All are seen from above and point right, so that they look right whichever way they go.
#pragma once

#include "kit/Kit.h"

namespace art {
inline constexpr int kCreatures = 23, kMermaid = 20;

// `phase` runs from 0 to 1 through one stroke.
Canvas creature(int kind, double phase = 0);
// The spinning mine that sweeps the whole screen, 120 by 120.
Canvas seaMine();
// The same picture, scaled to fit a box.
Canvas& drawFitted(Canvas& canvas, const Canvas& picture, Box area);
} // namespace art
